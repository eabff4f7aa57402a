/*
 * Runs one attack body, AttackAsyncCore, either as the boss's current attack or as a step of
 * another attack. Enter and RunAsSubProcessAsync share an order: take the boss, read the row,
 * start a watcher that exits the process on cancellation, then start the body. The wrappers around
 * the body differ in how it ends: AttackAsync hands the boss back, AttackWithSelfExitAsync exits
 * the process. Two small helpers parse rate pairs and compare distances for the bodies.
 */
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossMainOrSubBase.h"

#include <charconv>

#include "engine/task/Waits.h"

namespace {
constexpr float kVectorRateDivisor = 10000.0f;

// The whole text must be one integer: from_chars stops at the first character it can't use, so
// "12a" fails on last != end. A minus sign is accepted, while a leading space, a plus sign or a
// value outside int is refused.
bool ParseVectorPart(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end && !text.empty();
}
}  // namespace

// The row may be null here, since Enter passes on whatever the boss's lookup gave, and this
// version still answers true. An override that reads fields must test it first.
bool EnemyAttackProcessSpineBossMainOrSubBase::BeginAttack(const KorvoMasterData::MasterEnemyAttack* row,
                                                           bool) {
    masterEnemyAttack = row;
    return true;
}

void EnemyAttackProcessSpineBossMainOrSubBase::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    TakeBoss();
    boss->SetEnableDamage(true);
    // A false answer leaves before the idle motion, the watcher and the body, though the boss has
    // already been taken and made damageable.
    if (!BeginAttack(boss->GetEnemyAttackDataByActionId(boss->GetActionId()), false)) return;
    boss->SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    const engine::CancellationToken token = EnemyAttackProcessCancellationToken();
    auto self = SharedThis<EnemyAttackProcessSpineBossMainOrSubBase>();
    // The boss's release ends the attack like its destruction.
    ExitByCancelAsync(self, token).Forget();
    AttackAsync(*boss, self, token).Forget();
    // Position easing runs beside the body on the same token, so whatever cancels the attack stops
    // it too.
    if (!isSpecialAttackProcess && SyncsPosition()) SyncPositionAsync(*boss, token).Forget();
}

engine::Task<void> EnemyAttackProcessSpineBossMainOrSubBase::RunAsSubProcessAsync(
    const KorvoMasterData::MasterEnemyAttack& master, engine::CancellationToken outerCancellation) {
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return {};
    TakeBoss();
    BeginAttack(&master, true);
    auto self = SharedThis<EnemyAttackProcessSpineBossMainOrSubBase>();
    // A sub-attack outlives no boss: its destruction exits it like its release does.
    boss->WatchDestruction(self);
    // The watcher waits on the process's own token, while the body below gets the caller's token.
    ExitByCancelAsync(self, EnemyAttackProcessCancellationToken()).Forget();
    return AttackWithSelfExitAsync(*boss, self, outerCancellation);
}

engine::Task<void> EnemyAttackProcessSpineBossMainOrSubBase::AttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSpineBossMainOrSubBase> self,
    engine::CancellationToken cancellation) {
    // Cancellation must skip the hand-back below, because the boss may have left this attack for
    // another state by then. Other exceptions are not caught here.
    try {
        co_await self->AttackAsyncCore(boss, cancellation);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    if (!self->isSpecialAttackProcess) boss.ChangeToAIMoveState();
}

engine::Task<void> EnemyAttackProcessSpineBossMainOrSubBase::AttackWithSelfExitAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSpineBossMainOrSubBase> self,
    engine::CancellationToken cancellation) {
    // Nothing is caught here, unlike in AttackAsync, so a cancellation reaches the caller that
    // awaits the sub-attack.
    co_await self->AttackAsyncCore(boss, cancellation);
    self->Exit();
}

engine::Task<void> EnemyAttackProcessSpineBossMainOrSubBase::ExitByCancelAsync(
    std::shared_ptr<EnemyAttackProcessSpineBossMainOrSubBase> self, engine::CancellationToken cancellation) {
    // An ordinary Exit cancels this token as well and so ends this wait; the check below spares a
    // second Exit. The shared pointer keeps the process alive until then.
    co_await engine::WaitUntilCanceled(cancellation);
    if (!self->IsExited()) self->Exit();
}

engine::Task<void> EnemyAttackProcessSpineBossMainOrSubBase::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    return NextFrame(boss, cancellation);
}

engine::Task<void> EnemyAttackProcessSpineBossMainOrSubBase::NextFrame(
    EnemySpineMiddleBossObject&, engine::CancellationToken cancellation) {
    co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellation);
}

// "2500/-10000" gives (0.25, -1), and "1/2/3" gives (0, 0) because of its second slash. A caller
// can't tell a refused text from a real "0/0".
engine::Vector2 EnemyAttackProcessSpineBossMainOrSubBase::ParseVector2(const std::string& inputString) {
    const std::size_t slash = inputString.find('/');
    if (slash == std::string::npos || inputString.find('/', slash + 1) != std::string::npos)
        return engine::Vector2(0.0f, 0.0f);
    int x = 0;
    int y = 0;
    if (!ParseVectorPart(inputString.substr(0, slash), x) ||
        !ParseVectorPart(inputString.substr(slash + 1), y))
        return engine::Vector2(0.0f, 0.0f);
    return engine::Vector2(static_cast<float>(x) / kVectorRateDivisor,
                           static_cast<float>(y) / kVectorRateDivisor);
}

bool EnemyAttackProcessSpineBossMainOrSubBase::IsNearToTarget(engine::Vector3 targetPosition,
                                                              engine::Vector3 currentPosition,
                                                              float minimumDistance) {
    // Comparing squares avoids a square root. A gap of (3, 4, 0) gives 25, which is not near for a
    // distance of 5 but is for 6 (36). Depth counts too.
    const engine::Vector3 gap = targetPosition - currentPosition;
    return gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < minimumDistance * minimumDistance;
}

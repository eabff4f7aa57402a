#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMountainBossBase.h"

#include <charconv>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/bosses/big/SnowMountainBoss/EnemySpineBigBossSnowMountainBoss.h"
#include "ingame/enemies/bosses/framework/BossAttackServices.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/map/MapAnalyzer.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr float kVectorRateDivisor = 10000.0f;

bool ParseVectorPart(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end && !text.empty();
}
}  // namespace

void EnemyAttackProcessSnowMountainBossBase::TakeBoss() {
    entityBoss = dynamic_cast<EnemySpineBigBossSnowMountainBoss*>(Context());
}

void EnemyAttackProcessSnowMountainBossBase::ReadMap() {
    EnemySpineMiddleBossObject* boss = Context();
    mapObject = boss ? dynamic_cast<IEnemySpawnerMapHost*>(boss->MapHost()) : nullptr;
    mapPosition = mapObject ? mapObject->GetPosition() : engine::Vector3(0.0f, 0.0f, 0.0f);
    const MapAnalyzer* analyzer = mapObject ? mapObject->GetMapAnalyzer() : nullptr;
    if (!analyzer) return;
    const engine::BoundsInt bounds = analyzer->GetPlayerWalkableCellBounds();
    xAixsAvailableRange =
        engine::Vector2(static_cast<float>(bounds.xMin()), static_cast<float>(bounds.xMax()));
    yAixsAvailableRange =
        engine::Vector2(static_cast<float>(bounds.yMin()), static_cast<float>(bounds.yMax()));
}

void EnemyAttackProcessSnowMountainBossBase::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    TakeBoss();
    boss->SetEnableDamage(true);
    masterEnemyAttack = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    OnInitializeParameter();
    boss->SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    const engine::CancellationToken token = EnemyAttackProcessCancellationToken();
    auto self = SharedThis<EnemyAttackProcessSnowMountainBossBase>();
    // The boss's release ends the attack like its destruction: the signs go back with the exit.
    ExitByCancelAsync(self, token).Forget();
    AttackAsync(*boss, self, token).Forget();
    if (!isSpecialAttackProcess && enableSyncPosition) SyncPositionAsync(*boss, token).Forget();
}

engine::Task<void> EnemyAttackProcessSnowMountainBossBase::RunAsSubProcessAsync(
    const KorvoMasterData::MasterEnemyAttack& master, engine::CancellationToken outerCancellation) {
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return {};
    TakeBoss();
    masterEnemyAttack = &master;
    OnInitializeParameter();
    auto self = SharedThis<EnemyAttackProcessSnowMountainBossBase>();
    // A sub-attack outlives no boss: its destruction exits it like its release does.
    boss->WatchDestruction(self);
    ExitByCancelAsync(self, EnemyAttackProcessCancellationToken()).Forget();
    return AttackWithSelfExitAsync(*boss, self, outerCancellation);
}

engine::Task<void> EnemyAttackProcessSnowMountainBossBase::AttackAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMountainBossBase> self,
    engine::CancellationToken cancellation) {
    try {
        co_await self->AttackAsyncCore(boss, cancellation);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    if (!self->isSpecialAttackProcess) boss.ChangeToAIMoveState();
}

engine::Task<void> EnemyAttackProcessSnowMountainBossBase::AttackWithSelfExitAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSnowMountainBossBase> self,
    engine::CancellationToken cancellation) {
    co_await self->AttackAsyncCore(boss, cancellation);
    self->Exit();
}

engine::Task<void> EnemyAttackProcessSnowMountainBossBase::ExitByCancelAsync(
    std::shared_ptr<EnemyAttackProcessSnowMountainBossBase> self, engine::CancellationToken cancellation) {
    co_await engine::WaitUntilCanceled(cancellation);
    if (!self->IsExited()) self->Exit();
}

engine::Task<void> EnemyAttackProcessSnowMountainBossBase::AttackAsyncCore(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    return WaitOneFrame(boss, cancellation);
}

engine::Task<void> EnemyAttackProcessSnowMountainBossBase::WaitOneFrame(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellation);
}

engine::Vector2 EnemyAttackProcessSnowMountainBossBase::ParseVector2(const std::string& inputString) {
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

bool EnemyAttackProcessSnowMountainBossBase::IsNearToTarget(engine::Vector3 targetPosition,
                                                            engine::Vector3 currentPosition,
                                                            float minimumDistance) {
    const engine::Vector3 gap = targetPosition - currentPosition;
    return gap.x * gap.x + gap.y * gap.y + gap.z * gap.z < minimumDistance * minimumDistance;
}

EnemyAttackSimpleBulletBaseObject* EnemyAttackProcessSnowMountainBossBase::GenerateAttackObject(
    EnemySpineMiddleBossObject& context, const KorvoMasterData::MasterEnemyAttack& masterEnemyAttack,
    engine::Vector3 centerPosition, float attackAngle) {
    if (masterEnemyAttack.AttackAssetId() == IngameManagerDefs::LoadedObjects::None) return nullptr;
    auto* bullet = LendBossAttackObject<EnemyAttackSimpleBulletBaseObject>(
        masterEnemyAttack.AttackAssetId(), centerPosition, engine::Quaternion::identity,
        "[EnemyAttackProcessSnowMountainBossBase] ", masterEnemyAttack.id);
    if (!bullet) return nullptr;
    bullet->transform()->SetPosition(centerPosition);
    bullet->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, attackAngle));
    bullet->Setup(attackAngle, &context, masterEnemyAttack, true);
    return bullet;
}

engine::Task<void> EnemyAttackProcessSnowMountainBossBase::AttackingSignCircleAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSpineBossBase> self,
    engine::Vector3 centerPosition, float attackSize, float timeLimit, float timerAdjustFrame,
    engine::CancellationToken cancellation) {
    EnemyAttackAreaCircle* circle = self->TakeSignCircle();
    if (circle) {
        circle->transform()->SetPosition(centerPosition);
        circle->Setup(attackSize * 0.5f, 0.0f, false, 360.0f, timeLimit, std::nullopt, std::nullopt,
                      std::nullopt);
    }
    co_await boss.DelayFrameByEnemyDeltaTime(timeLimit, timerAdjustFrame, cancellation);
    if (circle) self->ReturnSignCircle(circle);
}

engine::Task<void> EnemyAttackProcessSnowMountainBossBase::AttackingSignRectAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSpineBossBase> self,
    engine::Vector3 position, engine::Vector2 dashLineScale, float attakAngle, float timeLimit,
    AttackingSignRect::GaugeType gaugeType, float timerAdjustFrame, engine::CancellationToken cancellation) {
    AttackingSignRect* sign = self->TakeSignRect();
    if (sign) {
        sign->transform()->SetPosition(position);
        sign->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, attakAngle));
        sign->Setup(dashLineScale.x, dashLineScale.y, timeLimit, std::nullopt, std::nullopt, std::nullopt,
                    true, gaugeType);
    }
    co_await boss.DelayFrameByEnemyDeltaTime(timeLimit, timerAdjustFrame, cancellation);
    if (sign) self->ReturnSignRect(sign);
}

engine::Task<void> EnemyAttackProcessSnowMountainBossBase::PlayMotionAsync(
    EnemySpineMiddleBossObject& boss, std::string motionName, float motionSpeed, float timerAdjustFrame,
    engine::CancellationToken cancellation) {
    const float length = boss.GetSpineAnimationDuration(motionName);
    boss.SetSpineAnimTrigger(length > 0.0f ? motionName : std::string(IdleMotionName), motionSpeed, false,
                             false);
    co_await boss.DelayFrameByEnemyDeltaTime(length * FramesPerSecond, timerAdjustFrame, cancellation);
}

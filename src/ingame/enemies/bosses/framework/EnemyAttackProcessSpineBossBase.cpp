/*
 * Shared groundwork for the attacks of spine bosses: the lifetime of a run, its cancellation,
 * warning signs, sounds, lent objects and random target positions. Associaate binds the run to a
 * boss and links its cancellation to the boss's release, Enter registers it with the boss, and
 * Exit cancels its waits and disposes its signs. The coroutines hold the run by shared pointer or
 * watch a cancellation token, so they end with it. Random positions are drawn cell by cell, with
 * redraws for spacing once the cells run out.
 */
#include "ingame/enemies/bosses/framework/EnemyAttackProcessSpineBossBase.h"

#include <exception>
#include <string>

#include "audio/AudioManager.h"
#include "core/utility/EnumExtensions.h"
#include "engine/log/Debug.h"
#include "engine/task/Waits.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/core/MyRandom.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {

// These limits end the redraws in LotteryPosition when the area has no point far enough from the
// others.
constexpr int kMaxLotteryPasses = 10000;
constexpr int kMaxLotteryDraws = 10000;
// A squared distance, so fixed positions 100 units away or farther are not considered by the
// nearest search.
constexpr float kNearestStartSqr = 10000.0f;

}  // namespace

EnemyAttackProcessSpineBossBase::EnemyAttackProcessSpineBossBase() = default;
EnemyAttackProcessSpineBossBase::~EnemyAttackProcessSpineBossBase() = default;

void EnemyAttackProcessSpineBossBase::Associaate(EnemySpineMiddleBossObject& obj) {
    context_ = &obj;
    if (const ManagerHolder* holder = obj.Managers())
        managerHolder_ = std::make_unique<ManagerHolder>(*holder);
    // The linked token fires on whichever comes first, the Exit of this run or the release or
    // destruction of the boss.
    linkedCancellation_.emplace(engine::CancellationTokenSource::CreateLinkedTokenSource(
        {stateCancellation_.Token(), obj.CancelByReleaseOrDestroy()}));
}

engine::CancellationToken EnemyAttackProcessSpineBossBase::EnemyAttackProcessCancellationToken() const {
    // Before a link exists, only Exit can cancel the token handed out here.
    return linkedCancellation_ ? linkedCancellation_->Token() : stateCancellation_.Token();
}

void EnemyAttackProcessSpineBossBase::Enter() {
    // The run must already be owned by a shared_ptr, otherwise shared_from_this throws.
    if (EnemySpineMiddleBossObject* boss = Context()) boss->WatchDestruction(shared_from_this());
}

void EnemyAttackProcessSpineBossBase::Exit() {
    // The flag is set before the cancel, so that a waiter resumed by it, such as
    // ExitOnCancelAsync, finds the run exited and does not call Exit again.
    exited_ = true;
    stateCancellation_.Cancel();
    signPool_.Dispose();
}

void EnemyAttackProcessSpineBossBase::PlayInGameEnemySound(int soundKind) const {
    if (const ManagerHolder* holder = Managers())
        if (auto* audio = holder->AudioManager())
            audio->PlayInGameEnemySound(
                static_cast<KorvoAudioDefinition::InGameEnemySoundDefs::Kind>(soundKind));
}

void EnemyAttackProcessSpineBossBase::PlayAttackSound(const KorvoMasterData::MasterEnemyAttack& row,
                                                      int fallbackKind) const {
    // The sound of the row wins; the caller's kind is used only when the row names None.
    const auto kind = row.AttackSoundKind();
    PlayInGameEnemySound(kind == KorvoAudioDefinition::InGameEnemySoundDefs::Kind::None
                             ? fallbackKind
                             : static_cast<int>(kind));
}

// Returns null both without a catalogue and when lending throws, so callers must test the result.
// The exception is logged with the row id and does not reach the attack that asked.
engine::GameObject* EnemyAttackProcessSpineBossBase::LendAttackGameObject(
    IngameManagerDefs::LoadedObjects kind, engine::Vector3 position, engine::Quaternion rotation,
    engine::Transform* parent, const KorvoMasterData::MasterEnemyAttack& row) {
    IngameManagerBase* catalogue = IngameManagerBase::Instance();
    if (!catalogue) return nullptr;
    try {
        return catalogue->LendOrInstantiate(kind, position, rotation, parent);
    } catch (const std::exception& error) {
        engine::Debug::LogError("[EnemyAttackProcessSpineBossBase] Row " + std::to_string(row.id) +
                                " lends no " + NameOf(kind) + ": " + error.what());
        return nullptr;
    }
}

MyRandom EnemyAttackProcessSpineBossBase::CreateAttackRandom(const EnemySpineMiddleBossObject& boss) {
    // Seeding with the state stamp gives devices with the same stamp the same sequence, provided
    // they draw in the same order and number. Outside network play no stamp is needed.
    if (boss.IsNetworkPlay()) return MyRandom(static_cast<std::uint32_t>(boss.StateChangeTimeStamp()));
    return MyRandom();
}

// Ties a run started inside another process to that process as well. The new link replaces the one
// made by Associaate, so EnemyAttackProcessCancellationToken returns this wider token from here
// on.
engine::CancellationToken EnemyAttackProcessSpineBossBase::LinkSubProcessToken(
    engine::CancellationToken outerCancellation) {
    std::vector<engine::CancellationToken> tokens = {stateCancellation_.Token(), outerCancellation};
    if (EnemySpineMiddleBossObject* boss = Context()) tokens.push_back(boss->CancelByReleaseOrDestroy());
    linkedCancellation_.emplace(engine::CancellationTokenSource::CreateLinkedTokenSource(tokens));
    return linkedCancellation_->Token();
}

// The shared pointer taken by value keeps the run alive until the wait ends, even if all other
// owners have let go.
engine::Task<void> EnemyAttackProcessSpineBossBase::ExitOnCancelAsync(
    std::shared_ptr<EnemyAttackProcessSpineBossBase> self, engine::CancellationToken cancellation) {
    co_await engine::WaitUntilCanceled(cancellation);
    if (!self->IsExited()) self->Exit();
}

engine::Task<void> EnemyAttackProcessSpineBossBase::ExitAfterAsync(
    std::shared_ptr<EnemyAttackProcessSpineBossBase> self, engine::Task<void> body) {
    try {
        co_await body;
    } catch (const engine::OperationCanceledException&) {
        // Cancelled: the run is over all the same.
    }
    // This can be a second Exit: when Exit itself cancels the token the body waits on, the body
    // ends in the catch above and control arrives here. Exit therefore has to bear being called
    // twice.
    self->Exit();
}

// Signs come from a pool that Exit disposes, so take them only while the run is active.
AttackingSignRect* EnemyAttackProcessSpineBossBase::TakeSignRect() {
    return signPool_.TakeSignRect();
}

EnemyAttackAreaCircle* EnemyAttackProcessSpineBossBase::TakeSignCircle() {
    return signPool_.TakeSignCircle();
}

void EnemyAttackProcessSpineBossBase::ReturnSignRect(AttackingSignRect* line) {
    signPool_.ReturnSignRect(line);
}

void EnemyAttackProcessSpineBossBase::ReturnSignCircle(EnemyAttackAreaCircle* circle) {
    signPool_.ReturnSignCircle(circle);
}

void EnemyAttackProcessSpineBossBase::ReturnSignRectAll() {
    signPool_.ReturnSignRectAll();
}

void EnemyAttackProcessSpineBossBase::ReturnSignCircleAll() {
    signPool_.ReturnSignCircleAll();
}

void EnemyAttackProcessSpineBossBase::ReturnSigns() {
    signPool_.ReturnSigns();
}

engine::Task<void> EnemyAttackProcessSpineBossBase::ShockwaveAttackingSignAsync(
    EnemySpineMiddleBossObject& boss, std::shared_ptr<EnemyAttackProcessSpineBossBase> self,
    engine::Vector3 centerPosition, float attackSize, float timeLimit,
    engine::CancellationToken cancellation) {
    EnemyAttackAreaCircle* circle = self->TakeSignCircle();
    if (circle) {
        circle->transform()->SetPosition(centerPosition);
        // The attack size is a diameter and the circle takes a radius: a size of 6 gives 3.
        circle->Setup(attackSize * 0.5f, 0.0f, false, 360.0f, timeLimit, std::nullopt, std::nullopt,
                      std::nullopt);
    }
    // The wait runs even when no circle was available, so the attack keeps its timing without the
    // sign.
    co_await boss.DelayFrameByEnemyDeltaTime(timeLimit, boss.StateAdjustTime, cancellation);
    if (circle) self->ReturnSignCircle(circle);
}

engine::Task<void> EnemyAttackProcessSpineBossBase::SyncPositionAsync(
    EnemySpineMiddleBossObject& boss, engine::CancellationToken cancellation) {
    for (;;) {
        // OrCanceled turns a cancel into a result, so the loop ends quietly instead of throwing.
        // The result is tested before the boss is touched, since the cancel may mean that the boss
        // is going away.
        const engine::WaitResult waited =
            co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellation).OrCanceled();
        if (waited == engine::WaitResult::Canceled) co_return;
        boss.SyncPosition();
    }
}

// Splits the rectangle into cells and draws each position in a different free cell, which spreads
// the positions out. Cells holding a fixed position are left out of the first round. The fixed
// positions are in world coordinates, while the returned ones are relative to the map. A required
// number of zero or less gives an empty list.
std::vector<engine::Vector3> EnemyAttackProcessSpineBossBase::GetRandomPolerCoordinatesInCell(
    MyRandom& myRandom, int requireNum, engine::Vector3 mapPosition, engine::Vector3, float,
    engine::Vector2 xAxisMinMax, engine::Vector2 yAxisMinMax, int numOfHorizontalDivision,
    int numOfVerticalDivision, float unitRadius, float minimumDistance,
    const std::vector<engine::Vector3>& fixedPositions) {
    std::vector<engine::Vector3> output;
    if (numOfHorizontalDivision < 1 || numOfVerticalDivision < 1) {
        engine::Debug::LogError(
            "[EnemyAttackProcessSpineBossBase] GetRandomPolerCoordinatesInCell needs division "
            "counts of at least 1, not " +
            std::to_string(numOfHorizontalDivision) + " x " + std::to_string(numOfVerticalDivision) +
            "; no positions");
        return output;
    }
    std::vector<engine::Vector3> working = fixedPositions;
    // An x range from -6 to 6 in 3 divisions gives a width of 4 and left edges at -6, -2 and 2.
    const float width = (xAxisMinMax.y - xAxisMinMax.x) / static_cast<float>(numOfHorizontalDivision);
    const float height = (yAxisMinMax.y - yAxisMinMax.x) / static_cast<float>(numOfVerticalDivision);
    const int cellCount = numOfHorizontalDivision * numOfVerticalDivision;
    std::vector<engine::Vector3> corners;
    corners.reserve(static_cast<std::size_t>(cellCount));
    for (int row = 0; row < numOfVerticalDivision; ++row)
        for (int column = 0; column < numOfHorizontalDivision; ++column)
            corners.emplace_back(xAxisMinMax.x + width * static_cast<float>(column),
                                 yAxisMinMax.x + height * static_cast<float>(row), 0.0f);
    std::vector<bool> occupied(static_cast<std::size_t>(cellCount), false);
    for (const engine::Vector3& p : working)
        for (int i = 0; i < cellCount; ++i) {
            const float left = mapPosition.x + corners[static_cast<std::size_t>(i)].x;
            const float bottom = mapPosition.y + corners[static_cast<std::size_t>(i)].y;
            // Both edges count as inside, and the break stops at the first match, so a point on a
            // shared edge occupies only the cell with the lower index.
            if (left <= p.x && p.x <= left + width && bottom <= p.y && p.y <= bottom + height) {
                occupied[static_cast<std::size_t>(i)] = true;
                break;
            }
        }
    std::vector<int> free;
    for (int i = 0; i < cellCount; ++i)
        if (!occupied[static_cast<std::size_t>(i)]) free.push_back(i);
    bool spacing = false;
    for (int n = 0; n < requireNum; ++n) {
        // Once the cells are used up, all of them are opened again and spacing stays on for the
        // rest. With 6 cells, one of them occupied, the first five positions are plain draws and
        // the sixth triggers the refill. Without it the index draw would run on an empty list.
        if (free.empty()) {
            for (int i = 0; i < cellCount; ++i)
                free.push_back(i);
            spacing = true;
        }
        const int k = myRandom.Range(0, static_cast<int>(free.size()));
        const engine::Vector3 corner = corners[static_cast<std::size_t>(free[static_cast<std::size_t>(k)])];
        free.erase(free.begin() + k);
        // The inset keeps a unit of this radius inside its cell: a cell from -6 to -2 with radius
        // 0.5 gives -5.5 to -2.5. A cell must be at least twice the radius wide and high, or the
        // range turns round.
        const engine::Vector2 xRange(corner.x + unitRadius, corner.x + width - unitRadius);
        const engine::Vector2 yRange(corner.y + unitRadius, corner.y + height - unitRadius);
        // The order cell, x, y is part of the random sequence; swapping the draws on one device
        // would give it other positions than its peers.
        const float x = myRandom.Rangef1000(xRange.x, xRange.y);
        const float y = myRandom.Rangef1000(yRange.x, yRange.y);
        const engine::Vector3 drawn(x, y, 0.0f);
        const engine::Vector3 result =
            spacing ? LotteryPosition(myRandom, mapPosition, drawn, xRange, yRange, minimumDistance, working)
                    : drawn;
        working.push_back(mapPosition + drawn);
        output.push_back(result);
    }
    return output;
}

engine::Vector3 EnemyAttackProcessSpineBossBase::LotteryPosition(
    MyRandom& myRandom, engine::Vector3 mapPosition, engine::Vector3 position, engine::Vector2 xAxisMinMax,
    engine::Vector2 yAxisMinMax, float minimumDistance, const std::vector<engine::Vector3>& fixedPositions) {
    const float minimumSqr = minimumDistance * minimumDistance;
    float x = position.x;
    float y = position.y;
    for (int pass = 0; pass < kMaxLotteryPasses; ++pass) {
        const engine::Vector3 candidate(x, y, position.z);
        const auto [nearest, sqr] = GetMostNearFixedPosition(mapPosition, candidate, fixedPositions);
        if (sqr >= minimumSqr) break;
        // The inner loop only clears the neighbour found in this pass. The next pass searches all
        // fixed positions again, as the new point may have landed near another one.
        for (int draw = 0; draw < kMaxLotteryDraws; ++draw) {
            x = myRandom.Rangef1000(xAxisMinMax.x, xAxisMinMax.y);
            y = myRandom.Rangef1000(yAxisMinMax.x, yAxisMinMax.y);
            if ((mapPosition + engine::Vector3(x, y, position.z) - nearest).sqrMagnitude() >= minimumSqr)
                break;
        }
    }
    return engine::Vector3(x, y, position.z);
}

// Returns the closest fixed position and its squared distance, both in world coordinates. If the
// list is empty or nothing lies within 100 units, the distance stays 10000, which satisfies any
// minimum distance up to 100.
std::pair<engine::Vector3, float> EnemyAttackProcessSpineBossBase::GetMostNearFixedPosition(
    engine::Vector3 mapPosition, engine::Vector3 position,
    const std::vector<engine::Vector3>& fixedPositions) {
    float keptSqr = kNearestStartSqr;
    engine::Vector3 kept;
    const engine::Vector3 at = mapPosition + position;
    for (const engine::Vector3& fixed : fixedPositions) {
        const float sqr = (fixed - at).sqrMagnitude();
        // The strict comparison keeps the earlier entry when two are equally near.
        if (sqr < keptSqr) {
            keptSqr = sqr;
            kept = fixed;
        }
    }
    return {kept, keptSqr};
}

/*
 * Moves the boss to a drawn corner of the walkable area and keeps the swirls that mark the warp.
 * Enter fetches the row and seeds the generator before StartAttack, since the derived attack's
 * warp steps depend on both. WarpToLottedPoint then chains the work: compute the corners, draw
 * one, move the boss, lend the arrival swirl. The last corner is stored on the boss, so it carries
 * over to its next warp process.
 */
#include "ingame/enemies/bosses/framework/EnemyAttackProcessWarpBase.h"

#include <vector>

#include "engine/object/Transform.h"
#include "ingame/enemies/core/IEnemyMapHost.h"
#include "ingame/map/MapAnalyzer.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {
constexpr float kShortestPull = 0.00001f;

// Y grows upward. With centre (0, 0) and extents (8, 5), TopLeft is (-8, 5); a point matching none
// of the tests lands at bottom right, (8, -5).
engine::Vector3 CornerOf(IWarpAttackable::WarpPoint point, engine::Vector3 c, engine::Vector3 e) {
    using WarpPoint = IWarpAttackable::WarpPoint;
    const float x = point == WarpPoint::TopLeft || point == WarpPoint::BottomLeft ? c.x - e.x : c.x + e.x;
    const float y = point == WarpPoint::TopLeft || point == WarpPoint::TopRight ? c.y + e.y : c.y - e.y;
    return engine::Vector3(x, y, 0.0f);
}
}  // namespace

void EnemyAttackProcessWarpBase::Enter() {
    EnemyAttackProcessSpineBossBase::Enter();
    EnemySpineMiddleBossObject* boss = Context();
    if (!boss) return;
    boss->SetEnableDamage(true);
    boss->SetSpineAnimTrigger(IdleMotionName, 1.0f, true, false);
    master = boss->GetEnemyAttackDataByActionId(boss->GetActionId());
    // GanerateEffect dereferences the row, so the attack is not started without one.
    if (!master) return;
    myRand = CreateAttackRandom(*boss);
    StartAttack(*boss, EnemyAttackProcessCancellationToken());
}

void EnemyAttackProcessWarpBase::Exit() {
    // The base cancels the attack token first; the boss's visible state is restored after that.
    EnemyAttackProcessSpineBossBase::Exit();
    if (EnemySpineMiddleBossObject* boss = Context()) {
        boss->SetColliderStatus(true, true);
        boss->SetAlpha(1.0f);
    }
    // A swirl may have gone back already, so it is asked to leave only while still in use.
    // Clearing the references means a second Exit finds nothing to remove.
    for (engine::ObjectRef<EnemyAttackWarpEffect>* effect : {&beginEffect, &endEffect}) {
        if (EnemyAttackWarpEffect* alive = effect->Get(); alive && !alive->IsReleased())
            alive->OnRequestDestroyObject();
        *effect = nullptr;
    }
}

EnemyAttackProcessWarpBase::WarpPointPositions EnemyAttackProcessWarpBase::GenerateWarpPointPositions(
    float mapCornerOffset) const {
    WarpPointPositions positions;
    const EnemySpineMiddleBossObject* boss = Context();
    const IEnemyMapHost* map = boss ? boss->MapHost() : nullptr;
    const MapAnalyzer* analyzer = map ? map->GetMapAnalyzer() : nullptr;
    if (!analyzer) return positions;
    const engine::Bounds bounds = analyzer->GetWalkableGlobalBounds();
    const engine::Vector3 c(bounds.center.x, bounds.center.y, 0.0f);
    for (WarpPoint point : WarpPoints()) {
        engine::Vector3 corner = CornerOf(point, c, bounds.extents);
        const engine::Vector3 toCentre = c - corner;
        // The length test avoids normalizing a near-zero vector when the area has almost no size.
        // With corner (-8, 6), centre (0, 0) and offset 2, the pull is (1.6, -1.2) and the result
        // (-6.4, 4.8). The offset is not clamped, so one above 10 would pass the centre here.
        if (toCentre.magnitude() >= kShortestPull) corner = corner + toCentre.normalized() * mapCornerOffset;
        positions.emplace(point, corner);
    }
    return positions;
}

EnemyAttackProcessWarpBase::WarpPoint EnemyAttackProcessWarpBase::LotWarpPoint(
    const WarpPointPositions& warpPointPositions) {
    EnemySpineMiddleBossObject* boss = Context();
    const std::optional<WarpPoint> last = boss ? boss->LatestUsedWarpPoint() : std::nullopt;
    const int n = static_cast<int>(warpPointPositions.size());
    std::vector<WarpPoint> candidates;
    // The map iterates in key order, so peers with the same corners and the same last corner build
    // the same list, and an equal draw picks the same corner.
    for (const auto& [point, position] : warpPointPositions)
        if (!last || point != *last) candidates.push_back(point);
    const int k = last ? myRand.Range(0, n - 1) : myRand.Range(0, n);
    // The remainder keeps the index inside the list. With no candidate, as when there are no
    // corners or the sole one was used last, TopLeft is answered and recorded, even if it has no
    // position.
    const WarpPoint picked =
        candidates.empty() ? WarpPoint::TopLeft : candidates[static_cast<std::size_t>(k) % candidates.size()];
    if (boss) boss->SetLatestUsedWarpPoint(picked);
    return picked;
}

EnemyAttackWarpEffect* EnemyAttackProcessWarpBase::GanerateEffect(EnemySpineMiddleBossObject& boss,
                                                                  engine::Vector3 pos) {
    auto* effect =
        LendAttackObject<EnemyAttackWarpEffect>(IngameManagerDefs::LoadedObjects::EnemyAttackWarpEffect, pos,
                                                engine::Quaternion::identity, nullptr, *master);
    if (!effect) return nullptr;
    effect->Setup(0.0f, &boss, *master, true, {}, {});
    // From here the swirl follows the boss. The caller must store it in beginEffect or endEffect
    // for Exit to remove it.
    effect->transform()->SetParent(boss.transform(), true);
    return effect;
}

void EnemyAttackProcessWarpBase::MoveBossTo(EnemySpineMiddleBossObject& boss, engine::Vector3 point) {
    engine::Transform* transform = boss.transform();
    // Subtracts the offset from pivot to centre. With the pivot at (2, 1), the centre at (2, 3)
    // and the target (6, 4), the pivot goes to (6, 2), which puts the centre on the target.
    transform->SetPosition(point - (boss.GetCenterPosition() - transform->position()));
}

EnemyAttackProcessWarpBase::WarpPoint EnemyAttackProcessWarpBase::WarpToLottedPoint(
    EnemySpineMiddleBossObject& boss, float mapCornerOffset) {
    const WarpPointPositions positions = GenerateWarpPointPositions(mapCornerOffset);
    const WarpPoint point = LotWarpPoint(positions);
    const auto found = positions.find(point);
    // Without a map there are no positions, so the boss stays put and gets no arrival swirl, yet a
    // corner is still returned.
    if (found != positions.end()) {
        // The move comes before the swirl: the swirl becomes a child of the boss, and a later move
        // would drag it off the corner.
        MoveBossTo(boss, found->second);
        endEffect = GanerateEffect(boss, found->second);
    }
    return point;
}

// MapObject: the enemy target queries over the registry, the counts of the per-frame cache, the
// live count of the wipe-out check and the map-wide enemy ids.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapObject.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

using Registry = MapObject::EnemyRegistry;

float SqrPlanarDistance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Calls visit with every targetable enemy in registry order.
template <class Visit>
void ForEachTarget(const Registry& registry, Visit&& visit) {
    for (const auto& [spawnerId, enemies] : registry)
        for (const auto& [enemyId, ref] : enemies)
            if (EnemyObject* enemy = ref.Get(); enemy && enemy->IsSkillTarget()) visit(*enemy);
}

// Targetable, not the ignored one, and not outside the map when only enemies inside are asked.
bool IsCandidate(const EnemyObject& enemy, const EnemyObject* ignoreEnemy, bool insideMapEnemyOnly) {
    return &enemy != ignoreEnemy && !(insideMapEnemyOnly && enemy.CheckOutsideOfMap());
}

template <class Set, class Value>
bool PassesTarget(const Set* set, Value value) {
    return !set || set->contains(value);
}

// The candidate whose score beats the best so far (strictly, so ties keep the first met).
template <class Score, class Better>
EnemyObject* BestCandidate(const Registry& registry, const EnemyObject* ignoreEnemy, bool insideMapEnemyOnly,
                           Score initial, Score (*score)(const EnemyObject&), Better better) {
    EnemyObject* best = nullptr;
    Score bestScore = initial;
    ForEachTarget(registry, [&](EnemyObject& enemy) {
        if (!IsCandidate(enemy, ignoreEnemy, insideMapEnemyOnly)) return;
        const Score value = score(enemy);
        if (!better(value, bestScore)) return;
        bestScore = value;
        best = &enemy;
    });
    return best;
}

std::int64_t CurrentHp(const EnemyObject& enemy) {
    return enemy.GetHp();
}
std::int64_t MaxHp(const EnemyObject& enemy) {
    return enemy.GetMaxHp();
}
constexpr auto kHigher = [](std::int64_t a, std::int64_t b) { return a > b; };
constexpr auto kLower = [](std::int64_t a, std::int64_t b) { return a < b; };
constexpr std::int64_t kLowestHp = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighestHp = std::numeric_limits<std::int64_t>::max();

// The walk of GetMostNearObject when nothing but targetability and the ignored enemy decides. The
// living, shown enemies that were the nearest so far are kept without the rest of the target test
// (their hit collider); the first met at the smallest distance is the walk's answer when its
// collider is on. Empty when it is not, or when it was pushed out of the kept few (only equal
// roots of unequal squares can get there): then the exact walk decides.
std::optional<EnemyObject*> NearestUntested(const Registry& registry, const EnemyObject* ignoreEnemy,
                                            engine::Vector3 pos, float limitRadius) {
    struct Candidate {
        EnemyObject* enemy;
        float sqr;
    };
    constexpr std::size_t kKept = 8;
    std::array<Candidate, kKept> kept{};
    std::size_t met = 0;
    float bestSqr = std::numeric_limits<float>::infinity();
    const float limit = limitRadius * limitRadius;
    for (const auto& [spawnerId, enemies] : registry)
        for (const auto& [enemyId, entry] : enemies) {
            EnemyObject* enemy = entry.Get();
            if (!enemy || enemy == ignoreEnemy) continue;
            const float sqr = SqrPlanarDistance(pos, entry.CenterTransform()->position());
            if (!(sqr < bestSqr) || (limitRadius > 0.0f && sqr > limit)) continue;
            if (enemy->isDead || enemy->GetIsAppearing()) continue;
            bestSqr = sqr;
            kept[met++ % kKept] = {enemy, sqr};
        }
    if (met == 0) return nullptr;
    // The candidates after the first met at the smallest distance are nearer by their squares
    // only, so they share its distance: step back over them.
    const float distance = std::sqrt(bestSqr);
    std::size_t first = met - 1;
    while (first > 0 && met - first < kKept && std::sqrt(kept[(first - 1) % kKept].sqr) == distance)
        --first;
    if (first > 0 && met - first == kKept) return std::nullopt;
    EnemyObject* nearest = kept[first % kKept].enemy;
    if (!nearest->IsSkillTarget()) return std::nullopt;
    return nearest;
}

// Calls visit with every targetable enemy other than ignoreEnemy strictly inside the radius (any
// distance for a radius of 0 or less), in registry order, and its centre. The tests are pure, so
// the distance, read from the entry's centre transform, goes first: an enemy outside costs its
// handle check and that read.
template <class Visit>
void ForEachTargetInRadius(const Registry& registry, engine::Vector3 centerPosition, float radius,
                           const EnemyObject* ignoreEnemy, Visit&& visit) {
    const float limit = radius * radius;
    for (const auto& [spawnerId, enemies] : registry)
        for (const auto& [enemyId, entry] : enemies) {
            EnemyObject* enemy = entry.Get();
            if (!enemy || enemy == ignoreEnemy) continue;
            const engine::Vector3 center = entry.CenterTransform()->position();
            if (radius > 0.0f && !(SqrPlanarDistance(centerPosition, center) < limit)) continue;
            if (enemy->IsSkillTarget()) visit(*enemy, center);
        }
}

}  // namespace

int MapObject::CountLiveEnemy() const {
    int count = 0;
    for (const auto& [spawnerId, enemies] : enemyDictionary)
        for (const auto& [enemyId, ref] : enemies) {
            const EnemyObject* enemy = ref.Get();
            if (!enemy || (enemy->isDead && !enemy->WithoutWipeoutCheck) || enemy->WithoutLivingCount())
                continue;
            ++count;
        }
    return count;
}

std::uint16_t MapObject::GetNewMapEnemyId() {
    if (++mapEnemyId == 0) mapEnemyId = 1;
    return mapEnemyId;
}

EnemyObject* MapObject::GetMostNearObject(
    const EnemyObject* ignoreEnemy, const EnemyRaceSet* ignoreEnemyRaces,
    const EnemyCategorySet* targetEnemyCategories, const EnemyRaceSet* targetEnemyRaces,
    const EnemyKindSet* targetEnemyKinds, const EnemyIdSet* targetEnemyIds, bool limitedActiveShields,
    engine::Vector3 pos, float limitRadius, bool insideMapEnemyOnly) const {
    const bool filtered = ignoreEnemyRaces || targetEnemyCategories || targetEnemyRaces || targetEnemyKinds ||
                          targetEnemyIds || limitedActiveShields || insideMapEnemyOnly;
    if (!filtered)
        if (const std::optional<EnemyObject*> nearest =
                NearestUntested(enemyDictionary, ignoreEnemy, pos, limitRadius))
            return *nearest;
    EnemyObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    // The best's squared distance: the square root is monotonic, so an enemy whose squared distance
    // is not below it cannot have a smaller distance, and only the few that can pay for the root.
    float bestSqr = std::numeric_limits<float>::infinity();
    const float limit = limitRadius * limitRadius;
    // The tests are pure, so the distance goes first: an enemy that cannot beat the best is not
    // tested further.
    auto passes = [&](const EnemyObject& enemy) {
        if (!enemy.IsSkillTarget() || &enemy == ignoreEnemy) return false;
        if (ignoreEnemyRaces && ignoreEnemyRaces->contains(enemy.EnemyRace())) return false;
        if (!PassesTarget(targetEnemyCategories, enemy.Category())) return false;
        if (!PassesTarget(targetEnemyRaces, enemy.EnemyRace())) return false;
        if (!PassesTarget(targetEnemyKinds, enemy.EnemyKind())) return false;
        if (limitedActiveShields && !enemy.IsShieldEffective()) return false;
        if (insideMapEnemyOnly && enemy.CheckOutsideOfMap()) return false;
        return !targetEnemyIds || (enemy.EnemyData() && targetEnemyIds->contains(enemy.EnemyData()->id));
    };
    // The centre is read from the entry's transform (what GetCenterPosition reads), so an enemy
    // costs its handle check and that read until it is the nearest so far.
    for (const auto& [spawnerId, enemies] : enemyDictionary)
        for (const auto& [enemyId, entry] : enemies) {
            EnemyObject* enemy = entry.Get();
            if (!enemy) continue;
            const float sqr = SqrPlanarDistance(pos, entry.CenterTransform()->position());
            if (!(sqr < bestSqr) || (limitRadius > 0.0f && sqr > limit)) continue;
            const float distance = std::sqrt(sqr);
            if (!(distance < bestDistance) || !passes(*enemy)) continue;
            bestDistance = distance;
            bestSqr = sqr;
            best = enemy;
        }
    return best;
}

EnemyObject* MapObject::GetMostFarObject(engine::Vector3 pos, const EnemyObject* ignoreEnemy,
                                         float limitRadius, bool insideMapEnemyOnly) const {
    EnemyObject* best = nullptr;
    float bestDistance = -std::numeric_limits<float>::max();
    const float limit = limitRadius * limitRadius;
    ForEachTarget(enemyDictionary, [&](EnemyObject& enemy) {
        if (!IsCandidate(enemy, ignoreEnemy, insideMapEnemyOnly)) return;
        const float sqr = SqrPlanarDistance(pos, enemy.GetCenterPosition());
        if (limitRadius > 0.0f && sqr > limit) return;
        const float distance = std::sqrt(sqr);
        if (distance > bestDistance) {
            bestDistance = distance;
            best = &enemy;
        }
    });
    return best;
}

EnemyObject* MapObject::GetHighestCurrentHPObject(const EnemyObject* ignoreEnemy,
                                                  bool insideMapEnemyOnly) const {
    return BestCandidate(enemyDictionary, ignoreEnemy, insideMapEnemyOnly, kLowestHp, &CurrentHp, kHigher);
}

EnemyObject* MapObject::GetLowestCurrentHPObject(const EnemyObject* ignoreEnemy,
                                                 bool insideMapEnemyOnly) const {
    return BestCandidate(enemyDictionary, ignoreEnemy, insideMapEnemyOnly, kHighestHp, &CurrentHp, kLower);
}

EnemyObject* MapObject::GetHighestMaxHPObject(const EnemyObject* ignoreEnemy, bool insideMapEnemyOnly) const {
    return BestCandidate(enemyDictionary, ignoreEnemy, insideMapEnemyOnly, kLowestHp, &MaxHp, kHigher);
}

EnemyObject* MapObject::GetLowestMaxHPObject(const EnemyObject* ignoreEnemy, bool insideMapEnemyOnly) const {
    return BestCandidate(enemyDictionary, ignoreEnemy, insideMapEnemyOnly, kHighestHp, &MaxHp, kLower);
}

EnemyObject* MapObject::GetRandomTargetEnemy(const EnemyObject* ignoreEnemy, bool insideMapEnemyOnly) const {
    // One scratch list for every map object, kept between calls.
    static std::vector<EnemyObject*> tempEnemyObjectList = [] {
        std::vector<EnemyObject*> list;
        list.reserve(256);
        return list;
    }();
    tempEnemyObjectList.clear();
    ForEachTarget(enemyDictionary, [&](EnemyObject& enemy) {
        if (IsCandidate(enemy, ignoreEnemy, insideMapEnemyOnly)) tempEnemyObjectList.push_back(&enemy);
    });
    if (tempEnemyObjectList.empty()) return nullptr;
    const int index = engine::Random::Range(0, static_cast<int>(tempEnemyObjectList.size()));
    return tempEnemyObjectList[static_cast<std::size_t>(index)];
}

std::vector<EnemyObject*> MapObject::GetAliveEnemyList(engine::Vector3 centerPosition, float radius,
                                                       const EnemyObject* ignoreEnemy) const {
    std::vector<EnemyObject*> list;
    AppendAliveEnemies(centerPosition, radius, ignoreEnemy, list);
    return list;
}

void MapObject::AppendAliveEnemies(engine::Vector3 centerPosition, float radius,
                                   const EnemyObject* ignoreEnemy, std::vector<EnemyObject*>& enemies) const {
    ForEachTargetInRadius(enemyDictionary, centerPosition, radius, ignoreEnemy,
                          [&](EnemyObject& enemy, engine::Vector3) { enemies.push_back(&enemy); });
}

std::vector<engine::Vector3> MapObject::GetEnemyPositions(engine::Vector3 centerPosition, float radius,
                                                          const EnemyObject* ignoreEnemy) const {
    std::vector<engine::Vector3> positions;
    AppendAliveEnemyCenters(centerPosition, radius, ignoreEnemy, positions);
    return positions;
}

void MapObject::AppendAliveEnemyCenters(engine::Vector3 centerPosition, float radius,
                                        const EnemyObject* ignoreEnemy,
                                        std::vector<engine::Vector3>& centers) const {
    ForEachTargetInRadius(enemyDictionary, centerPosition, radius, ignoreEnemy,
                          [&](EnemyObject&, engine::Vector3 center) { centers.push_back(center); });
}

std::vector<engine::Vector3> MapObject::GetOnScreenEnemyPositions(engine::Vector3 centerPosition,
                                                                  float xDictance, float yDistance,
                                                                  bool floor) const {
    std::vector<engine::Vector3> positions;
    ForEachTarget(enemyDictionary, [&](EnemyObject& enemy) {
        const engine::Vector3 center = enemy.GetCenterPosition();
        if (!(std::fabs(center.x - centerPosition.x) < xDictance &&
              std::fabs(center.y - centerPosition.y) < yDistance))
            return;
        positions.push_back(floor ? enemy.GetFloorPosition() : center);
    });
    return positions;
}

std::vector<engine::Vector3> MapObject::GetOnScreenEnemyPositions(engine::Vector3 centerPosition,
                                                                  float limitRadius) const {
    std::vector<engine::Vector3> positions;
    AppendOnScreenEnemyPositions(centerPosition, limitRadius, positions);
    return positions;
}

void MapObject::AppendOnScreenEnemyPositions(engine::Vector3 centerPosition, float limitRadius,
                                             std::vector<engine::Vector3>& positions) const {
    const float limit = limitRadius * limitRadius;
    ForEachTarget(enemyDictionary, [&](EnemyObject& enemy) {
        const engine::Vector3 center = enemy.GetCenterPosition();
        if ((center - centerPosition).sqrMagnitude() <= limit) positions.push_back(center);
    });
}

MapObject::Cacher& MapObject::GetCacher() {
    if (const MapManager* manager = MapManager::Instance(); manager && !cacherReserved) {
        cacher.Reserve(manager->MaxInGameMapEnemies());
        cacherReserved = true;
    }
    return cacher;
}

int MapObject::GetEnemyObjectCount() {
    return static_cast<int>(GetCacher().GetCachedTargettableEnemies(enemyDictionary).size());
}

int MapObject::GetBoosEnemyObjectCount() {
    return static_cast<int>(GetCacher().GetCachedTargettableBossEnemies(enemyDictionary).size());
}

int MapObject::GetFlowerEnemyObjectCount() {
    return static_cast<int>(GetCacher().GetCachedTargettableFlowerEnemies(enemyDictionary).size());
}

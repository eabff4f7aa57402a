/*
 * Sorts a registry's enemies into lists and counts in a single pass and reuses the result for the
 * rest of the frame. The list getters go through GetCachedTargettableEnemiesCore, which compares
 * the stored frame number with the engine's and calls Rebuild when they differ. An enemy added,
 * removed or changed after that pass shows up only in a later frame's rebuild. The lists hold
 * plain pointers and own nothing, so don't keep them beyond the frame.
 */
#include "ingame/field/EnemyTargetCache.h"

#include <algorithm>

#include "engine/loop/Time.h"
#include "ingame/enemies/core/EnemyObject.h"

namespace MapObjectParts {

void Cacher::Reserve(int maxEnemies) {
    // A negative count is raised to 0 first, since cast to size_t it would become an enormous
    // capacity.
    const auto capacity = static_cast<std::size_t>(std::max(0, maxEnemies));
    cachedTargettableEnemies.reserve(capacity);
    cachedTargettableBossEnemies.reserve(capacity);
    cachedTargettableFlowerEnemies.reserve(capacity);
}

bool Cacher::IsCached() const {
    return cachedTimingFrame == engine::Time::frameCount();
}

Cacher::CachedSets Cacher::GetCachedTargettableEnemiesCore(const EnemyRegistry& registry) {
    if (!IsCached()) Rebuild(registry);
    // Hands out references to the member lists, not copies, so a held result changes with the next
    // rebuild.
    return {cachedTargettableEnemies, cachedTargettableBossEnemies, cachedTargettableFlowerEnemies};
}

void Cacher::Rebuild(const EnemyRegistry& registry) {
    cachedTimingFrame = engine::Time::frameCount();
    cachedTargettableEnemies.clear();
    cachedTargettableBossEnemies.clear();
    cachedTargettableFlowerEnemies.clear();
    commonEnemyCount = eliteZakoCount = middleBossCount = mapBossCount = 0;
    // Zeroes the counts but keeps the vector's length, so kinds seen in earlier frames need no new
    // growth.
    std::fill(cachedTargettableEnemyNumsByKind.begin(), cachedTargettableEnemyNumsByKind.end(), 0);
    for (const auto& [spawnerId, enemies] : registry)
        for (const auto& [enemyId, ref] : enemies) {
            EnemyObject* enemy = ref.Get();
            // A dead reference or an enemy that is no skill target enters no list and no count.
            if (!enemy || !enemy->IsSkillTarget()) continue;
            const EnemyDefs::Category category = enemy->Category();
            // The lists overlap: a middle boss of race BloodPlant lands in the boss, flower and
            // full lists.
            if (IsBossCategory(category)) cachedTargettableBossEnemies.push_back(enemy);
            if (IsFlowerRace(enemy->EnemyRace())) cachedTargettableFlowerEnemies.push_back(enemy);
            cachedTargettableEnemies.push_back(enemy);
            commonEnemyCount += enemy->IsCommon() ? 1 : 0;
            eliteZakoCount += enemy->IsEliteZako() ? 1 : 0;
            middleBossCount += enemy->IsMiddleBoss() ? 1 : 0;
            mapBossCount += enemy->IsMapBossKind() ? 1 : 0;
            const int kind = static_cast<int>(enemy->EnemyKind());
            // Skips only the count by kind; the enemy is already in the lists and category counts.
            if (kind < 0) continue;
            // Grows just far enough for the index: kind 12 with length 10 resizes to 13, the new
            // entries starting at 0.
            if (kind >= static_cast<int>(cachedTargettableEnemyNumsByKind.size()))
                cachedTargettableEnemyNumsByKind.resize(static_cast<std::size_t>(kind) + 1, 0);
            ++cachedTargettableEnemyNumsByKind[static_cast<std::size_t>(kind)];
        }
}

int Cacher::GetEnemyKindCount(EnemyDefs::Kind targetKind) const {
    const int kind = static_cast<int>(targetKind);
    // A kind beyond the vector's end has not been met by a rebuild, so it reads as 0 instead of
    // out of bounds.
    return kind >= 0 && kind < static_cast<int>(cachedTargettableEnemyNumsByKind.size())
               ? cachedTargettableEnemyNumsByKind[static_cast<std::size_t>(kind)]
               : 0;
}

bool Cacher::IsBossCategory(EnemyDefs::Category category) {
    using Category = EnemyDefs::Category;
    return category == Category::MapBoss || category == Category::SlaveBoss ||
           category == Category::EliteZako || category == Category::MiddleBoss;
}

bool Cacher::IsFlowerRace(EnemyDefs::EnemyRace race) {
    return race == EnemyDefs::EnemyRace::BloodPlant;
}

}  // namespace MapObjectParts

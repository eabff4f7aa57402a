#pragma once
// The targetable enemies of a map object's registry, rebuilt at most once per engine frame (keyed
// by the rendered-frame counter, so the fixed steps of one frame share it): all of them, those of
// a boss category, those of a flower race, and counts per category and per kind. Callers read the
// lists only; they change at the next rebuild. MapObject names it MapObject::Cacher.
#include <cstdint>
#include <vector>

#include "ingame/field/RegisteredEnemy.h"
#include "masterdata/definitions/EnemyDefs.h"

class EnemyObject;

namespace MapObjectParts {

class Cacher {
  public:
    using EnemyRegistry = MapObjectParts::EnemyRegistry;
    using EnemyList = std::vector<EnemyObject*>;
    struct CachedSets {
        const EnemyList& targettable;
        const EnemyList& boss;
        const EnemyList& flower;
    };

    // The lists' capacity (a hint: the most enemies one map holds).
    void Reserve(int maxEnemies);

    // The three lists, rebuilt from the registry first unless already built in this frame.
    CachedSets GetCachedTargettableEnemiesCore(const EnemyRegistry& registry);
    const EnemyList& GetCachedTargettableEnemies(const EnemyRegistry& registry) {
        return GetCachedTargettableEnemiesCore(registry).targettable;
    }
    const EnemyList& GetCachedTargettableBossEnemies(const EnemyRegistry& registry) {
        return GetCachedTargettableEnemiesCore(registry).boss;
    }
    const EnemyList& GetCachedTargettableFlowerEnemies(const EnemyRegistry& registry) {
        return GetCachedTargettableEnemiesCore(registry).flower;
    }
    bool IsCached() const;

    // The counts of the last rebuild (0 before the first); they do not rebuild.
    int GetCommonEnemyCount() const { return commonEnemyCount; }
    int GetEliteZakoCount() const { return eliteZakoCount; }
    int GetMiddleBossCount() const { return middleBossCount; }
    // Map bosses and slave bosses.
    int GetMapBossCount() const { return mapBossCount; }
    int GetEnemyKindCount(EnemyDefs::Kind targetKind) const;

    // The partner AI's boss categories (map, slave, elite and middle bosses; not the hidden admin
    // boss) and flower races (the blood plant).
    static bool IsBossCategory(EnemyDefs::Category category);
    static bool IsFlowerRace(EnemyDefs::EnemyRace race);

  private:
    void Rebuild(const EnemyRegistry& registry);

    EnemyList cachedTargettableEnemies;
    EnemyList cachedTargettableBossEnemies;
    EnemyList cachedTargettableFlowerEnemies;
    // Indexed by kind value; a kind with none reads 0.
    std::vector<int> cachedTargettableEnemyNumsByKind;
    long cachedTimingFrame = 0;
    int commonEnemyCount = 0;
    int eliteZakoCount = 0;
    int middleBossCount = 0;
    int mapBossCount = 0;
};

}  // namespace MapObjectParts

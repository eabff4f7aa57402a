#pragma once
// One enemy spawner of a map, on its own scene object "EnemySpawner" under the map object for the
// whole quest. Each fixed step (not paused, not finished, spawner processing of the map on): phase
// 0 waits for the processer's activation (logged once), phase 1 runs its spawning on the enemy
// clock, phase 2 is done. StopSpawn ends everything at any phase.
#include <cstdint>
#include <memory>

#include "ingame/enemies/core/EnemyActionObject.h"
#include "ingame/enemies/core/EnemySpawnProcesser.h"

class EnemySpawner : public EnemyActionObject {
  public:
    using AppearAreaType = EnemySpawnerDefs::AppearAreaType;
    using TargetType = EnemySpawnerDefs::TargetType;
    enum class AppearType : int { None = 0, Position = 1, Player = 2, OtherScrpit = 3 };

    // A new scene object "EnemySpawner" under parent, carrying a spawner.
    static EnemySpawner* NewEnemySpawnerObject(engine::Transform* parent);

    // Makes the processer and takes the row's wave and the map id; map outlives the spawner (its
    // parent object).
    void Setup(IEnemySpawnerMapHost& map, int mapId, int spawnerId,
               const KorvoMasterData::MasterEnemySpawner& row, const KorvoMasterData::MasterEnemy& enemy,
               std::uint32_t seed);
    EnemySpawnProcesser* GetProcesser() const { return spawnerProcesser.get(); }
    bool IsFinish() const { return finished; }
    int GetWave() const { return wave; }
    // A finished spawner spawns no more.
    void StopSpawn() { finished = true; }
    int GetTotalAppearEnemyForDefeatRate() const {
        return spawnerProcesser->GetTotalAppearEnemyForDefeatRate();
    }
    int Phase() const { return phase; }

    int wave = 0;
    int mapId = 0;
    bool finished = false;
    std::unique_ptr<EnemySpawnProcesser> spawnerProcesser;

  protected:
    void FixedUpdate() override;

  private:
    IEnemySpawnerMapHost* map = nullptr;
    int phase = 0;
};

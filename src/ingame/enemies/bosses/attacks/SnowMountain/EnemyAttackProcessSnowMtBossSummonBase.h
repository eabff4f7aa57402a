#pragma once
// What the snow-mountain boss's summons of crystals and geysers share: the grid read from the row's colon
// list (x and y ranges "min/max" in 1/10000 kept 1 inside the walkable ranges, the division counts and the
// minimum distance), the living positions of a quest area, the grid lottery of the spawn positions away from
// them, and the spawn: 90 frames on the boss's clock from the catch-up, the sound on every device, then on
// the host one enemy per position from its quest area's spawner, 1.5 lower, one per fixed step.
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "ingame/core/MyRandom.h"
#include "ingame/enemies/bosses/attacks/SnowMountain/EnemyAttackProcessSnowMountainBossBase.h"
#include "masterdata/MasterDataParamReaders.h"

class EnemyAttackProcessSnowMtBossSummonBase : public EnemyAttackProcessSnowMountainBossBase {
  public:
    static constexpr float SpawnDelayFrame = 90.0f;
    static constexpr float SpawnOffsetY = 1.5f;

    struct SpawnGrid {
        engine::Vector2 AppearanceXRange;
        engine::Vector2 AppearanceYRange;
        int NumOfHorizontalDivision = 0;
        int NumOfVerticalDivision = 0;
        float MinimumDistance = 0.0f;
    };

    // The drawn map-local positions of the current attack.
    const std::vector<engine::Vector3>& SpawnPositions() const { return spawnPositions; }

  protected:
    // The grid of the colon list's first five entries.
    SpawnGrid ReadGrid(const MasterDataParamReaders::ColonParamsParser& parser) const;
    // None for a uid below 1.
    std::vector<engine::Vector3> AlivePositions(int questAreaUid) const;
    int AliveCount(int questAreaUid) const;
    // spawnPositions := count positions of the grid, unitScale across, away from alivePositions.
    void LotterySpawnPositions(const SpawnGrid& grid, int count, float unitScale,
                               const std::vector<engine::Vector3>& alivePositions);
    // One spawn per position from the uid of the same index.
    static engine::Task<void> SpawnAsync(EnemySpineMiddleBossObject& boss,
                                         std::shared_ptr<EnemyAttackProcessSnowMtBossSummonBase> self,
                                         std::vector<int> questAreaUids, int sound, float timerAdjustFrame,
                                         engine::CancellationToken cancellation);

    std::vector<engine::Vector3> spawnPositions;
    MyRandom randomGenerator;
};

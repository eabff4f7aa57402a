#pragma once
// Row classes of the tables of NFT ranks and staking.
#include <optional>
#include <vector>

#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterNftRankColumns.gen.h"
#include "masterdata/columns/MasterNftRankExpColumns.gen.h"
#include "masterdata/columns/MasterNftStakingWeeklyRewardColumns.gen.h"
#include "masterdata/columns/MasterStakingLevelColumns.gen.h"

namespace KorvoMasterData {

class MasterNftRank : public MasterNftRankColumns {};
class MasterNftRankExp : public MasterNftRankExpColumns {};

// Progress toward the next staking level: `gained` of `required` experience.
struct StakingProgress {
    int gained = 0;
    int required = 0;
};

// One staking level (id); total_exp is cumulative.
class MasterStakingLevel : public MasterStakingLevelColumns {
  public:
    // The bonus of the level in percent (effect_num / 100; 250 is 2.5).
    float GetBonusPercent() const { return static_cast<float>(effect_num) / 100.0f; }
    // The first level row with the id, or null (the next level of the highest is missing).
    static const MasterStakingLevel* Get(const MasterList<MasterStakingLevel>& levels, int level);
    // The levels by id ascending (load order among equal ids), as the level reward popup lists them.
    static std::vector<const MasterStakingLevel*> GetOrdered(const MasterList<MasterStakingLevel>& levels);
    // Progress of a player at `level` with `experience` toward level + 1: experience since the
    // level's total_exp over the difference of the two total_exp values, or the experience and the
    // next total_exp alone when the level has no row. Absent at the maximum level (no next row).
    static std::optional<StakingProgress> GetProgress(const MasterList<MasterStakingLevel>& levels, int level,
                                                      int experience);
};

// A weekly staking reward for the levels start_staking_level to end_staking_level (0: no upper bound).
class MasterNftStakingWeeklyReward : public MasterNftStakingWeeklyRewardColumns {
  public:
    bool IsForLevel(int stakingLevel) const;
    // The rewards of a staking level in load order.
    static std::vector<const MasterNftStakingWeeklyReward*> GetRewardsForLevel(
        const MasterList<MasterNftStakingWeeklyReward>& rewards, int stakingLevel);
};

}  // namespace KorvoMasterData

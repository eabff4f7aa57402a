#pragma once
// Row classes of the tables of missions and passes.
#include <optional>
#include <vector>

#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterMissionChallengeColumns.gen.h"
#include "masterdata/columns/MasterMissionColumns.gen.h"
#include "masterdata/columns/MasterMissionGroupColumns.gen.h"
#include "masterdata/columns/MasterMissionPassColumns.gen.h"
#include "masterdata/columns/MasterMissionPassPointColumns.gen.h"
#include "masterdata/columns/MasterMissionPassProductColumns.gen.h"
#include "masterdata/columns/MasterMissionPassRewardColumns.gen.h"
#include "masterdata/columns/MasterMissionPassStageColumns.gen.h"
#include "masterdata/columns/MasterMissionPassTierColumns.gen.h"
#include "masterdata/columns/MasterMissionRewardColumns.gen.h"
#include "masterdata/columns/MasterMonthlyPassColumns.gen.h"
#include "masterdata/columns/MasterRankUpPassProductColumns.gen.h"
#include "masterdata/columns/MasterRankUpPassRewardColumns.gen.h"
#include "masterdata/columns/MasterRankUpPassStageColumns.gen.h"
#include "masterdata/definitions/MissionDefinitions.h"

namespace KorvoMasterData {

class MasterProduct;

class MasterMission : public MasterMissionColumns {};
class MasterMissionGroup : public MasterMissionGroupColumns {};
class MasterMissionChallenge : public MasterMissionChallengeColumns {};
class MasterMissionReward : public MasterMissionRewardColumns {};

// One season of the mission pass.
class MasterMissionPass : public MasterMissionPassColumns {
  public:
    // [start_time, end_time) holds on the JST game clock.
    bool IsInPeriod() const;
    // The first pass in load order whose period holds, or null.
    static const MasterMissionPass* GetOpenPass(const MasterList<MasterMissionPass>& passes);
};

// How far a player's pass points have filled the bar of the current level: `gained` of `required`.
struct PassLevelProgress {
    int gained = 0;    // points - point of the level
    int required = 0;  // point of the next level - point of the level
};

// One level of a pass group.
class MasterMissionPassPoint : public MasterMissionPassPointColumns {
  public:
    // The first row of the group at the level, or null.
    static const MasterMissionPassPoint* Find(const MasterList<MasterMissionPassPoint>& points, int groupId,
                                              int level);
    // The bar of `level` with `points` pass points; absent when the group has no row for the level
    // or for the next one (the last level).
    static std::optional<PassLevelProgress> GetLevelProgress(const MasterList<MasterMissionPassPoint>& points,
                                                             int groupId, int level, int playerPoints);
};

class MasterMissionPassProduct : public MasterMissionPassProductColumns {
  public:
    // The product sold to open the track: the first row with id product_id for the Google store.
    const MasterProduct* GetProduct(const MasterList<MasterProduct>& products) const;
};

class MasterMissionPassReward : public MasterMissionPassRewardColumns {};
class MasterMissionPassStage : public MasterMissionPassStageColumns {};
class MasterMissionPassTier : public MasterMissionPassTierColumns {};

class MasterRankUpPassProduct : public MasterRankUpPassProductColumns {
  public:
    // The product sold to open the track: the first row with id product_id for the Google store.
    const MasterProduct* GetProduct(const MasterList<MasterProduct>& products) const;
};

class MasterRankUpPassReward : public MasterRankUpPassRewardColumns {};

// One track of one step of the rank-up pass.
class MasterRankUpPassStage : public MasterRankUpPassStageColumns {
  public:
    // The JST game clock is at or after release_date.
    bool IsReleased() const;
    // The steps of a tier: its tracks ordered by rank_min (load order among equal values).
    static std::vector<const MasterRankUpPassStage*> GetSteps(const MasterList<MasterRankUpPassStage>& stages,
                                                              RankUpPassTier tier);
};

class MasterMonthlyPass : public MasterMonthlyPassColumns {
  public:
    // Adverts are skipped while the pass runs.
    bool IsAdSkip() const { return bypass_ads != 0; }
    // The pass offers the doubled stamina reward.
    bool IsDoubleAb() const { return double_ap_reward != 0; }
    // The product the pass panel sells: the first for the Google store whose product_category_id
    // is product_category, or null.
    const MasterProduct* GetProduct(const MasterList<MasterProduct>& products) const;

    // The first pass in load order of category BasicMonthlyPass, or null.
    static const MasterMonthlyPass* GetBasicMonthlyPass(const MasterList<MasterMonthlyPass>& passes);
    // The first pass in load order of category VipMonthlyPass, or null.
    static const MasterMonthlyPass* GetVipMonthlyPass(const MasterList<MasterMonthlyPass>& passes);
};

}  // namespace KorvoMasterData

#pragma once
// Row classes of the tables of expeditions.
#include <optional>
#include <vector>

#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterExpeditionClearQuestColumns.gen.h"
#include "masterdata/columns/MasterExpeditionColumns.gen.h"
#include "masterdata/columns/MasterExpeditionQuickRewardColumns.gen.h"
#include "masterdata/columns/MasterExpeditionRewardColumns.gen.h"
#include "masterdata/columns/MasterExpeditionTimeSavingColumns.gen.h"
#include "masterdata/definitions/ExpeditionDefinitions.h"
#include "masterdata/definitions/UnitType.h"

namespace KorvoMasterData {

class MasterExpedition : public MasterExpeditionColumns {
  public:
    // The length of a quick expedition in whole hours (timesaving_minutes / 60).
    int GetTimeSavingHours() const { return timesaving_minutes / 60; }
};

// The reward rate of one reward type at one progress (cleared normal-quest stages).
class MasterExpeditionReward : public MasterExpeditionRewardColumns {
  public:
    // (60 / minutes_of_passed, integer division) x rewards_num; 0 when minutes_of_passed is 0 or less.
    int GetRewardsPerHour() const;
    // The first row in load order with the progress and the reward type, or null.
    static const MasterExpeditionReward* Find(const MasterList<MasterExpeditionReward>& rewards,
                                              int expeditionQuestId, RewardItemType itemType);
};

// One reward of a quick expedition at one progress.
class MasterExpeditionQuickReward : public MasterExpeditionQuickRewardColumns {
  public:
    // A drawn reward (DrawItem); every other kind is a fixed one.
    bool IsDrawnReward() const { return unit_type == static_cast<int>(UnitType::DrawItem); }
    // The monthly-pass bonus is added on top: gold (item Coin) or player experience.
    bool HasMonthlyPassBonus() const;
    // The rows of the progress, in load order.
    static std::vector<const MasterExpeditionQuickReward*> GetRewards(
        const MasterList<MasterExpeditionQuickReward>& rewards, int expeditionQuestId);
};

// One way to pay for quick expeditions: stamina, a rewarded advert or gems (by unit_type).
class MasterExpeditionTimeSaving : public MasterExpeditionTimeSavingColumns {
  public:
    // The stamina cost of a stamina-paid quick expedition: the first value of use_num (0 when it
    // is not a number); absent when use_num is empty.
    std::optional<int> GetStaminaCost() const;
    // The gem cost of the next gem-paid quick expedition after `gemQuickExpeditionsToday` of them
    // today: the value at that index of use_num, the index held within the list (below 0 reads the
    // first value, past the end the last); absent when use_num is empty.
    std::optional<int> GetGemCost(int gemQuickExpeditionsToday) const;
    // The first row in load order paid the given way, or null.
    static const MasterExpeditionTimeSaving* GetFirstOfKind(
        const MasterList<MasterExpeditionTimeSaving>& rows, UnitType unitType);
};

class MasterExpeditionClearQuest : public MasterExpeditionClearQuestColumns {};

}  // namespace KorvoMasterData

/*
 * Looks up expedition reward and payment rows by linear scan and derives hourly rates and costs
 * from their columns. Payment costs come from use_num, which is parsed anew on each call. The
 * lookups return pointers into the caller's list, which must outlive them.
 */
#include "masterdata/tables/ExpeditionTables.h"

#include <algorithm>

#include "core/configuration/ProjectDefinition.h"
#include "masterdata/MasterDataParamReaders.h"

namespace KorvoMasterData {

int MasterExpeditionReward::GetRewardsPerHour() const {
    if (minutes_of_passed <= 0) return 0;
    // The division comes first and drops the remainder: 25 minutes and 10 rewards give 2 x 10 =
    // 20, and more than 60 minutes gives 0.
    return (60 / minutes_of_passed) * rewards_num;
}

const MasterExpeditionReward* MasterExpeditionReward::Find(const MasterList<MasterExpeditionReward>& rewards,
                                                           int expeditionQuestId, RewardItemType itemType) {
    for (const MasterExpeditionReward& row : rewards)
        if (row.expedition_quest_id == expeditionQuestId &&
            row.expedition_item_type == static_cast<int>(itemType))
            return &row;
    return nullptr;
}

bool MasterExpeditionQuickReward::HasMonthlyPassBonus() const {
    // Either match is enough; the item id is tested whatever the unit type is.
    return item_id == static_cast<int>(ProjectDefinition::ItemID::Coin) ||
           unit_type == static_cast<int>(UnitType::PlayerExp);
}

std::vector<const MasterExpeditionQuickReward*> MasterExpeditionQuickReward::GetRewards(
    const MasterList<MasterExpeditionQuickReward>& rewards, int expeditionQuestId) {
    std::vector<const MasterExpeditionQuickReward*> found;
    for (const MasterExpeditionQuickReward& row : rewards)
        if (row.expedition_quest_id == expeditionQuestId) found.push_back(&row);
    return found;
}

std::optional<int> MasterExpeditionTimeSaving::GetStaminaCost() const {
    const MasterDataParamReaders::ColonParamsParser costs(use_num);
    if (costs.Count == 0) return std::nullopt;
    return costs.GetInt(0);
}

std::optional<int> MasterExpeditionTimeSaving::GetGemCost(int gemQuickExpeditionsToday) const {
    const MasterDataParamReaders::ColonParamsParser costs(use_num);
    // Has to precede the clamp, whose upper bound would be -1 for an empty list, below its lower
    // bound.
    if (costs.Count == 0) return std::nullopt;
    // With three costs, counts 0, 1 and 2 pick their own entry and 5 picks index 2, so the last
    // price repeats.
    return costs.GetInt(std::clamp(gemQuickExpeditionsToday, 0, costs.Count - 1));
}

const MasterExpeditionTimeSaving* MasterExpeditionTimeSaving::GetFirstOfKind(
    const MasterList<MasterExpeditionTimeSaving>& rows, UnitType unitType) {
    for (const MasterExpeditionTimeSaving& row : rows)
        if (row.unit_type == static_cast<int>(unitType)) return &row;
    return nullptr;
}

}  // namespace KorvoMasterData

/*
 * Looks up staking levels by id, works out a player's progress between two levels and picks the
 * weekly rewards that apply to a level. GetProgress relies on Get for both of its rows, and
 * GetRewardsForLevel filters through IsForLevel. The returned pointers refer to rows inside the
 * given list, so they are usable only while that list keeps its rows in place.
 */
#include "masterdata/tables/NftTables.h"

#include <algorithm>

namespace KorvoMasterData {

const MasterStakingLevel* MasterStakingLevel::Get(const MasterList<MasterStakingLevel>& levels, int level) {
    for (const MasterStakingLevel& row : levels)
        if (row.id == level) return &row;
    return nullptr;
}

std::vector<const MasterStakingLevel*> MasterStakingLevel::GetOrdered(
    const MasterList<MasterStakingLevel>& levels) {
    std::vector<const MasterStakingLevel*> ordered;
    ordered.reserve(levels.size());
    for (const MasterStakingLevel& row : levels)
        ordered.push_back(&row);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const MasterStakingLevel* a, const MasterStakingLevel* b) { return a->id < b->id; });
    return ordered;
}

std::optional<StakingProgress> MasterStakingLevel::GetProgress(const MasterList<MasterStakingLevel>& levels,
                                                               int level, int experience) {
    // The next row is looked up first because its absence alone ends the calculation, whether or
    // not the current level has a row.
    const MasterStakingLevel* next = Get(levels, level + 1);
    if (next == nullptr) return std::nullopt;
    const MasterStakingLevel* current = Get(levels, level);
    if (current == nullptr) return StakingProgress{experience, next->total_exp};
    // With total_exp 100 at the current level and 250 at the next, 180 experience gives 80 of 150.
    // Nothing is clamped: experience below 100 gives a negative gained.
    return StakingProgress{experience - current->total_exp, next->total_exp - current->total_exp};
}

bool MasterNftStakingWeeklyReward::IsForLevel(int stakingLevel) const {
    return start_staking_level <= stakingLevel &&
           (end_staking_level == 0 || stakingLevel <= end_staking_level);
}

std::vector<const MasterNftStakingWeeklyReward*> MasterNftStakingWeeklyReward::GetRewardsForLevel(
    const MasterList<MasterNftStakingWeeklyReward>& rewards, int stakingLevel) {
    std::vector<const MasterNftStakingWeeklyReward*> found;
    for (const MasterNftStakingWeeklyReward& row : rewards)
        if (row.IsForLevel(stakingLevel)) found.push_back(&row);
    return found;
}

}  // namespace KorvoMasterData

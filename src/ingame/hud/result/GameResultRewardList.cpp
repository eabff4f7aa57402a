/*
 * Turns a quest's drops into the ordered cell items of the reward grid. Build makes an item from
 * each drop, with its sort value from the equipment or item table, and splits the items in two:
 * participation rewards wait in a vector of their own, the others merge through an index map keyed
 * by GroupKey. The two vectors are then joined, sorted and numbered, in that order. Nothing is
 * kept between calls.
 */
#include "ingame/hud/result/GameResultRewardList.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

#include "masterdata/definitions/UnitType.h"
#include "masterdata/tables/EquipmentTables.h"
#include "masterdata/tables/ItemTables.h"

namespace GameResultRewardList {

namespace {

// Scans from the front, so the first of several rows with the same id wins. A null table and an
// unknown id both give nullptr; a found pointer refers into the table itself.
template <class Row>
const Row* FirstWithId(const KorvoMasterData::MasterList<Row>* rows, int id) {
    if (!rows) return nullptr;
    for (const Row& row : *rows)
        if (row.id == id) return &row;
    return nullptr;
}

// Two drops merge only when all six values match, so the same item dropped as a first-clear and as
// a normal reward stays two cells.
auto GroupKey(const GameResultGetRewardGridScrollCellItem& item) {
    return std::tuple(item.ItemId, item.Rarity, item.DropType, item.IsDoubleAp, item.UnitType, item.IsPickUp);
}

}  // namespace

// ExtraReward has no case of its own and takes the default, which puts it behind Normal.
int DropTypeWeight(GameResultGetRewardType type) {
    switch (type) {
        case GameResultGetRewardType::FirstClear:
            return 0;
        case GameResultGetRewardType::MultiParticipation:
            return 1;
        case GameResultGetRewardType::Normal:
            return 3;
        default:
            return std::numeric_limits<int>::max();
    }
}

// The first flag set wins: a drop with both isFirstClear and isMultiReward counts as FirstClear
// and is therefore grouped, not kept apart.
GameResultGetRewardType DropTypeOf(const KorvoFunctionApp::QuestItemData& drop) {
    if (drop.isFirstClear) return GameResultGetRewardType::FirstClear;
    if (drop.isMultiReward) return GameResultGetRewardType::MultiParticipation;
    if (drop.isExtraReward) return GameResultGetRewardType::ExtraReward;
    return GameResultGetRewardType::Normal;
}

std::vector<GameResultGetRewardGridScrollCellItem> Build(
    const std::vector<KorvoFunctionApp::QuestItemData>& drops, const Rows& rows, bool isDoubleAp,
    bool isExpUp, IGameResultGetRewardGridScrollCell* owner) {
    std::vector<GameResultGetRewardGridScrollCellItem> grouped;
    std::vector<GameResultGetRewardGridScrollCellItem> multi;
    grouped.reserve(drops.size());
    std::map<decltype(GroupKey(std::declval<const GameResultGetRewardGridScrollCellItem&>())), std::size_t>
        groupIndex;
    for (const KorvoFunctionApp::QuestItemData& drop : drops) {
        const KorvoMasterData::MasterEquipment* equipment = nullptr;
        int rewardSort = 0;
        // The unit type decides which table is searched. A drop without a row keeps sort value 0.
        if (drop.unitType == static_cast<int>(UnitType::Equipment)) {
            equipment = FirstWithId(rows.equipments, drop.itemId);
            if (equipment) rewardSort = equipment->reward_sort;
        } else if (const KorvoMasterData::MasterItem* item = FirstWithId(rows.items, drop.itemId)) {
            rewardSort = item->reward_sort;
        }
        GameResultGetRewardGridScrollCellItem made(equipment, drop.rarity, drop.itemId, drop.num,
                                                   drop.unitType, rewardSort, DropTypeOf(drop), drop.isPickUp,
                                                   isDoubleAp, owner, 0, isExpUp);
        // These skip the map, so two participation rewards of the same item remain two cells.
        if (made.DropType == GameResultGetRewardType::MultiParticipation) {
            multi.push_back(made);
            continue;
        }
        // Groups keep the order of their first member.
        const auto [group, added] = groupIndex.try_emplace(GroupKey(made), grouped.size());
        // For a known key try_emplace changes nothing and group->second is the position of the
        // first member: drops of 2 and 3 with one key end as one item of 5.
        if (added)
            grouped.push_back(made);
        else
            grouped[group->second].ItemAmount += made.ItemAmount;
    }
    grouped.insert(grouped.end(), multi.begin(), multi.end());
    // Equal weight and RewardSort keep the joined order, which needs the stable sort.
    std::stable_sort(grouped.begin(), grouped.end(), [](const auto& a, const auto& b) {
        const int wa = DropTypeWeight(a.DropType);
        const int wb = DropTypeWeight(b.DropType);
        if (wa != wb) return wa < wb;
        return a.RewardSort < b.RewardSort;
    });
    // Numbered last, because the sort moves the items.
    for (std::size_t i = 0; i < grouped.size(); ++i)
        grouped[i].Index = static_cast<int>(i);
    return grouped;
}

}  // namespace GameResultRewardList

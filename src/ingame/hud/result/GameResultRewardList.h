#pragma once
// The result's reward list from the quest-result drops: one item per drop, co-op participation
// rewards kept apart, the others grouped by (item, rarity, drop type, double reward, unit type,
// pick-up) with their amounts summed, then sorted stably by drop-type weight and reward_sort, and
// numbered.
#include <vector>

#include "backend/records/QuestResultRecords.h"
#include "ingame/hud/result/GameResultRewardItem.h"
#include "masterdata/MasterIndex.h"

namespace KorvoMasterData {
class MasterEquipment;
class MasterItem;
}  // namespace KorvoMasterData

namespace GameResultRewardList {

// The rows the list reads; a missing table reads as empty.
struct Rows {
    const KorvoMasterData::MasterList<KorvoMasterData::MasterEquipment>* equipments = nullptr;
    const KorvoMasterData::MasterList<KorvoMasterData::MasterItem>* items = nullptr;
};

// The sort weight of a drop type: FirstClear 0, MultiParticipation 1, Normal 3, any other the last.
int DropTypeWeight(GameResultGetRewardType type);
GameResultGetRewardType DropTypeOf(const KorvoFunctionApp::QuestItemData& drop);

std::vector<GameResultGetRewardGridScrollCellItem> Build(
    const std::vector<KorvoFunctionApp::QuestItemData>& drops, const Rows& rows, bool isDoubleAp,
    bool isExpUp, IGameResultGetRewardGridScrollCell* owner);

}  // namespace GameResultRewardList

/*
 * Marks which drop entries heal, using a map of heal amounts by item id, and runs the weighted
 * draw for tap items. TotalRate and Pick belong together: both must get the same entries, since
 * the sum bounds the draw.
 */
#include "masterdata/tables/DropTables.h"

namespace KorvoMasterData {

void MasterDropItemLottery::Initialize(const std::unordered_map<int, int>& masterRecoveryValuesById) {
    const auto found = masterRecoveryValuesById.find(item_id);
    isHealingBattleItem_ = found != masterRecoveryValuesById.end();
    healValue_ = isHealingBattleItem_ ? found->second : 0;
}

int MasterTapItemLottery::TotalRate(const std::vector<const MasterTapItemLottery*>& entries) {
    int total = 0;
    for (const MasterTapItemLottery* entry : entries)
        total += entry->rate;
    return total;
}

const MasterTapItemLottery* MasterTapItemLottery::Pick(
    const std::vector<const MasterTapItemLottery*>& entries, int draw) {
    if (entries.empty()) return nullptr;
    for (const MasterTapItemLottery* entry : entries) {
        // With rates 30, 50 and 20, a draw of 35 is not below 30 and drops to 5, which is below
        // 50, so the second entry wins.
        if (draw < entry->rate) return entry;
        draw -= entry->rate;
    }
    return entries.front();
}

}  // namespace KorvoMasterData

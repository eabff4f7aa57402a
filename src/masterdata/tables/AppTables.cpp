/*
 * Turns a furniture row's text of blocked cells into grid offsets, skipping items that do not fit
 * the format.
 */
#include "masterdata/tables/AppTables.h"

#include "masterdata/MasterDataParamReaders.h"

namespace KorvoMasterData {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::vector<engine::Vector2Int> MasterMyRoomFurniture::BlockedCellOffsets() const {
    std::vector<engine::Vector2Int> cells;
    if (is_passable != 0) return cells;
    const MasterDataParamReaders::ColonParamsParser items(blocks);
    // For example, "12:03:1a:5" gives (1,2) and (0,3); "1a" and "5" are skipped. Offsets run from
    // 0 to 9, never negative.
    for (const std::string& item : items.values)
        if (item.size() == 2 && IsDigit(item[0]) && IsDigit(item[1]))
            cells.emplace_back(item[0] - '0', item[1] - '0');
    return cells;
}

}  // namespace KorvoMasterData

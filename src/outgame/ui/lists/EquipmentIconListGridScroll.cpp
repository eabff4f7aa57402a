/*
 * Passes items to the recycling grid, whose cells set up their icons as they are bound.
 */
#include "outgame/ui/lists/EquipmentIconListGridScroll.h"

#include "outgame/ui/widgets/EquipmentIcon.h"

void EquipmentIconListGridScrollCell::UpdateContent(const EquipmentIconListGridScrollCellItem& item) {
    const EquipmentIconInfo* info = item.DisplayIconInfo.get();
    EquipmentIcon* icon = equipmentIcon.Get();
    if (!info || !info->TargetMasterEquipment || !icon) return;
    icon->Setup(info->CurrentEquipmentData, *info->TargetMasterEquipment, false, false, nullptr, nullptr);
}

void EquipmentIconListGridScrollView::UpdateContents(std::vector<EquipmentIconListGridScrollCellItem> items) {
    KorvoGridScroll::UpdateContents(std::move(items));
    if (isInitialized) return;
    isInitialized = true;
    // GetCellList picks cells already bound to an item, so this follows the base call; later calls
    // keep this list.
    cellList = GetCellList();
}

/*
 * Reads one worn id through the field EquipmentSlotFields finds for the category; a category
 * without a field gives the same null as an unset id.
 */
#include "outgame/ui/equipment/CharaEquipExtensions.h"

#include "outgame/ui/equipment/EquipmentSlotFields.h"

std::optional<std::string> CharaEquipExtensions::Get(const KorvoFunctionApp::CharaEquip& data,
                                                     EquipCategoryEnum equipmentType) {
    const auto* field = EquipmentSlotFields::WornId(data, equipmentType);
    return field ? *field : std::nullopt;
}

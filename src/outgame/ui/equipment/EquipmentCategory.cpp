/*
 * Builds changed copies of a character's equipment records and reads single worn ids. Both
 * UpdateCharaEquipById overloads duplicate the base, or start from a blank record, and then write
 * the one field EquipmentSlotFields finds for the category; the base record itself is not written.
 */
#include "outgame/ui/equipment/EquipmentCategory.h"

#include "outgame/ui/equipment/EquipmentSlotFields.h"
#include "outgame/ui/equipment/ResonanceDefine.h"

using KorvoFunctionApp::CharaEquip;
using KorvoFunctionApp::EquipmentResonanceData;
using KorvoFunctionApp::ResonanceSlotData;

std::shared_ptr<CharaEquip> EquipmentCategory::UpdateCharaEquipById(
    const CharaEquip* baseCharaEquip, EquipCategoryEnum equipCategory,
    std::optional<std::string> equipUniqueId) {
    auto equip =
        baseCharaEquip ? std::make_shared<CharaEquip>(*baseCharaEquip) : std::make_shared<CharaEquip>();
    if (auto* field = EquipmentSlotFields::WornId(*equip, equipCategory)) *field = std::move(equipUniqueId);
    return equip;
}

std::shared_ptr<EquipmentResonanceData> EquipmentCategory::UpdateCharaEquipById(
    const EquipmentResonanceData* baseResonanceData, EquipCategoryEnum equipCategory,
    std::shared_ptr<ResonanceSlotData> resonanceSlotData) {
    // Copying the record copies its pointers, not the slot sets behind them. Editing an untouched
    // set in place through the result would therefore change the base as well; replace the pointer
    // instead.
    auto resonance = baseResonanceData ? std::make_shared<EquipmentResonanceData>(*baseResonanceData)
                                       : std::make_shared<EquipmentResonanceData>();
    if (auto* field = EquipmentSlotFields::SlotRecord(*resonance, equipCategory))
        *field = std::move(resonanceSlotData);
    return resonance;
}

std::optional<std::string> EquipmentCategory::GetEquipIdByCategory(const CharaEquip* charaEquip,
                                                                   EquipCategoryEnum equipCategory) {
    // This is an optional that holds an empty string, not a null one, so has_value() alone does
    // not tell whether a piece is worn.
    if (!charaEquip) return std::string();
    const auto* field = EquipmentSlotFields::WornId(*charaEquip, equipCategory);
    return field ? *field : std::string();
}

bool EquipmentCategory::IsResonance(EquipCategoryEnum category) {
    return KorvoOutGameDefine::ResonanceCategories::IsResonanceCategory(category);
}

#pragma once
// The slot categories of a character's worn pieces: their order, the worn id of a category and
// changed copies of the worn pieces and of the resonance slots. The copies belong to the caller.
#include <memory>
#include <optional>
#include <ranges>
#include <string>

#include "backend/records/CharacterRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "masterdata/definitions/EquipmentCategoryDefs.h"

class EquipmentCategory {
  public:
    using EquipCategoryEnum = EquipmentCategoryDefs::EquipCategoryEnum;

    // Weapon, Armor, Necklace, Earring, Arm, Boot.
    static auto EnumerateAll() {
        return std::views::iota(1, 7) |
               std::views::transform([](int value) { return static_cast<EquipCategoryEnum>(value); });
    }

    // A copy of the base (all empty for none) with the category's piece replaced; for a category
    // other than Weapon to Boot a plain copy.
    static std::shared_ptr<KorvoFunctionApp::CharaEquip> UpdateCharaEquipById(
        const KorvoFunctionApp::CharaEquip* baseCharaEquip, EquipCategoryEnum equipCategory,
        std::optional<std::string> equipUniqueId);
    // The same over resonance slots; the untouched slot sets are the base's own.
    static std::shared_ptr<KorvoFunctionApp::EquipmentResonanceData> UpdateCharaEquipById(
        const KorvoFunctionApp::EquipmentResonanceData* baseResonanceData, EquipCategoryEnum equipCategory,
        std::shared_ptr<KorvoFunctionApp::ResonanceSlotData> resonanceSlotData);

    // The id as stored (may be null); the empty string for no record or a category other than
    // Weapon to Boot.
    static std::optional<std::string> GetEquipIdByCategory(const KorvoFunctionApp::CharaEquip* charaEquip,
                                                           EquipCategoryEnum equipCategory);
    static bool IsResonance(EquipCategoryEnum category);
};

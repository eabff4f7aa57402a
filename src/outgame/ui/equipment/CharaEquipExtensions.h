#pragma once
// A character's worn pieces by category, and all six in the record's field order.
#include <array>
#include <optional>
#include <ranges>
#include <string>

#include "backend/records/CharacterRecords.h"
#include "masterdata/definitions/EquipmentCategoryDefs.h"

class CharaEquipExtensions {
  public:
    using EquipCategoryEnum = EquipmentCategoryDefs::EquipCategoryEnum;

    // Null for a category other than Weapon to Boot.
    static std::optional<std::string> Get(const KorvoFunctionApp::CharaEquip& data,
                                          EquipCategoryEnum equipmentType);

    // weapon, arm, necklace, armor, boots, earrings as stored (null and empty included), read as
    // the caller advances; nothing for no record.
    static auto EnumerateAll(const KorvoFunctionApp::CharaEquip* data) {
        return std::views::iota(0, data ? static_cast<int>(kFieldOrder.size()) : 0) |
               std::views::transform([data](int position) -> const std::optional<std::string>& {
                   return data->*kFieldOrder[position];
               });
    }

  private:
    using IdField = std::optional<std::string> KorvoFunctionApp::CharaEquip::*;
    static constexpr std::array<IdField, 6> kFieldOrder{
        &KorvoFunctionApp::CharaEquip::weapon,   &KorvoFunctionApp::CharaEquip::arm,
        &KorvoFunctionApp::CharaEquip::necklace, &KorvoFunctionApp::CharaEquip::armor,
        &KorvoFunctionApp::CharaEquip::boots,    &KorvoFunctionApp::CharaEquip::earrings};
};

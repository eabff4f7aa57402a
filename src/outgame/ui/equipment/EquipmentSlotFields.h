#pragma once
// The field of each equipment category in a character's worn pieces and resonance slots.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "backend/records/CharacterRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "masterdata/definitions/EquipmentCategoryDefs.h"

namespace EquipmentSlotFields {

using Category = EquipmentCategoryDefs::EquipCategoryEnum;

// Weapon, Armor, Necklace, Earring, Arm, Boot.
inline constexpr std::array<Category, 6> kAllCategories{
    Category::Weapon, Category::Armor, Category::Necklace, Category::Earring, Category::Arm, Category::Boot};

// The worn id of the category; null for None or any other value.
template <typename Equip>
auto* WornId(Equip& equip, Category category) {
    switch (category) {
        case Category::Weapon:
            return &equip.weapon;
        case Category::Armor:
            return &equip.armor;
        case Category::Necklace:
            return &equip.necklace;
        case Category::Earring:
            return &equip.earrings;
        case Category::Arm:
            return &equip.arm;
        case Category::Boot:
            return &equip.boots;
        default:
            return static_cast<decltype(&equip.weapon)>(nullptr);
    }
}

// The resonance slot record of the category; null for None or any other value.
template <typename Resonance>
auto* SlotRecord(Resonance& resonance, Category category) {
    return WornId(resonance, category);
}

// Slots 1 to 3 of a resonance slot record (ids or pieces) by index 0 to 2.
template <typename SlotRecord>
auto Slots(SlotRecord& slots) {
    return std::array{&slots.slot1, &slots.slot2, &slots.slot3};
}

inline bool Holds(const std::optional<std::string>& id) {
    return id && !id->empty();
}

}  // namespace EquipmentSlotFields

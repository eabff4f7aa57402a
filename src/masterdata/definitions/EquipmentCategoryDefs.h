#pragma once
// The equipment categories of a character's six equipment slots.

namespace EquipmentCategoryDefs {

enum class EquipCategoryEnum : int {
    None = 0,
    Weapon = 1,
    Armor = 2,
    Necklace = 3,
    Earring = 4,
    Arm = 5,
    Boot = 6,
};

}  // namespace EquipmentCategoryDefs

#pragma once
// Enumerations of equipment, numbered as the back end numbers them.

// The slot type of an equipment (equipment_type columns).
enum class EquipmentType : int {
    Weapon = 1,
    Armor = 2,
    Necklace = 3,
    Earrings = 4,
    Arm = 5,
    Shoes = 6,
    Treasure = 7,
    Collection = 8,
};

// The rarity of an equipment instance.
enum class RarityEnum : int {
    N = 1,
    R = 2,
    SR = 3,
    UR = 4,
    LR = 5,
    GR = 6,
};

// The rule a synthesis material follows (master_equipment_syntheses.material_type1..3).
enum class SynthesisType : int {
    None = 0,               // no material in the slot
    ClassMatch = 1,         // same rarity, class type and equipment type
    EquipMatch = 2,         // same rarity and equipment id
    ExFlagUnderRarity = 3,  // one rarity below, same class type, equipment type and EX flag
    UnderRarity = 4,        // admits no material
};

// Which equipment a grade-down row applies to by its EX flag (is_ex).
enum class EquipmentExType : int {
    Normal = 0,
    Ex = 1,
    Common = 2,  // EX and non-EX alike
};

#pragma once
// Skill kinds and the small enumerations of skill rows. One numbering of kinds serves skills,
// tap skills, tap items, buff objects, item skills and burst attacks.
// Kind, with its member names (NameOf), is generated from content/masterdata/kinds.enums.
#include "masterdata/definitions/SkillDefsKind.gen.h"

namespace SkillDefs {

// The type of a skill row (column type of the skill table).
enum class Type : int {
    None = 0,
    Attack = 1,
    Support = 2,
    Equipment = 3,
    EvolvedEquipment = 4,
    EvolvedAttack = 5,
    EquipmentBuff = 6,
    ResonanceCartridge = 7,
    AssistEvolvedAttack = 8,
};

// What an effect row does (column effect_kind).
enum class EffectKind : int {
    None = 0,
    Attack = 1,
    Heal = 2,
};

enum class PriceType : int {
    Attack = 1,
    Support = 2,
};

// The kind of range of an effect row (column range_category).
enum class RangeType : int {
    None = 0,
    Short = 1,
    Middle = 2,
    Long = 3,
};

}  // namespace SkillDefs

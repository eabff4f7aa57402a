#pragma once
// How the direction of a skill hit is taken.

namespace AttackSkillObjectDefs {

enum class DamageAngleType : int {
    UseVariables = 0,
    CalcFromPosition = 1,
    CalcFromPlayer = 2,
};

}  // namespace AttackSkillObjectDefs

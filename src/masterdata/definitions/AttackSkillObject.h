#pragma once
// How the direction of a skill hit is taken.

namespace AttackSkillObject {

enum class DamageAngleType : int {
    UseVariables = 0,
    CalcFromPosition = 1,
    CalcFromPlayer = 2,
};

}  // namespace AttackSkillObject

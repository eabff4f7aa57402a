#pragma once
// Movement of a boss around an attack: the move AI an attack row names (ai_type) and whether it
// runs before or after the attack.
#include <cstdint>

namespace EnemyAIDefinitionDefs {

enum class MoveAIType : std::uint8_t {
    None = 0,
    A = 1,
    B = 2,
    C = 3,
    D = 4,
    E = 5,
    F = 6,
};

enum class MoveAIProcessTiming : std::uint8_t {
    None = 0,
    BeforeAttack = 1,
    AfterAttack = 2,
};

}  // namespace EnemyAIDefinitionDefs

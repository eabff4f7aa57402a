#pragma once
// Movement of a boss during an attack.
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

}  // namespace EnemyAIDefinitionDefs

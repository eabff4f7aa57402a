#pragma once
// Elements of characters, enemies, attacks, skill effects and equipment.

namespace ElementDefs {

enum class Type : int {
    None = 0,
    Fire = 1,
    Water = 2,
    Wood = 3,
};

}  // namespace ElementDefs

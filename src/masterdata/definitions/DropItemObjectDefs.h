#pragma once
// What a drop-lottery entry drops.

namespace DropItemObjectDefs {

enum class Kind : int {
    BattleItem = 1,
    TapItem = 2,
    SkillEffectable = 3,
};

}  // namespace DropItemObjectDefs

#pragma once
// What a drop-lottery entry drops.

namespace DropItemObject {

enum class Kind : int {
    BattleItem = 1,
    TapItem = 2,
    SkillEffectable = 3,
};

}  // namespace DropItemObject

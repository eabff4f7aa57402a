#pragma once
// Items that act at once when picked up: healing items and the experience magnet.

namespace BattleItemDefs {

enum class Kind : int {
    None = 0,
    HealingMeat = 1,
    HealingHamburger = 2,
    HealingGum = 3,
    HealingDrink = 4,
    ExpMagnet = 5,
    NumItems = 6,
};

}  // namespace BattleItemDefs

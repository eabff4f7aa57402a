/*
 * Switches the three icon objects so that only the one matching the type is active: type 2
 * activates the second, 99 none; unset icons are skipped.
 */
#include "outgame/characters/WeaponTypeIcon.h"

#include <utility>

#include "engine/object/GameObject.h"

void WeaponTypeIcon::SetType(int type) {
    constexpr int kTank = 1, kSupport = 2, kAttacker = 3;
    const std::pair<engine::GameObject*, int> icons[] = {{weaponTankIcon.Get(), kTank},
                                                         {weaponSupportIcon.Get(), kSupport},
                                                         {weaponAttackerIcon.Get(), kAttacker}};
    for (const auto& [icon, shownFor] : icons)
        if (icon) icon->SetActive(type == shownFor);
}

/*
 * Builds skeleton names from two enums. Both name builders take the weapon part from the same
 * switch, so changing a weapon word changes the animation names and the bone names together.
 */
#include "ingame/player/PlayerAnimationName.h"

const char* PlayerAnimationName::ActionWord(ActionType actionType) {
    switch (actionType) {
        case ActionType::Idle:
            return "idle";
        case ActionType::Walk:
            return "walk";
        case ActionType::Attack:
            return "attack";
        case ActionType::Revive:
            return "revive";
        case ActionType::Down:
            return "down";
        // None and any number outside the enum end here; the null is how the builders learn that
        // there is no name.
        default:
            return nullptr;
    }
}

const char* PlayerAnimationName::WeaponWord(WeaponType weaponType) {
    switch (weaponType) {
        case WeaponType::Sword:
            return "sword";
        case WeaponType::Bow:
            return "bow";
        case WeaponType::TwoHands:
            return "twoHand";
        case WeaponType::Wand:
            return "wand";
        default:
            return nullptr;
    }
}

std::string PlayerAnimationName::GetAnimationName(ActionType actionType, WeaponType weaponType) {
    const char* action = ActionWord(actionType);
    const char* weapon = WeaponWord(weaponType);
    // Checked before joining, because making a std::string from a null pointer is undefined.
    // Attack with TwoHands gives "attack_twoHand".
    if (!action || !weapon) return {};
    return std::string(action) + "_" + weapon;
}

std::string PlayerAnimationName::GetWeaponBoneName(WeaponType weaponType) {
    const char* weapon = WeaponWord(weaponType);
    return weapon ? std::string("weapon_") + weapon : std::string();
}

#pragma once
// The animation and weapon-bone names of the characters' skeletons: "<action>_<weapon>" and
// "weapon_<weapon>" (attack_sword, weapon_bow); empty when either word is missing.
#include <string>

class PlayerAnimationName {
  public:
    enum class ActionType : int { None = 0, Idle = 1, Walk = 2, Attack = 3, Revive = 4, Down = 5 };
    enum class WeaponType : int { None = 0, Sword = 1, Bow = 2, TwoHands = 3, Wand = 4 };

    static const char* ActionWord(ActionType actionType);
    static const char* WeaponWord(WeaponType weaponType);
    static std::string GetAnimationName(ActionType actionType, WeaponType weaponType);
    static std::string GetWeaponBoneName(WeaponType weaponType);
};

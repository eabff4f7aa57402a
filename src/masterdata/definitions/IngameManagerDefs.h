#pragma once
// Catalogue kinds of the in-game objects made from object templates. Enemy attack rows name
// their object by the member name, so the names are listed for EnumExtensions and must stay
// spelled as they are. The catalogue has the values 0 to 705; only the members that master rows
// name so far are declared here, the other values read as plain numbers.
#include <span>

#include "core/utility/EnumExtensions.h"

namespace IngameManagerDefs {

enum class LoadedObjects : int {
    None = 0,
    TapItemMapObject = 22,
    TapItemIcons = 23,
    TapItemLongPushPopUp = 25,
    TapItemCrystalTurretBullet = 33,
    TapItemCrystalTurretDestroy = 34,
    TapItemPowerUpDrink = 35,
    EnemyArrow = 386,
    EnemyAttackBindArea = 469,
    EnemyAttackPoisonCobraBullet = 476,
    EnemyAttackKillerAntBombAlarm = 482,
    EnemyAttackGrimReaperBullet = 485,
    EnemyAttackWallBoundableTornade = 565,
    EnemyAttackViciousPuddingBullet = 571,
    EnemyAttackJackalopeShockwave = 576,
    EnemyAttackCactusNeedle = 591,
    EnemyAttackEliteScorpionNeedle = 595,
    EnemyAttackSeaHorseWaterBullet = 598,
    EnemyAttackEliteMermanThrustAttack = 599,
    EnemyAttackEliteHammerBullet = 602,
    EnemyAttackCoelacanthEnergyBullet = 604,
    NumLoadedObjects = 705,
};

}  // namespace IngameManagerDefs

template <>
struct EnumMembers<IngameManagerDefs::LoadedObjects> {
    static std::span<const EnumMember<IngameManagerDefs::LoadedObjects>> List() {
        using Kind = IngameManagerDefs::LoadedObjects;
        static constexpr EnumMember<Kind> members[] = {
            {Kind::None, "None"},
            {Kind::TapItemMapObject, "TapItemMapObject"},
            {Kind::TapItemIcons, "TapItemIcons"},
            {Kind::TapItemLongPushPopUp, "TapItemLongPushPopUp"},
            {Kind::TapItemCrystalTurretBullet, "TapItemCrystalTurretBullet"},
            {Kind::TapItemCrystalTurretDestroy, "TapItemCrystalTurretDestroy"},
            {Kind::TapItemPowerUpDrink, "TapItemPowerUpDrink"},
            {Kind::EnemyArrow, "EnemyArrow"},
            {Kind::EnemyAttackBindArea, "EnemyAttackBindArea"},
            {Kind::EnemyAttackPoisonCobraBullet, "EnemyAttackPoisonCobraBullet"},
            {Kind::EnemyAttackKillerAntBombAlarm, "EnemyAttackKillerAntBombAlarm"},
            {Kind::EnemyAttackGrimReaperBullet, "EnemyAttackGrimReaperBullet"},
            {Kind::EnemyAttackWallBoundableTornade, "EnemyAttackWallBoundableTornade"},
            {Kind::EnemyAttackViciousPuddingBullet, "EnemyAttackViciousPuddingBullet"},
            {Kind::EnemyAttackJackalopeShockwave, "EnemyAttackJackalopeShockwave"},
            {Kind::EnemyAttackCactusNeedle, "EnemyAttackCactusNeedle"},
            {Kind::EnemyAttackEliteScorpionNeedle, "EnemyAttackEliteScorpionNeedle"},
            {Kind::EnemyAttackSeaHorseWaterBullet, "EnemyAttackSeaHorseWaterBullet"},
            {Kind::EnemyAttackEliteMermanThrustAttack, "EnemyAttackEliteMermanThrustAttack"},
            {Kind::EnemyAttackEliteHammerBullet, "EnemyAttackEliteHammerBullet"},
            {Kind::EnemyAttackCoelacanthEnergyBullet, "EnemyAttackCoelacanthEnergyBullet"},
            {Kind::NumLoadedObjects, "NumLoadedObjects"},
        };
        return members;
    }
};

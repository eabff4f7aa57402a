// The worn-slot operations: storing a piece by its type, and whether two members wear different
// pieces.
#include <gtest/gtest.h>

#include "outgame/party/EquipmentUtility.h"

namespace {

using KorvoFunctionApp::CharaEquip;

TEST(EquipmentUtilityTest, SetCharaEquipInstanceIdStoresInTheSlotOfTheType) {
    const struct {
        EquipmentType type;
        std::optional<std::string> CharaEquip::*slot;
    } cases[] = {
        {EquipmentType::Weapon, &CharaEquip::weapon},     {EquipmentType::Armor, &CharaEquip::armor},
        {EquipmentType::Necklace, &CharaEquip::necklace}, {EquipmentType::Earrings, &CharaEquip::earrings},
        {EquipmentType::Arm, &CharaEquip::arm},           {EquipmentType::Shoes, &CharaEquip::boots}};
    for (const auto& c : cases) {
        CharaEquip equip;
        EquipmentUtility::SetCharaEquipInstanceId(equip, c.type, "piece");
        EXPECT_EQ(equip.*c.slot, "piece") << static_cast<int>(c.type);
        EXPECT_FALSE(EquipmentUtility::IsDifferentFrom(&equip, &equip));
        EXPECT_TRUE(EquipmentUtility::IsDifferentFrom(&equip, nullptr)) << static_cast<int>(c.type);
    }
    for (EquipmentType ignored : {EquipmentType::Treasure, EquipmentType::Collection, EquipmentType{0}}) {
        CharaEquip equip;
        EquipmentUtility::SetCharaEquipInstanceId(equip, ignored, "piece");
        EXPECT_FALSE(EquipmentUtility::IsDifferentFrom(&equip, nullptr)) << static_cast<int>(ignored);
    }
}

TEST(EquipmentUtilityTest, IsDifferentFromCountsNullAsEmpty) {
    CharaEquip nullWeapon, emptyWeapon, worn;
    emptyWeapon.weapon = "";
    worn.weapon = "w";
    EXPECT_FALSE(EquipmentUtility::IsDifferentFrom(&nullWeapon, &emptyWeapon));
    EXPECT_FALSE(EquipmentUtility::IsDifferentFrom(nullptr, &emptyWeapon));
    EXPECT_FALSE(EquipmentUtility::IsDifferentFrom(nullptr, nullptr));
    EXPECT_TRUE(EquipmentUtility::IsDifferentFrom(&emptyWeapon, &worn));
    CharaEquip otherBoots = worn;
    otherBoots.boots = "b";
    EXPECT_TRUE(EquipmentUtility::IsDifferentFrom(&worn, &otherBoots));
}

}  // namespace

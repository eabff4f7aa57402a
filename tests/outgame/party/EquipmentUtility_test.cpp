// The worn-slot operations: storing a piece by its type, and whether two members wear different
// pieces or hold different resonance slots.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "outgame/party/EquipmentUtility.h"

namespace {

using KorvoFunctionApp::CharaEquip;
using KorvoFunctionApp::EquipmentResonanceData;
using KorvoFunctionApp::ResonanceSlotData;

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
    EXPECT_FALSE(EquipmentUtility::IsDifferentFrom(static_cast<const CharaEquip*>(nullptr), nullptr));
    EXPECT_TRUE(EquipmentUtility::IsDifferentFrom(&emptyWeapon, &worn));
    CharaEquip otherBoots = worn;
    otherBoots.boots = "b";
    EXPECT_TRUE(EquipmentUtility::IsDifferentFrom(&worn, &otherBoots));
}

// Null records, null slot sets and null slot ids each equal only their own kind.
TEST(EquipmentUtilityTest, IsDifferentFromComparesResonanceSlotBySlot) {
    const auto slots = [](std::optional<std::string> one, std::optional<std::string> two,
                          std::optional<std::string> three) {
        return std::make_shared<ResonanceSlotData>(ResonanceSlotData{one, two, three});
    };
    EquipmentResonanceData none;
    EquipmentResonanceData emptyWeapon;
    emptyWeapon.weapon = slots(std::nullopt, std::nullopt, std::nullopt);
    EquipmentResonanceData blankWeapon;
    blankWeapon.weapon = slots("", std::nullopt, std::nullopt);
    EquipmentResonanceData held;
    held.weapon = slots("a", "b", std::nullopt);
    EquipmentResonanceData sameHeld;
    sameHeld.weapon = slots("a", "b", std::nullopt);
    EquipmentResonanceData otherThird = sameHeld;
    otherThird.weapon = slots("a", "b", "c");
    EquipmentResonanceData heldAndArm = held;
    heldAndArm.arm = slots(std::nullopt, std::nullopt, std::nullopt);
    const struct {
        const EquipmentResonanceData* one;
        const EquipmentResonanceData* two;
        bool different;
        const char* why;
    } cases[] = {
        {nullptr, nullptr, false, "two null records"},
        {nullptr, &none, true, "null record against a record"},
        {&none, nullptr, true, "record against a null record"},
        {&none, &none, false, "the same record"},
        {&none, &emptyWeapon, true, "null slot set against three empty slots"},
        {&emptyWeapon, &blankWeapon, true, "null slot id against an empty one"},
        {&held, &sameHeld, false, "equal slot sets in two records"},
        {&held, &otherThird, true, "a third slot filled"},
        {&held, &heldAndArm, true, "another category's slot set"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EquipmentUtility::IsDifferentFrom(c.one, c.two), c.different) << c.why;
}

}  // namespace

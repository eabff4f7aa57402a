/*
 * Ties out-game sound effects to their row ids and keeps a table of value and text pairs for them.
 * The enum is what code passes and compares; the table in EnumMembers serves lookups between
 * values and names. Because two members share a number, the table holds one more entry than there
 * are distinct values.
 */
#pragma once
// Out-game sound kinds; a kind's value is the id of its row in master_out_game_sounds.
// RewardItemAcquisition and ChanceLotteryDraw are two names of one sound (7000): compare values,
// never names.
#include <span>

#include "core/utility/EnumExtensions.h"

namespace KorvoAudioDefinition::OutGameSoundDefs {

// Values are row ids, not positions: they are sparse and cannot index an array. LoginStamp, for
// example, is 7100 but stands at index 17 of the member table.
enum class Kind : int {
    None = 0,
    CharaLevelUp = 2000,
    RelaseNewCharacter = 2010,
    CharacterAwakening = 2020,
    CharacterRelease1 = 2030,
    CharacterRelease2 = 2040,
    GoldAcquisition = 3000,
    GemAcquisition = 3010,
    UserRankUp = 3020,
    EquipmentLevelUp = 4000,
    EequipmentSynthesisComplete = 4010,
    EquipmentRecycle = 4020,
    EquipmentAttachOrRemove = 4030,
    EquipmentGachaNormalRare = 6000,
    EquipmentGachaSR = 6010,
    RewardItemAcquisition = 7000,
    // Equal to the member above, so the compiler sees one value: a switch cannot have a case for
    // both, and a test for either one is also true for the other.
    ChanceLotteryDraw = 7000,
    LoginStamp = 7100,
    ReleaseFunction = 9000,
    GoQuest = 10000,
    AssistGachaGetNormalRarity = 20000,
    AssistGachaGetHighlRarity = 20010,
    AssistGachaShowPellimorchan = 20020,
    AssistGachaShowRainbow = 20030,
    AssistGachaShowSdChara = 20040,
    AssistGachaDiscoverShip = 20050,
    AssistGachaMoveShip = 20060,
    AssistGachaCollideShip = 20070,
};

}  // namespace KorvoAudioDefinition::OutGameSoundDefs

template <>
struct EnumMembers<KorvoAudioDefinition::OutGameSoundDefs::Kind> {
    // Returns a view of constant data that lives as long as the program, so callers may keep the
    // span.
    static std::span<const EnumMember<KorvoAudioDefinition::OutGameSoundDefs::Kind>> List() {
        using Kind = KorvoAudioDefinition::OutGameSoundDefs::Kind;
        // Both names of 7000 are listed so that either text leads to the sound. In the other
        // direction the value alone cannot tell which was meant; a front-to-back search by value
        // meets RewardItemAcquisition first.
        static constexpr EnumMember<Kind> members[] = {
            {Kind::None, "None"},
            {Kind::CharaLevelUp, "CharaLevelUp"},
            {Kind::RelaseNewCharacter, "RelaseNewCharacter"},
            {Kind::CharacterAwakening, "CharacterAwakening"},
            {Kind::CharacterRelease1, "CharacterRelease1"},
            {Kind::CharacterRelease2, "CharacterRelease2"},
            {Kind::GoldAcquisition, "GoldAcquisition"},
            {Kind::GemAcquisition, "GemAcquisition"},
            {Kind::UserRankUp, "UserRankUp"},
            {Kind::EquipmentLevelUp, "EquipmentLevelUp"},
            {Kind::EequipmentSynthesisComplete, "EequipmentSynthesisComplete"},
            {Kind::EquipmentRecycle, "EquipmentRecycle"},
            {Kind::EquipmentAttachOrRemove, "EquipmentAttachOrRemove"},
            {Kind::EquipmentGachaNormalRare, "EquipmentGachaNormalRare"},
            {Kind::EquipmentGachaSR, "EquipmentGachaSR"},
            {Kind::RewardItemAcquisition, "RewardItemAcquisition"},
            {Kind::ChanceLotteryDraw, "ChanceLotteryDraw"},
            {Kind::LoginStamp, "LoginStamp"},
            {Kind::ReleaseFunction, "ReleaseFunction"},
            {Kind::GoQuest, "GoQuest"},
            {Kind::AssistGachaGetNormalRarity, "AssistGachaGetNormalRarity"},
            {Kind::AssistGachaGetHighlRarity, "AssistGachaGetHighlRarity"},
            {Kind::AssistGachaShowPellimorchan, "AssistGachaShowPellimorchan"},
            {Kind::AssistGachaShowRainbow, "AssistGachaShowRainbow"},
            {Kind::AssistGachaShowSdChara, "AssistGachaShowSdChara"},
            {Kind::AssistGachaDiscoverShip, "AssistGachaDiscoverShip"},
            {Kind::AssistGachaMoveShip, "AssistGachaMoveShip"},
            {Kind::AssistGachaCollideShip, "AssistGachaCollideShip"},
        };
        return members;
    }
};

/*
 * Numbers the out-game screens and supplies the text of each number. The enum gives code a typed
 * value to pass around, and the EnumMembers specialization below it pairs that value with its
 * spelling, so the two must be edited together.
 */
#pragma once
// The out-game screens. A member's name is the name of its screen's object template, so the
// names are listed for EnumExtensions and must stay spelled as they are.
#include <span>

#include "core/utility/EnumExtensions.h"

namespace OutGameManagerDefs {

// None is 0, so a value-initialized MenuCategory is None and not a real screen.
enum class MenuCategory : int {
    None = 0,
    Home = 1,
    QuestStageSelect = 2,
    PartyEdit = 3,
    CharacterList = 4,
    Shop = 5,
    MatchingPreparation = 6,
    CharacterDetail = 7,
    PartyEditCharacterDetail = 8,
    DiscountProductShop = 9,
    RankUpPass = 10,
    MissionPass = 11,
    Treasure = 12,
    EquipmentEnhanceAndSynthesis = 13,
    MonthlyPass = 14,
    NewCharacterDetail = 15,
    EventQuestDamageRanking = 16,
    LimitedShop = 17,
    MultiQuestStageSelect = 18,
    MultiRoom = 19,
    AssistEdit = 20,
    AssistDetail = 21,
};

}  // namespace OutGameManagerDefs

template <>
struct EnumMembers<OutGameManagerDefs::MenuCategory> {
    // The specialization sits in the global namespace because the primary template is named there,
    // while the enum stays in its own namespace.
    static std::span<const EnumMember<OutGameManagerDefs::MenuCategory>> List() {
        using Kind = OutGameManagerDefs::MenuCategory;
        // The array is static, so the returned span still points at live data after the call; a
        // plain local array would leave it dangling. Entries follow the enum's order, which runs
        // from 0 to 21 without gaps.
        static constexpr EnumMember<Kind> members[] = {
            {Kind::None, "None"},
            {Kind::Home, "Home"},
            {Kind::QuestStageSelect, "QuestStageSelect"},
            {Kind::PartyEdit, "PartyEdit"},
            {Kind::CharacterList, "CharacterList"},
            {Kind::Shop, "Shop"},
            {Kind::MatchingPreparation, "MatchingPreparation"},
            {Kind::CharacterDetail, "CharacterDetail"},
            {Kind::PartyEditCharacterDetail, "PartyEditCharacterDetail"},
            {Kind::DiscountProductShop, "DiscountProductShop"},
            {Kind::RankUpPass, "RankUpPass"},
            {Kind::MissionPass, "MissionPass"},
            {Kind::Treasure, "Treasure"},
            {Kind::EquipmentEnhanceAndSynthesis, "EquipmentEnhanceAndSynthesis"},
            {Kind::MonthlyPass, "MonthlyPass"},
            {Kind::NewCharacterDetail, "NewCharacterDetail"},
            {Kind::EventQuestDamageRanking, "EventQuestDamageRanking"},
            {Kind::LimitedShop, "LimitedShop"},
            {Kind::MultiQuestStageSelect, "MultiQuestStageSelect"},
            {Kind::MultiRoom, "MultiRoom"},
            {Kind::AssistEdit, "AssistEdit"},
            {Kind::AssistDetail, "AssistDetail"},
        };
        return members;
    }
};

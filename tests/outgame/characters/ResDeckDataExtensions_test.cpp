// Deck member order: filled members move forward, free slots collect at the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "outgame/characters/ResDeckDataExtensions.h"

namespace {

using KorvoFunctionApp::ResDeckCharacterData;
using KorvoFunctionApp::ResDeckData;

// Members at positions 1.. with these character ids (0: a slot without a character record, -1: a
// record of character 0); each member's weapon names where it stood.
ResDeckData Deck(const std::vector<int>& ids) {
    ResDeckData deck;
    // The list is optional, so it is created empty here; the push_back below needs it to exist
    // even when no ids are given.
    deck.deckChara.emplace();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ResDeckCharacterData member;
        member.position = static_cast<int>(i + 1);
        // Id 0 leaves characterData null, while -1 makes a record with characterId 0. The cases
        // below expect both to count as free slots.
        if (ids[i] != 0) {
            member.characterData = std::make_shared<KorvoFunctionApp::CharacterData>();
            member.characterData->characterId = ids[i] < 0 ? 0 : ids[i];
        }
        // Free slots get equipment too, so its label shows where they end up as well.
        member.charaEquip = std::make_shared<KorvoFunctionApp::CharaEquip>();
        member.charaEquip->weapon = "from " + std::to_string(i + 1);
        deck.deckChara->push_back(member);
    }
    return deck;
}

}  // namespace

// An order lists old positions, counted from 1, by new slot. For {0, 7, 0, 8} the filled slots 2
// and 4 come first and the free slots 1 and 3 follow in their old sequence, giving {2, 4, 1, 3}.
TEST(ResDeckDataExtensionsTest, FillEmptyDeckSlotsMovesTheMembersForwardWithTheirEquipment) {
    const struct {
        std::vector<int> ids;
        std::vector<int> order;
    } cases[] = {
        {{0, 7, 0, 8}, {2, 4, 1, 3}},
        {{7, 8, 9, 6}, {1, 2, 3, 4}},
        {{0, 0, 0, 0}, {1, 2, 3, 4}},
        {{-1, 5, 0, 0}, {2, 1, 3, 4}},
    };
    for (const auto& c : cases) {
        ResDeckData deck = Deck(c.ids);
        // The order is read before the fill, since filling rearranges the same deck.
        EXPECT_EQ(ResDeckDataExtensions::GetCompactedDeckOrder(deck), c.order);
        ResDeckDataExtensions::FillEmptyDeckSlots(deck);
        ASSERT_EQ(deck.deckChara->size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            const ResDeckCharacterData& member = (*deck.deckChara)[k];
            // Positions are renumbered to match the new index, while the weapon label still names
            // the old slot.
            EXPECT_EQ(member.position, static_cast<int>(k + 1));
            EXPECT_EQ(member.charaEquip->weapon, "from " + std::to_string(c.order[k]));
        }
    }
    const ResDeckData deck = Deck({0, 7, 0, 8});
    // A given order replaces the default 1 to 4 as the sequence to compact. Slot 3 is free and
    // drops behind 4 and 2; slot 1 was not given and is not added.
    const std::vector<int> given{4, 3, 2};
    EXPECT_EQ(ResDeckDataExtensions::GetCompactedDeckOrder(deck, &given), (std::vector<int>{4, 2, 3}));
}

TEST(ResDeckDataExtensionsTest, ReorderMovesEachMemberToItsNewSlot) {
    // Every drag of one slot onto another in a full deck: the dragged number taken out of 1-4 and
    // put at the target's index.
    for (int dragged = 1; dragged <= 4; ++dragged)
        for (int target = 1; target <= 4; ++target) {
            std::vector<int> order{1, 2, 3, 4};
            // With 4 dragged onto 2, the erase leaves {1, 2, 3} and the insert at index 1 gives
            // {1, 4, 2, 3}.
            std::erase(order, dragged);
            order.insert(order.begin() + (target - 1), dragged);
            ResDeckData deck = Deck({11, 12, 13, 14});
            // No slot is free here, so compaction has to return the given order unchanged.
            EXPECT_EQ(ResDeckDataExtensions::GetCompactedDeckOrder(deck, &order), order);
            ResDeckDataExtensions::Reorder(deck, order);
            for (std::size_t k = 0; k < 4; ++k) {
                // Ids 11 to 14 are 10 plus the old position, so the id alone tells which slot a
                // member came from.
                EXPECT_EQ((*deck.deckChara)[k].characterData->characterId, 10 + order[k]);
                EXPECT_EQ((*deck.deckChara)[k].position, static_cast<int>(k + 1));
            }
        }
    // Slot 1 dropped on slot 3: old 2, old 3, old 1, old 4.
    ResDeckData deck = Deck({11, 12, 13, 14});
    ResDeckDataExtensions::Reorder(deck, {2, 3, 1, 4});
    EXPECT_EQ((*deck.deckChara)[2].charaEquip->weapon, "from 1");
}

TEST(ResDeckDataExtensionsTest, CleanupResonanceEquipEmptiesOnlySlotsHoldingWornPieces) {
    ResDeckData deck = Deck({7, 8, 0, 0});
    // These references are read again after the cleanup, so the test relies on the members being
    // changed in place.
    auto& first = (*deck.deckChara)[0];
    auto& second = (*deck.deckChara)[1];
    second.charaEquip->boots = "boots";
    first.resonance = std::make_shared<KorvoFunctionApp::EquipmentResonanceData>();
    first.resonance->weapon = std::make_shared<KorvoFunctionApp::ResonanceSlotData>();
    // "kept" and "other" are worn by nobody. "from 2" and "boots" are worn by the second member,
    // and "from 1" below is the first member's own weapon; all three must go, whichever resonance
    // category holds them.
    first.resonance->weapon->slot1 = "kept";
    first.resonance->weapon->slot2 = "from 2";
    first.resonance->weapon->slot3 = "boots";
    first.resonance->armor = std::make_shared<KorvoFunctionApp::ResonanceSlotData>();
    first.resonance->armor->slot2 = "from 1";
    first.resonance->armor->slot3 = "other";

    // The lookup searches only the category asked for: "from 1" sits in an armor slot, so Armor
    // finds it and Weapon does not.
    EXPECT_TRUE(ResDeckDataExtensions::IsResonatedEquip(deck, EquipmentCategoryDefs::EquipCategoryEnum::Armor,
                                                        "from 1"));
    EXPECT_FALSE(ResDeckDataExtensions::IsResonatedEquip(
        deck, EquipmentCategoryDefs::EquipCategoryEnum::Weapon, "from 1"));
    EXPECT_TRUE(ResDeckDataExtensions::IsResonatedEquip(
        deck, EquipmentCategoryDefs::EquipCategoryEnum::Weapon, "kept"));

    ResDeckDataExtensions::CleanupResonanceEquip(deck);
    EXPECT_EQ(first.resonance->weapon->slot1, "kept");
    EXPECT_FALSE(first.resonance->weapon->slot2);
    EXPECT_FALSE(first.resonance->weapon->slot3);
    // This slot was never set; the cleanup leaves it empty.
    EXPECT_FALSE(first.resonance->armor->slot1);
    EXPECT_FALSE(first.resonance->armor->slot2);
    EXPECT_EQ(first.resonance->armor->slot3, "other");
    EXPECT_FALSE(ResDeckDataExtensions::IsResonatedEquip(
        deck, EquipmentCategoryDefs::EquipCategoryEnum::Armor, "from 1"));
}

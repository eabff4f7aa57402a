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
    deck.deckChara.emplace();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ResDeckCharacterData member;
        member.position = static_cast<int>(i + 1);
        if (ids[i] != 0) {
            member.characterData = std::make_shared<KorvoFunctionApp::CharacterData>();
            member.characterData->characterId = ids[i] < 0 ? 0 : ids[i];
        }
        member.charaEquip = std::make_shared<KorvoFunctionApp::CharaEquip>();
        member.charaEquip->weapon = "from " + std::to_string(i + 1);
        deck.deckChara->push_back(member);
    }
    return deck;
}

}  // namespace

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
        EXPECT_EQ(ResDeckDataExtensions::GetCompactedDeckOrder(deck), c.order);
        ResDeckDataExtensions::FillEmptyDeckSlots(deck);
        ASSERT_EQ(deck.deckChara->size(), 4u);
        for (std::size_t k = 0; k < 4; ++k) {
            const ResDeckCharacterData& member = (*deck.deckChara)[k];
            EXPECT_EQ(member.position, static_cast<int>(k + 1));
            EXPECT_EQ(member.charaEquip->weapon, "from " + std::to_string(c.order[k]));
        }
    }
    const ResDeckData deck = Deck({0, 7, 0, 8});
    const std::vector<int> given{4, 3, 2};
    EXPECT_EQ(ResDeckDataExtensions::GetCompactedDeckOrder(deck, &given), (std::vector<int>{4, 2, 3}));
}

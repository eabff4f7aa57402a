// The records the character screens open one another with.
#include <gtest/gtest.h>

#include <memory>

#include "outgame/characterscreens/CharacterScreenParams.h"

namespace {

std::shared_ptr<CharacterListDeckParam> DeckParam() {
    return std::make_shared<CharacterListDeckParam>(
        true, 2, 3, 4, std::make_shared<std::vector<KorvoFunctionApp::ResDeckData>>(), true);
}

}  // namespace

// The list record passes on the deck and the filter but neither the sort index nor a selected
// character; its assist tab points back at it.
TEST(CharacterScreenParamsTest, TheListRecordKeepsNoSelectedCharacterAndLinksItsAssistTab) {
    const auto deck = DeckParam();
    CharacterListControllerParam list(deck, ElementDefs::Type::Water, 2, 7, false, 2);
    ASSERT_NE(list.characterListTabParam, nullptr);
    EXPECT_EQ(list.characterListTabParam->index, 1);
    EXPECT_EQ(list.characterListTabParam->DeckParam, deck);
    EXPECT_EQ(list.characterListTabParam->FilterElementType, ElementDefs::Type::Water);
    EXPECT_EQ(list.characterListTabParam->SelectedCharacterId, 0);
    ASSERT_NE(list.assistListTabParam, nullptr);
    EXPECT_EQ(list.assistListTabParam->index, 2);
    EXPECT_EQ(list.assistListTabParam->characterListParam, &list);
    EXPECT_FALSE(list.showTab);
    EXPECT_EQ(list.showTabIndex, 2);
}

// The detail record's showTab: true alone, the list's with a list record, false with the party's.
TEST(CharacterScreenParamsTest, TheDetailRecordTakesShowTabFromItsOpener) {
    const struct {
        const char* name;
        std::shared_ptr<CharacterDetailParam> param;
        bool showTab;
    } cases[] = {
        {"alone", std::make_shared<CharacterDetailParam>(1, std::vector<int>{1, 2}), true},
        {"list with tabs",
         std::make_shared<CharacterDetailParam>(
             1, std::vector<int>{1},
             std::make_shared<CharacterListControllerParam>(nullptr, ElementDefs::Type::None, 0, 0, true, 1)),
         true},
        {"list picking a member",
         std::make_shared<CharacterDetailParam>(1, std::vector<int>{1},
                                                std::make_shared<CharacterListControllerParam>(
                                                    DeckParam(), ElementDefs::Type::None, 0, 0, false, 1)),
         false},
        {"party edit",
         std::make_shared<CharacterDetailParam>(
             1, std::vector<int>{1}, std::make_shared<PartyEditControllerParam>(1, false, nullptr)),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.param->showTab, c.showTab);
        EXPECT_EQ(c.param->CharacterId, 1);
    }
    EXPECT_EQ(cases[3].param->CharacterListControllerParam, nullptr);
    EXPECT_NE(cases[3].param->PartyEditControllerParam, nullptr);
    EXPECT_EQ(cases[0].param->CharacterSortedIds, (std::vector<int>{1, 2}));
}

// The character list screen from its template on the out-game frame, over the sample characters
// and four more (4 Rusk fire tank, 5 Mira water tank, 6 Tovo wood attacker, 7 Ilse fire support):
// the player owns 1 (level 5), 2 (level 5), 4 (level 3) and 5 (level 7); 3, 6 and 7 are not
// released. The order of the grid, the sorts and the element filter, the deck-edit mode with its
// check mark and decide, and the tab's badge.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "OutGameFixture.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/ItemRecords.h"
#include "core/save/LocalSaveManager.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/Text.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/characters/CharacterListElementSelector.h"
#include "outgame/characters/CharacterPortraitIcon.h"
#include "outgame/characterscreens/CharacterFooterBadgeRules.h"
#include "outgame/characterscreens/CharacterListController.h"
#include "outgame/characterscreens/CharacterListTab.h"
#include "outgame/characterscreens/CharacterListTabController.h"
#include "outgame/characterscreens/CharacterScreens.h"
#include "outgame/core/footer/FooterController.h"
#include "outgame/core/footer/FooterToggle.h"
#include "outgame/home/HomeScreens.h"
#include "outgame/tutorial/TutorialManager.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/tabs/KorvoTab.h"
#include "stats/StatEngineDeckBattlePower.h"

namespace {

using namespace outgamecoretest;
using KorvoFunctionApp::CharacterData;
using KorvoFunctionApp::CharaEquip;
using KorvoFunctionApp::ResDeckCharacterData;
using KorvoFunctionApp::ResDeckData;
using Sort = CharacterListTab::Sort;
using Ids = std::vector<int>;

class CharacterListTest : public OutGameTest {
  protected:
    void SetUp() override {
        OutGameTest::SetUp();
        if (HasFatalFailure()) return;
        RegisterHomeComponents(registry_);
        RegisterHomeScreens(table_);
        RegisterCharacterScreenComponents(registry_);
        RegisterCharacterScreens(table_);
        PlayerDataManager& player = *PlayerDataManager::Instance();
        player.CharacterListData = std::make_shared<KorvoFunctionApp::CharacterListData>();
        player.CharacterListData->characters =
            std::vector<CharacterData>{Record(1, 5), Record(2, 5), Record(4, 3), Record(5, 7)};
        player.DeckList = std::vector<ResDeckData>{Deck()};
        player.SetupItemListData(std::vector<KorvoFunctionApp::ItemInfo>{});
        ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    }
    std::string MasterPatch() const override {
        return "INSERT INTO master_characters (id, enable, name, element, class_type, hp, attack, "
               "level_status_type, stone_num, entity_item_id, entity_num) VALUES "
               "(4, 1, 'Rusk', 1, 1, 1500, 60, 1, 0, 100014, 50), "
               "(5, 1, 'Mira', 2, 1, 800, 150, 2, 0, 100015, 50), "
               "(6, 1, 'Tovo', 3, 3, 1100, 100, 3, 0, 100016, 50), "
               "(7, 1, 'Ilse', 1, 2, 950, 95, 1, 0, 100017, 50);";
    }

    static CharacterData Record(int id, int level) {
        CharacterData record;
        record.uniqueId = 100 + id;
        record.characterId = id;
        record.level = level;
        record.isOpen = true;
        return record;
    }
    static ResDeckCharacterData Member(int position, int characterId, const char* weapon, const char* arm) {
        ResDeckCharacterData member;
        member.position = position;
        if (characterId != 0) member.characterData = std::make_shared<CharacterData>(Record(characterId, 5));
        member.charaEquip = std::make_shared<CharaEquip>();
        if (weapon) member.charaEquip->weapon = weapon;
        if (arm) member.charaEquip->arm = arm;
        return member;
    }
    // Deck 1: 1 (weapon w1, arm a1), 2 (weapon w2), an empty slot wearing w3, an empty slot.
    static ResDeckData Deck() {
        ResDeckData deck;
        deck.deckNumber = 1;
        deck.deckChara =
            std::vector<ResDeckCharacterData>{Member(1, 1, "w1", "a1"), Member(2, 2, "w2", nullptr),
                                              Member(3, 0, "w3", nullptr), Member(4, 0, nullptr, nullptr)};
        return deck;
    }

    // Opens the list with the record (none: as the footer does) and returns its character tab.
    CharacterListTab* Open(std::shared_ptr<OutGameMenuParamBase> param = nullptr) {
        Switch(MenuCategory::CharacterList, std::move(param), false, false);
        EXPECT_TRUE(FramesUntil([this] { return Settled(); }));
        return engine::FindFirstObjectByType<CharacterListTab>();
    }
    std::shared_ptr<CharacterListControllerParam> DeckEditRecord(int slot, int slotCharacter) {
        decks_ = std::make_shared<std::vector<ResDeckData>>(std::vector<ResDeckData>{Deck()});
        auto deck = std::make_shared<CharacterListDeckParam>(true, slotCharacter, 1, slot, decks_, false);
        return std::make_shared<CharacterListControllerParam>(deck, ElementDefs::Type::None, 0, 0, false, 1);
    }
    static Ids Shown(const CharacterListTab& tab) {
        Ids ids;
        for (const auto& item : tab.CurrentCellDataList())
            ids.push_back(item.CharacterMaster->id);
        return ids;
    }
    // The ids the grid's cells show with their check marks, in item order.
    static std::vector<std::pair<int, bool>> Cells(const CharacterListTab& tab) {
        std::vector<std::pair<int, bool>> cells;
        for (const CharacterIconListGridScrollCell* cell : tab.scrollView->GetCellList())
            cells.emplace_back(cell->characterPortraitIcon->CharacterId(),
                               cell->characterPortraitIcon->checkMark->activeSelf());
        return cells;
    }
    static int SavedSort() {
        return LocalSaveManager::Instance()->GetInt(KorvoLocalSaveKey::CharacterListSortType, -1);
    }
    static void SaveSort(int value) {
        LocalSaveManager::Instance()->SetInt(KorvoLocalSaveKey::CharacterListSortType, value, true);
    }
    static const ResDeckCharacterData& At(const ResDeckData& deck, int position) {
        return *std::ranges::find_if(*deck.deckChara, [&](const auto& m) { return m.position == position; });
    }
    static int CharacterAt(const ResDeckData& deck, int position) {
        const ResDeckCharacterData& member = At(deck, position);
        return member.characterData ? member.characterData->characterId : 0;
    }

    std::shared_ptr<std::vector<ResDeckData>> decks_;
    StatEngineDeckBattlePower statEngine_;
    Installed<const IDeckBattlePower>::Scope install_{statEngine_};
};

}  // namespace

// From the footer: the tab bar and the character tab, released characters first by level, equal
// levels in battle-power order, the others in master order; the grid shows the same, without check
// marks, and the sort label names the level sort.
TEST_F(CharacterListTest, TheFooterOpensTheCharacterTabWithTheReleasedFirstByLevel) {
    testsupport::LogCapture log;
    CharacterListTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    auto* list = dynamic_cast<CharacterListController*>(manager_->activeMenuController());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->tab->gameObject()->activeSelf());
    EXPECT_FALSE(tab->IsDeckEditMode());
    EXPECT_FALSE(tab->decideButton->gameObject()->activeSelf());
    const Ids shown = Shown(*tab);
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[0], 5) << "level 7";
    EXPECT_EQ((Ids{shown[1], shown[2]} == Ids{1, 2}) || (Ids{shown[1], shown[2]} == Ids{2, 1}), true);
    EXPECT_EQ(shown[3], 4) << "level 3";
    EXPECT_EQ((Ids{shown[4], shown[5], shown[6]}), (Ids{3, 6, 7})) << "not released, master order";
    const auto& items = tab->CurrentCellDataList();
    EXPECT_GE(items[1].CharacterStatus.BattlePower, items[2].CharacterStatus.BattlePower)
        << "equal levels keep the battle-power order";
    for (int i = 4; i < 7; ++i) {
        EXPECT_FALSE(items[static_cast<std::size_t>(i)].CharacterStatus.IsReleased);
        EXPECT_EQ(items[static_cast<std::size_t>(i)].CharaData, nullptr);
    }
    const auto cells = Cells(*tab);
    ASSERT_EQ(cells.size(), 7u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].first, shown[i]);
        EXPECT_FALSE(cells[i].second) << "no check mark outside deck editing";
    }
    EXPECT_EQ(tab->sortText->text(), "レベル順");
    EXPECT_EQ(tab->scrollView->GetCellByCharacterId(6)->characterPortraitIcon->CharacterId(), 6);
    EXPECT_EQ(tab->scrollView->GetCellByCharacterId(99), nullptr);
    for (const testsupport::LogEntry& line : log.Entries())
        EXPECT_NE(line.type, engine::LogType::Error) << line.message;
}

// The sort button walks level, HP, attack and back, storing each; released characters go by the
// value descending with ties in the order shown before; the unreleased stay last in master order.
TEST_F(CharacterListTest, TheSortButtonWalksTheKindsAndTiesKeepTheOrderShownBefore) {
    SaveSort(1);
    CharacterListTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->CurrentSortType(), Sort::Hp);
    EXPECT_EQ(tab->sortText->text(), "HP順");
    const struct {
        Sort kind;
        const char* label;
    } steps[] = {{Sort::Attack, "攻撃力順"}, {Sort::Level, "レベル順"}, {Sort::Hp, "HP順"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        const auto before = tab->CurrentCellDataList();
        tab->sortButton->CustomOnClickCallBack();
        EXPECT_EQ(tab->CurrentSortType(), step.kind);
        EXPECT_EQ(SavedSort(), static_cast<int>(step.kind));
        EXPECT_EQ(tab->sortText->text(), step.label);
        const auto& after = tab->CurrentCellDataList();
        ASSERT_EQ(after.size(), before.size());
        auto value = [&](const CharacterIconListGridScrollCellData& item) {
            const CharacterStatusData& s = item.CharacterStatus;
            return step.kind == Sort::Level ? s.Level : step.kind == Sort::Hp ? s.Hp : s.Attack;
        };
        auto positionBefore = [&](int id) {
            return std::ranges::find_if(before,
                                        [&](const auto& item) { return item.CharacterMaster->id == id; }) -
                   before.begin();
        };
        for (std::size_t i = 0; i + 1 < 4; ++i) {
            ASSERT_GE(value(after[i]), value(after[i + 1]));
            if (value(after[i]) == value(after[i + 1])) {
                EXPECT_LT(positionBefore(after[i].CharacterMaster->id),
                          positionBefore(after[i + 1].CharacterMaster->id));
            }
        }
        EXPECT_EQ(
            (Ids{after[4].CharacterMaster->id, after[5].CharacterMaster->id, after[6].CharacterMaster->id}),
            (Ids{3, 6, 7}));
        EXPECT_EQ(Shown(*tab)[0], tab->scrollView->GetCellList()[0]->characterPortraitIcon->CharacterId())
            << "the grid shows the new order";
    }
    // After attack, the level-5 pair goes by attack (2: base 120 over 1: base 80).
    SaveSort(2);
    tab =
        Open(std::make_shared<CharacterListControllerParam>(nullptr, ElementDefs::Type::None, 0, 0, true, 1));
    ASSERT_NE(tab, nullptr);
    tab->SortNextStatus();
    EXPECT_EQ(Shown(*tab), (Ids{5, 2, 1, 4, 3, 6, 7}));
}

// A stored kind above attack sorts by attack and the next press gives level.
TEST_F(CharacterListTest, AStoredKindAboveAttackSortsByAttackAndTheNextPressGivesLevel) {
    SaveSort(7);
    CharacterListTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    const auto& items = tab->CurrentCellDataList();
    for (std::size_t i = 0; i + 1 < 4; ++i)
        EXPECT_GE(items[i].CharacterStatus.Attack, items[i + 1].CharacterStatus.Attack);
    EXPECT_EQ(tab->sortText->text(), "") << "no label for an unknown kind";
    tab->SortNextStatus();
    EXPECT_EQ(tab->CurrentSortType(), Sort::Level);
    EXPECT_EQ(SavedSort(), 0);
}

// The element toggles filter the list (released first still), the selector showing the element;
// the filter survives the way to the detail screen in its record; all brings every character back.
TEST_F(CharacterListTest, TheElementTogglesFilterAndTheDetailRecordKeepsTheFilter) {
    CharacterListTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    CharacterListElementSelector* selector = tab->elementSelector.Get();
    const struct {
        ElementDefs::Type element;
        Ids shown;
    } cases[] = {{ElementDefs::Type::Fire, {1, 4, 7}},
                 {ElementDefs::Type::Water, {5, 3}},
                 {ElementDefs::Type::Wood, {2, 6}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.element));
        selector->OnClick(static_cast<int>(c.element));
        EXPECT_EQ(Shown(*tab), c.shown);
        EXPECT_EQ(selector->SelectedElementType, c.element);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(selector->toggles[static_cast<std::size_t>(i)]->IsSelected(),
                      i == static_cast<int>(c.element));
        const auto detail = tab->MakeDetailParam(c.shown.front());
        EXPECT_EQ(detail->CharacterId, c.shown.front());
        EXPECT_EQ(detail->CharacterSortedIds, c.shown) << "paging walks the shown order";
        ASSERT_NE(detail->CharacterListControllerParam, nullptr);
        EXPECT_EQ(detail->CharacterListControllerParam->characterListTabParam->FilterElementType, c.element);
        EXPECT_TRUE(detail->showTab);
    }
    selector->OnClick(0);
    EXPECT_EQ(Shown(*tab).size(), 7u);

    // Back from the detail with the wood filter: the toggle and the list show it.
    tab =
        Open(std::make_shared<CharacterListControllerParam>(nullptr, ElementDefs::Type::Wood, 0, 0, true, 1));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Shown(*tab), (Ids{2, 6}));
    EXPECT_TRUE(tab->elementSelector->toggles[3]->IsSelected());
    EXPECT_FALSE(tab->elementSelector->toggles[0]->IsSelected());
}

// SelectToggle outside the toggles changes the element only; no toggle changes its look and the
// owner is not told.
TEST_F(CharacterListTest, SelectToggleOutsideTheTogglesChangesTheElementOnly) {
    CharacterListTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    CharacterListElementSelector* selector = tab->elementSelector.Get();
    int told = 0;
    selector->OnChangeElement = [&](ElementDefs::Type) { ++told; };
    selector->SelectToggle(2);
    EXPECT_TRUE(selector->toggles[2]->IsSelected());
    for (int index : {-1, 4}) {
        selector->SelectToggle(index);
        EXPECT_EQ(static_cast<int>(selector->SelectedElementType), index);
        EXPECT_TRUE(selector->toggles[2]->IsSelected()) << "the looks stay";
    }
    EXPECT_EQ(told, 0);
}

// Deck editing: no tab bar, only released characters, the slot's character checked and decide on;
// filtering it away turns decide off, a tap on any character moves the mark and turns it on.
TEST_F(CharacterListTest, DeckEditingListsTheReleasedWithTheSlotsCharacterChecked) {
    CharacterListTab* tab = Open(DeckEditRecord(1, 1));
    ASSERT_NE(tab, nullptr);
    auto* list = dynamic_cast<CharacterListController*>(manager_->activeMenuController());
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->tab->gameObject()->activeSelf()) << "no switching tabs while picking";
    EXPECT_TRUE(tab->IsDeckEditMode());
    EXPECT_TRUE(tab->decideButton->gameObject()->activeSelf());
    EXPECT_EQ(Shown(*tab).size(), 4u) << "only the released";
    EXPECT_EQ(tab->SelectedCharacterId(), 1);
    EXPECT_TRUE(tab->IsDecideButtonEnabled());
    for (const auto& [id, checked] : Cells(*tab))
        EXPECT_EQ(checked, id == 1) << id;

    tab->FilterByElement(ElementDefs::Type::Water);
    EXPECT_EQ(Shown(*tab), (Ids{5}));
    EXPECT_FALSE(tab->IsDecideButtonEnabled()) << "the chosen character is filtered away";
    EXPECT_FALSE(tab->decideButton->IsButtonEnabled());
    tab->OnClickCharacterCell(5);
    EXPECT_EQ(tab->SelectedCharacterId(), 5);
    EXPECT_TRUE(tab->IsDecideButtonEnabled());
    EXPECT_EQ(Cells(*tab), (std::vector<std::pair<int, bool>>{{5, true}}));
    tab->FilterByElement(ElementDefs::Type::None);
    for (const auto& [id, checked] : Cells(*tab))
        EXPECT_EQ(checked, id == 5) << id;

    // The detail's record keeps the deck and hides the tabs on the way back.
    const auto detail = tab->MakeDetailParam(2);
    EXPECT_FALSE(detail->showTab);
    EXPECT_EQ(detail->CharacterListControllerParam->characterListTabParam->DeckParam->editingDeckData,
              decks_);
    EXPECT_EQ(detail->CharacterListControllerParam->characterListTabParam->SelectedCharacterId, 0);
}

// Decide: the same character returns unedited; one in another slot swaps with its equipment; one of
// the same class keeps the slot's weapon, another class or an empty slot loses it; the cached deck
// takes the edit.
TEST_F(CharacterListTest, DecideWritesTheDeckMemberAndTheEditedFlag) {
    const struct {
        const char* name;
        int slot, slotCharacter, chosen;
        bool edited;
        Ids characters;  // by position 1-4
        std::vector<std::optional<std::string>> weapons;
    } cases[] = {
        {"the slot's own character", 1, 1, 1, false, {1, 2, 0, 0}, {"w1", "w2", "w3", std::nullopt}},
        {"a member of another slot swaps", 1, 1, 2, true, {2, 1, 0, 0}, {"w2", "w1", "w3", std::nullopt}},
        {"the same class keeps the weapon", 1, 1, 5, true, {5, 2, 0, 0}, {"w1", "w2", "w3", std::nullopt}},
        {"another class loses the weapon",
         2,
         2,
         4,
         true,
         {1, 4, 0, 0},
         {"w1", std::nullopt, "w3", std::nullopt}},
        {"an empty slot loses its weapon",
         3,
         0,
         4,
         true,
         {1, 2, 4, 0},
         {"w1", "w2", std::nullopt, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerDataManager::Instance()->DeckList = std::vector<ResDeckData>{Deck()};
        CharacterListTab* tab = Open(DeckEditRecord(c.slot, c.slotCharacter));
        ASSERT_NE(tab, nullptr);
        tab->OnClickCharacterCell(c.chosen);
        sounds_.played.clear();
        const auto party = tab->DecideDeckMember();
        EXPECT_EQ(party->OpenPartyNumber, 1);
        EXPECT_EQ(party->IsEdited, c.edited);
        ASSERT_NE(party->DeckParam, nullptr);
        EXPECT_FALSE(party->DeckParam->isFromDeckEdit);
        EXPECT_EQ(party->DeckParam->partySelectedCharacterId, c.chosen);
        EXPECT_EQ(party->DeckParam->editingDeckData, decks_) << "the same working list";
        EXPECT_EQ(party->DeckParam->slotPosition, c.slot);
        const bool sounded = std::ranges::count(sounds_.played, "out-game 4030") == 1;
        EXPECT_EQ(sounded, c.edited);
        const ResDeckData& edited = decks_->front();
        for (int position = 1; position <= 4; ++position) {
            SCOPED_TRACE(position);
            EXPECT_EQ(CharacterAt(edited, position), c.characters[static_cast<std::size_t>(position - 1)]);
            EXPECT_EQ(At(edited, position).charaEquip->weapon,
                      c.weapons[static_cast<std::size_t>(position - 1)]);
        }
        EXPECT_EQ(At(edited, 1).charaEquip->arm,
                  c.chosen == 2 ? std::nullopt : std::optional<std::string>("a1"));
        const ResDeckData& cached = PlayerDataManager::Instance()->DeckList->front();
        for (int position = 1; position <= 4; ++position)
            EXPECT_EQ(CharacterAt(cached, position), c.characters[static_cast<std::size_t>(position - 1)]);
    }
}

// The badge: pieces enough for an awakening or for a release, or gems for a release with a price;
// a gem price of 0 never counts.
TEST_F(CharacterListTest, TheBadgeCountsAwakeningsAndReleasesThePlayerCanPay) {
    const struct {
        const char* name;
        std::vector<KorvoFunctionApp::ItemInfo> items;
        int gems;
        bool badge;
    } cases[] = {
        {"nothing to pay with", {}, 0, false},
        {"character 1's first awakening is paid", {{std::nullopt, 100011, 10}}, 0, true},
        {"character 3's release pieces are short", {{std::nullopt, 100013, 49}}, 0, false},
        {"character 3's release pieces are reached", {{std::nullopt, 100013, 50}}, 0, true},
        {"gems for character 3's price of 300", {}, 300, true},
        {"gems short of every price", {}, 299, false},
    };
    auto& player = *PlayerDataManager::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player.SetupItemListData(c.items);
        player.PlayerData->virtualCurrency->stoneUnpaid = c.gems;
        player.PlayerData->virtualCurrency->stonePaid = 0;
        EXPECT_EQ(CharacterListTab::CanReleaseCharacter(), c.badge);
    }
    // 6 and 7 cost no gems: with 10 000 gems only 3's price counts, and without 3 nothing does.
    player.SetupItemListData(std::vector<KorvoFunctionApp::ItemInfo>{});
    player.PlayerData->virtualCurrency->stoneUnpaid = 10000;
    player.CharacterListData->characters->push_back(Record(3, 1));
    EXPECT_FALSE(CharacterListTab::CanReleaseCharacter()) << "a gem price of 0 never counts";

    player.PlayerData->virtualCurrency->stoneUnpaid = 0;
    player.SetupItemListData(std::vector<KorvoFunctionApp::ItemInfo>{{std::nullopt, 100016, 50}});
    CharacterListTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->currentTab->badgeObject->activeSelf()) << "6's pieces are reached";
}

// A saved deck index outside the deck list falls back to index 1, and the list is built with its
// figures.
TEST_F(CharacterListTest, ASavedDeckIndexOutsideTheDecksStillBuildsTheList) {
    ResDeckData second = Deck();
    second.deckNumber = 2;
    PlayerDataManager::Instance()->DeckList->push_back(second);
    LocalSaveManager::Instance()->SetInt(KorvoLocalSaveKey::DeckSelectNumber, 9, true);
    CharacterListTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Shown(*tab).size(), 7u);
    EXPECT_GT(tab->CurrentCellDataList().front().CharacterStatus.BattlePower, 0);
}

// The footer's character badge follows the same rule whenever the item list is stored.
TEST_F(CharacterListTest, TheFootersCharacterBadgeFollowsTheItemList) {
    CharacterFooterBadgeRules rules;
    const Installed<IFooterBadgeRules>::Scope install(rules);
    auto& player = *PlayerDataManager::Instance();
    player.SetupItemListData(std::vector<KorvoFunctionApp::ItemInfo>{{std::nullopt, 100013, 50}});
    EXPECT_TRUE(Footer()->characterToggle->IsBadgeShown()) << "3 can be released";
    player.SetupItemListData(std::vector<KorvoFunctionApp::ItemInfo>{{std::nullopt, 100013, 49}});
    EXPECT_FALSE(Footer()->characterToggle->IsBadgeShown());
    EXPECT_FALSE(rules.ShowCompositionBadge());
}

// A spot-light the tutorial placed on the list closes with the screen.
TEST_F(CharacterListTest, ATutorialSpotLightOnTheListClosesWithIt) {
    CharacterListTab* tab = Open();
    ASSERT_NE(tab, nullptr);
    TutorialManager::Instance()->OpenUnmaskLayer(tab->scrollView->GetCellByCharacterId(1)->transform(), true,
                                                 true);
    testsupport::LogCapture log;
    Switch(MenuCategory::Home, nullptr, false, false);
    const auto& lines = log.Entries();
    EXPECT_TRUE(std::ranges::any_of(lines, [](const testsupport::LogEntry& line) {
        return line.message == "[TutorialManager] Spot-light closed";
    }));
    TutorialManager::Destroy();
}

// The party edit screen from its template on the out-game frame, over the real korvo-server on
// loopback, for a player owning the sample characters 1 Elsk, 2 Gavro and 3 Fennic with 1 and 2 in
// deck 1: the deck shown and the arrows, the member choice's target slot, the drop orders, the
// name popup's cleaning, a refused and a saved name, the automatic party's choices and its save,
// the clear, and the footer's save on leaving.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HomeServerFixture.h"
#include "LogCapture.h"
#include "OutGameFixture.h"
#include "audio/AudioManager.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "core/loading/LoadingManager.h"
#include "core/save/LocalSaveManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "outgame/characters/CharacterEquipmentSlotPanel.h"
#include "outgame/characters/CharacterPopups.h"
#include "outgame/characters/ClassAndElementDescriptionPopup.h"
#include "outgame/characters/ResDeckDataExtensions.h"
#include "outgame/characterscreens/CharacterListTab.h"
#include "outgame/characterscreens/CharacterScreens.h"
#include "outgame/common/CommonPopupComponents.h"
#include "outgame/core/footer/FooterController.h"
#include "outgame/home/HomeScreens.h"
#include "outgame/party/AutoPartyEditPopup.h"
#include "outgame/party/PartyEditCharacterCell.h"
#include "outgame/party/PartyEditController.h"
#include "outgame/party/PartyEditPartyBlock.h"
#include "outgame/party/PartyNameChangePopup.h"
#include "outgame/party/PartyScreens.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/toggles/ToggleGroupController.h"
#include "outgame/ui/widgets/EmptyEquipmentIcon.h"
#include "outgame/ui/widgets/EquipmentIcon.h"
#include "stats/SharedUtility.h"
#include "stats/StatEngineDeckBattlePower.h"

namespace {

using namespace outgamecoretest;
using KorvoFunctionApp::ResDeckData;
using Ids = std::vector<int>;

// The members' master ids in slot order, 0 for a free slot.
Ids Members(const ResDeckData& deck) {
    Ids ids;
    for (const auto& member : *deck.deckChara)
        ids.push_back(ResDeckDataExtensions::IsEmpty(&member) ? 0 : member.characterData->characterId);
    return ids;
}

class PartyEditTest : public HomeServerTest<OutGameTest> {
  protected:
    void SetUp() override {
        HomeServerTest<OutGameTest>::SetUp();
        if (HasFatalFailure()) return;
        RegisterHomeComponents(registry_);
        RegisterHomeScreens(table_);
        RegisterOutGameCommonComponents(registry_);
        RegisterCharacterScreenComponents(registry_);
        RegisterCharacterScreens(table_);
        RegisterPartyComponents(registry_);
        RegisterPartyScreens(table_);
        RegisterPartyPopups(popups_);
        RegisterCharacterPopups(popups_);
        ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    }
    nlohmann::json SeedRecord() const override {
        return {{"tutorialProgress", 1},
                {"level", 5},
                {"characters", nlohmann::json::array({{{"id", 1}}, {{"id", 2}}, {{"id", 3}}})},
                {"decks", nlohmann::json::array({{{"deckNumber", 1}, {"characters", {1, 2}}}})}};
    }

    // With the footer's composition toggle selected, as the footer's own opening leaves it.
    PartyEditController* Open(int deckNumber = 1) {
        Switch(MenuCategory::PartyEdit,
               std::make_shared<PartyEditControllerParam>(deckNumber, false, nullptr), true);
        EXPECT_TRUE(FramesUntil([this] { return Settled(); }));
        auto* screen = dynamic_cast<PartyEditController*>(manager_->activeMenuController());
        EXPECT_NE(screen, nullptr);
        Frame();
        return screen;
    }
    static const ResDeckData& Shown(const PartyEditController& screen) {
        return (*screen.EditingDeckList())[static_cast<std::size_t>(screen.SelectedPartyNumber() - 1)];
    }
    static PartyEditCharacterCell& Cell(PartyEditController& screen, int slot) {
        return *screen.defaultPartyBlock->characterCellList[static_cast<std::size_t>(slot - 1)];
    }
    // The names the cells show in slot order, "" for a free slot.
    static std::vector<std::string> CellNames(PartyEditController& screen) {
        std::vector<std::string> names;
        for (int slot = 1; slot <= 4; ++slot) {
            PartyEditCharacterCell& cell = Cell(screen, slot);
            EXPECT_EQ(cell.SlotNumber(), slot);
            names.push_back(cell.characterActiveCell->activeSelf() ? cell.characterNameText->text() : "");
        }
        return names;
    }
    // The members of the server's deck of the number in slot order, free slots left out.
    Ids ServerMembers(int number) {
        Ids ids;
        const nlohmann::json deck = ServerDeck(number);
        for (const nlohmann::json& id : deck["characters"])
            if (id.get<int>() != 0) ids.push_back(id.get<int>());
        return ids;
    }
    // The server's deck of the number: its members and name.
    nlohmann::json ServerDeck(int number) {
        const nlohmann::json player = server_->Player(userId_);
        for (const nlohmann::json& deck : player["decks"])
            if (deck["deckNumber"] == number) return deck;
        return {};
    }
    template <class T>
    T* OpenedPopup() {
        EXPECT_TRUE(FramesUntil([] { return engine::FindFirstObjectByType<T>() != nullptr; }));
        T* popup = engine::FindFirstObjectByType<T>();
        if (popup) EXPECT_TRUE(FramesUntil([popup] { return popup->IsInAnimationEnd(); }));
        return popup;
    }
    // Types the text into the name popup's field, ends the edit and waits for the cleaning.
    PartyNameChangePopup* TypeName(PartyEditController& screen, const std::string& typed) {
        screen.partyNameEditButton->CustomOnClickCallBack();
        PartyNameChangePopup* popup = OpenedPopup<PartyNameChangePopup>();
        if (!popup) return nullptr;
        popup->inputField->ActivateInputField();
        popup->inputField->AppendText(typed);
        popup->inputField->DeactivateInputField();
        Frame();
        Frame();
        return popup;
    }
    bool SaveDone(const testsupport::LogCapture& log, const std::string& line) {
        return FramesUntilReal([&] { return log.Contains(engine::LogType::Log, line); });
    }

    StatEngineDeckBattlePower statEngine_;
    Installed<const IDeckBattlePower>::Scope install_{statEngine_};
};

}  // namespace

// Deck 1 from the server: its two members in slots 1 and 2, free slots 3 and 4, the clear control
// hidden, the power the deck's; the arrows wrap 1 → 5 and 5 → 1, each switch stored, and an empty
// deck's clear button is disabled.
TEST_F(PartyEditTest, TheArrowsWrapAndStoreTheDeckShown) {
    PartyEditController* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(CellNames(*screen), (std::vector<std::string>{"Elsk", "Gavro", "", ""}));
    EXPECT_FALSE(screen->clearPartyButton->activeSelf());
    const auto& cached = *PlayerDataManager::Instance()->DeckList;
    EXPECT_EQ(screen->deckBattlePowerValueText->text(),
              std::to_string(SharedUtility::GetDeckBattlePower(cached.front())));
    EXPECT_NE(screen->deckBattlePowerValueText->text(), "0");
    const struct {
        bool right;
        int shown;
    } steps[] = {{false, 5}, {true, 1}, {true, 2}, {false, 1}, {false, 5}, {true, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        (step.right ? screen->arrowRightButton : screen->arrowLeftButton)->CustomOnClickCallBack();
        ASSERT_TRUE(FramesUntil([&] { return screen->SelectedPartyNumber() == step.shown; }));
        EXPECT_EQ(LocalSaveManager::Instance()->GetInt(KorvoLocalSaveKey::PartyEditLastSelectPartyNumber, 0),
                  step.shown);
        EXPECT_EQ(screen->clearPartyButton->activeSelf(), step.shown != 1);
        EXPECT_EQ(Shown(*screen).deckNumber, step.shown);
        if (step.shown != 1) {
            EXPECT_FALSE(screen->partyAllClearButton->IsButtonEnabled()) << "no member, no assist";
            EXPECT_EQ(CellNames(*screen), (std::vector<std::string>{"", "", "", ""}));
        }
    }
    EXPECT_FALSE(screen->IsEditedParty()) << "switching edits nothing";
}

// A tap on a free slot targets the first free slot of its run; the list opens for it in deck-edit
// mode and its decision comes back to this screen with the member placed.
TEST_F(PartyEditTest, AMemberChoiceTargetsTheFirstFreeSlotAndComesBack) {
    testsupport::LogCapture log;
    PartyEditController* screen = Open();
    ASSERT_NE(screen, nullptr);
    Cell(*screen, 4).characterBannerButton->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntil(
        [this] { return Settled() && manager_->activeMenuCategory() == MenuCategory::CharacterList; }));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[PartyEdit] Member choice for deck 1 slot 3"));
    auto* tab = engine::FindFirstObjectByType<CharacterListTab>();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->IsDeckEditMode());
    tab->OnClickCharacterCell(3);
    tab->OnClickDecideButton();
    ASSERT_TRUE(FramesUntil(
        [this] { return Settled() && manager_->activeMenuCategory() == MenuCategory::PartyEdit; }));
    screen = dynamic_cast<PartyEditController*>(manager_->activeMenuController());
    ASSERT_NE(screen, nullptr);
    Frame();
    EXPECT_EQ(Members(Shown(*screen)), (Ids{1, 2, 3, 0}));
    EXPECT_EQ(CellNames(*screen), (std::vector<std::string>{"Elsk", "Gavro", "Fennic", ""}));
    EXPECT_TRUE(screen->IsEditedParty());
    EXPECT_EQ(ServerMembers(1), (Ids{1, 2})) << "nothing is sent before leaving";
}

// A drop inserts the dragged member at the target and compacts: the working deck and the cells
// (each at its new slot, with the leader heading only in slot 1) agree.
TEST_F(PartyEditTest, ADropInsertsTheMemberAndTheCellsFollow) {
    const struct {
        int source;
        int target;
        Ids members;
        std::vector<std::string> names;
    } cases[] = {
        {2, 1, {2, 1, 0, 0}, {"Gavro", "Elsk", "", ""}}, {1, 4, {2, 1, 0, 0}, {"Gavro", "Elsk", "", ""}},
        {1, 3, {2, 1, 0, 0}, {"Gavro", "Elsk", "", ""}}, {3, 1, {1, 2, 0, 0}, {"Elsk", "Gavro", "", ""}},
        {1, 1, {1, 2, 0, 0}, {"Elsk", "Gavro", "", ""}},
    };
    for (const auto& drop : cases) {
        SCOPED_TRACE(std::to_string(drop.source) + " onto " + std::to_string(drop.target));
        PartyEditController* screen = Open();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(Members(Shown(*screen)), (Ids{1, 2, 0, 0}));
        screen->ReorderPartySlot(drop.source, drop.target);
        EXPECT_EQ(Members(Shown(*screen)), drop.members);
        EXPECT_EQ(CellNames(*screen), drop.names);
        for (int slot = 1; slot <= 4; ++slot) {
            EXPECT_EQ(Cell(*screen, slot).titleStringEvents[0]->activeSelf(), slot == 1);
            EXPECT_EQ(Cell(*screen, slot).partyEditButton->SlotNumber, slot);
        }
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ((*Shown(*screen).deckChara)[i].position, static_cast<int>(i) + 1);
        EXPECT_EQ(screen->IsEditedParty(), drop.source != drop.target);
        // The next open takes the cached decks again.
        Switch(MenuCategory::Home);
    }
}

// A member's standing image is made under the cell's stand parent and shown; a character shown again
// in the same cell takes the image made before and the other one is hidden; no SD template leaves
// the figure out and the rest of the cell filled.
TEST_F(PartyEditTest, TheCellsKeepTheStandingImagesTheyMade) {
    PartyEditController* screen = Open();
    ASSERT_NE(screen, nullptr);
    PartyEditCharacterCell& cell = Cell(*screen, 1);
    engine::GameObject* elsk = cell.GeneratedSpineStand();
    ASSERT_NE(elsk, nullptr);
    EXPECT_TRUE(elsk->activeSelf());
    EXPECT_EQ(elsk->transform()->parent(), cell.characterStandSpineOffset->transform());
    EXPECT_EQ(cell.GeneratedSpineSd(), nullptr);
    EXPECT_EQ(cell.characterNameText->text(), "Elsk");
    EXPECT_NE(cell.characterBattlePowerText->text(), "0");

    const ResDeckData deck = Shown(*screen);
    const struct {
        std::size_t member;
        const char* name;
    } shows[] = {{1, "Gavro"}, {0, "Elsk"}, {1, "Gavro"}};
    engine::GameObject* gavro = nullptr;
    for (const auto& show : shows) {
        SCOPED_TRACE(show.name);
        engine::Task<void> setup =
            cell.Setup(1, nullptr, deck, (*deck.deckChara)[show.member], {}, {}, {}, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return setup.IsCompleted(); }));
        EXPECT_FALSE(setup.IsFaulted());
        EXPECT_EQ(cell.characterNameText->text(), show.name);
        engine::GameObject* shown = cell.GeneratedSpineStand();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->activeSelf());
        if (show.member == 0) {
            EXPECT_EQ(shown, elsk) << "made once per character";
            EXPECT_FALSE(gavro->activeSelf());
        } else {
            EXPECT_NE(shown, elsk);
            if (gavro) {
                EXPECT_EQ(shown, gavro);
            }
            gavro = shown;
            EXPECT_FALSE(elsk->activeSelf());
        }
    }
    EXPECT_EQ(cell.characterStandSpineOffset->transform()->childCount(), 2);
}

// A member's cell shows each worn piece in its type's slot and the empty icon in the others; the
// panel sits in the occupied part, so a free slot shows no slot at all.
TEST_F(PartyEditTest, TheCellsEquipmentSlotsShowTheWornPieces) {
    PartyEditController* screen = Open();
    ASSERT_NE(screen, nullptr);
    KorvoFunctionApp::EquipmentData spear, armour;
    spear.itemInstanceId = "7";
    spear.equipmentId = 10000;
    armour.itemInstanceId = "8";
    armour.equipmentId = 20001;
    for (KorvoFunctionApp::EquipmentData* piece : {&spear, &armour}) {
        piece->status = std::make_shared<KorvoFunctionApp::EquipmentCustomData>();
        piece->status->rarity = 1;
        piece->status->level = 1;
    }
    PlayerDataManager::Instance()->GetEquipmentListData =
        std::vector<KorvoFunctionApp::EquipmentData>{spear, armour};
    ResDeckData deck = Shown(*screen);
    KorvoFunctionApp::ResDeckCharacterData elsk = (*deck.deckChara)[0];
    elsk.charaEquip = std::make_shared<KorvoFunctionApp::CharaEquip>();
    elsk.charaEquip->weapon = "7";
    elsk.charaEquip->armor = "8";
    elsk.charaEquip->boots = "99";  // not owned: shown empty

    PartyEditCharacterCell& cell = Cell(*screen, 1);
    engine::Task<void> setup = cell.Setup(1, nullptr, deck, elsk, {}, {}, {}, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return setup.IsCompleted(); }));
    ASSERT_FALSE(setup.IsFaulted());
    CharacterEquipmentSlotPanel* panel = cell.equipmentSlotPanel.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->slots.size(), 6u);
    const struct {
        EquipmentType type;
        const char* shown;  // the worn piece's id, or null for the empty icon
    } expected[] = {{EquipmentType::Weapon, "10000"},   {EquipmentType::Armor, "20001"},
                    {EquipmentType::Necklace, nullptr}, {EquipmentType::Earrings, nullptr},
                    {EquipmentType::Arm, nullptr},      {EquipmentType::Shoes, nullptr}};
    for (std::size_t i = 0; i < 6; ++i) {
        const CharacterEquipmentSlot& slot = *panel->slots[i];
        SCOPED_TRACE(static_cast<int>(expected[i].type));
        EXPECT_EQ(slot.equipmentType, expected[i].type);
        EXPECT_TRUE(slot.gameObject()->activeInHierarchy());
        EquipmentIcon& icon = *slot.equipmentIcon;
        EXPECT_EQ(icon.gameObject()->activeSelf(), expected[i].shown != nullptr);
        EXPECT_EQ(slot.emptyEquipmentIcon->gameObject()->activeSelf(), expected[i].shown == nullptr);
        if (expected[i].shown) {
            EXPECT_EQ(icon.idText->text(), expected[i].shown);
            EXPECT_EQ(icon.EquippedCharacterId(), 1);
        }
    }

    engine::Task<void> free = cell.Setup(1, nullptr, deck, (*deck.deckChara)[3], {}, {}, {}, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return free.IsCompleted(); }));
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
}

// The deck-set voice table holds the shown deck's members with their voices, is kept on a deck
// switch, rebuilt by a clear and emptied by the unload.
TEST_F(PartyEditTest, TheVoiceTableFollowsTheShownDeck) {
    auto* audio = KorvoAudioDefinition::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    if (!audio->IsInitialized()) audio->Initialize();
    PartyEditController* screen = Open();
    ASSERT_NE(screen, nullptr);
    const PartyEditController::VoiceTable deckOne = {{1, audio->GetOutGameDeckSetCharacterVoiceKind(1)},
                                                     {2, audio->GetOutGameDeckSetCharacterVoiceKind(2)}};
    EXPECT_NE(deckOne[0].second, KorvoAudioDefinition::OutGameCharacterVoice::Kind::None);
    EXPECT_EQ(screen->DeckSetCharacterVoiceKindTable(), deckOne);
    screen->arrowRightButton->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntil([&] { return screen->SelectedPartyNumber() == 2; }));
    EXPECT_EQ(screen->DeckSetCharacterVoiceKindTable(), deckOne) << "a switch keeps the table";
    screen->OnClickClearParty();
    EXPECT_TRUE(screen->DeckSetCharacterVoiceKindTable().empty()) << "deck 2 has no member";
    screen->arrowLeftButton->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntil([&] { return screen->SelectedPartyNumber() == 1; }));
    screen->SetupDeckSetVoiceTable({2, 1, 2});
    EXPECT_EQ(screen->DeckSetCharacterVoiceKindTable(),
              (PartyEditController::VoiceTable{deckOne[1], deckOne[0]}));
    EXPECT_TRUE(screen->UnloadAsync().IsCompleted());
    EXPECT_TRUE(screen->DeckSetCharacterVoiceKindTable().empty());
}

// The name popup cleans what is typed: half-width katakana widened, symbols dropped, the width cut
// at 16; the decide button only for a text left.
TEST_F(PartyEditTest, TheNamePopupCleansTheTextAndGuardsTheDecideButton) {
    PartyEditController* screen = Open();
    ASSERT_NE(screen, nullptr);
    const struct {
        std::string typed;
        std::string kept;
    } cases[] = {{"ｶﾞA b!", "ガAb"},
                 {"!? ＠", ""},
                 {"ABCDEFGHIJKLMNOＸP", "ABCDEFGHIJKLMNO"},
                 {"あいうえおかきくけ", "あいうえおかきく"}};
    for (const auto& typed : cases) {
        SCOPED_TRACE(typed.typed);
        PartyNameChangePopup* popup = TypeName(*screen, typed.typed);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->inputField->text(), typed.kept);
        EXPECT_EQ(popup->decideButton->IsButtonEnabled(), !typed.kept.empty());
        PopupManager::Instance()->DestroyAllPopup();
        Frame();
    }
}

// A name with a forbidden word is refused (840): the message opens, the old name comes back and
// the server keeps no deck changed; "Forest Team" is saved; leaving through the footer sends the
// edits once and logs the saved deck.
TEST_F(PartyEditTest, ARefusedNameComesBackAndASavedOneAndTheFooterSaveReachTheServer) {
    testsupport::LogCapture log;
    PartyEditController* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->ReorderPartySlot(2, 1);
    const std::string oldName = screen->partyNameInputField->text();

    PartyNameChangePopup* popup = TypeName(*screen, "Stupid Team");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->inputField->text(), "StupidTeam");
    popup->decideButton->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntilReal(
        [&] { return log.Contains(engine::LogType::Log, "[PartyEdit] Deck name refused (840)"); }));
    ASSERT_TRUE(FramesUntil([] { return engine::FindFirstObjectByType<MessagePopup>() != nullptr; }));
    Frame();
    EXPECT_EQ(screen->partyNameInputField->text(), oldName);
    EXPECT_EQ(Shown(*screen).deckName.value_or(""), oldName);
    EXPECT_EQ(ServerMembers(1), (Ids{1, 2})) << "a refused save stores no deck";
    PopupManager::Instance()->DestroyAllPopup();
    Frame();

    popup = TypeName(*screen, "Forest Team");
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->inputField->text(), "ForestTeam");
    // The space is not a kept character; the name is typed as the cleaning leaves it.
    popup->decideButton->CustomOnClickCallBack();
    ASSERT_TRUE(SaveDone(log, "[PartyEdit] Deck 1 named \"ForestTeam\""));
    EXPECT_EQ(ServerDeck(1)["name"], "ForestTeam");
    EXPECT_EQ(ServerMembers(1), (Ids{2, 1})) << "the name's save carries the order";
    EXPECT_EQ(screen->partyNamePlaceHolder->text(), "ForestTeam");

    screen->ReorderPartySlot(2, 1);
    Footer()->OnClickHome();
    ASSERT_TRUE(SaveDone(log, "[PartyEdit] Saved deck 1 \"ForestTeam\": 1, 2, power "));
    EXPECT_EQ(ServerMembers(1), (Ids{1, 2}));
}

// The automatic party's choices are restored from the preferences and, decided, stored as the
// raw indexes; the screen fills the shown deck and saves all five decks.
TEST_F(PartyEditTest, TheAutomaticPartyTakesTheChoicesAndSavesTheDeck) {
    testsupport::LogCapture log;
    LocalSaveManager::Instance()->SetInt(KorvoLocalSaveKey::AutoPartyEditClassTypeIndex, 2, true);
    LocalSaveManager::Instance()->SetInt(KorvoLocalSaveKey::AutoPartyEditElementTypeIndex, 7, true);
    PartyEditController* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->arrowRightButton->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntil([&] { return screen->SelectedPartyNumber() == 2; }));
    screen->partyAutoEditButton->CustomOnClickCallBack();
    AutoPartyEditPopup* popup = OpenedPopup<AutoPartyEditPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->classToggleGroupController->GetSelectedIndex(), 2) << "stored";
    EXPECT_EQ(popup->elementToggleGroupController->GetSelectedIndex(), 0) << "7 is outside: the template's";
    popup->elementToggleGroupController->SetSelectedIndex(3);
    popup->decideButton->CustomOnClickCallBack();
    EXPECT_TRUE(
        log.Contains(engine::LogType::Log, "[AutoPartyEditPopup] Class 2, element 0, weapon priority 0"));
    EXPECT_EQ(LocalSaveManager::Instance()->GetInt(KorvoLocalSaveKey::AutoPartyEditElementTypeIndex, -9), 3);
    ASSERT_TRUE(FramesUntilReal([&] { return ServerMembers(2).size() == 3; }));
    const Ids members = Members(Shown(*screen));
    EXPECT_EQ(members[3], 0);
    EXPECT_EQ(ServerMembers(2), (Ids{members[0], members[1], members[2]}));
    EXPECT_TRUE(screen->IsEditedParty());
    EXPECT_TRUE(screen->partyAllClearButton->IsButtonEnabled());

    // The clear empties the shown deck; nothing is sent until the next save.
    screen->partyAllClearButton->CustomOnClickCallBack();
    Frame();
    EXPECT_EQ(Members(Shown(*screen)), (Ids{0, 0, 0, 0}));
    EXPECT_EQ(screen->deckBattlePowerValueText->text(), "0");
    EXPECT_EQ(ServerMembers(2).size(), 3u);
}

// A cache lacking a deck number shows it as an empty deck of that number; the five go out as five
// records, free slots without a character id, a deck without assists without an assist list.
TEST_F(PartyEditTest, AMissingDeckNumberIsAnEmptyDeckAndIsSentSo) {
    auto& cached = *PlayerDataManager::Instance()->DeckList;
    std::erase_if(cached, [](const ResDeckData& deck) { return deck.deckNumber == 3; });
    for (ResDeckData& deck : cached)
        deck.deckAssistChara.reset();
    const auto decks = PartyEditController::BuildWorkingList();
    ASSERT_EQ(decks->size(), 5u);
    for (int number = 1; number <= 5; ++number)
        EXPECT_EQ((*decks)[static_cast<std::size_t>(number - 1)].deckNumber, number);
    EXPECT_EQ(Members((*decks)[2]), (Ids{0, 0, 0, 0}));
    const auto infos = PartyEditController::ToSetDeckInfos(*decks);
    ASSERT_EQ(infos.size(), 5u);
    ASSERT_EQ(infos[0].deckChara->size(), 4u);
    EXPECT_TRUE((*infos[0].deckChara)[0].characterDataId.has_value());
    EXPECT_FALSE((*infos[0].deckChara)[2].characterDataId.has_value());
    EXPECT_EQ((*infos[0].deckChara)[2].position, 3);
    EXPECT_FALSE(infos[0].deckAssistChara.has_value());
}

// The pooled screen comes back from the footer's composition tab as the same object showing the
// deck it showed last; leaving without edits sends nothing.
TEST_F(PartyEditTest, TheFooterLendsTheParkedScreenAgainOnItsLastDeck) {
    testsupport::LogCapture log;
    PartyEditController* screen = Open();
    ASSERT_NE(screen, nullptr);
    const engine::ObjectRef<engine::GameObject> first(screen->gameObject());
    screen->arrowLeftButton->CustomOnClickCallBack();
    screen->arrowLeftButton->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntil([&] { return screen->SelectedPartyNumber() == 4; }));
    Footer()->OnClickHome();
    ASSERT_TRUE(
        FramesUntil([this] { return Settled() && manager_->activeMenuCategory() == MenuCategory::Home; }));
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "[PartyEdit] Saved deck"));
    Footer()->OnClickComposition();
    ASSERT_TRUE(FramesUntil(
        [this] { return Settled() && manager_->activeMenuCategory() == MenuCategory::PartyEdit; }));
    screen = dynamic_cast<PartyEditController*>(manager_->activeMenuController());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->gameObject(), first.Get()) << "lent again from its pool";
    EXPECT_EQ(screen->SelectedPartyNumber(), 4);
    EXPECT_EQ(CellNames(*screen), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_TRUE(screen->clearPartyButton->activeSelf());
    EXPECT_FALSE(screen->IsEditedParty());
}

namespace {

// The player of the screen's tests with stage 10002 cleared.
class PartyEditAfterTheForestTest : public PartyEditTest {
  protected:
    nlohmann::json SeedRecord() const override {
        nlohmann::json seed = PartyEditTest::SeedRecord();
        seed["stages"] = {{"10002", {{"clearCount", 1}, {"playCount", 1}}}};
        return seed;
    }
};

}  // namespace

// After stage 10002 the first visit shows the class and element description once and records it
// on the server; the tips button opens it at any time. Without the clear it does not open.
TEST_F(PartyEditAfterTheForestTest, TheClassAndElementDescriptionOpensOnceAfterTheForest) {
    testsupport::LogCapture log;
    ASSERT_FALSE(PlayerDataManager::Instance()->PlayerData->isDeckImageWatched);
    PartyEditController* screen = Open();
    ASSERT_NE(screen, nullptr);
    auto* popup = OpenedPopup<ClassAndElementDescriptionPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Close();
    ASSERT_TRUE(
        FramesUntilReal([] { return PlayerDataManager::Instance()->PlayerData->isDeckImageWatched; }));
    EXPECT_TRUE(
        log.Contains(engine::LogType::Log, "[PartyEdit] The class and element description was shown"));
    ASSERT_TRUE(FramesUntil(
        [] { return engine::FindFirstObjectByType<ClassAndElementDescriptionPopup>() == nullptr; }));

    ASSERT_TRUE(screen->tipsButton->CustomOnClickCallBack) << "the tips button is bound";
    screen->tipsButton->CustomOnClickCallBack();
    EXPECT_NE(OpenedPopup<ClassAndElementDescriptionPopup>(), nullptr) << "the tips button, at any time";
}

TEST_F(PartyEditTest, TheClassAndElementDescriptionWaitsForTheForest) {
    PartyEditController* screen = Open();
    ASSERT_NE(screen, nullptr);
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(engine::FindFirstObjectByType<ClassAndElementDescriptionPopup>(), nullptr);
}

namespace {

// The player of the screen's tests with Fennic alone in deck 2.
class PartyEditTwoDecksTest : public PartyEditTest {
  protected:
    nlohmann::json SeedRecord() const override {
        nlohmann::json seed = PartyEditTest::SeedRecord();
        seed["decks"].push_back({{"deckNumber", 2}, {"characters", {3}}});
        return seed;
    }
};

}  // namespace

// A switch to a deck whose images are still loading shows the loading indicator until its cells
// are set up; a switch whose cells need no load leaves it off.
TEST_F(PartyEditTwoDecksTest, ADeckSwitchShowsTheLoadingIndicatorWhileItsCellsLoad) {
    PartyEditController* screen = Open();
    ASSERT_NE(screen, nullptr);
    LoadingManager* loading = LoadingManager::Instance();
    ASSERT_NE(loading, nullptr);
    const auto waiting = [loading] { return loading->IsActive(LoadingManager::LoadingType::AsnycLoadWait); };
    EXPECT_FALSE(waiting());
    screen->arrowRightButton->CustomOnClickCallBack();
    EXPECT_TRUE(waiting()) << "Fennic's stand is not made yet";
    EXPECT_EQ(screen->SelectedPartyNumber(), 1);
    ASSERT_TRUE(FramesUntil([&] { return screen->SelectedPartyNumber() == 2; }));
    EXPECT_FALSE(waiting());
    EXPECT_EQ(CellNames(*screen), (std::vector<std::string>{"Fennic", "", "", ""}));
    ASSERT_NE(Cell(*screen, 1).GeneratedSpineStand(), nullptr);
    screen->arrowLeftButton->CustomOnClickCallBack();
    EXPECT_FALSE(waiting()) << "deck 1's stands are made";
    EXPECT_EQ(screen->SelectedPartyNumber(), 1);
}

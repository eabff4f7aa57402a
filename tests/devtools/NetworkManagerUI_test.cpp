/*
 * Operates the debug start screen through taps, button handlers and dropdowns, then reads the
 * outcome from the screen's state, the deck and the room status. The screen idles in
 * PushConnectServer. A solo start leads from there to Ingame; recruiting leads to WaitStartButton,
 * as does joining by way of PushJoinRoom, and the host's start then passes CharacterSelect before
 * Ingame. The co-op tests add a test room server, which must be set as the room service before the
 * screen opens. State changes need frames to run, so checks follow a number of frames or a bounded
 * wait.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "DebugMenuFixture.h"
#include "LogCapture.h"
#include "devtools/DebugRoomSelectorUI.h"
#include "devtools/InGameDebugPlayerSelectDropdown.h"
#include "engine/math/Random.h"
#include "engine/object/ObjectFind.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "support/TestRoom.h"

namespace {

using debugmenutest::DebugMenuTest;
using Row = InGameDebugPlayerSelectDropdown;
using State = NetworkManagerUI::StateEventId;

// The screenshot points (540 x 1100, top-left origin) of the template's Solo button.
constexpr float kSoloX = 440;
constexpr float kSoloY = 870;

TEST_F(DebugMenuTest, StartUpBuildsFourRowsWithSlotOneAsTheParticipant) {
    NetworkManagerUI* screen = OpenScreen();
    EXPECT_TRUE(screen->IsStable());
    EXPECT_EQ(screen->CurrentState(), State::PushConnectServer);
    EXPECT_EQ(screen->debugDropDown.Get()->options().size(), 7u);
    // "--" then the debug set ids of the sample database.
    ASSERT_EQ(screen->debugCharaSetDropdown.Get()->options().size(), 3u);
    EXPECT_EQ(screen->debugCharaSetDropdown.Get()->options()[2]->text, "2");
    std::vector<int> characters;
    for (int slot = 1; slot <= 4; ++slot) {
        Row* row = screen->GetPlayerRow(slot);
        ASSERT_NE(row, nullptr) << slot;
        EXPECT_TRUE(row->IsStable());
        EXPECT_EQ(row->PlayerID(), slot);
        characters.push_back(row->CharacterId());
    }
    // Initial entries 0, 2, 5, 5 of the three sample characters (5 is past the end: the last).
    EXPECT_EQ(characters, (std::vector<int>{1, 3, 3, 3}));
    EXPECT_EQ(screen->GetPlayerRow(1)->titleText.Get()->text(), "Player");
    EXPECT_EQ(screen->GetPlayerRow(2)->titleText.Get()->text(), "Com");
    EXPECT_EQ(screen->GetPlayerRow(1)->baseHPText.Get()->text().empty(), false);
    EXPECT_FALSE(screen->loadSettingButton.Get()->gameObject()->activeSelf());
    // Without any choice these getters return null or no value, not an empty container.
    EXPECT_EQ(screen->GetDebugAttackSkillList(), nullptr);
    EXPECT_FALSE(screen->GetAreaEnemyHpRateDictionary().has_value());
}

TEST_F(DebugMenuTest, SetMapSelectValueFallsBackToTheFirstEntriesAndKeepsTheStartTime) {
    NetworkManagerUI* screen = OpenScreen();
    struct Case {
        int quest, area, wave, time;
        // The ids expected afterwards. A quest id of -1 means whatever quest comes first in the
        // dropdown.
        int questId, areaId, waveId;
    };
    // Quest 10002 has area 1 with two waves and area 2 with one.
    for (const Case& c : {Case{10002, 2, 1, 30, 10002, 2, 1}, Case{10002, 1, 2, 0, 10002, 1, 2},
                          Case{10002, 1, 3, 5, 10002, 1, 1}, Case{10002, 0, 1, 7, 10002, 1, 1},
                          Case{10002, 3, 1, 8, 10002, 1, 1}, Case{424242, 2, 2, 45, -1, 1, 1}}) {
        // The cases share one screen, so a fallback cannot be mistaken for an untouched choice:
        // wave 3 of area 1 is asked for while wave 2 is selected, and wave 1 must come out.
        screen->SetMapSelectValue(c.quest, c.area, c.wave, c.time);
        // For the unknown quest the screen's id is compared with itself, so the dropdown index
        // checked below is what decides that case.
        const int expectedQuest = c.questId == -1 ? screen->GetSelectedQuestId() : c.questId;
        if (c.questId == -1) {
            EXPECT_EQ(screen->questSelectDropDown.Get()->value(), 0);
        }
        EXPECT_EQ(screen->GetSelectedQuestId(), expectedQuest) << c.quest;
        EXPECT_EQ(screen->GetSelectedAreaId(), c.areaId) << c.quest << " " << c.area;
        EXPECT_EQ(screen->GetSelectedWaveId(), c.waveId) << c.quest << " " << c.wave;
        // The time is taken as given, including 0, even when the quest, area or wave fell back.
        EXPECT_EQ(screen->GetSelectedWaveStartTime(), c.time);
    }
}

TEST_F(DebugMenuTest, DeckEntriesTakeTheRowsAndTheStartWeaponByClassType) {
    NetworkManagerUI* screen = OpenScreen();
    // Elsk (class 1), Gavro (class 3), Fennic (class 2).
    const std::pair<int, int> weapons[] = {{1, 10000}, {2, 10002}, {3, 10001}};
    // The class picks the weapon, not the character id: character 2 is of class 3 and gets 10002,
    // while character 3 is of class 2 and gets 10001.
    for (const auto& [character, weapon] : weapons) {
        screen->GetPlayerRow(2)->SetCharacterParams(Row::Character(character, 4, 2, 1, 0, 0.5f, 2.0f, false));
        const InitialPlayerParamNetworkObject entry = screen->UpdateEditPlayerDeckCommon(2, {});
        EXPECT_EQ(entry.CharacterId, character);
        EXPECT_EQ(entry.CharacterLevel, 4);
        EXPECT_EQ(entry.CharacterAwakend, 2);
        EXPECT_EQ(entry.NftRank, 1);
        EXPECT_FLOAT_EQ(entry.HpAdjustRate, 0.5f);
        EXPECT_FLOAT_EQ(entry.AttackAdjustRate, 2.0f);
        // No equipment has been set for slot 2 yet, so this is the start weapon, at level 1 and
        // rarity 5. Armour has no such default and stays 0.
        EXPECT_EQ(entry.WeaponId, weapon);
        EXPECT_EQ(entry.WeaponLevel, 1);
        EXPECT_EQ(entry.WeaponRarity, 5);
        EXPECT_EQ(entry.ArmorId, 0);
    }
    // A weapon record of level 0 gives the start weapon at rarity 1.
    screen->GetEquipmentSelectorUI()->SetEquipmentParams(2, EquipmentCategoryDefs::EquipCategoryEnum::Weapon,
                                                         10001, 0, 0, 3);
    screen->GetEquipmentSelectorUI()->SetEquipmentParams(2, EquipmentCategoryDefs::EquipCategoryEnum::Boot,
                                                         60001, 2, 1, 2);
    const InitialPlayerParamNetworkObject entry = screen->UpdateEditPlayerDeckCommon(2, {});
    // The loop ended with character 3, whose start weapon is 10001 as well, so the id alone proves
    // little. The rarity does: 1, neither the record's 3 nor the 5 given without a record.
    EXPECT_EQ(entry.WeaponId, 10001);
    EXPECT_EQ(entry.WeaponRarity, 1);
    EXPECT_EQ(entry.BootId, 60001);
    EXPECT_EQ(entry.BootLevel, 2);
    // The character's name followed by the slot number.
    EXPECT_EQ(entry.PlayerName, "Fennic2");
}

TEST_F(DebugMenuTest, TheParticipantInSlotThreeBecomesPlayerOneAndJoinNumOneEmptiesTheOthers) {
    NetworkManagerUI* screen = OpenScreen();
    // Choosing row 3 takes the role away from row 1, and both titles change with it.
    screen->GetPlayerRow(3)->SetParticipantMultiToggle(true);
    EXPECT_EQ(screen->GetPlayerRow(1)->titleText.Get()->text(), "Com");
    EXPECT_EQ(screen->GetPlayerRow(3)->titleText.Get()->text(), "Player");
    // The last argument is the participant flag; it stays true so that row 3 keeps the role.
    screen->GetPlayerRow(3)->SetCharacterParams(Row::Character(3, 4, 1, 0, 0, 1.0f, 1.0f, true));
    screen->UpdateEditPlayerDecks(true, 4);
    std::vector<int> order;
    for (const auto& [slot, entry] : screen->OrderdedDebugPlayersById())
        order.push_back(slot);
    // The participant comes first and the others follow in slot order.
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2, 4}));
    // Deck entries follow that order, not the slots: entry 0 holds slot 3's character, and the
    // player ids are numbered anew from 1. The reference also shows the second update further down
    // without being fetched again.
    const PlayerDeck& deck = photon->GetEditPlayerDeck();
    EXPECT_EQ(deck.initParams[0].CharacterId, 3);
    EXPECT_EQ(deck.initParams[0].CharacterLevel, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(deck.initParams[i].PlayerId, i + 1);
        EXPECT_EQ(deck.initParams[i].Status(), PlayerNetworkStatus::Ready);
    }

    screen->GetPlayerRow(1)->SetParticipantMultiToggle(true);
    // With a join number of 1 just the participant keeps an entry. The first argument is false
    // this time, and that entry ends InPreparation where the earlier call gave Ready.
    screen->UpdateEditPlayerDecks(false, 1);
    EXPECT_EQ(deck.initParams[0].Status(), PlayerNetworkStatus::InPreparation);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(deck.initParams[i].Status(), PlayerNetworkStatus::Empty) << i;
}

TEST_F(DebugMenuTest, ADebugCharacterSetFillsTheRowsFromItsBotUsers) {
    NetworkManagerUI* screen = OpenScreen();
    // Changing the dropdown is enough to fill the rows; no further call applies the set.
    screen->debugCharaSetDropdown.Get()->SetValue(1);  // set 1: bot users 1, 2, 3
    const int expected[] = {1, 3, 2};
    for (int slot = 1; slot <= 3; ++slot) {
        const Row::Character data = screen->GetPlayerRow(slot)->GetSettingData();
        EXPECT_EQ(data.CharacterId, expected[slot - 1]) << slot;
        EXPECT_FLOAT_EQ(data.HpAdjustRate, 1.0f);
    }
    EXPECT_EQ(screen->GetPlayerRow(1)->GetSettingData().Level, 5);
    EXPECT_EQ(screen->GetPlayerRow(4)->CharacterId(), 3);  // the fourth row keeps its entry
    // The set brings the bot users' treasures and equipment along, not just the values shown in
    // the rows.
    EXPECT_EQ(screen->GetTreasureSelectorUI()->GetSaveList().size(), 1u);
    ASSERT_NE(screen->GetEquipmentSelectorUI()->GetEquipments(1), nullptr);
    EXPECT_EQ(screen->GetEquipmentSelectorUI()->GetEquipments(1)->size(), 2u);

    screen->debugCharaSetDropdown.Get()->SetValue(2);  // set 2: bot user 1 at 5 % HP
    EXPECT_FLOAT_EQ(screen->GetPlayerRow(1)->GetSettingData().HpAdjustRate, 0.05f);
    // The rate also has to reach the field as text, because the row's setting is read from there.
    EXPECT_EQ(screen->GetPlayerRow(1)->hpAdjustInputField.Get()->text(), "0.05");
}

TEST_F(DebugMenuTest, RowsValidateTheirRatesAndClampTheirEntries) {
    NetworkManagerUI* screen = OpenScreen();
    Row* row = screen->GetPlayerRow(2);
    int notices = 0;
    row->onUpdateCharacterData.Add([&](int) { ++notices; });
    row->hpAdjustInputField.Get()->SetText("abc");
    EXPECT_EQ(notices, 0);  // editing a rate notifies nobody
    // Setting the text leaves "abc" in place; the repair to "1.0" happens when editing ends.
    row->OnHpAdjustInputFieldEndEdit();
    EXPECT_EQ(row->hpAdjustInputField.Get()->text(), "1.0");
    row->attackAdjustInputField.Get()->SetText("x");
    // Reading the row validates too: no end of editing is signalled here, yet the field holds
    // "1.0" afterwards.
    EXPECT_FLOAT_EQ(row->GetSettingData().AttackAdjustRate, 1.0f);
    EXPECT_EQ(row->attackAdjustInputField.Get()->text(), "1.0");

    // Level 0 and evolution 0 rise to 1 and rank 9 drops to 3, whereas the unknown id 999 is
    // ignored instead of being replaced by a neighbour.
    row->SetCharacterParams(Row::Character(999, 0, 0, 9, 2, 1.5f, 0.25f, false));
    EXPECT_EQ(row->levelDropdown.Get()->captionText()->text(), "1");
    EXPECT_EQ(row->evoDropdown.Get()->captionText()->text(), "1");
    EXPECT_EQ(row->CharacterId(), 3);  // an unknown id keeps the character
    EXPECT_EQ(row->NFTRank(), 3);
    EXPECT_EQ(row->InvincibleType(), 2);
    EXPECT_EQ(row->hpAdjustInputField.Get()->text(), "1.5");
    // Unlike an edited rate, SetCharacterParams does notify.
    EXPECT_GT(notices, 0);
    row->UpdateBaseHPText(1234567);
    EXPECT_EQ(row->baseHPText.Get()->text(), "1,234,567");
}

TEST_F(DebugMenuTest, TappingSoloWritesTheRoomStatusAndEndsInTheIngameState) {
    NetworkManagerUI* screen = OpenScreen();
    screen->SetMapSelectValue(10002, 2, 1, 0);
    screen->comDropdown.Get()->SetValue(2);
    // Seeded right before the tap so the draws can be replayed below. Any further draw from the
    // engine's random between here and the second status write would shift the seed and fail the
    // test.
    engine::Random::InitState(7);
    TapAt(kSoloX, kSoloY);
    Frames(3);
    EXPECT_EQ(screen->CurrentState(), State::Ingame);
    const RoomStatusNetworkObject status = photon->GetRoomStatus();
    EXPECT_EQ(status.Phase, KorvoPhotonManager::RoomPhase::InitializeInGame);
    EXPECT_EQ(status.QuestKind, KorvoPhotonManager::QuestKind::Solo);
    EXPECT_EQ(status.InitialActorCount, 1);
    // The partner dropdown's value 2 arrives as the number of computer players.
    EXPECT_EQ(status.MaxCom, 2);
    EXPECT_EQ(status.QuestId, 10002);
    EXPECT_EQ(status.AreaId, 2);
    EXPECT_EQ(status.WaveId, 1);
    // Two writes (CharacterSelect, InitializeInGame), each with a fresh draw of the engine random.
    engine::Random::InitState(7);
    engine::Random::Range(INT_MIN, INT_MAX);
    EXPECT_EQ(status.RandomSeed, engine::Random::Range(INT_MIN, INT_MAX));
    // Partners 2: slots 1 to 3 in the deck, slot 4 empty.
    EXPECT_EQ(photon->GetEditPlayerDeck().initParams[2].Status(), PlayerNetworkStatus::Ready);
    EXPECT_EQ(photon->GetEditPlayerDeck().initParams[3].Status(), PlayerNetworkStatus::Empty);
}

TEST_F(DebugMenuTest, EnteringTheIdleStateClearsEveryClickFlag) {
    // Instantiated by hand because OpenScreen returns with the screen already idle, and the flags
    // have to be set before its first frame.
    engine::GameObject* object =
        engine::ObjectTemplate::Load("UI/NetworkManagerUI").Instantiate(registry, gameUi->transform());
    NetworkManagerUI* screen = object->GetComponent<NetworkManagerUI>();
    // Clicks left over from before the idle state: a stale solo or join click would start a
    // battle or a connection at its first update.
    screen->IsClickJoinMultiButton = true;
    screen->IsClickRecruitMultiButton = true;
    screen->IsClickMultiStartButton = true;
    screen->IsClickSoloStartButton = true;
    testsupport::LogCapture log;
    Frames(3);
    EXPECT_EQ(screen->CurrentState(), State::PushConnectServer);
    // A leftover join or recruit click would show up as this warning, a leftover solo click as a
    // room phase other than None below.
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "cannot make"));  // no connection was asked for
    EXPECT_FALSE(screen->IsClickJoinMultiButton || screen->IsClickRecruitMultiButton ||
                 screen->IsClickMultiStartButton || screen->IsClickSoloStartButton);
    EXPECT_EQ(photon->GetRoomPhase(), KorvoPhotonManager::RoomPhase::None);
}

// The co-op paths on the test room server: the screen's device is the fixture's gateway.
class CoopStartTest : public DebugMenuTest {
  protected:
    void SetUp() override {
        DebugMenuTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so it has to be
        // checked before its objects are used.
        if (HasFatalFailure()) return;
        // The room list opens on the notice canvas, over the debug canvas and laid out as it is.
        engine::GameObject* notice = engine::GameObject::Create("GameNotice");
        notice->AddComponent<engine::RectTransform>();
        auto* canvas = notice->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(10);
        notice->AddComponent<KorvoCanvasScaler>()->SetReferenceResolution(engine::Vector2(1080, 2160));
        notice->AddComponent<engine::GraphicRaycaster>();
        CanvasManager::Instance()->RegisterCanvas(CanvasManager::Kind::GameNotice, canvas);
        photon->SetRoomService(server->Device());
        Frame();
    }
    // Runs frames until the condition holds, at most the given number. The condition is tested
    // before the first frame, so one that already holds costs none, and once more at the end, so a
    // change in the last frame still counts. It is called repeatedly and should have no side
    // effects.
    bool Until(const std::function<bool()>& done, int frames = 120) {
        for (int i = 0; i < frames && !done(); ++i)
            Frame();
        return done();
    }
    // Null while no list is open, which lets the tests use it as a condition.
    DebugRoomSelectorUI* RoomList() const { return engine::FindFirstObjectByType<DebugRoomSelectorUI>(); }

    std::shared_ptr<roomtest::TestRoomServer> server = std::make_shared<roomtest::TestRoomServer>();
};

TEST_F(CoopStartTest, RecruitConnectsAndCreatesTheRoomOfTheScreensQuestAndNumber) {
    NetworkManagerUI* screen = OpenScreen();
    screen->SetRoomNumber(1234);
    // Recruit Multi, where the host's script taps it.
    TapAt(88, 895);
    ASSERT_TRUE(Until([&] { return screen->CurrentState() == State::WaitStartButton; }));
    EXPECT_TRUE(photon->IsThisHostDevice());
    const PropertyTable* room = photon->GetRoomCustomProperties();
    ASSERT_NE(room, nullptr);
    // Reading through std::get checks the stored type too: a property of another type throws.
    EXPECT_EQ(std::get<std::int32_t>(room->at("lkn")), 1234);
    EXPECT_EQ(std::get<std::int32_t>(room->at("lkq")), screen->GetSelectedQuestId());
    EXPECT_EQ(std::get<std::int32_t>(room->at("lki")), 610007);
    EXPECT_EQ(std::get<std::string>(room->at("lkp")), "テスト名");
    // Recruiting writes the room status at once, before any guest has joined.
    EXPECT_EQ(photon->GetRoomStatus().Phase, KorvoPhotonManager::RoomPhase::Matching);
}

TEST_F(CoopStartTest, JoinListsTheLobbysRoomsAndTheFirstButtonJoinsTheFirst) {
    server->AddRoom("room-a", {{"lkn", 1234}, {"lkp", std::string("host")}, {"lkq", 10003}});
    server->AddRoom("room-b", {{"lkn", 7}, {"lkp", std::string("other")}});
    NetworkManagerUI* screen = OpenScreen();
    // Join Multi, where the guest's script taps it.
    TapAt(239, 895);
    // Waits for the state and the list object together, as the following lines use the list.
    ASSERT_TRUE(Until([&] { return screen->CurrentState() == State::PushJoinRoom && RoomList(); }));
    Frames(2);
    DebugRoomSelectorUI* list = RoomList();
    EXPECT_EQ(list->LabelText(1), "部屋番号：1234\nプレイヤー名：host\nクエストID：10003");
    // A room without the quest id shows an empty one.
    EXPECT_EQ(list->LabelText(2), "部屋番号：7\nプレイヤー名：other\nクエストID：");
    for (int button = 3; button <= 5; ++button)
        EXPECT_EQ(list->LabelText(button), "Empty");
    // Button 3 has no room behind it, so pressing it must not count as a decision.
    list->OnClickButton3();
    EXPECT_FALSE(list->IsDecide());
    // A tap on the first room's button (at half size here: the battle's canvases are laid out
    // smaller, so the guest's script taps it at (240, 813)).
    TapAt(270, 778);
    ASSERT_TRUE(Until([&] { return screen->CurrentState() == State::WaitStartButton; }));
    EXPECT_EQ(photon->CurrentRoom()->name, "room-a");
    EXPECT_EQ(server->LastJoinRequest(), "room-a");
    Frames(2);
    // The list has to disappear once the room is joined.
    EXPECT_EQ(RoomList(), nullptr);
}

// A loaded service shows a device's deck changes a few frames late and several at once: the decks
// fixed at character selection stay ready, so the host starts from whatever frame they arrive in.
TEST_F(CoopStartTest, TheHostStartsWhenTheReadyDecksArriveLateAndTogether) {
    NetworkManagerUI* screen = OpenScreen();
    TapAt(88, 895);
    ASSERT_TRUE(Until([&] { return screen->CurrentState() == State::WaitStartButton; }));
    std::shared_ptr<roomtest::TestRoom> room = server->Room(photon->CurrentRoom()->name);
    ASSERT_NE(room, nullptr);
    // The guest is a bare device in the test room without a screen, so its properties are written
    // by hand below.
    const std::shared_ptr<IRoomService> guest = room->Join(2);
    MatchingInfoNetworkObject matching;
    matching.Status = KorvoPhotonManagerDefs::MatchingStatus::Matching;
    InitialPlayerParamNetworkObject slot;
    slot.ActorId = 2;
    slot.PlayerId = 1;
    slot.CharacterId = 2;
    // Ready from the outset, so the host's start depends on when the decks arrive and not on a
    // later change by the guest.
    slot.Status(PlayerNetworkStatus::Ready);
    room->PlayerProperties(2)["mi"] = matching;
    room->PlayerProperties(2)["ld"] = PlayerSlotArray{slot};
    // The host has to see the guest's entries before updates are held back; otherwise the start
    // would be tested with an incomplete room.
    ASSERT_TRUE(Until([&] { return photon->IsStableAllActors(); }));

    // From here on changes pile up until Deliver, which hands them over together.
    room->HoldUpdates(true);
    screen->OnClickStartMultiButton();
    ASSERT_TRUE(Until([&] { return screen->CurrentState() == State::CharacterSelect; }));
    // Lets the host spend several frames in character selection without news, so the decks come
    // late as well as all at once.
    Frames(5);
    room->Deliver();
    room->HoldUpdates(false);
    EXPECT_TRUE(Until([&] { return screen->CurrentState() == State::Ingame; }))
        << "state " << static_cast<int>(screen->CurrentState());
    EXPECT_EQ(photon->GetRoomStatus().Phase, KorvoPhotonManager::RoomPhase::InitializeInGame);
}

TEST_F(CoopStartTest, LeavingTheLobbyCancelsTheListAndTheScreenGoesBackToIdle) {
    server->AddRoom("room-a", {{"lkn", 1234}});
    NetworkManagerUI* screen = OpenScreen();
    screen->OnClickJoinMultiButton();
    ASSERT_TRUE(Until([&] { return screen->CurrentState() == State::PushJoinRoom && RoomList(); }));
    Frames(2);
    // Leaves the lobby underneath the screen, with no button pressed; the screen has to notice by
    // itself, drop the connection and remove its list.
    photon->RoomService()->LeaveLobby();
    ASSERT_TRUE(Until([&] { return screen->CurrentState() == State::PushConnectServer; }));
    EXPECT_FALSE(photon->IsConnectedServer());
    EXPECT_EQ(RoomList(), nullptr);
}

TEST_F(DebugMenuTest, TheDeveloperButtonHidesAndShowsTheDebugButtonsAndTheFpsText) {
    // Placed beside the game UI under the same parent, and created before the screen opens.
    engine::GameObject* high = engine::GameObject::Create("HighUI", gameUi->transform()->parent());
    engine::GameObject* buttons = engine::GameObject::Create("DebugButtons", high->transform());
    engine::GameObject* fps = engine::GameObject::Create("DebugFpsText", high->transform());
    NetworkManagerUI* screen = OpenScreen();
    screen->OnDevButtonDown();
    EXPECT_FALSE(buttons->activeSelf());
    EXPECT_FALSE(fps->activeSelf());
    // The same handler serves both directions: the second press undoes the first.
    screen->OnDevButtonDown();
    EXPECT_TRUE(buttons->activeSelf());
    EXPECT_TRUE(fps->activeSelf());
}

// A debug set of five users.
class LargeCharacterSetTest : public DebugMenuTest {
  protected:
    // Adds debug set 3 to the sample database. Rates are stored in ten-thousandths: 10000 is read
    // as 1.0, and the fifth user's 20000 would be 2.0.
    std::string Patch() const override {
        return "INSERT INTO master_debug_users (id, enable, debug_set_id, bot_user_id, hp_adjust_rate, "
               "ap_adjust_rate) VALUES (10, 1, 3, 3, 10000, 10000), (11, 1, 3, 3, 10000, 10000), "
               "(12, 1, 3, 2, 10000, 10000), (13, 1, 3, 3, 10000, 10000), (14, 1, 3, 1, 20000, 10000);";
    }
};

TEST_F(LargeCharacterSetTest, ACharacterSetFillsAtMostFourRows) {
    NetworkManagerUI* screen = OpenScreen();
    // The entry "--", the two sample sets and the added one, so index 3 selects set 3.
    ASSERT_EQ(screen->debugCharaSetDropdown.Get()->options().size(), 4u);
    screen->debugCharaSetDropdown.Get()->SetValue(3);
    std::vector<int> characters;
    for (int slot = 1; slot <= 4; ++slot)
        characters.push_back(screen->GetPlayerRow(slot)->CharacterId());
    // Bot users 3, 3, 2, 3 (characters 2, 2, 3, 2); the fifth user (HP rate 2) is left out.
    EXPECT_EQ(characters, (std::vector<int>{2, 2, 3, 2}));
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_FLOAT_EQ(screen->GetPlayerRow(slot)->GetSettingData().HpAdjustRate, 1.0f) << slot;
}

}  // namespace

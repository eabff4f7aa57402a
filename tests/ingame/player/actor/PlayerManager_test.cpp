// The party's set-up on the sample data: ids, weapons, control types, the current player, the
// start offsets, the base values, the level table and the refusals; the frame caches' queries.
#include <gtest/gtest.h>

#include <algorithm>

#include "PlayerFixture.h"
#include "core/errors/StandardErrors.h"
#include "ingame/player/IMapStartPositions.h"
#include "ingame/player/InGameBattlePowerBaseValue.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "stats/BuffSkillUtility.h"
#include "support/LogCapture.h"
#include "support/TestRoom.h"

namespace {

using playertest::Slot;
using Control = Player::ControlType;

class Party : public playertest::PlayerTest {};

// Player ids are given without gaps, so slot 3 becomes player 2 when slot 2 is empty. A weapon id
// of 0 is replaced by 10000 both in the caller's deck and in the player's copy.
TEST_F(Party, SlotsOneAndThreeBecomePlayersOneAndTwoAndAMissingWeaponBecomes10000) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    Manager();
    // The kind of play is set before the players are made, because their control types and the
    // host depend on it.
    players->SetMultiPlayFlag(false, false, 0);
    std::vector<InitialPlayerParamNetworkObject> decks = {Slot(1, 1, 0), {}, Slot(3, 3, 10001), {}};
    ASSERT_NO_FATAL_FAILURE(Instance(decks));
    ASSERT_EQ(players->Players().size(), 2u);
    EXPECT_EQ(players->GetPlayerById(1)->CharacterId, 1);
    EXPECT_EQ(players->GetPlayerById(2)->CharacterId, 3);
    EXPECT_EQ(decks[0].WeaponId, 10000);
    EXPECT_EQ(players->GetPlayerById(1)->Deck.WeaponId, 10000);
    EXPECT_EQ(players->GetPlayerById(1)->gameObject()->name(), "Player1");
    EXPECT_EQ(players->CurrentPlayerId, 1);
    EXPECT_TRUE(players->IsHost());
    EXPECT_EQ(players->GetPlayerById(1)->GetStatuses().Control(), Control::User);
    EXPECT_EQ(players->GetPlayerById(2)->GetStatuses().Control(), Control::NPC);
    EXPECT_EQ(players->GetPlayerById(1)->PlayerName, "Elsk");
}

TEST_F(Party, SoloAutoPlayStartsPlayerOneAsNpc) {
    // Set before the party is made, since the control type is chosen then. Without it player 1
    // would start as User.
    autoPlay.active = true;
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    Manager();
    players->SetMultiPlayFlag(false, false, 0);
    std::vector<InitialPlayerParamNetworkObject> decks = {Slot(1, 1, 10000)};
    ASSERT_NO_FATAL_FAILURE(Instance(decks));
    EXPECT_EQ(players->GetPlayerById(1)->GetStatuses().Control(), Control::NPC);
}

// Before the players are instanced nothing has named the host: network play without a room
// gateway asks the gateway, and with none the device is its own host.
TEST_F(Party, NetworkPlayWithoutARoomGatewayIsItsOwnHost) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    Manager();
    // A gateway left over from elsewhere would answer the host question itself and make the test
    // meaningless.
    ASSERT_EQ(KorvoPhotonManager::Instance(), nullptr);
    players->SetMultiPlayFlag(true, true, 7);
    EXPECT_TRUE(players->IsNetworkPlay());
    EXPECT_TRUE(players->IsHost());
}

// Slots 1 and 4 belong to actor 7, this device. The first of them is the current player, the
// second is its fixed NPC at local position 2. The slots of actors 8 and 9 have local position 0,
// and player 2 is seen to be driven from outside.
TEST_F(Party, MultiQuestWithThisDeviceOnSlotsOneAndFour) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    Manager();
    players->SetMultiPlayFlag(true, true, 7);
    std::vector<InitialPlayerParamNetworkObject> decks = {Slot(1, 1, 10000, 7), Slot(2, 2, 10002, 8),
                                                          Slot(3, 3, 10001, 9), Slot(4, 1, 10000, 7)};
    ASSERT_NO_FATAL_FAILURE(Instance(decks, 7));
    EXPECT_EQ(players->CurrentPlayerId, 1);
    EXPECT_TRUE(players->IsHost());
    // People are counted by actor and not by slot: four slots with the actors 7, 8, 9 and 7 make
    // three.
    EXPECT_EQ(players->GetNumHumanPlayers(), 3);
    const Player* one = players->GetPlayerById(1);
    const Player* four = players->GetPlayerById(4);
    EXPECT_EQ(one->debugLocalDeckPositionId, 1);
    EXPECT_EQ(one->GetStatuses().Control(), Control::User);
    EXPECT_EQ(four->debugLocalDeckPositionId, 2);
    EXPECT_EQ(four->GetStatuses().Control(), Control::NPC);
    EXPECT_TRUE(four->IsFixedNpc());
    EXPECT_EQ(players->GetPlayerById(2)->debugLocalDeckPositionId, 0);
    EXPECT_TRUE(players->GetPlayerById(2)->IsRPCControl());
    // Actor 7 is listed once although it owns two slots.
    EXPECT_EQ(players->CurrentActorIdList(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(players->GetOrderBySameActors(*four), 2);
}

TEST_F(Party, MaxPlayerEndsTheLoopAfterThatId) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    Manager();
    players->SetMultiPlayFlag(false, false, 0);
    std::vector<InitialPlayerParamNetworkObject> decks = {Slot(1, 1, 10000), Slot(2, 2, 10002),
                                                          Slot(3, 3, 10001)};
    // The limit is 2 while three slots are filled, so the third is left out without an error.
    ASSERT_NO_FATAL_FAILURE(Instance(decks, 0, 2));
    EXPECT_EQ(players->Players().size(), 2u);
}

// The party stands in a square around the start, 0.75 from it on each axis: player 1 upper left, 2
// upper right, 3 lower left, 4 lower right. From (10, 20) player 1 gets (10 - 0.75, 20 + 0.75) =
// (9.25, 20.75).
TEST_F(Party, EachPlayerStartsAtItsOffsetFromTheMapStart) {
    struct Starts : IMapStartPositions {
        engine::Vector3 GetMapStartPosition(int) const override { return {10.0f, 20.0f, 0.0f}; }
    } starts;
    // The scope refers to `starts`, so it is declared after it and ends before it.
    Installed<IMapStartPositions>::Scope scope{starts};
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    Manager();
    players->SetMultiPlayFlag(false, false, 0);
    std::vector<InitialPlayerParamNetworkObject> decks = {Slot(1, 1, 10000), Slot(2, 2, 10002),
                                                          Slot(3, 3, 10001), Slot(4, 1, 10000)};
    ASSERT_NO_FATAL_FAILURE(Instance(decks));
    const engine::Vector3 expected[] = {
        {9.25f, 20.75f, 0}, {10.75f, 20.75f, 0}, {9.25f, 19.25f, 0}, {10.75f, 19.25f, 0}};
    for (int id = 1; id <= 4; ++id) {
        Player* player = players->GetPlayerById(id);
        player->StartupAtNewMap(1);
        EXPECT_EQ(player->transform()->position(), expected[id - 1]) << "player " << id;
        EXPECT_TRUE(player->AllowSwitchRPCToNPC);
    }
}

// The expected values come from the same stat functions the game uses, fed with the same deck. The
// test therefore checks how the manager calls them and applies the adjustment rate, not the
// formulas themselves.
TEST_F(Party, BaseHpAndAttackAreTheStatEnginesForTheDeck) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    Manager();
    players->SetMultiPlayFlag(false, false, 0);
    std::vector<InitialPlayerParamNetworkObject> decks = {Slot(1, 1, 10000)};
    // A rate other than 1 makes the HP adjustment visible. Attack keeps the rate of 1 from Slot,
    // so it is compared unscaled.
    decks[0].HpAdjustRate = 0.5f;
    ASSERT_NO_FATAL_FAILURE(Instance(decks));
    const Player* player = players->GetPlayerById(1);
    const std::vector<BuffInfo> buffs = BuffSkillUtility::GetBuffInfoListByDeck(decks[0]);
    // An optional that holds an empty list, not an empty optional: it says that there are no
    // assist characters.
    const std::optional<std::vector<AssistCharacterInfo>> none(std::vector<AssistCharacterInfo>{});
    const int hp = CalcCharacterBaseValue(CalcTarget::Hp, decks[0], buffs, {}, {}, none, 0, false);
    const int attack =
        CalcCharacterBaseValue(CalcTarget::AttackPower, decks[0], buffs, {}, {}, none, 0, false);
    // With a base of 0 the halved value would match whatever the rate did.
    ASSERT_GT(hp, 0);
    // The cast cuts the fraction off, so a base of 101 would become 50.
    EXPECT_EQ(player->baseHp, static_cast<int>(0.5f * hp));
    EXPECT_FLOAT_EQ(player->baseAttackPower, static_cast<float>(attack));
    EXPECT_EQ(player->GetStatuses().MaxHp, player->baseHp);
    EXPECT_EQ(player->GetStatuses().CurrentHp(), player->baseHp);
    EXPECT_EQ(player->StartingHp, player->baseHp);
}

// Each case breaks one reference of the deck and expects a refusal that names the slot, the column
// and the id. The first two use ids without a row, the others delete the row that a valid
// character points to.
TEST_F(Party, MissingRowsAndTemplatesRefuseTheStartNamingSlotColumnAndId) {
    struct Case {
        const char* patch;
        InitialPlayerParamNetworkObject slot;
        const char* message;
    };
    const Case cases[] = {
        {"", Slot(1, 4242, 10000), "slot 1: CharacterId 4242 has no master_characters row"},
        {"", Slot(1, 1, 777), "slot 1: WeaponId 777 has no master_equipments row"},
        {"DELETE FROM master_tap_skills WHERE id = 84;", Slot(1, 1, 10000),
         "slot 1: tap_skill_id 84 of character 1 has no master_tap_skills row"},
        {"DELETE FROM master_burst_attacks WHERE id = 3;", Slot(1, 2, 10002),
         "slot 1: class_type 3 of character 2 has no master_burst_attacks row"},
    };
    // The template of the unknown character does not load either (logged by the asset layer).
    testsupport::LogCapture log({"InGamePlayer/SD_004242"});
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(LoadMaster(c.patch));
        Manager();
        players->SetMultiPlayFlag(false, false, 0);
        std::vector<InitialPlayerParamNetworkObject> decks = {c.slot};
        // The result of the load is not taken here, so what the test catches is the refusal of
        // InstancePlayers. The frames that follow give the load time to end.
        engine::Task<void> load = players->PrepareObjectsAsync(decks);
        Steps(60);
        try {
            players->InstancePlayers(decks, 0, 4);
            ADD_FAILURE() << "no refusal for " << c.message;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        // A refused start must leave no players behind.
        EXPECT_TRUE(players->Players().empty());
        // Each case has its own database, so the manager built on the previous one is removed and
        // a frame passes before the next is made.
        engine::Destroy(players->gameObject());
        Step();
    }
}

// Character 9 is a copy of character 1's row and so passes the checks on master rows. What it
// lacks is a template at its address.
TEST_F(Party, ACharacterWithoutATemplateIsRefusedNamingItsAddress) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster(
        "INSERT INTO master_characters (id, enable, name, class_type, hp, attack, level_status_type, "
        "move_speed, "
        "tap_skill_id) SELECT 9, 1, 'Nine', class_type, hp, attack, level_status_type, move_speed, "
        "tap_skill_id "
        "FROM master_characters WHERE id = 1;"));
    Manager();
    players->SetMultiPlayFlag(false, false, 0);
    testsupport::LogCapture log({"InGamePlayer/SD_000009"});
    std::vector<InitialPlayerParamNetworkObject> decks = {Slot(1, 9, 10000)};
    engine::Task<void> load = players->PrepareObjectsAsync(decks);
    Steps(60);
    // A template that cannot be loaded does not keep the load from completing. The refusal comes
    // later, when the players are made.
    ASSERT_TRUE(load.IsCompleted());
    try {
        players->InstancePlayers(decks, 0, 4);
        ADD_FAILURE() << "no refusal";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("InGamePlayer/SD_000009"), std::string::npos)
            << error.what();
    }
}

// The level is the highest one whose total experience has been reached, and the last row is the
// cap however much is added.
TEST_F(Party, TeamLevelFollowsTheLevelTableAndStopsAtItsCap) {
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    Manager();
    ASSERT_TRUE(players->IsStable());
    EXPECT_EQ(players->PlayerMaxLevel(), 10);
    // The pairs sit on both sides of a threshold: 9 is still level 1 and 10 is level 2, 449 is
    // level 9 and 450 is level 10.
    const std::pair<int, int> cases[] = {{0, 1}, {9, 1}, {10, 2}, {449, 9}, {450, 10}, {1000000, 10}};
    for (const auto& [exp, level] : cases)
        EXPECT_EQ(players->GetLevelByExp(exp), level) << exp;
    EXPECT_EQ(players->GetExpNeedNextLevelUp(1), 10);
    // Level 10 has no next level, so the call returns 450, the total that level 10 itself needs.
    EXPECT_EQ(players->GetExpNeedNextLevelUp(10), 450);
}

// The sample table ends at level 10, so a row for level 12 leaves 11 missing. The manager must not
// become stable on such a table.
TEST_F(Party, ALevelTableWithAGapIsRefusedNamingTheLevel) {
    ASSERT_NO_FATAL_FAILURE(
        LoadMaster("INSERT INTO master_in_game_player_levels (id, enable, total_exp) VALUES (12, 1, 700);"));
    testsupport::LogCapture log({"has no level 11"});
    players = engine::GameObject::Create("PlayerManager")->AddComponent<PlayerManager>();
    // Several frames pass, so a report repeated in each frame would be counted more than once
    // below.
    Steps(5);
    EXPECT_FALSE(players->IsStable());
    int reports = 0;
    for (const testsupport::LogEntry& entry : log.Entries())
        reports += entry.message.find("master_in_game_player_levels has no level 11 (levels run 1 to 12)") !=
                   std::string::npos;
    EXPECT_EQ(reports, 1) << "reported once, not at every frame";
    // Called directly, the set-up throws. While frames run, the same error ends up in the log and
    // the loop goes on.
    EXPECT_THROW(players->SetupMasterData(), KeyNotFoundException);
}

class Queries : public playertest::PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(LoadMaster());
        Manager();
        players->SetMultiPlayFlag(false, false, 0);
        std::vector<InitialPlayerParamNetworkObject> decks = {Slot(1, 1, 10000), Slot(2, 2, 10002),
                                                              Slot(3, 3, 10001)};
        ASSERT_NO_FATAL_FAILURE(Instance(decks));
    }
    // Puts the player's centre, not its transform, at (x, y). The queries measure from the centre,
    // so the distances in the tests are exact.
    void Place(int id, float x, float y) {
        Player* player = players->GetPlayerById(id);
        player->transform()->SetPosition(engine::Vector3(x, y, 0.0f) - player->GetCenterOffset());
    }
};

TEST_F(Queries, NearestPlayerRadiusZeroTiesAndTheIgnoredId) {
    Place(1, 3, 0);
    Place(2, -3, 0);
    Place(3, 0, 10);
    // The queries answer from lists made by this call, so it has to follow the moves.
    players->CachePlayerList();
    EXPECT_EQ(players->GetNearPlayer({0, 0, 0}, 0.0f, 0)->PlayerId, 1) << "equal distances: the lower id";
    EXPECT_EQ(players->GetNearPlayer({0, 0, 0}, 0.0f, 1)->PlayerId, 2);
    EXPECT_EQ(players->GetNearPlayer({0, 20, 0}, 0.0f, 0)->PlayerId, 3) << "radius 0 is unlimited";
    // The nearest players are 3 away, so a radius of 2 finds none and the answer is null.
    EXPECT_EQ(players->GetNearPlayer({0, 0, 0}, 2.0f, 0), nullptr);
    // Radius 0 is taken literally here, unlike in GetNearPlayer: just player 1, who stands on the
    // point, is found.
    EXPECT_EQ(players->GetNearPlayers({3, 0, 0}, 0.0f, 0).size(), 1u) << "radius 0: only at distance 0";
    // A player exactly on the radius counts: players 1 and 2 are at 3, player 3 is at 10.
    EXPECT_EQ(players->GetNearPlayers({0, 0, 0}, 3.0f, 0).size(), 2u);
    EXPECT_EQ(players->GetAllPlayerPositionList().size(), 3u);
}

TEST_F(Queries, ADeadPlayerLeavesTheTargetsAtTheNextCache) {
    players->CachePlayerList();
    players->GetPlayerById(2)->statuses.SetHp(0, PlayerStatuses::HpChangingReason::Damage);
    // The death is not seen yet, because the list is the one from the last cache. A caller can
    // therefore still meet a dead player in it.
    EXPECT_EQ(players->TargetablePlayers().size(), 3u);
    players->CachePlayerList();
    EXPECT_EQ(players->TargetablePlayers().size(), 2u);
    // The position list keeps the dead player, while the targets and the living players drop to
    // two.
    EXPECT_EQ(players->GetAllPlayerPositionList().size(), 3u);
    EXPECT_EQ(players->GetAlivedPlayers().size(), 2u);
}

// Id 3 has no entry in a list of two and falls back to player 1, id 2 finds its own player, and an
// empty list gives null.
TEST_F(Queries, TargetByIdWrapsAfterFour) {
    std::vector<Player*> list = {players->GetPlayerById(1), players->GetPlayerById(2)};
    EXPECT_EQ(PlayerManager::GetCurrentTargetPlayer(list, 3)->PlayerId, 1);
    EXPECT_EQ(PlayerManager::GetCurrentTargetPlayer(list, 2)->PlayerId, 2);
    EXPECT_EQ(PlayerManager::GetCurrentTargetPlayer({}, 1), nullptr);
}

TEST_F(Queries, StatesFromTheQuestFlowAndTheSamePhaseCheck) {
    EXPECT_TRUE(players->CheckSamePhaseAllPlayers(Player::Phase::None));
    players->SetPlayerSate(false, Player::StateEventId::Appear);
    // A state event is taken up in the next frame, so the phase is read after a step. The event
    // Control leads to the phase Battle.
    Step();
    EXPECT_TRUE(players->CheckSamePhaseAllPlayers(Player::Phase::Appear));
    players->SetPlayerSate(false, Player::StateEventId::Control);
    Step();
    EXPECT_TRUE(players->CheckSamePhaseAllPlayers(Player::Phase::Battle));
    players->GetPlayerById(3)->SetStateEvent(Player::StateEventId::WaitWave);
    EXPECT_EQ(players->GetPlayerById(3)->GetCurrentStateEventId(), Player::StateEventId::Control)
        << "an event without a state changes nothing";
}

// A changed status record is put into the stock during the frame and its changed flag is cleared,
// so it is not stocked again until something changes. In this solo party nothing is sent, so the
// entry can still be read here.
TEST_F(Queries, TheStatusRecordIsStockedOnceWhenChangedAndFlushedOnlyInNetworkPlay) {
    Step();
    const std::string key = KorvoPhotonCustomProperty::Player::PlayerIdKey::GetKey(
        1, KorvoPhotonCustomProperty::Player::PlayerIdKey::Kind::Statuses);
    ASSERT_TRUE(players->CustomPropertiesStock().contains(key)) << "set-up leaves the record changed";
    EXPECT_FALSE(players->GetPlayerById(1)->GetStatuses().IsChanged);
    const auto& value = std::get<std::vector<std::int32_t>>(players->CustomPropertiesStock().at(key));
    EXPECT_EQ(value.size(), 13u);
    // The party is unhurt after set-up, so the HP in the record equals the base HP.
    EXPECT_EQ(value[1], players->GetPlayerById(1)->baseHp);
}

// In network play the stock goes to the room gateway once a frame, the last value of a key
// winning, and is empty after it; a solo quest keeps it on the device.
TEST_F(Party, InNetworkPlayTheStockGoesToTheGatewayOnceAFrameWithTheLastValueOfEachKey) {
    using Kind = KorvoPhotonCustomProperty::Player::PlayerIdKey::Kind;
    const auto room = std::make_shared<roomtest::TestRoom>();
    KorvoPhotonManager* photon = engine::GameObject::Create("Photon")->AddComponent<KorvoPhotonManager>();
    // The room is joined as actor 7 before network play is switched on with the same actor id.
    photon->SetRoomService(room->Join(7));
    ASSERT_NO_FATAL_FAILURE(LoadMaster());
    Manager();
    players->SetMultiPlayFlag(true, true, 7);
    std::vector<InitialPlayerParamNetworkObject> decks = {Slot(1, 1, 10000, 7), Slot(2, 2, 10002, 7)};
    ASSERT_NO_FATAL_FAILURE(Instance(decks, 7));
    // Flushes what the set-up left in the stock, so that the frame below starts from a known
    // point.
    Step();
    const std::string key = KorvoPhotonCustomProperty::Player::PlayerIdKey::GetKey(2, Kind::SkillRoulettes);
    // Two values for one key within one frame: the second must replace the first and not be sent
    // after it.
    players->SetPlayerCustomProperty(2, Kind::SkillRoulettes, std::vector<std::int32_t>{7, 3});
    players->SetPlayerCustomProperty(2, Kind::SkillRoulettes, std::vector<std::int32_t>{7, 3, 9, 1});
    EXPECT_TRUE(players->CustomPropertiesStock().contains(key)) << "held until the frame's end";
    Step();
    EXPECT_TRUE(players->CustomPropertiesStock().empty());
    const PropertyTable& handed = photon->PlayerCustomPropertiesStock();
    // The gateway may still hold the properties or may already have passed them on to the room,
    // depending on its own timing, so both places count. Sends that go to the room itself are left
    // out, since these are player properties.
    const bool reached = handed.contains(key) ||
                         std::any_of(room->Sends().begin(), room->Sends().end(), [&](const auto& send) {
                             return !send.toRoom && send.table.contains(key);
                         });
    ASSERT_TRUE(reached) << "the gateway has the key";
    const PropertyValue& value = handed.contains(key) ? handed.at(key) : room->PlayerProperties(7).at(key);
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(value), (std::vector<std::int32_t>{7, 3, 9, 1}));

    // The same manager is switched back to solo play, and the entry now outlives the frame.
    players->SetMultiPlayFlag(false, false, 0);
    players->SetPlayerCustomProperty(2, Kind::SkillRoulettes, std::vector<std::int32_t>{5, 1});
    Step();
    EXPECT_TRUE(players->CustomPropertiesStock().contains(key)) << "solo: never sent";
}

}  // namespace

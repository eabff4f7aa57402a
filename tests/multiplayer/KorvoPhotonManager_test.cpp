// The room gateway outside a room (a solo quest) and on the test room: the host's deck merge,
// the guest's mirror, the room status copy, quick matching and the refusal of bad peer values.
#include "multiplayer/gateway/KorvoPhotonManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/DeckRecords.h"
#include "core/errors/StandardErrors.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "support/TestRoom.h"

namespace {

using Phase = KorvoPhotonManager::RoomPhase;
using Kind = KorvoPhotonManager::QuestKind;
using Status = KorvoPhotonManager::MatchingStatus;
using Slot = InitialPlayerParamNetworkObject;

// A further device's gateway in the same process: it does not take the singleton's place.
class PeerGateway : public KorvoPhotonManager {
  protected:
    void Awake() override {}
};

// The player id is left for Compose to set, since it depends on the position in the deck.
Slot Person(const std::string& name) {
    Slot slot;
    slot.PlayerName = name;
    slot.CharacterId = 1;
    slot._Status = static_cast<int>(PlayerNetworkStatus::Ready);
    return slot;
}

// Stores InPreparation, as a bot fill does. The slot still reads Ready because IsBot is set.
Slot Bot(const std::string& name) {
    Slot slot;
    slot.PlayerName = name;
    slot.IsBot = 1;
    slot._Status = static_cast<int>(PlayerNetworkStatus::InPreparation);
    return slot;
}

class GatewayTest : public looptest::LoopTest {
  protected:
    // The gateway of a device; the first made is the singleton. Joined to the room unless actor is 0.
    KorvoPhotonManager* Device(int actor) {
        // The actor number goes into the object's name only to tell the devices apart; what joins
        // the room is the service set below.
        engine::GameObject* object = engine::GameObject::Create("KorvoPhotonManager" + std::to_string(actor));
        KorvoPhotonManager* gateway = devices_.empty() ? object->AddComponent<KorvoPhotonManager>()
                                                       : object->AddComponent<PeerGateway>();
        if (actor != 0) gateway->SetRoomService(room->Join(actor));
        devices_.push_back(gateway);
        // A frame passes before the gateway is handed out. It also advances the devices made
        // earlier, so their waiting writes may go out here.
        Frame();
        return gateway;
    }
    // The device's edit deck becomes the slots given (player ids 1 up), and is published.
    static void Compose(KorvoPhotonManager* gateway, std::vector<Slot> slots) {
        // SetParams places a slot by its player id, so the id must be set first. Only the slots
        // given are written: composing a shorter list later leaves the further slots as they were.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            slots[i].PlayerId = static_cast<int>(i) + 1;
            gateway->GetEditPlayerDeck().SetParams(slots[i]);
        }
        gateway->UpdateLocalDeck();
    }
    // Empty slots give empty names, so positions in the result match positions in the deck.
    static std::vector<std::string> Names(const PlayerDeck& deck) {
        std::vector<std::string> names;
        for (const Slot& slot : deck.initParams)
            names.push_back(slot.PlayerName);
        return names;
    }
    // A slot that belongs to no actor gives -1.
    static std::vector<int> Actors(const PlayerDeck& deck) {
        std::vector<int> actors;
        for (const Slot& slot : deck.initParams)
            actors.push_back(slot.ActorId);
        return actors;
    }

    // The devices of a test share this one room, which is how one gateway's writes reach another.
    std::shared_ptr<roomtest::TestRoom> room = std::make_shared<roomtest::TestRoom>();
    // Plain pointers that own nothing; whether the list is empty decides which gateway becomes the
    // singleton.
    std::vector<KorvoPhotonManager*> devices_;
};

// No room service has been set at all. Queries must answer with neutral values here, not fail.
TEST_F(GatewayTest, OutsideARoomItAnswersAsADeviceAlone) {
    KorvoPhotonManager* gateway = Device(0);
    EXPECT_FALSE(gateway->IsJoinedRoom());
    EXPECT_FALSE(gateway->IsThisHostDevice());
    EXPECT_EQ(gateway->GetPhotonServerTimeStamp(), 0);
    EXPECT_EQ(gateway->GetRoomCustomProperties(), nullptr);
    EXPECT_EQ(gateway->GetPLayerCustomProperties(1), nullptr);
    EXPECT_TRUE(gateway->GetOtherPlayerCustomProperties().empty());
    EXPECT_EQ(gateway->GetDeviceActorID(), 0);
    EXPECT_EQ(gateway->GetHostActorId(), 0);
    // The list holds the device's own id 0 and is not empty, so a loop over actors still runs once
    // for a device alone.
    EXPECT_EQ(gateway->GetActorIdList(), std::vector<int>{0});
    EXPECT_EQ(gateway->GetQuestPlayType(), 1);
    EXPECT_EQ(gateway->GetAllActorDeckDictionary().size(), 0u);
    EXPECT_FALSE(gateway->IsReflectHostPlayersDeck());
}

TEST_F(GatewayTest, WritesOutsideARoomWaitInTheStocksMergedPerKeyUntilTheFirstLateFrameInARoom) {
    KorvoPhotonManager* gateway = Device(0);
    gateway->SetRoomCustomProperties({{"tds", 1}});
    // The second write replaces "tds" and adds "igs". The stock thus holds two keys, with the
    // newer value 2 for the first.
    gateway->SetRoomCustomProperties({{"tds", 2}, {"igs", 3}});
    gateway->SetPlayerCustomProperties({{"smid", 4}});
    Frames(3);
    EXPECT_EQ(gateway->RoomCustomPropertiesStock().size(), 2u);
    EXPECT_EQ(std::get<std::int32_t>(gateway->RoomCustomPropertiesStock().at("tds")), 2);

    // Joining sends nothing by itself. The late part of the next frame empties both stocks: one
    // send for the room's table, made first, and one for the player's.
    gateway->SetRoomService(room->Join(1));
    Frame();
    ASSERT_EQ(room->Sends().size(), 2u);
    EXPECT_TRUE(room->Sends()[0].toRoom);
    EXPECT_EQ(std::get<std::int32_t>(room->RoomProperties().at("tds")), 2);
    EXPECT_EQ(std::get<std::int32_t>(room->PlayerProperties(1).at("smid")), 4);
    EXPECT_TRUE(gateway->RoomCustomPropertiesStock().empty());
    // A further frame adds no send, which shows that the stocks were emptied and not merely
    // copied.
    Frame();
    EXPECT_EQ(room->Sends().size(), 2u);
}

TEST_F(GatewayTest, AResetOfTheStocksBeforeEnteringARoomDropsTheWrites) {
    KorvoPhotonManager* gateway = Device(0);
    gateway->SetRoomCustomProperties({{"tds", 1}});
    // The reset must come before the join. Otherwise the waiting "tds" would go to the new room in
    // its first frame, as in the test above.
    gateway->ResetCustomPropertiesStock();
    gateway->SetRoomService(room->Join(1));
    Frame();
    EXPECT_TRUE(room->Sends().empty());
}

TEST_F(GatewayTest, TheSoloStartKeepsTheStatusOnTheDeviceAndMakesTheLocalDeckTheHostDeck) {
    // Here a service is present but reports no room, unlike a gateway with no service at all.
    const auto outside = roomtest::TestRoom::Outside();
    KorvoPhotonManager* gateway = Device(0);
    gateway->SetRoomService(outside);
    Compose(gateway, {Person("solo")});
    // After phase and kind come the actor count 1, the bot limit 3, the enemy switch 1, quest
    // 10002, area 1, wave 1 and the seed. The checks below read them back in that order.
    gateway->UpdateHostRoomStatus(Phase::InitializeInGame, Kind::Solo, 1, 3, 1, 10002, 1, 1, 424242);
    Frames(2);
    const RoomStatusNetworkObject status = gateway->GetRoomStatus();
    EXPECT_EQ(status.Phase, Phase::InitializeInGame);
    EXPECT_EQ(status.QuestKind, Kind::Solo);
    EXPECT_EQ(status.InitialActorCount, 1);
    EXPECT_EQ(status.MaxCom, 3);
    EXPECT_EQ(status.EnableEnemy, 1);
    EXPECT_EQ(status.QuestId, 10002);
    EXPECT_EQ(status.AreaId, 1);
    EXPECT_EQ(status.WaveId, 1);
    EXPECT_EQ(status.RandomSeed, 424242);
    EXPECT_TRUE(room->Sends().empty());
    // The status is not even put in the stock, so a solo start cannot leak into a room joined
    // later.
    EXPECT_FALSE(gateway->RoomCustomPropertiesStock().contains("rs"));
    // Compares addresses: the host deck is the local deck itself and not a copy. A change made
    // through one is seen through the other.
    EXPECT_EQ(&gateway->GetHostPlayerDeck(), &gateway->GetLocalSyncPlayerDeck());
    // Outside a room no actor is stamped, so even the filled first slot keeps -1.
    EXPECT_EQ(Actors(gateway->GetHostPlayerDeck()), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(gateway->GetHostPlayerDeck().initParams[0].PlayerName, "solo");
    EXPECT_EQ(gateway->GetPhotonServerTimeStamp(), 0);
}

TEST_F(GatewayTest, AFixedHostDeckLeavesTheSoloRefreshToTheLocalDeck) {
    KorvoPhotonManager* gateway = Device(0);
    // Must be set before the deck is published and the status updated, since it is what keeps the
    // host deck a separate object.
    gateway->FixedHostDeck = true;
    Compose(gateway, {Person("solo")});
    gateway->UpdateHostRoomStatus(Phase::InitializeInGame, Kind::Solo, 1, 3, 1, 10002, 1, 1, 1);
    EXPECT_NE(&gateway->GetHostPlayerDeck(), &gateway->GetLocalSyncPlayerDeck());
    EXPECT_EQ(gateway->GetLocalSyncPlayerDeck().initParams[0].PlayerName, "solo");
}

class DeckListTest : public GatewayTest {
  protected:
    void TearDown() override {
        // The player data belongs to a singleton and would outlive the test, so it is dropped
        // before the fixture's own teardown.
        PlayerDataManager::Destroy();
        GatewayTest::TearDown();
    }
};

TEST_F(DeckListTest, ApplyMyDeckFillsTheEditSlotsFromTheSavedDeckAndPublishesThem) {
    auto player = PlayerDataManager::Instance();
    player->PlayerData->name = "Aki";
    player->PlayerData->userInfo = std::make_shared<KorvoFunctionApp::PlayerInfo>();
    player->PlayerData->userInfo->userLevel = 12;
    player->PlayerData->userInfo->iconFrameId = 310001;
    player->PlayerData->userInfo->iconCharacterId = 2;
    KorvoFunctionApp::EquipmentData weapon;
    weapon.itemInstanceId = "w";
    weapon.equipmentId = 10000;
    player->GetEquipmentListData = std::vector<KorvoFunctionApp::EquipmentData>{weapon};
    KorvoFunctionApp::ResDeckData deck;
    KorvoFunctionApp::ResDeckCharacterData leader;
    leader.characterData = std::make_shared<KorvoFunctionApp::CharacterData>();
    leader.characterData->characterId = 1;
    leader.charaEquip = std::make_shared<KorvoFunctionApp::CharaEquip>();
    // Points to the owned weapon above, so the fill takes equipment 10000 and has no need of the
    // class fallback, which reads master data that this fixture does not load.
    leader.charaEquip->weapon = "w";
    deck.deckChara = std::vector<KorvoFunctionApp::ResDeckCharacterData>{leader};
    player->DeckList = std::vector<KorvoFunctionApp::ResDeckData>{deck};

    KorvoPhotonManager* gateway = Device(0);
    // The deck holds a single character while two positions are asked for, so one call covers both
    // a filled and a missing entry.
    gateway->ApplyMyDeck(true, 1, 2);
    const Slot first = gateway->GetEditPlayerDeck().GetOneParam(1);
    EXPECT_EQ(first.PlayerName, "Aki");
    EXPECT_EQ(first.Rank, 12);
    EXPECT_EQ(first.ProfileFrameId, 310001);
    EXPECT_EQ(first.WeaponId, 10000);
    EXPECT_EQ(first.Status(), PlayerNetworkStatus::Ready);
    // Position 2 has no entry: its slot stays empty.
    EXPECT_TRUE(gateway->GetEditPlayerDeck().GetOneParam(2).IsEmpty());
    EXPECT_EQ(gateway->GetLocalSyncPlayerDeck().initParams[0], first);
    // The device is in no room, so the published deck waits in the stock under "ld".
    EXPECT_TRUE(gateway->PlayerCustomPropertiesStock().contains("ld"));
}

TEST_F(DeckListTest, ADeckNumberOutsideTheDeckListIsRefusedNamingIt) {
    // The list is present but empty, so the refusal concerns the deck number and not missing data.
    PlayerDataManager::Instance()->DeckList = std::vector<KorvoFunctionApp::ResDeckData>{};
    KorvoPhotonManager* gateway = Device(0);
    try {
        gateway->DamageRankingApplyMyDeck(true, 1, 1);
        ADD_FAILURE() << "the fill went through";
    } catch (const KeyNotFoundException& error) {
        // The call passes 1 and the message says 0: decks are numbered from one by the caller and
        // from zero in the list.
        EXPECT_NE(std::string(error.what()).find("no deck 0"), std::string::npos) << error.what();
    }
    // The refusal comes before publishing, so no half-filled deck goes out to the others.
    EXPECT_FALSE(gateway->PlayerCustomPropertiesStock().contains("ld"));
}

TEST_F(GatewayTest, TheHostMergesEveryLeaderInActorOrderBeforeAnyDevicesSecondSlot) {
    // The host joins first but has neither the lowest nor the highest actor number, which
    // separates merging in actor order from merging in join order or with the host first.
    KorvoPhotonManager* host = Device(5);
    KorvoPhotonManager* two = Device(2);
    KorvoPhotonManager* nine = Device(9);
    Compose(host, {Person("five"), Bot("bot a"), Bot("bot b")});
    Compose(two, {Person("two")});
    Compose(nine, {Person("nine")});
    Frame();
    host->UpdateMatchingDecks(3);
    const PlayerDeck& merged = host->GetHostPlayerDeck();
    // The first slots go in by actor: 2, 5, 9. One place is left for the second slots, and the
    // host's "bot a" takes it, so "bot b" finds no room.
    EXPECT_EQ(Names(merged), (std::vector<std::string>{"two", "five", "nine", "bot a"}));
    // A bot carries the actor number of the device that brought it, here 5.
    EXPECT_EQ(Actors(merged), (std::vector<int>{2, 5, 9, 5}));
    // Slots are renumbered by their place in the merged deck: "bot a" was player 2 on its own
    // device and is player 4 here.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(merged.initParams[i].PlayerId, i + 1);
    EXPECT_FALSE(host->GetHostPlayerDeck().changeFlag);
    EXPECT_TRUE(host->IsReflectHostPlayersDeck());

    // The guests mirror it from "hd".
    two->UpdateMatchingDecks(3);
    EXPECT_EQ(Names(two->GetHostPlayerDeck()), Names(merged));
    EXPECT_EQ(Actors(two->GetHostPlayerDeck()), Actors(merged));
    // This list goes device by device, 5, 2, 9, and not by actor number. It also names "bot b",
    // who got no slot in the merged deck.
    EXPECT_EQ(two->GetAllPlayerName(), (std::vector<std::string>{"five", "bot a", "bot b", "two", "nine"}));
}

TEST_F(GatewayTest, ASingleDeviceLeavesThreeOpenSlotsUntilItsBotsAreMerged) {
    KorvoPhotonManager* host = Device(1);
    Compose(host, {Person("one")});
    Frame();
    host->UpdateMatchingDecks(3);
    EXPECT_EQ(Actors(host->GetHostPlayerDeck()), (std::vector<int>{1, -1, -1, -1}));
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(host->GetHostPlayerDeck().initParams[i].IsEmpty());
    // Open slots keep the host deck from counting as reflected, even though the merge itself has
    // run.
    EXPECT_FALSE(host->IsReflectHostPlayersDeck());
    EXPECT_TRUE(host->IsStableAllDecks());
    // The question about stable actors is put only after a second pass over the same room.
    Frame();
    host->UpdateMatchingDecks(3);
    EXPECT_TRUE(host->IsStableAllActors());

    // With its three bots the single device fills the deck. The four slots carry actor 1, and the
    // deck now counts as reflected.
    Compose(host, {Person("one"), Bot("b1"), Bot("b2"), Bot("b3")});
    Frame();
    host->UpdateMatchingDecks(3);
    EXPECT_EQ(Actors(host->GetHostPlayerDeck()), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(host->IsReflectHostPlayersDeck());
}

TEST_F(GatewayTest, AFixedHostDeckStopsTheMatchingPassBeforeTheMatchingStatus) {
    KorvoPhotonManager* host = Device(1);
    Frame();
    // Forgets the sends made so far, so the empty list below speaks only for the fixed deck.
    room->ClearSends();
    host->FixedHostDeck = true;
    // With no slots given the edit deck is untouched, but the local deck is still published.
    // Neither that nor the pass below may send anything.
    Compose(host, {});
    host->UpdateMatchingDecks(3);
    Frame();
    EXPECT_TRUE(room->Sends().empty());
    // The matching status is a later step of the same pass, so its missing key shows that the pass
    // ended early.
    EXPECT_FALSE(room->PlayerProperties(1).contains("mi"));
}

TEST_F(GatewayTest, TheMatchingStartPublishesTheStatusTheStampedDeckAndTheHostsRoomStatus) {
    KorvoPhotonManager* host = Device(3);
    KorvoPhotonManager* guest = Device(4);
    Compose(host, {Person("three")});
    // Both devices run the same setup with the same figures; the room's status and host deck are
    // then read from the room's own table.
    host->SetupMatchingDecks(2, 3, 1, 10002, 1, 1, Phase::Matching);
    guest->SetupMatchingDecks(2, 3, 1, 10002, 1, 1, Phase::Matching);
    // Sent late in the frame; the guest copies the status in the next one.
    Frames(2);
    const auto& hostTable = room->PlayerProperties(3);
    // A device starts at None even though the room's phase is already Matching. The two are
    // separate values, and the last checks of this test rely on the difference.
    EXPECT_EQ(std::get<MatchingInfoNetworkObject>(hostTable.at("mi")).Status, Status::None);
    // Inside a room the published slots carry the sender's actor number, unlike the -1 of a solo
    // deck.
    EXPECT_EQ(std::get<PlayerSlotArray>(hostTable.at("ld"))[0].ActorId, 3);
    EXPECT_EQ(std::get<PlayerSlotArray>(room->PlayerProperties(4).at("ld"))[0].ActorId, 4);
    const auto& status = std::get<RoomStatusNetworkObject>(room->RoomProperties().at("rs"));
    EXPECT_EQ(status.Phase, Phase::Matching);
    EXPECT_EQ(status.QuestKind, Kind::Multi);
    EXPECT_EQ(status.RandomSeed, 0);
    EXPECT_TRUE(room->RoomProperties().contains("hd"));
    EXPECT_EQ(guest->GetRoomStatus().QuestId, 10002);
    EXPECT_FALSE(guest->CheckAllActorsMathingInfoSpecifiedState(Status::Matching));
    EXPECT_TRUE(guest->CheckAllActorsMathingInfoSpecifiedState(Status::None));
}

TEST_F(GatewayTest, AGuestCopiesTheHostsRoomStatusEveryFrame) {
    KorvoPhotonManager* host = Device(1);
    KorvoPhotonManager* guest = Device(2);
    host->UpdateHostRoomStatus(Phase::InitializeInGame, Kind::Multi, 2, 3, 1, 10002, 1, 1, 77);
    // The host's write goes out late in the first frame and the guest copies it in the second. One
    // frame would be too few.
    Frames(2);
    EXPECT_EQ(guest->GetRoomStatus().RandomSeed, 77);
    // The clock is set before the host stamps it, because the stamp takes the room's time at the
    // moment of the call.
    room->SetServerTime(123456);
    host->UpdateHostRoomStatusServerTime();
    Frames(2);
    EXPECT_EQ(guest->GetRoomStatus().ServerTime, 123456);
    EXPECT_EQ(guest->GetQuestPlayType(), 1);
}

// Zero is kept to mean "no room", so a real stamp of 0 is reported as 1. Negative stamps pass
// unchanged, so callers have to compare with zero and not ask for a positive value.
TEST_F(GatewayTest, TheServerClockReadsZeroOutsideAndOneForAStampOfZeroInside) {
    KorvoPhotonManager* gateway = Device(1);
    room->SetServerTime(0);
    EXPECT_EQ(gateway->GetPhotonServerTimeStamp(), 1);
    room->SetServerTime(-5);
    EXPECT_EQ(gateway->GetPhotonServerTimeStamp(), -5);
    room->Leave(1);
    EXPECT_EQ(gateway->GetPhotonServerTimeStamp(), 0);
}

TEST_F(GatewayTest, TheQuickMatchCounterIsSentOnlyWhenTheRoomShowsOtherValues) {
    KorvoPhotonManager* host = Device(1);
    // Held updates count as sent but do not yet show in the room's table. That separates a
    // comparison with the table from one with the last value sent.
    room->HoldUpdates(true);
    host->SyncMathingCountByHost(2, 4);
    EXPECT_EQ(room->Sends().size(), 1u);
    // Before the room's table shows the first write, the same values go again.
    host->SyncMathingCountByHost(2, 4);
    EXPECT_EQ(room->Sends().size(), 2u);
    room->Deliver();
    room->HoldUpdates(false);
    // The delivered table now shows 2 and 4, so the third identical call stays silent.
    host->SyncMathingCountByHost(2, 4);
    EXPECT_EQ(room->Sends().size(), 2u);
    host->SyncMathingCountByHost(3, 4);
    EXPECT_EQ(room->Sends().size(), 3u);
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(room->RoomProperties().at("qmc")),
              (std::vector<std::int32_t>{3, 4}));
}

// There are three forms: a lone -1 while the assignment is not settled, an empty list once it is
// settled without bots, and otherwise pairs of actor and bot user id.
TEST_F(GatewayTest, TheBotAssignmentTravelsInItsForms) {
    KorvoPhotonManager::QuickMatchingBotUser bots;
    EXPECT_EQ(bots.Serialize(), (std::vector<std::int32_t>{-1}));
    bots.Stabled = true;
    EXPECT_TRUE(bots.Serialize().empty());
    bots.SetBotUser(5, 1);
    bots.SetBotUser(7, 2);
    // One actor may hold several bots. The pairs keep the order in which they were set and are not
    // grouped by actor.
    bots.SetBotUser(5, 3);
    EXPECT_EQ(bots.Serialize(), (std::vector<std::int32_t>{5, 1, 7, 2, 5, 3}));
    EXPECT_EQ(bots.GetBotUserIdListForActorId(5), (std::vector<int>{1, 3}));
    EXPECT_TRUE(bots.ContainsBotUserId(2));
    // 5 appears only as an actor, and the search looks at the bot half of the pairs.
    EXPECT_FALSE(bots.ContainsBotUserId(5));

    KorvoPhotonManager::QuickMatchingBotUser read;
    read.Deserialize({-1});
    EXPECT_FALSE(read.Stabled);
    read.Deserialize({});
    EXPECT_TRUE(read.Stabled);
    EXPECT_TRUE(read.GetBotUserIdList().empty());
    // A lone number other than -1 counts as settled, but it makes no pair and so yields no bot.
    read.Deserialize({4});
    EXPECT_TRUE(read.Stabled);
    EXPECT_TRUE(read.GetBotUserIdList().empty());
    // The trailing 7 has no partner and is dropped, leaving the pair 5 and 1. Deserialize is
    // lenient here, while the gateway's checked read refuses an odd count.
    read.Deserialize({5, 1, 7});
    EXPECT_EQ(read.GetBotUserIdList(), std::vector<int>{1});

    KorvoPhotonManager* host = Device(1);
    host->SyncMatchingBotUserByHost(bots);
    EXPECT_EQ(room->Sends().size(), 1u);
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(room->RoomProperties().at("qmb")).size(), 6u);
}

TEST_F(GatewayTest, BadPeerValuesAreRefusedWithOneWarningAndTheOldValueKept) {
    testsupport::LogCapture log;
    KorvoPhotonManager* host = Device(1);
    KorvoPhotonManager* guest = Device(2);
    // A good status goes through first, so there is an old value, seed 9, that the refusals have
    // to preserve.
    host->UpdateHostRoomStatus(Phase::Matching, Kind::Multi, 2, 3, 1, 10002, 1, 1, 9);
    Frames(2);
    // These writes go straight into the tables, past the gateways' own setters, as a peer could
    // send them. Most have the wrong type; the host deck has the right type but one slot too many.
    room->RoomProperties()["rs"] = std::int32_t{5};
    PlayerSlotArray tooMany(5, Person("x"));
    for (int i = 0; i < 5; ++i)
        tooMany[i].PlayerId = 1;
    room->RoomProperties()["hd"] = tooMany;
    room->RoomProperties()["qmb"] = std::string("nope");
    room->PlayerProperties(2)["ld"] = std::string("not a deck");
    room->PlayerProperties(2)["mi"] = std::int32_t{1};
    // The frames and the doubled calls below read the same bad values again and again; the repeats
    // must not add warnings.
    Frames(3);
    guest->UpdateMatchingDecks(3);
    guest->UpdateMatchingDecks(3);
    EXPECT_EQ(host->GetCheckedRoomProperty(KorvoPhotonManager::RoomKey::QuickMatchingBotUsers), nullptr);
    EXPECT_EQ(host->GetCheckedRoomProperty(KorvoPhotonManager::RoomKey::QuickMatchingBotUsers), nullptr);
    host->UpdateHostPlayersDeck();
    host->UpdateHostPlayersDeck();
    // The guest's refused matching status counts as not being in the asked state, so the answer
    // for the whole room is false.
    EXPECT_FALSE(host->CheckAllActorsMathingInfoSpecifiedState(Status::None));

    EXPECT_EQ(guest->GetRoomStatus().RandomSeed, 9);
    // The guest had accepted no host deck before the bad one, so the value kept is its empty deck.
    EXPECT_EQ(guest->GetHostPlayerDeck().initParams[0].PlayerName, "");
    EXPECT_FALSE(guest->IsReflectHostPlayersDeck());
    const auto warnings = log.OfType(engine::LogType::Warning);
    // One per key and sender on each device: both gateways read the guest's "mi".
    EXPECT_EQ(warnings.size(), 6u);
    for (const char* fragment : {"\"rs\" from actor 1", "\"hd\" from actor 1: more than four slots",
                                 "\"qmb\" from actor 1", "\"ld\" from actor 2", "\"mi\" from actor 2"}) {
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, fragment)) << fragment;
    }
}

TEST_F(GatewayTest, QuickMatchRecordsOutOfFormAreRefusedOncePerKeyAndSender) {
    using Key = KorvoPhotonManager::RoomKey;
    KorvoPhotonManager* host = Device(1);
    // Brings actor 2 into the room, so the pairs for actors 1 and 2 are valid and only actor 7 is
    // unknown.
    Device(2);
    Frames(2);
    const struct {
        const char* key;
        std::vector<std::int32_t> value;
        const char* refusal;  // null: accepted
    } cases[] = {
        {"qmc", {2, 4}, nullptr},
        {"qmc", {2, 4, 1}, "not two integers"},
        {"qmc", {2}, "not two integers"},
        {"qmb", {-1}, nullptr},
        {"qmb", {1, 12, 2, 13}, nullptr},
        {"qmb", {1, 12, 2}, "an odd number of integers"},
        {"qmb", {1, 12, 7, 13}, "a pair naming an actor not in the room"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value.size()));
        testsupport::LogCapture log;
        // Also makes the gateway forget which refusals it has already logged. Without it the
        // second bad "qmc", with the same key and sender, would give no warning and its case would
        // fail.
        host->ResetAllData();
        room->RoomProperties()[c.key] = c.value;
        const Key kind = std::string(c.key) == "qmc" ? Key::QuickMatchingCounter : Key::QuickMatchingBotUsers;
        const PropertyValue* read = host->GetCheckedRoomProperty(kind);
        // The second read is there for the warning count below, which must not rise.
        host->GetCheckedRoomProperty(kind);
        EXPECT_EQ(read != nullptr, c.refusal == nullptr);
        const auto warnings = log.OfType(engine::LogType::Warning);
        // Fatal on purpose, since the next check reads the first warning and needs it to exist.
        ASSERT_EQ(warnings.size(), c.refusal ? 1u : 0u);
        if (c.refusal) {
            EXPECT_NE(warnings[0].message.find(c.refusal), std::string::npos) << warnings[0].message;
        }
    }
}

TEST_F(GatewayTest, AHostDeckSlotOutsidePlayerIdsOneToFourIsRefused) {
    testsupport::LogCapture log;
    Device(1);
    KorvoPhotonManager* guest = Device(2);
    // One slot is well within the limit of four, so only the player id can be the reason for the
    // refusal.
    PlayerSlotArray slots = {Person("x")};
    slots[0].PlayerId = 7;
    room->RoomProperties()["hd"] = slots;
    guest->ReflectHostPlayersDeck();
    // The whole deck is refused, not just the bad slot: the four names are still empty.
    EXPECT_EQ(Names(guest->GetHostPlayerDeck()), (std::vector<std::string>(4)));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "outside player ids 1 to 4"));
}

TEST_F(GatewayTest, TheBuffsArePublishedFlatAndAnAbsentListIsLeftOut) {
    KorvoPhotonManager* gateway = Device(1);
    // A buff flattens to six integers, so two make twelve. The assist list begins with the two
    // totals 500 and 60, followed by four integers per character.
    gateway->ApplyBuffInfo(std::vector<BuffInfo>{BuffInfo(1, 2, 3, 4, 5, 6), BuffInfo(7, 8, 9, 10, 11, 12)},
                           std::nullopt, std::vector<AssistCharacterInfo>{{11, 12, 13, 2}}, 500, 60);
    Frame();
    const auto& table = room->PlayerProperties(1);
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(table.at("tbl")),
              (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // A missing list leaves its key out altogether, so other devices do not see an empty list in
    // its place.
    EXPECT_FALSE(table.contains("abl"));
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(table.at("asl")),
              (std::vector<std::int32_t>{500, 60, 11, 12, 13, 2}));
    EXPECT_EQ(gateway->TotalAssistCharacterHp(), 500);
}

// Buffs applied again unchanged send nothing; a changed list goes alone.
TEST_F(GatewayTest, BuffsAppliedAgainUnchangedAreNotSentAgain) {
    KorvoPhotonManager* gateway = Device(1);
    const std::vector<BuffInfo> treasures{BuffInfo(1, 2, 3, 4, 5, 6)};
    const std::vector<AssistCharacterInfo> assists{{11, 12, 13, 2}};
    // Counts only writes to this device's own table, so room writes cannot disturb the comparison.
    const auto sendsOfDevice1 = [this] {
        return std::count_if(
            room->Sends().begin(), room->Sends().end(),
            [](const roomtest::TestRoom::Send& send) { return send.actorNumber == 1 && !send.toRoom; });
    };
    gateway->ApplyBuffInfo(treasures, std::nullopt, assists, 500, 60);
    Frame();
    const auto first = sendsOfDevice1();
    // Without at least one send here, the equality below would also hold for a gateway that sends
    // nothing.
    ASSERT_GE(first, 1);
    for (int i = 0; i < 5; ++i) {
        gateway->ApplyBuffInfo(treasures, std::nullopt, assists, 500, 60);
        Frame();
    }
    EXPECT_EQ(sendsOfDevice1(), first);
    gateway->ApplyBuffInfo(std::vector<BuffInfo>{BuffInfo(7, 8, 9, 10, 11, 12)}, std::nullopt, assists, 500,
                           60);
    Frame();
    ASSERT_EQ(sendsOfDevice1(), first + 1);
    const roomtest::TestRoom::Send& last = room->Sends().back();
    // Only the changed key travels. The assists were passed again unchanged and stay out of the
    // send.
    EXPECT_TRUE(last.table.contains("tbl"));
    EXPECT_FALSE(last.table.contains("asl"));
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(room->PlayerProperties(1).at("tbl")),
              (std::vector<std::int32_t>{7, 8, 9, 10, 11, 12}));
}

TEST_F(GatewayTest, TheHostStampsThePrivateRoomCountDownOnceAndAGuestNever) {
    KorvoPhotonManager* host = Device(1);
    room->SetServerTime(5000);
    Slot slot;
    // The slot is not tied to a gateway here and finds it through the singleton, which is why the
    // device has to exist first.
    slot.ApplyPrivateRoomMatchingStatusEnum(Slot::PrivateRoomMatchingStatusEnum::Matching);
    slot.ApplyPrivateRoomMatchingStatusEnum(Slot::PrivateRoomMatchingStatusEnum::Matching);
    EXPECT_EQ(slot.PrivateRoomMatchingStatus(), Slot::PrivateRoomMatchingStatusEnum::Matching);
    // The second identical change gives no second stamp, and the first went out at once without
    // waiting for a frame.
    ASSERT_EQ(room->Sends().size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(room->RoomProperties().at("pcdat")), 5000);
    // This state has a stamp key of its own, which is the second send. The ready state that
    // follows stamps nothing, so the count stays at 2.
    slot.ApplyPrivateRoomMatchingStatusEnum(Slot::PrivateRoomMatchingStatusEnum::PrepareGoToIngame);
    EXPECT_EQ(std::get<std::int32_t>(room->RoomProperties().at("ppgtat")), 5000);
    slot.ApplyPrivateRoomMatchingStatusEnum(Slot::PrivateRoomMatchingStatusEnum::PrepareGoToIngame_ready);
    EXPECT_EQ(room->Sends().size(), 2u);
    (void)host;

    // The same gateway is now a guest, since the room names another actor as its master.
    room->SetMasterClient(2);
    Slot guestSlot;
    guestSlot.ApplyPrivateRoomMatchingStatusEnum(Slot::PrivateRoomMatchingStatusEnum::Matching);
    // The slot's own field still changes on a guest; only the stamp in the room is withheld.
    EXPECT_EQ(guestSlot._PrivateRoomMatchingStatus, 1);
    EXPECT_EQ(room->Sends().size(), 2u);
}

TEST_F(GatewayTest, ResetAllDataClearsThePublishedDeckAndStartsAfresh) {
    KorvoPhotonManager* gateway = Device(1);
    Compose(gateway, {Person("one")});
    gateway->UpdateHostRoomStatusPhase(Phase::Ingame);
    Frame();
    ASSERT_TRUE(room->PlayerProperties(1).contains("ld"));
    gateway->ResetAllData();
    // The deck leaves the room's table at once, with no frame in between, so the others do not go
    // on merging a stale deck.
    EXPECT_FALSE(room->PlayerProperties(1).contains("ld"));
    EXPECT_EQ(gateway->GetRoomPhase(), Phase::None);
    // The fresh edit deck is not blank: it has four slots with player ids 1 to 4, no actor, and
    // character level 1.
    EXPECT_EQ(Actors(gateway->GetEditPlayerDeck()), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(gateway->GetEditPlayerDeck().initParams[3].PlayerId, 4);
    EXPECT_EQ(gateway->GetEditPlayerDeck().initParams[3].CharacterLevel, 1);
    // The reset leaves no write behind that a later frame could send.
    EXPECT_TRUE(gateway->PlayerCustomPropertiesStock().empty());
}

TEST(KorvoPhotonCustomProperty, BuildsTheKeysOfEveryFamily) {
    using P = KorvoPhotonCustomProperty::Player;
    using R = KorvoPhotonCustomProperty::Room;
    // Keys of this family start with the player id, whereas those of the map family below end with
    // the map id.
    EXPECT_EQ(P::PlayerIdKey::GetKey(1, P::PlayerIdKey::Kind::Statuses), "1st");
    EXPECT_EQ(P::PlayerIdKey::GetKey(3, P::PlayerIdKey::Kind::AttackSkillLevels), "3atkS");
    EXPECT_EQ(P::MapIdKey::GetKey(3, P::MapIdKey::Kind::BossDeadStatus), "bds3");
    EXPECT_EQ(R::MapKey::GetKey(12, R::MapKey::Kind::WaveTimings), "mwt12");
    EXPECT_EQ(R::MapKey::GetKey(3, R::MapKey::Kind::MapItemOwner), "mtbw3");
    // Both numbers are padded to at least two digits: 3 becomes 03, while 123 keeps its three.
    EXPECT_EQ(R::GetMapWaveDropSkillPointKey(3, 1), "mvds03_01");
    EXPECT_EQ(R::GetMapWaveDropSkillPointKey(12, 10), "mvds12_10");
    EXPECT_EQ(R::GetMapWaveDropSkillPointKey(123, 1), "mvds123_01");
    EXPECT_EQ(R::Key::GetKey(R::Key::Kind::LobbyKeyIsRequireReady), "reqready");
    EXPECT_EQ(R::Key::GetKey(R::Key::Kind::HostDeck), "hd");
    const auto all = P::GetPlayerCustomPropertyAllKey();
    // Fatal because the lines below copy the first eight keys and index up to 63.
    ASSERT_EQ(all.size(), 156u);
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 8),
              (std::vector<std::string>{"ld", "mi", "wzs", "smid", "sus", "tbl", "abl", "asl"}));
    // The eight general keys come first, then 24 keys with a player id at indexes 8 to 31, then
    // the map keys from 32. A new key in an earlier group would shift these positions.
    EXPECT_EQ(all[8], "1mapId");
    EXPECT_EQ(all[12], "1atkS");
    EXPECT_EQ(all[32], "bds1");
    EXPECT_EQ(all[63], "esat1");
    // The two end markers of the enumerations stand for no key and are refused with an exception,
    // not turned into an empty string.
    EXPECT_THROW(R::Key::GetKey(R::Key::Kind::None), ArgumentOutOfRangeException);
    EXPECT_THROW(P::Key::GetKey(P::Key::Kind::NumKind), ArgumentOutOfRangeException);
}

}  // namespace

// OutGameRoomManager on the real room service and korvo-server, several devices in one process,
// each with its own gateway and player data, over the sample master rows with the meadow quest's
// bots: the room properties, readiness, the guests following the host into matching, the bots at
// five seconds, four humans, kicks, a host gone and duplicate names.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "RoomDevices.h"

namespace {

using namespace roomdevices;

// Runs hosts and guests through the room machine and checks how a deck or room property published
// by one device moves the others. Host and Guest put devices into one room; Seat then publishes a
// device's deck, records its state entries and starts its loop. The host is seated first, because
// a guest's Seat waits for the host's deck. From there a test changes a state, a deck or a
// property and turns frames until the echo arrives. The deck choice at the end needs no room, just
// the saved number and the player's decks.
TEST_F(RoomMachineTest, RoomPropertiesAreReadAndWrittenThroughTheRoomAndDefaultOutsideOne) {
    Device& outside = NewDevice("alone");
    EXPECT_TRUE(outside.room->KickList().empty());
    EXPECT_EQ(outside.room->GetPrivateRoomCountDownTime(), std::make_pair(0, 0));
    EXPECT_FALSE(outside.room->IsHostAlive());
    EXPECT_FALSE(outside.room->IsCurrentRoomIsPrivate());
    EXPECT_FALSE(outside.room->IsCurrentRoomRequireReady());
    EXPECT_EQ(outside.room->CurrentPlayerAndBotCount(), 0);
    EXPECT_FALSE(outside.room->isAllReady());
    // With no room to write to, it is enough that these two calls return.
    outside.room->Kick("A");
    outside.room->SetToPublicRoom();

    Device& host = Host();
    OutGameRoomManager& room = *host.room;
    EXPECT_TRUE(room.IsCurrentRoomIsPrivate());
    EXPECT_EQ(room.KickList(), (std::vector<std::string>{""}));
    // A new room holds -1 for a count-down that has not started, unlike the 0 read outside a room.
    EXPECT_EQ(room.GetPrivateRoomCountDownTime(), std::make_pair(-1, -1));
    EXPECT_FALSE(room.IsCurrentRoomRequireReady());
    room.Kick("A");
    room.SetCurrentRoomRequireReady();
    room.SetCurrentPlayerRoom();
    room.SetToPublicRoom();
    // The writes show in the room's properties once the service has echoed them, so the values are
    // awaited and not read at once.
    ASSERT_TRUE(Until([&] { return room.KickList().size() == 2 && room.IsCurrentRoomRequireReady(); }));
    EXPECT_EQ(room.KickList(), (std::vector<std::string>{"", "A"}));
    const PropertyTable* table = host.gateway->GetRoomCustomProperties();
    // The kick list is a single string property: a kick appends the separator and the name, so the
    // first kick already makes two entries.
    EXPECT_EQ(std::get<std::string>(table->at("klst")),
              std::string(OutGameRoomManager::KICK_SEPERATOR) + "A");
    // Going public replaces the room number 1234 with -1, and pcnt is 1 with the host alone. Both
    // keys must already exist as ints, since a null from IntOf would be dereferenced here.
    ASSERT_TRUE(Until([&] {
        const PropertyTable* now = host.gateway->GetRoomCustomProperties();
        return *IntOf(now, "pcnt") == 1 && *IntOf(now, "lkn") == -1;
    }));
}

TEST_F(RoomMachineTest, ARoomWithoutTheReadinessKeyGetsNoDemandAndItsMissingHostIsGone) {
    // The back end holds this room itself, without a Device, and gets a callback to turn frames
    // with.
    const std::string name = backend_.ListRoom({20001, 1234, true}, [this] { Frames(1); });
    Device& device = NewDevice("late");
    auto connected = device.gateway->ConnectPhotonNetworkAsync();
    ASSERT_TRUE(Finish(connected));
    auto joined = device.gateway->JoinRoomAsync(name);
    ASSERT_TRUE(Finish(joined));
    ASSERT_TRUE(joined.GetResult());
    device.room->SetCurrentRoomRequireReady();
    device.room->SetToPublicRoom();
    // The number is written after the demand for readiness, so its arrival marks the point where a
    // demand would be expected to show too.
    ASSERT_TRUE(Until([&] { return *IntOf(device.gateway->GetRoomCustomProperties(), "lkn") == -1; }));
    EXPECT_FALSE(device.gateway->GetRoomCustomProperties()->contains("reqready"));
    EXPECT_FALSE(device.room->IsCurrentRoomRequireReady());
    EXPECT_FALSE(device.room->IsCurrentRoomIsPrivate());
    EXPECT_TRUE(device.room->KickList().empty());
    // The holder of the room publishes no deck.
    EXPECT_FALSE(device.room->IsHostAlive());
}

TEST_F(RoomMachineTest, TheDemandForReadinessMovesAnUnconfirmedGuestAndItsConfirmedDeckMakesItReady) {
    Device& host = Host();
    Device& guest = Guest(host, "guest");
    // The host's deck is Ready and the guest's is not, which is the difference the demand acts on
    // below.
    Seat(host, 2, PlayerNetworkStatus::Ready);
    Seat(guest, 1, PlayerNetworkStatus::InPreparation);
    ASSERT_TRUE(Until([&] { return Filled(guest) == 2; }));
    EXPECT_TRUE(guest.room->IsHostAlive());
    EXPECT_EQ(guest.room->mySlotId, 2);
    EXPECT_EQ(guest.room->CurrentState, State::preparing);

    host.room->SetCurrentRoomRequireReady();
    ASSERT_TRUE(Until([&] { return guest.room->CurrentState == State::require_ready; }));
    // The host's own deck is confirmed: it stays where it is.
    EXPECT_EQ(host.room->CurrentState, State::preparing);

    // The choice is finished locally first; the guest becomes ready through its loop once the
    // confirmed deck is published.
    guest.room->ChangeState(State::require_ready_finish_select);
    guest.gateway->GetEditPlayerDeck().initParams[0].Status(PlayerNetworkStatus::Ready);
    guest.gateway->UpdateLocalDeck();
    ASSERT_TRUE(Until([&] { return guest.room->CurrentState == State::ready; }));
    // require_ready_finish_select is missing from the list because Seat installs no recorder for
    // it.
    EXPECT_EQ(guest.entered, (std::vector<State>{State::preparing, State::require_ready, State::ready}));
}

TEST_F(RoomMachineTest, GuestsFollowTheHostIntoMatchingAndTheHostAddsBotsAtFiveSecondsLeft) {
    testsupport::LogCapture log;
    Device& host = Host();
    Device& guest = Guest(host, "guest");
    std::vector<int> hostSeconds, guestSeconds;
    Seat(host, 2, PlayerNetworkStatus::Ready);
    Seat(guest, 1, PlayerNetworkStatus::Ready);
    // Set before matching starts, so that the first reported second is caught.
    host.room->OnMatchingStateUpdate = [&hostSeconds](int remain) { hostSeconds.push_back(remain); };
    guest.room->OnMatchingStateUpdate = [&guestSeconds](int remain) { guestSeconds.push_back(remain); };
    ASSERT_TRUE(Until([&] { return Filled(guest) == 2 && Filled(host) == 2; }));

    host.room->ChangeState(State::matching);
    ASSERT_TRUE(Until([&] { return guest.room->CurrentState == State::matching && !guestSeconds.empty(); }));
    // Matching counts down from 60 s; 58 leaves about two seconds for the start to travel between
    // the devices.
    EXPECT_GE(guestSeconds.front(), 58);
    EXPECT_GE(hostSeconds.front(), 58);
    // Matching makes the room public but keeps it open, and no bot has joined yet: the two filled
    // slots are the humans.
    EXPECT_EQ(*IntOf(host.gateway->GetRoomCustomProperties(), "lkn"), -1);
    EXPECT_TRUE(host.gateway->CurrentRoom()->isOpen);
    EXPECT_EQ(Filled(host), 2);

    // The matching start moved 55.5 s into the past: 4 s are left.
    const std::int32_t now = host.gateway->GetPhotonServerTimeStamp();
    // The start is a shared room property, so one write moves the count-down of host and guest
    // together and spares the test the real wait.
    SetRoomInt(host, RoomKey::LobbyKeyPrivateRoomMatchingStartCountDownAt, now - 55500);
    ASSERT_TRUE(Until([&] {
        return host.room->CurrentState == State::countdown_to_ingame &&
               guest.room->CurrentState == State::countdown_to_ingame;
    }));
    EXPECT_FALSE(host.gateway->CurrentRoom()->isOpen);
    // An attacker and a tank in the room: the support 12 and the second attacker 13, on the host.
    const auto& merged = host.gateway->GetHostPlayerDeck().initParams;
    EXPECT_EQ(merged[0].PlayerName, "host");
    EXPECT_EQ(merged[1].PlayerName, "guest");
    EXPECT_EQ(merged[2].IsBot, 1);
    EXPECT_EQ(merged[3].IsBot, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[OutGameRoomManager] Bots 12, 13 at "));
    EXPECT_EQ(host.entered.back(), State::countdown_to_ingame);
    // The test never changes the guest's state after Seat: both later entries come from following
    // the host.
    EXPECT_EQ(guest.entered,
              (std::vector<State>{State::preparing, State::matching, State::countdown_to_ingame}));
    // The host stamped the go-to-battle count-down start; the room shows it after the echo.
    EXPECT_TRUE(Until([&] { return host.room->GetPrivateRoomCountDownTime().second != -1; }));
    EXPECT_EQ(host.gateway->GetRoomStatus().Phase, KorvoPhotonManager::RoomPhase::InitializeInGame);
}

TEST_F(RoomMachineTest, FourReadyHumansMatchWithoutBotsAndTheCountDownEndsEarlyOnceAllAreReadyToGo) {
    // No back end in this process: each device's quest start stops at its check.
    testsupport::LogCapture log({"The quest start needs the room gateway and the back end"});
    Device& host = Host();
    // The references stay valid while devices are added, because the fixture holds them by
    // unique_ptr. Guest waits until the host sees the new member, so g2, g3 and g4 join in that
    // order.
    std::vector<Device*> all = {&host, &Guest(host, "g2"), &Guest(host, "g3"), &Guest(host, "g4")};
    Seat(host, 2, PlayerNetworkStatus::Ready);
    for (std::size_t i = 1; i < all.size(); ++i)
        Seat(*all[i], 1, PlayerNetworkStatus::Ready);
    host.room->ChangeState(State::ready);
    ASSERT_TRUE(Until([&] { return host.room->CurrentState == State::ready_all_confirm; }));
    EXPECT_TRUE(host.room->isAllReady());
    // Ready decks and readiness to go are separate: the second comes from the matching status,
    // which nobody has published yet.
    EXPECT_FALSE(host.room->isCoundownAllReady());

    host.room->ChangeState(State::matching);
    // Four humans fill the four slots, so the count-down begins without the wait for bots.
    ASSERT_TRUE(Until([&] {
        return std::all_of(all.begin(), all.end(), [](Device* device) {
            return device->room->CurrentState == State::countdown_to_ingame;
        });
    }));
    for (const auto& slot : host.gateway->GetHostPlayerDeck().initParams)
        EXPECT_EQ(slot.IsBot, 0);
    EXPECT_FALSE(host.gateway->CurrentRoom()->isOpen);
    EXPECT_EQ(host.gateway->GetRoomStatus().InitialActorCount, 4);

    // The count-down started 4 s ago: 11 s left while not everybody is ready to go.
    std::vector<int> seconds;
    host.room->OnCountingDownToInGameUpdate = [&seconds](int remain) { seconds.push_back(remain); };
    SetRoomInt(host, RoomKey::LobbyKeyPrivateRoomPrepareGoToInGameCountDownAt,
               host.gateway->GetPhotonServerTimeStamp() - 4000);
    // The count-down lasts 15 s, so a start 4 s back leaves 11. Higher values from before the
    // write may already be recorded, hence the wait for the last one to drop.
    ASSERT_TRUE(Until([&] { return !seconds.empty() && seconds.back() <= 11; }));
    EXPECT_GE(seconds.back(), 10);
    // The bound i + 1 leaves out the last device: three of four report ready, which must not start
    // the quest.
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        all[i]->room->ApplyMyPrivateRoomMatchingStatus(
            OutGameRoomManager::MatchingStatus::PrepareGoToIngame_ready);
        all[i]->room->ChangeState(State::countdown_to_ingame_ready);
    }
    // Ten frames give a premature start the chance to show itself.
    Frames(10);
    EXPECT_TRUE(host.room->IsUpdating());

    // The last one ready to go: 3 s from the start have passed, the quest begins on every device.
    all.back()->room->ApplyMyPrivateRoomMatchingStatus(
        OutGameRoomManager::MatchingStatus::PrepareGoToIngame_ready);
    // The last device publishes its status without changing its own state, and that suffices. The
    // start lies 4 s back, past the 3 s minimum, so the remaining ten seconds or so are skipped.
    ASSERT_TRUE(Until([&] {
        return std::none_of(all.begin(), all.end(),
                            [](Device* device) { return device->room->IsUpdating(); });
    }));
    // The display jumps from about 10 to 0 when the count-down is cut short.
    EXPECT_EQ(seconds.back(), 0);
    for (Device* device : all)
        EXPECT_EQ(device->room->CurrentState, State::none);
    // The devices share one log, so one line from each gives four; a device that began twice would
    // make it five.
    int begun = 0;
    for (const auto& entry : log.Entries())
        begun += entry.message == "[OutGameRoomManager] Quest 20001 begins: 4 in the party";
    EXPECT_EQ(begun, 4);
}

TEST_F(RoomMachineTest, AKickedGuestLeavesAndAGuestWhoseHostIsGoneLeavesToo) {
    testsupport::LogCapture log(ToastFailures());
    Device& host = Host();
    Device& kicked = Guest(host, "kicked");
    Device& stays = Guest(host, "stays");
    Seat(host, 2, PlayerNetworkStatus::Ready);
    Seat(kicked, 1, PlayerNetworkStatus::Ready);
    Seat(stays, 3, PlayerNetworkStatus::Ready);
    ASSERT_TRUE(Until([&] { return Filled(stays) == 3 && Filled(kicked) == 3; }));

    host.room->Kick("kicked");
    // The host only names the player in the room's kick list; the kicked device ends its own loop
    // and leaves.
    ASSERT_TRUE(Until([&] { return !kicked.room->IsUpdating() && !kicked.gateway->InRoom(); }));
    ASSERT_TRUE(Until([&] { return host.gateway->GetActorIdList().size() == 2; }));
    EXPECT_TRUE(stays.room->IsUpdating());

    // The host's manager is reset before its service leaves the room, so the remaining guest is
    // the one whose reaction is tested.
    host.room->ResetData();
    host.gateway->RoomService()->LeaveRoom();
    ASSERT_TRUE(Until([&] { return !stays.room->IsUpdating() && !stays.gateway->InRoom(); }));
}

TEST_F(RoomMachineTest, AFailedPassEndsTheLoopWithOneErrorAndTheRoomLeftAndALostConnectionEndsItToo) {
    testsupport::LogCapture log({"[OutGameRoomManager] Room loop failed: no frame", "UINotificationManager"});
    Device& host = Host();
    // Installed before Seat, which starts the loop. The lambda is no coroutine, so it throws
    // during the call itself and not through the returned task.
    host.room->SetRoomCharacterAction = [](int, InitialPlayerParamNetworkObject) -> engine::Task<void> {
        throw std::runtime_error("no frame");
    };
    Seat(host, 2, PlayerNetworkStatus::Ready);
    ASSERT_TRUE(Until([&] { return !host.room->IsUpdating(); }));
    int failures = 0;
    for (const auto& entry : log.Entries())
        failures += entry.message.find("Room loop failed") != std::string::npos;
    // A loop that carried on after the exception would log the error again on later passes.
    EXPECT_EQ(failures, 1);
    ASSERT_TRUE(Until([&] { return !host.gateway->IsConnectedServer(); }));

    // Another room's host loses its connection: its next pass ends its loop.
    Device& other = Host("other");
    Seat(other, 1, PlayerNetworkStatus::Ready);
    // Shows the loop running before the connection goes; otherwise its end would prove nothing.
    Frames(2);
    EXPECT_TRUE(other.room->IsUpdating());
    other.gateway->Disconnect();
    ASSERT_TRUE(Until([&] { return !other.room->IsUpdating(); }));
}

TEST_F(RoomMachineTest, TheHostEmptiesTheHigherOfTwoSlotsWithOneName) {
    Device& host = Host();
    Device& first = Guest(host, "twin");
    // NewDevice adds the device index to the user ID, so the twins differ there (user-twin1 and
    // user-twin2) and share just the name.
    Device& second = Guest(host, "twin");
    Seat(host, 2, PlayerNetworkStatus::Ready);
    Seat(first, 1, PlayerNetworkStatus::Ready);
    Seat(second, 3, PlayerNetworkStatus::Ready);
    // All three decks must have arrived, and the first twin must be in the host's buffer, before
    // the duplicate can be judged.
    ASSERT_TRUE(Until([&] {
        return host.gateway->GetAllActorDeckDictionary().size() == 3 &&
               std::get<0>(host.room->BufferDeckData()[1]) == "twin";
    }));
    Frames(3);
    const auto& merged = host.gateway->GetHostPlayerDeck().initParams;
    EXPECT_EQ(merged[1].PlayerName, "twin");
    EXPECT_EQ(merged[2].PlayerName, "");
    // Three devices are still in the room, but the emptied slot no longer counts.
    EXPECT_EQ(host.room->CurrentPlayerAndBotCount(), 2);
}

TEST_F(RoomMachineTest, TheDeckChoiceKeepsAUsableSavedDeckElseTakesTheLowestUsableOne) {
    // Quest 10002 asks for a battle power of 800.
    Device& device = NewDevice("decks");
    // Deck numbers count from 0, so a saved 2 means DeckOf(2). A power of exactly 800 is enough
    // and 799 is not: in the second case deck 0 has 100 and deck 2 has 799, which leaves deck 1.
    // An empty first member does not rule a deck out when a later one has 1200. With no usable
    // deck, or no quest row, the saved number stays, even 4 in a list of two.
    const struct {
        const char* what;
        int saved;
        std::vector<KorvoFunctionApp::ResDeckData> decks;
        int questId;
        int expected;
    } cases[] = {
        {"saved usable", 2, {DeckOf(0, {{1, 900}}), DeckOf(1, {{1, 900}}), DeckOf(2, {{2, 800}})}, 10002, 2},
        {"saved too weak",
         2,
         {DeckOf(0, {{1, 100}}), DeckOf(1, {{1, 900}}), DeckOf(2, {{2, 799}})},
         10002,
         1},
        {"saved beyond the list", 7, {DeckOf(0, {{1, 900}})}, 10002, 0},
        {"an empty first member", 3, {DeckOf(0, {{0, 0}, {2, 1200}}), DeckOf(1, {{1, 900}})}, 10002, 0},
        {"no member with a character", 1, {DeckOf(0, {{0, 0}}), DeckOf(1, {{0, 0}})}, 10002, 1},
        {"none usable", 4, {DeckOf(0, {{1, 10}}), DeckOf(1, {{1, 20}})}, 10002, 4},
        {"a quest without a row", 3, {DeckOf(0, {{1, 900}})}, 12345, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The saved number belongs to the process and not to the device, so each case writes its
        // own before the choice runs.
        LocalSaveManagerExtension::Set<int>(KorvoLocalSaveKey::DeckSelectNumber, c.saved);
        device.player->DeckList = c.decks;
        device.room->setDeckSelectNumber(c.questId);
        // The fallback -1 matches no expected number, so a lost save cannot pass.
        EXPECT_EQ(LocalSaveManagerExtension::Get<int>(KorvoLocalSaveKey::DeckSelectNumber, -1), c.expected);
    }
}

}  // namespace

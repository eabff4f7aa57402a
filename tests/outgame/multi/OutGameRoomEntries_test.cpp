// The entries into a room on the real room service: the host's creation under a number, a guest's
// join by name, the entry after a quick match, and their failures (refused login, unknown room, a
// quest without its rows or stage).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoomDevices.h"

namespace {

using namespace roomdevices;

// Takes devices into a room in three ways (creation under a number, a join by name and the entry
// after a quick match) and checks the state, room properties and log that success or failure
// leaves behind. Player prepares a device whose deck and event stages meet the entry's conditions,
// or lack the stage on purpose, and Create runs a host's creation to its end. Devices meet through
// the room service, so a guest takes the room name from the host's gateway and has to connect
// before it joins. What one device writes reaches another some frames later, hence the waits with
// Until.
class RoomEntryTest : public RoomMachineTest {
  protected:
    // A device with one deck strong enough for the forest quest and its stage among the events.
    Device& Player(const std::string& name, std::vector<int> eventStages = {10002}) {
        Device& device = NewDevice(name);
        // Character 1 with a power of 900 clears the 800 that quest 10002 asks for.
        device.player->DeckList = std::vector<KorvoFunctionApp::ResDeckData>{DeckOf(0, {{1, 900}})};
        auto stages = std::make_shared<KorvoFunctionApp::UserStageList>();
        KorvoFunctionApp::StageLists events;
        events.stageType = static_cast<int>(KorvoFunctionApp::StageType::Event);
        // The list is optional: creating it first leaves it present but empty when a test passes
        // no stages.
        events.stages.emplace();
        for (int stageId : eventStages) {
            KorvoFunctionApp::StageData stage;
            stage.stageId = stageId;
            stage.clearCount = 1;
            events.stages->push_back(stage);
        }
        stages->stageInfo = std::vector<KorvoFunctionApp::StageLists>{events};
        device.player->SetupQuestData(stages);
        return device;
    }
    // The device creates a room of the forest quest under the number.
    void Create(Device& device, int roomNumber) {
        const std::optional<QuestStageSelectCellData> cell = device.room->RoomCellData(10002);
        // A fatal assertion returns from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(cell.has_value());
        auto created = device.room->CreateRoomAcync(*cell, roomNumber);
        ASSERT_TRUE(Finish(created));
        // Finish also accepts a faulted or cancelled task, so completion is asked for separately.
        // A refused login completes here too: the outcome has to be read from the room afterwards.
        ASSERT_TRUE(created.IsCompleted());
    }
    static bool Logged(const testsupport::LogCapture& log, engine::LogType type, const std::string& text) {
        return log.Contains(type, text);
    }
};

TEST_F(RoomEntryTest, TheHostCreatesARoomUnderTheNumberAndAGuestJoinsItByName) {
    for (const int number : {1234, OutGameRoomManager::FREE_ROOM_ID}) {
        SCOPED_TRACE(number);
        testsupport::LogCapture log(ToastFailures());
        Device& host = Player("host" + std::to_string(number));
        ASSERT_NO_FATAL_FAILURE(Create(host, number));
        OutGameRoomManager& room = *host.room;
        EXPECT_TRUE(room.isHost);
        EXPECT_TRUE(room.IsUsingRoomUI);
        EXPECT_TRUE(room.IsUpdating());
        EXPECT_EQ(room.CurrentRoomNumber, number);
        EXPECT_EQ(room.CurrentQuestId, 10002);
        const PropertyTable* table = host.gateway->GetRoomCustomProperties();
        ASSERT_NE(table, nullptr);
        // IntOf gives null for a missing key or another type, so this dereference relies on the
        // creation having written lkn as an int.
        EXPECT_EQ(*IntOf(table, "lkn"), number);
        EXPECT_EQ(table->count("qmb"), 1u);
        ASSERT_TRUE(Until([&] {
            return Logged(
                log, engine::LogType::Log,
                "[OutGameRoomManager] Created room " + std::to_string(number) + " for quest 10002: slot 1");
        }));
        // Slot numbers in the log start at 1 and the deck array at 0: slot 1 is initParams[0].
        EXPECT_EQ(host.gateway->GetHostPlayerDeck().initParams[0].PlayerName,
                  "host" + std::to_string(number));

        Device& guest = Player("guest" + std::to_string(number));
        // The host needed no such step, because its creation connects by itself.
        auto connected = guest.gateway->ConnectPhotonNetworkAsync();
        ASSERT_TRUE(Finish(connected));
        auto joined = guest.room->JoinRoomAcync(host.gateway->CurrentRoom()->name, number, 10002);
        ASSERT_TRUE(Finish(joined));
        EXPECT_FALSE(guest.room->isHost);
        EXPECT_TRUE(guest.room->IsUpdating());
        ASSERT_TRUE(Until([&] {
            return Logged(log, engine::LogType::Log,
                          "[OutGameRoomManager] Joined room " + std::to_string(number) + ": slot 2");
        }));
        // Read through the guest's gateway, this shows that the guest sees itself in the shared
        // deck at slot 2, index 1.
        EXPECT_EQ(guest.gateway->GetHostPlayerDeck().initParams[1].PlayerName,
                  "guest" + std::to_string(number));
        EXPECT_EQ(guest.room->mySlotId, 2);
        // The devices of this pass stay in the fixture until the test ends, so both are reset and
        // disconnected before the next number gets its own pair.
        host.room->ResetData();
        guest.room->ResetData();
        host.gateway->Disconnect();
        guest.gateway->Disconnect();
    }
}

TEST_F(RoomEntryTest, ACreationWhoseLoginIsRefusedEndsDisconnectedAndBackInCreating) {
    testsupport::LogCapture log(ToastFailures());
    Device& host = Player("refused");
    // Replaces the login that NewDevice supplied; it has to happen before the creation, which is
    // what connects.
    host.gateway->SetCredentials({"nobody", "not-a-session"});
    ASSERT_NO_FATAL_FAILURE(Create(host, 1234));
    EXPECT_EQ(host.room->CurrentState, State::creating);
    EXPECT_FALSE(host.room->IsUpdating());
    EXPECT_FALSE(host.gateway->IsConnectedServer());
    EXPECT_TRUE(Logged(log, engine::LogType::Warning, "[OutGameRoomManager] Room 1234 was not created"));
}

TEST_F(RoomEntryTest, AJoinFailsWithoutTheRoomOrTheQuestsRowsAndStageAndLeavesARoomItEntered) {
    testsupport::LogCapture log(ToastFailures());
    Device& host = Player("host");
    ASSERT_NO_FATAL_FAILURE(Create(host, 1234));
    const std::string roomName = host.gateway->CurrentRoom()->name;
    // The first case changes the room name alone. The others name the host's real room, so the
    // quest or the stage is what stops them: 10002 is joinable elsewhere in these tests and fails
    // here for want of its stage, while 20002 has its stage but an ended schedule.
    const struct {
        const char* what;
        std::string room;
        int questId;
        std::vector<int> stages;
    } cases[] = {
        {"no such room", "no-such-room", 10002, {10002}},
        {"no schedule", roomName, 10001, {10001}},
        {"a schedule that has ended", roomName, 20002, {20002}},
        {"no event stage", roomName, 10002, {}},
        {"no quest row", roomName, 12345, {12345}},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first and fourth cases expect the same warning for quest 10002; without clearing,
        // the fourth would pass on the first one's line.
        log.Clear();
        Device& guest = Player("guest" + std::to_string(++index), c.stages);
        auto connected = guest.gateway->ConnectPhotonNetworkAsync();
        ASSERT_TRUE(Finish(connected));
        auto joined = guest.room->JoinRoomAcync(c.room, 1234, c.questId);
        ASSERT_TRUE(Finish(joined));
        EXPECT_FALSE(guest.room->IsUpdating());
        EXPECT_TRUE(Logged(
            log, engine::LogType::Warning,
            "[OutGameRoomManager] Room 1234 of quest " + std::to_string(c.questId) + " was not joined"));
        ASSERT_TRUE(Until([&] { return !guest.gateway->InRoom(); }));
        // The host learns of the departure later than the guest, and the next case should start
        // with the host alone.
        ASSERT_TRUE(Until([&] { return host.gateway->GetActorIdList().size() == 1; }));
    }
}

TEST_F(RoomEntryTest, AfterAQuickMatchTheHostStampsTheCountDownAndEveryDeviceCountsDown) {
    testsupport::LogCapture log(ToastFailures());
    Device& host = Player("host");
    // The gateway is called directly, with -1 and false where a private room passes its number and
    // true, so the manager has set nothing before its entry below.
    auto created = host.gateway->CreateRoomAsync("host", 10002, 0, 0, -1, false);
    ASSERT_TRUE(Finish(created));
    ASSERT_TRUE(created.GetResult());
    Device& guest = Player("guest");
    auto connected = guest.gateway->ConnectPhotonNetworkAsync();
    ASSERT_TRUE(Finish(connected));
    auto joined = guest.gateway->JoinRoomAsync(host.gateway->CurrentRoom()->name);
    ASSERT_TRUE(Finish(joined));
    ASSERT_TRUE(Until([&] { return host.gateway->GetActorIdList().size() == 2; }));
    // The quick match has put each device's deck into its own slot.
    host.gateway->ApplyMyDeck(true, 1, 1);
    guest.gateway->ApplyMyDeck(true, 1, 1);

    auto hostEntry = host.room->JoinRoomNonPrivate(10002);
    ASSERT_TRUE(Finish(hostEntry));
    // The count-down start is 0 outside a room and -1 in a new one, so a positive value means that
    // the host's stamp has reached the guest.
    ASSERT_TRUE(Until(
        [&] { return guest.room->IsHostAlive() && guest.room->GetPrivateRoomCountDownTime().second > 0; }));
    const int stamped = guest.room->GetPrivateRoomCountDownTime().second;
    auto guestEntry = guest.room->JoinRoomNonPrivate(10002);
    ASSERT_TRUE(Finish(guestEntry));
    // Gives a stamp wrongly written by the guest time to reach the host before the comparison.
    Frames(3);
    EXPECT_EQ(host.room->GetPrivateRoomCountDownTime().second, stamped) << "a guest stamps nothing";
    for (Device* device : {&host, &guest}) {
        SCOPED_TRACE(*device->player->PlayerData->name);
        EXPECT_EQ(device->room->CurrentState, State::countdown_to_ingame);
        EXPECT_EQ(device->room->CurrentRoomNumber, -1);
        EXPECT_EQ(device->room->CurrentQuestId, 10002);
        EXPECT_FALSE(device->room->IsUsingRoomUI);
        EXPECT_TRUE(device->room->IsUpdating());
    }
    EXPECT_TRUE(host.room->isHost);
    EXPECT_FALSE(guest.room->isHost);
    // That line belongs to the join by number; it is checked before the late device adds its own
    // messages.
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "[OutGameRoomManager] Joined room"));

    // The entry fails without the quest's stage, leaving the room.
    Device& late = Player("late", {});
    auto lateConnected = late.gateway->ConnectPhotonNetworkAsync();
    ASSERT_TRUE(Finish(lateConnected));
    auto lateJoined = late.gateway->JoinRoomAsync(host.gateway->CurrentRoom()->name);
    ASSERT_TRUE(Finish(lateJoined));
    auto lateEntry = late.room->JoinRoomNonPrivate(10002);
    ASSERT_TRUE(Finish(lateEntry));
    EXPECT_FALSE(late.room->IsUpdating());
    // A quick-match room has no number, so the warning carries -1.
    EXPECT_TRUE(
        Logged(log, engine::LogType::Warning, "[OutGameRoomManager] Room -1 of quest 10002 was not joined"));
    ASSERT_TRUE(Until([&] { return !late.gateway->InRoom(); }));
}

}  // namespace

// The remote-call manager on the test room: each device's gateway makes its own manager and the
// copies of the others' from the room's network objects; the batch timer, the calls of a batch in
// their order and targets, copies that never send, and received calls that do not decode.
#include "ingame/quest/RPCManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FramesUntil.h"
#include "LogCapture.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "ingame/core/GameManager.h"
#include "ingame/field/MapManager.h"
#include "ingame/quest/RPCBattleEvents.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/records/RPCRecords.h"
#include "support/TestRoom.h"

namespace {

using Target = KorvoRoomWire::CallTarget;

// A device's battle pools: the calls given a batch get one at every pull-out; what arrives is kept
// with its sender.
class RecordedEvents : public IRPCBattleEvents {
  public:
    std::vector<RPCCall> pooled{RPCCall::PlayerInfo};
    std::vector<std::string> reflected;
    std::vector<int> senders;

    std::optional<KorvoRoomWire::RoomValue> PullOut(RPCCall call) override {
        if (std::find(pooled.begin(), pooled.end(), call) == pooled.end()) return std::nullopt;
        if (call == RPCCall::ExpMannet) return KorvoRoomWire::RoomValue{};
        return KorvoRoomWire::EncodeValue(std::vector<std::int32_t>{static_cast<std::int32_t>(call)});
    }
    void Reflect(RPCCall call, const KorvoRoomWire::RoomValue&, int senderActorId) override {
        reflected.push_back(RPCCalls()[static_cast<std::size_t>(call)].name);
        senders.push_back(senderActorId);
    }
};

class PeerGateway : public KorvoPhotonManager {
  protected:
    void Awake() override {}
};

class RPCManagerTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        looptest::LoopTest::SetUp();
        game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    }

    // The gateway of a device in the room; its managers use the device's pools (events) unless
    // realEvents.
    KorvoPhotonManager* Device(int actor, bool realEvents = false) {
        engine::GameObject* object = engine::GameObject::Create("Gateway" + std::to_string(actor));
        KorvoPhotonManager* gateway = gateways.empty() ? object->AddComponent<KorvoPhotonManager>()
                                                       : object->AddComponent<PeerGateway>();
        auto events = std::make_shared<RecordedEvents>();
        pools[actor] = events;
        gateway->SetNetworkObjectFactory([this, actor, events, realEvents](const std::string& path) {
            EXPECT_EQ(path, KorvoPhotonManager::kRPCManagerPath);
            engine::GameObject* made = engine::GameObject::Create("RPCManager");
            made->AddComponent<NetworkView>();
            RPCManager* manager = made->AddComponent<RPCManager>();
            if (!realEvents) manager->SetBattleEvents(events);
            managers[actor].push_back(manager);
            return made;
        });
        gateway->SetRoomService(room->Join(actor));
        gateways[actor] = gateway;
        return gateway;
    }
    // The device's own manager.
    RPCManager* Own(int actor) {
        for (RPCManager* manager : managers[actor])
            if (manager->IsMine()) return manager;
        return nullptr;
    }
    int CallsFrom(int actor, const std::string& name = "") const {
        int count = 0;
        for (const auto& call : room->Calls())
            if (call.sender == actor && (name.empty() || call.name == name)) ++count;
        return count;
    }

    GameManager* game = nullptr;
    std::shared_ptr<roomtest::TestRoom> room = std::make_shared<roomtest::TestRoom>();
    std::map<int, KorvoPhotonManager*> gateways;
    std::map<int, std::shared_ptr<RecordedEvents>> pools;
    std::map<int, std::vector<RPCManager*>> managers;
};

// The frames in which a batch leaves, for a frame clock: whatever is left after whole batches
// stays, and a frame sends once at most.
TEST_F(RPCManagerTest, TheBatchTimerSendsWhenItReachesFourAndKeepsWhatIsLeft) {
    struct Case {
        float frameClock;
        std::vector<int> sendFrames;
        float timerAfter;
    };
    const Case cases[] = {
        {1.0f, {4, 8, 12}, 0.0f},
        {1.5f, {3, 6, 8, 11}, 2.0f},
        {2.0f, {2, 4, 6, 8, 10, 12}, 0.0f},
        {4.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0.0f},
        {9.0f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 0.0f},
        {0.5f, {8}, 2.0f},
    };
    int actor = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameClock);
        // A device of its own in a room of its own for each case.
        ++actor;
        room = std::make_shared<roomtest::TestRoom>();
        KorvoPhotonManager* device = Device(actor);
        device->StartRPCManager();
        // The frames the manager is made and started in run on a clock of 0.
        game->calculatedDT = 0.0f;
        Frames(3);
        ASSERT_NE(Own(actor), nullptr);
        ASSERT_EQ(Own(actor)->Timer(), 0.0f);
        game->calculatedDT = c.frameClock;
        std::vector<int> sent;
        for (int frame = 1; frame <= 12; ++frame) {
            const int before = CallsFrom(actor);
            Frame();
            if (CallsFrom(actor) > before) sent.push_back(frame);
        }
        EXPECT_EQ(sent, c.sendFrames);
        EXPECT_FLOAT_EQ(Own(actor)->Timer(), c.timerAfter);
        EXPECT_EQ(Own(actor)->SentBatches(), static_cast<int>(c.sendFrames.size()));
    }
}

TEST_F(RPCManagerTest, ABatchSendsItsCallsInOrderBurstDamageToTheMasterOnlyAndCopiesNeverSend) {
    Device(1);
    KorvoPhotonManager* guest = Device(2);
    Device(3);
    guest->StartRPCManager();
    Frames(2);
    ASSERT_NE(Own(2), nullptr);
    // Every device holds the guest's manager: its own, and a copy on the others.
    EXPECT_EQ(managers[1].size(), 1u);
    EXPECT_FALSE(managers[1][0]->IsMine());
    EXPECT_EQ(managers[1][0]->OwnerActorNumber(), 2);
    pools[2]->pooled.clear();
    for (const RPCCallEntry& entry : RPCCalls())
        pools[2]->pooled.push_back(entry.call);
    // The copies' pools are full too: a copy reads none of them.
    for (int actor : {1, 3})
        pools[actor]->pooled = pools[2]->pooled;
    room->ClearSends();
    Frames(4);

    std::vector<std::string> names;
    for (const auto& call : room->Calls()) {
        EXPECT_EQ(call.sender, 2) << call.name;
        names.push_back(call.name);
        EXPECT_EQ(call.target, call.name == "RPCBurstDamageInfos" ? Target::MasterClient : Target::Others);
        EXPECT_EQ(call.argument.kind == 0, call.name == "RPCExpMannet") << call.name;
    }
    std::vector<std::string> expected;
    for (const RPCCallEntry& spec : RPCCalls())
        expected.push_back(spec.name);
    EXPECT_EQ(names, expected);

    Frames(2);
    std::vector<std::string> withoutBurst = expected;
    std::erase(withoutBurst, std::string("RPCBurstDamageInfos"));
    EXPECT_EQ(pools[1]->reflected, expected);
    EXPECT_EQ(pools[3]->reflected, withoutBurst);
    EXPECT_EQ(pools[1]->senders, std::vector<int>(expected.size(), 2)) << "handed on with their sender";
    EXPECT_TRUE(pools[2]->reflected.empty());
    EXPECT_EQ(pools[1]->senders, std::vector<int>(expected.size(), 2));
    EXPECT_EQ(managers[1][0]->ReceivedCalls(), 21);
    EXPECT_EQ(managers[3][0]->ReceivedCalls(), 20);
}

// At the quest's end each device sends what its pools hold and then its end mark; its report
// waits until every other device still in the room has sent its mark, so the batches sent before
// it have been applied here. A device that leaves is not waited for.
TEST_F(RPCManagerTest, AtTheQuestEndTheReportWaitsForTheMarkOfEveryOtherDeviceInTheRoom) {
    KorvoPhotonManager* host = Device(1);
    KorvoPhotonManager* guest = Device(2);
    Device(3);
    host->StartRPCManager();
    // No batch leaves on the timer: what is sent is the end's.
    game->calculatedDT = 0.0f;
    Frames(2);
    ASSERT_NE(Own(1), nullptr);
    room->ClearSends();
    testsupport::LogCapture log({"Quest end: sent"});
    game->battleContext.currentStateEventId = QuestStateEventId::QuestClear;
    Frames(3);
    std::vector<std::string> hostCalls;
    for (const auto& call : room->Calls())
        if (call.sender == 1) hostCalls.push_back(call.name);
    EXPECT_EQ(hostCalls, (std::vector<std::string>{"RPCPlayerInfo", RPCManager::kQuestEndMark}))
        << "the pools' last batch, then the mark, once";
    EXPECT_FALSE(Own(1)->QuestEndDrained()) << "devices 2 and 3 have sent no mark";
    EXPECT_TRUE(log.OfType(engine::LogType::Log).empty());

    // The guest's manager starts late; its own end sends its last batch before its mark.
    guest->StartRPCManager();
    // The managers made on the host's device: its own and the copies.
    const auto guestCopyOnHost = [this]() -> RPCManager* {
        for (RPCManager* manager : managers[1])
            if (!manager->IsMine() && manager->OwnerActorNumber() == 2) return manager;
        return nullptr;
    };
    ASSERT_TRUE(testsupport::FramesUntil(
        [this] { Frame(); }, [&] { return guestCopyOnHost() && guestCopyOnHost()->QuestEndDrained(); }));
    EXPECT_EQ(pools[1]->reflected, std::vector<std::string>{"RPCPlayerInfo"})
        << "the guest's batch was applied before its mark";
    Frames(2);
    EXPECT_FALSE(Own(1)->QuestEndDrained()) << "device 3 is still in the room without a mark";

    room->Leave(3);
    Frames(2);
    EXPECT_TRUE(Own(1)->QuestEndDrained());
    EXPECT_TRUE(Own(2)->QuestEndDrained());
    EXPECT_EQ(log.OfType(engine::LogType::Log).size(), 2u) << "one report on each device";
    EXPECT_EQ(guestCopyOnHost()->ReceivedCalls(), 1) << "the mark is not a battle call";
}

// The room stamps each call with its sender but lets it name any object: a mark a device sends on
// another device's copy ends nothing.
TEST_F(RPCManagerTest, AnEndMarkSentOnAnotherDevicesCopyIsRefused) {
    Device(1);
    KorvoPhotonManager* guest = Device(2);
    KorvoPhotonManager* third = Device(3);
    guest->StartRPCManager();
    third->StartRPCManager();
    Frames(3);
    const auto copyOf = [this](int device, int actor) -> RPCManager* {
        for (RPCManager* manager : managers[device])
            if (!manager->IsMine() && manager->OwnerActorNumber() == actor) return manager;
        return nullptr;
    };
    ASSERT_NE(copyOf(3, 2), nullptr);
    ASSERT_NE(copyOf(1, 2), nullptr);
    testsupport::LogCapture log({"refused the call"});
    copyOf(3, 2)->gameObject()->GetComponent<NetworkView>()->RPC(RPCManager::kQuestEndMark, Target::Others,
                                                                 nullptr);
    Frames(2);
    EXPECT_FALSE(copyOf(1, 2)->QuestEndDrained()) << "device 3 cannot end device 2's copy";
    const auto warnings = log.OfType(engine::LogType::Warning);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].message.find("from actor 3: the copy is actor 2's"), std::string::npos)
        << warnings[0].message;
}

TEST_F(RPCManagerTest, ACallThatDoesNotDecodeIsRefusedWithOneWarningNamingCallAndSender) {
    Device(1, true);
    KorvoPhotonManager* guest = Device(2);
    guest->StartRPCManager();
    Frames(2);
    ASSERT_NE(Own(2), nullptr);
    RPCManager* copy = managers[1][0];
    testsupport::LogCapture log({"refused the call"});
    const KorvoRoomWire::RoomValue integers = KorvoRoomWire::EncodeValue(std::vector<std::int32_t>{1, 2});
    NetworkView* sender = Own(2)->gameObject()->GetComponent<NetworkView>();
    sender->RPC("RPCPlayerInfo", Target::Others, &integers);
    sender->RPC("RPCNoSuchCall", Target::Others, &integers);
    sender->RPC("RPCExpMannet", Target::Others, &integers);
    Frames(2);
    const auto warnings = log.OfType(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].message.find("\"RPCPlayerInfo\" from actor 2"), std::string::npos)
        << warnings[0].message;
    EXPECT_NE(warnings[1].message.find("\"RPCNoSuchCall\" from actor 2: no such call"), std::string::npos);
    EXPECT_NE(warnings[2].message.find("\"RPCExpMannet\" from actor 2: carries an argument"),
              std::string::npos);
    EXPECT_EQ(copy->ReceivedCalls(), 2);
}

// The battle's pools hand the boss-state records to the map manager with their sender: a record
// of no boss is skipped with a warning naming the sender, once per sender.
TEST_F(RPCManagerTest, BossStateRecordsReachTheMapManagerWithTheirSender) {
    engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
    Frame();
    RPCBattleEvents events{ManagerHolder()};
    RPCBossEnemyStateNetworkObject record;
    record.MapId = 9;
    record.SpawnerId = 1;
    record.EnemyId = 1;
    record.StateEventId = 10003;
    const KorvoRoomWire::RoomValue batch =
        KorvoRoomWire::EncodeRecordArray(70, std::vector<RPCBossEnemyStateNetworkObject>{record});
    testsupport::LogCapture log({"A boss-state record of actor"});
    events.Reflect(RPCCall::BossEnemyStateInfo, batch, 3);
    events.Reflect(RPCCall::BossEnemyStateInfo, batch, 3);
    events.Reflect(RPCCall::BossEnemyStateInfo, batch, 4);
    const auto warnings = log.OfType(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].message.find("A boss-state record of actor 3 names no boss (map 9"),
              std::string::npos)
        << warnings[0].message;
    EXPECT_NE(warnings[1].message.find("of actor 4"), std::string::npos) << warnings[1].message;
}

TEST_F(RPCManagerTest, OutsideARoomNoManagerIsMade) {
    engine::GameObject* object = engine::GameObject::Create("Gateway");
    KorvoPhotonManager* gateway = object->AddComponent<KorvoPhotonManager>();
    gateway->SetRoomService(roomtest::TestRoom::Outside());
    gateway->StartRPCManager();
    Frames(2);
    EXPECT_TRUE(engine::FindObjectsByType<RPCManager>().empty());
}

}  // namespace

namespace {

// The scene controller's reading of a multi quest's room status marks the play as co-op for the
// quest result: 2 on the host (3 on a guest) until the scene unloads.
TEST_F(RPCManagerTest, AMultiQuestsStartMarksTheCoopPlayUntilTheRestart) {
    KorvoPhotonManager* host = Device(1);
    Device(2);
    // The gateways start: their decks have the slots of players 1 to 4.
    Frame();
    host->UpdateHostRoomStatus(KorvoPhotonManager::RoomPhase::InitializeInGame,
                               KorvoPhotonManager::QuestKind::Multi, 2, 0, 0, 10003, 1, 1, 5);
    for (int actor : {1, 2}) {
        InitialPlayerParamNetworkObject slot =
            host->GetHostPlayerDeck().initParams[static_cast<std::size_t>(actor - 1)];
        slot.ActorId = actor;
        host->GetHostPlayerDeck().SetParams(slot);
    }
    EXPECT_EQ(host->GetQuestPlayType(), 1);
    testsupport::LogCapture log({"Network play"});
    game->SetPlayerManagerFlagsByRoomStatus();
    EXPECT_TRUE(game->battleContext.playMode.isNetworkPlay);
    EXPECT_EQ(host->GetQuestPlayType(), 2);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Log, "[GameManager] Network play: actors 1, 2; device actor 1"));
    host->Restart();
    EXPECT_EQ(host->GetQuestPlayType(), 1);
}

}  // namespace

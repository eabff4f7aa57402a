// The state hashes of two devices in one room of the real room service (beside korvo-server on
// loopback): the master's remote-call manager ends a batch with the mark of each new whole second
// of the battle clock (a clock of the test here), each device hashes what it holds when the mark
// arrives, and the end's hash follows the end report. Marks from a non-master, of a second not
// above the last or without a second are refused with one warning on each device.
#include "ingame/quest/CoopStateHash.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "FramesUntil.h"
#include "LogCapture.h"
#include "RoomServiceProcess.h"
#include "engine/loop/LoopFixture.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/object/GameObject.h"
#include "ingame/core/GameManager.h"
#include "ingame/quest/RPCManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/transport/KorvoRoomClient.h"
#include "support/RoomHolder.h"

namespace {

using Target = KorvoRoomWire::CallTarget;

testsupport::RoomServiceProcess& RoomService() {
    static testsupport::RoomServiceProcess service(KORVO_SERVER_BINARY, KORVO_SOURCE_DIR);
    return service;
}

class PeerGateway : public KorvoPhotonManager {
  protected:
    void Awake() override {}
};

// One "[StateHash] Second S: H (messages M)" line.
struct SecondLine {
    int second = 0;
    std::string hash;
    long messages = 0;
};

class CoopStateHashTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        looptest::LoopTest::SetUp();
        ASSERT_TRUE(RoomService().Started()) << RoomService().Log();
        game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        game->calculatedDT = 0.0f;
        std::string room;
        for (int actor : {1, 2}) {
            auto service =
                std::make_shared<KorvoRoomClient>(KorvoRoomClient::Settings{RoomService().Endpoint(), {}});
            auto holder = std::make_shared<roomtest::RoomHolder>();
            service->SetCallbacks(holder.get());
            const testsupport::RoomServiceCredentials login =
                RoomService().Login("state-hash-" + std::to_string(++logins_));
            RoomConnectSettings settings;
            settings.customAuthentication = true;
            settings.authParameters = {{"userId", login.userId}, {"sessionToken", login.sessionToken}};
            ASSERT_TRUE(service->ConnectUsingSettings(settings));
            // The frame runs the HTTP requests of the matchmaking.
            const auto pump = [&] {
                service->Service();
                service->Flush();
                Frame();
            };
            ASSERT_TRUE(testsupport::FramesUntil(pump, [&] { return holder->connected; }));
            ASSERT_TRUE(actor == 1 ? service->CreateRoom({}) : service->JoinRoom(room));
            ASSERT_TRUE(testsupport::FramesUntil(pump, [&] { return holder->joined; }));
            ASSERT_EQ(service->LocalActorNumber(), actor);
            if (actor == 1) room = service->RoomName();
            holders.push_back(holder);
            Device(actor, service);
        }
        for (int actor : {1, 2})
            gateways[actor]->StartRPCManager();
        ASSERT_TRUE(Until([this] { return managers[1].size() == 2 && managers[2].size() == 2; }));
        // A batch every frame from here.
        game->calculatedDT = RPCManager::kBatchFrames;
    }

    void Device(int actor, std::shared_ptr<IRoomService> service) {
        engine::GameObject* object = engine::GameObject::Create("Gateway" + std::to_string(actor));
        KorvoPhotonManager* gateway =
            actor == 1 ? object->AddComponent<KorvoPhotonManager>() : object->AddComponent<PeerGateway>();
        gateway->SetNetworkObjectFactory([this, actor](const std::string&) {
            engine::GameObject* made = engine::GameObject::Create("RPCManager");
            made->AddComponent<NetworkView>();
            managers[actor].push_back(made->AddComponent<RPCManager>());
            return made;
        });
        gateway->SetRoomService(std::move(service));
        hashes[actor] = object->AddComponent<CoopStateHash>();
        hashes[actor]->SetBattleClock([this](const KorvoPhotonManager&) { return battleMs; });
        gateways[actor] = gateway;
    }

    bool Until(const std::function<bool()>& done) {
        return testsupport::FramesUntil([this] { Frame(); }, done);
    }

    // The view of actor's own manager.
    NetworkView& OwnView(int actor) {
        for (RPCManager* manager : managers[actor])
            if (manager->IsMine()) return *manager->gameObject()->GetComponent<NetworkView>();
        ADD_FAILURE() << "actor " << actor << " has no manager of its own";
        return *managers[actor].front()->gameObject()->GetComponent<NetworkView>();
    }

    // The second lines logged, in order.
    static std::vector<SecondLine> SecondLines(const testsupport::LogCapture& log) {
        static const std::regex line(R"(^\[StateHash\] Second (\d+): ([0-9a-f]{16}) \(messages (\d+)\)$)");
        std::vector<SecondLine> lines;
        for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Log)) {
            std::smatch match;
            if (std::regex_match(entry.message, match, line))
                lines.push_back({std::stoi(match[1]), match[2], std::stol(match[3])});
        }
        return lines;
    }

    // Runs frames until both devices logged `count` second lines.
    bool UntilSecondLines(const testsupport::LogCapture& log, std::size_t count) {
        return Until([&] { return SecondLines(log).size() >= count; });
    }

    static int Warnings(const testsupport::LogCapture& log, const std::string& fragment) {
        int count = 0;
        for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Warning))
            if (entry.message.find(fragment) != std::string::npos) ++count;
        return count;
    }

    GameManager* game = nullptr;
    std::optional<std::int64_t> battleMs;
    std::vector<std::shared_ptr<roomtest::RoomHolder>> holders;
    std::map<int, KorvoPhotonManager*> gateways;
    std::map<int, CoopStateHash*> hashes;
    std::map<int, std::vector<RPCManager*>> managers;
    static inline int logins_ = 0;
};

TEST(CoopStateBytes, TheHashIsSixtyFourBitFnv1aOfTheCanonicalBytes) {
    EXPECT_EQ(CoopStateBytes::Fnv1a64({}), 0xcbf29ce484222325ULL);
    EXPECT_EQ(CoopStateBytes::Fnv1a64({'a'}), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(CoopStateBytes::Fnv1a64({'f', 'o', 'o', 'b', 'a', 'r'}), 0x85944171f73967e8ULL);
    CoopStateBytes bytes;
    bytes.Section('R');
    bytes.Number(-2);
    bytes.Text("ab");
    const std::vector<std::uint8_t> expected = {'R', 0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 2,
                                                0,   0,    0,    0,    0,    0,    0,    'a',  'b'};
    EXPECT_EQ(bytes.Bytes(), expected);
    EXPECT_EQ(bytes.Hash(), CoopStateBytes::Fnv1a64(expected));
}

// The mark of second S leaves with the first batch at or after S seconds of the battle clock, once;
// a second already marked, or a clock not yet known, sends nothing; a guest never marks.
TEST_F(CoopStateHashTest, TheMasterMarksEachNewWholeSecondOnceAndAGuestNever) {
    const struct {
        std::optional<std::int64_t> clockMs;
        std::optional<std::int32_t> mark;
    } cases[] = {{std::nullopt, std::nullopt},
                 {999, std::nullopt},
                 {1000, 1},
                 {1999, std::nullopt},
                 {3500, 3},
                 {3999, std::nullopt},
                 {4000, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clockMs.value_or(-1));
        battleMs = c.clockMs;
        EXPECT_EQ(hashes[2]->NextMarkSecond(*gateways[2]), std::nullopt) << "the guest";
        EXPECT_EQ(hashes[1]->NextMarkSecond(*gateways[1]), c.mark);
    }
}

// Both devices hash at each mark what they hold then: the same hash and the same count of ordered
// messages on both; a table change the service ordered before the next mark is in both hashes.
TEST_F(CoopStateHashTest, EachDeviceHashesTheStateItHoldsWhenTheMarkArrivesAndBothAgree) {
    testsupport::LogCapture log;
    battleMs = 1200;
    ASSERT_TRUE(UntilSecondLines(log, 2));
    // The guest's change is ordered once the guest holds it (tables change only when the service
    // sends them back); the mark of second 2 leaves after that.
    gateways[2]->SetPlayerCustomProperties({{"hx", std::int32_t{7}}});
    ASSERT_TRUE(Until([this] {
        const PropertyTable* own = gateways[2]->GetPLayerCustomProperties(2);
        return own && own->contains("hx");
    }));
    battleMs = 2100;
    ASSERT_TRUE(UntilSecondLines(log, 4));
    Frames(3);

    const std::vector<SecondLine> lines = SecondLines(log);
    ASSERT_EQ(lines.size(), 4u) << "one line per device and second";
    for (std::size_t i : {0u, 2u}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].second, i == 0 ? 1 : 2);
        EXPECT_EQ(lines[i + 1].second, lines[i].second);
        EXPECT_EQ(lines[i + 1].hash, lines[i].hash) << "the devices agree";
        EXPECT_EQ(lines[i + 1].messages, lines[i].messages);
    }
    EXPECT_NE(lines[2].hash, lines[0].hash) << "the change is in the second hash";
    EXPECT_GT(lines[2].messages, lines[0].messages);
    EXPECT_EQ(hashes[1]->LastSecond(), 2);
    EXPECT_EQ(hashes[2]->LastSecond(), 2);
    EXPECT_TRUE(log.OfType(engine::LogType::Warning).empty());
}

// A refused mark changes nothing: one warning on each device, no hash, the last second kept.
TEST_F(CoopStateHashTest, AMarkFromAGuestOfAnOldSecondOrWithoutASecondIsRefusedOnEachDevice) {
    battleMs = 1000;
    {
        testsupport::LogCapture log;
        ASSERT_TRUE(UntilSecondLines(log, 2));
    }
    const struct {
        int sender;
        PropertyValue argument;
        const char* warning;
    } cases[] = {
        {2, std::int32_t{5}, "refused the mark from actor 2: actor 1 is the master"},
        {1, std::int32_t{1}, "refused the mark from actor 1: second 1 is not above the last, 1"},
        {1, std::int32_t{0}, "refused the mark from actor 1: second 0 is not above the last, 1"},
        {1, std::string("7"), "refused the mark from actor 1: its argument is not a second"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        testsupport::LogCapture log;
        const KorvoRoomWire::RoomValue argument = KorvoRoomWire::EncodeValue(c.argument);
        OwnView(c.sender).RPC(CoopStateHash::kMarkCall, Target::All, &argument);
        ASSERT_TRUE(Until([&] { return Warnings(log, "[StateHash] ") >= 2; }));
        Frames(3);
        EXPECT_EQ(Warnings(log, std::string("[StateHash] ") + c.warning), 2) << "one on each device";
        EXPECT_EQ(Warnings(log, "[StateHash] "), 2);
        EXPECT_TRUE(SecondLines(log).empty());
        EXPECT_EQ(hashes[1]->LastSecond(), 1);
        EXPECT_EQ(hashes[2]->LastSecond(), 1);
    }
}

// Both devices' loops stand still from 1.2 s to 3.5 s of the battle clock (one process: both go to
// the background): the mark of second 3, taken on the return, is not hashed on either, as neither
// held a state of that second; the next second is hashed on both again.
TEST_F(CoopStateHashTest, TheMarkOfASecondSpentInTheBackgroundIsTakenButNotHashed) {
    testsupport::LogCapture log;
    battleMs = 1200;
    ASSERT_TRUE(UntilSecondLines(log, 2));
    engine::PlayerLoop::SetApplicationPause(true);
    battleMs = 3500;
    engine::PlayerLoop::SetApplicationPause(false);
    const auto skipped = [&] {
        int count = 0;
        for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Log))
            if (entry.message ==
                "[StateHash] Second 3 passed while this device was in the background: not hashed")
                ++count;
        return count;
    };
    ASSERT_TRUE(Until([&] { return skipped() == 2; }));
    EXPECT_EQ(SecondLines(log).size(), 2u);
    EXPECT_EQ(hashes[1]->LastSecond(), 3);
    EXPECT_EQ(hashes[2]->LastSecond(), 3);
    battleMs = 4100;
    ASSERT_TRUE(UntilSecondLines(log, 4));
    const std::vector<SecondLine> lines = SecondLines(log);
    EXPECT_EQ(lines[2].second, 4);
    EXPECT_EQ(lines[3].second, 4);
    EXPECT_EQ(lines[3].hash, lines[2].hash);
    EXPECT_TRUE(log.OfType(engine::LogType::Warning).empty());
}

// Once the quest has ended the master sends no mark, and a mark that still comes is taken (its
// second) but not hashed: the devices end some frames apart, and the end's hash compares the end.
TEST_F(CoopStateHashTest, AfterTheQuestsEndNoMarkLeavesAndAMarkThatComesIsTakenButNotHashed) {
    battleMs = 1000;
    {
        testsupport::LogCapture log;
        ASSERT_TRUE(UntilSecondLines(log, 2));
    }
    testsupport::LogCapture log;
    game->battleContext.currentStateEventId = QuestStateEventId::QuestClear;
    battleMs = 3000;
    Frames(10);
    EXPECT_TRUE(SecondLines(log).empty()) << "no mark after the end";
    EXPECT_EQ(hashes[1]->LastSecond(), 1);

    const KorvoRoomWire::RoomValue argument = KorvoRoomWire::EncodeValue(PropertyValue{std::int32_t{5}});
    OwnView(1).RPC(CoopStateHash::kMarkCall, Target::All, &argument);
    ASSERT_TRUE(Until([this] { return hashes[1]->LastSecond() == 5 && hashes[2]->LastSecond() == 5; }));
    std::vector<std::string> taken;
    for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Log))
        if (entry.message.find("came after this device's quest end") != std::string::npos)
            taken.push_back(entry.message);
    const std::string fifth =
        "[StateHash] Second 5 came after this device's quest end: the final hash stands for it";
    EXPECT_EQ(taken, (std::vector<std::string>{fifth, fifth})) << "one on each device, of that mark only";
    EXPECT_TRUE(SecondLines(log).empty());
}

// The end's hash follows the end report, once the other device's end mark has come, and leaves
// the tables out: a table change moves the second's state only.
TEST_F(CoopStateHashTest, TheFinalHashFollowsTheEndReportOnceOnEachDeviceOverTheBattleStateOnly) {
    const std::uint64_t finalBefore = CoopStateHash::FinalState().Hash();
    const std::uint64_t secondBefore = hashes[1]->SecondState(*gateways[1]).Hash();
    gateways[1]->SetRoomCustomProperties({{"hy", std::int32_t{3}}});
    ASSERT_TRUE(Until([this] {
        const PropertyTable* room = gateways[1]->GetRoomCustomProperties();
        return room && room->contains("hy");
    }));
    EXPECT_NE(hashes[1]->SecondState(*gateways[1]).Hash(), secondBefore);
    EXPECT_EQ(CoopStateHash::FinalState().Hash(), finalBefore);

    testsupport::LogCapture log;
    game->battleContext.currentStateEventId = QuestStateEventId::QuestClear;
    ASSERT_TRUE(Until([this] {
        for (int actor : {1, 2})
            for (RPCManager* manager : managers[actor])
                if (manager->IsMine() && !manager->QuestEndDrained()) return false;
        return true;
    }));
    Frames(3);
    std::vector<std::string> finals;
    bool afterReport = false;
    for (const testsupport::LogEntry& entry : log.OfType(engine::LogType::Log)) {
        if (entry.message.starts_with("[RPCManager] Quest end: ")) afterReport = true;
        if (entry.message.starts_with("[StateHash] Final: ")) {
            EXPECT_TRUE(afterReport) << entry.message;
            finals.push_back(entry.message);
        }
    }
    ASSERT_EQ(finals.size(), 2u) << "one on each device";
    char expected[17];
    std::snprintf(expected, sizeof expected, "%016llx", static_cast<unsigned long long>(finalBefore));
    EXPECT_EQ(finals[0], std::string("[StateHash] Final: ") + expected);
    EXPECT_EQ(finals[1], finals[0]);
}

}  // namespace

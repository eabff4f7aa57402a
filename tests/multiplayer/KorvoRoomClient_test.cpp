// The room gateway's contract on both room services it runs on: the test room in this process and
// KorvoRoomClient on the real room service (with the real korvo-server checking its joins). Then
// what only the real service shows: calls with their targets and echoes, the late joiner's
// snapshot and network objects, the server clock, the fifth join, values that cannot be sent and
// peer values that do not decode.
#include "multiplayer/transport/KorvoRoomClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FramesUntil.h"
#include "LogCapture.h"
#include "RoomServiceProcess.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "support/TestRoom.h"

namespace {

using KorvoRoomWire::CallTarget;
using Phase = KorvoPhotonManager::RoomPhase;
using Kind = KorvoPhotonManager::QuestKind;

std::unique_ptr<testsupport::RoomServiceProcess>& Service() {
    static std::unique_ptr<testsupport::RoomServiceProcess> service;
    if (!service)
        service = std::make_unique<testsupport::RoomServiceProcess>(KORVO_SERVER_BINARY, KORVO_SOURCE_DIR);
    return service;
}

KorvoRoomClient::Settings Credentials(const std::string& device) {
    const testsupport::RoomServiceCredentials credentials = Service()->Login(device);
    return {Service()->Endpoint(), credentials.userId, credentials.sessionToken, {}};
}

class ContractPeerGateway : public KorvoPhotonManager {
  protected:
    void Awake() override {}
};

// Devices in one room: the first creates it, the others join in order.
class RoomBackend {
  public:
    virtual ~RoomBackend() = default;
    virtual std::shared_ptr<IRoomService> Enter(const std::function<void()>& frame, int index) = 0;
};

class TestRoomBackend : public RoomBackend {
  public:
    std::shared_ptr<IRoomService> Enter(const std::function<void()>&, int index) override {
        return room_->Join(index + 1);
    }

  private:
    std::shared_ptr<roomtest::TestRoom> room_ = std::make_shared<roomtest::TestRoom>();
};

class RealRoomBackend : public RoomBackend {
  public:
    std::shared_ptr<IRoomService> Enter(const std::function<void()>& frame, int index) override {
        auto client =
            std::make_shared<KorvoRoomClient>(Credentials("contract-" + std::to_string(counter_++)));
        bool done = false;
        auto enter = [&]() -> engine::Task<void> {
            if (index == 0) {
                co_await client->CreateRoomAsync(PropertyTable{}, std::vector<std::string>{});
                roomName_ = client->RoomName();
            } else {
                co_await client->JoinRoomAsync(roomName_);
            }
            done = true;
        };
        enter().Forget();
        EXPECT_TRUE(testsupport::FramesUntil(frame, [&] { return done; }));
        return client;
    }

  private:
    std::string roomName_;
    static inline int counter_ = 0;
};

template <class Backend>
class RoomContractTest : public looptest::LoopTest {
  protected:
    KorvoPhotonManager* Device() {
        const int index = static_cast<int>(devices_.size());
        engine::GameObject* object = engine::GameObject::Create("Gateway" + std::to_string(index));
        KorvoPhotonManager* gateway = index == 0 ? object->AddComponent<KorvoPhotonManager>()
                                                 : object->AddComponent<ContractPeerGateway>();
        Frame();
        gateway->SetRoomService(backend_.Enter([this] { this->Frame(); }, index));
        devices_.push_back(gateway);
        return gateway;
    }
    bool Until(const std::function<bool()>& done) {
        return testsupport::FramesUntil([this] { Frame(); }, done);
    }

    Backend backend_;
    std::vector<KorvoPhotonManager*> devices_;
};

using Backends = testing::Types<TestRoomBackend, RealRoomBackend>;
TYPED_TEST_SUITE(RoomContractTest, Backends);

const std::int32_t* IntOf(const PropertyTable* table, const std::string& key) {
    if (!table) return nullptr;
    const auto found = table->find(key);
    return found == table->end() ? nullptr : std::get_if<std::int32_t>(&found->second);
}

TYPED_TEST(RoomContractTest, AFramesWritesReachEveryMemberMergedPerKeyAndNullDeletes) {
    KorvoPhotonManager* host = this->Device();
    KorvoPhotonManager* guest = this->Device();
    ASSERT_TRUE(this->Until(
        [&] { return guest->GetActorIdList().size() == 2 && host->GetActorIdList().size() == 2; }));
    EXPECT_EQ(host->GetActorIdList(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(host->IsThisHostDevice());
    EXPECT_FALSE(guest->IsThisHostDevice());

    host->SetRoomCustomProperties({{"tds", 1}});
    host->SetRoomCustomProperties({{"tds", 2}, {"igs", 3}});
    guest->SetPlayerCustomProperties({{"smid", 7}});
    ASSERT_TRUE(this->Until([&] {
        const std::int32_t* tds = IntOf(guest->GetRoomCustomProperties(), "tds");
        const std::int32_t* smid = IntOf(host->GetPLayerCustomProperties(2), "smid");
        return tds && *tds == 2 && smid && *smid == 7 && IntOf(host->GetRoomCustomProperties(), "igs");
    }));
    host->SetRoomCustomProperties({{"tds", std::monostate{}}});
    ASSERT_TRUE(this->Until([&] { return !IntOf(guest->GetRoomCustomProperties(), "tds"); }));
    EXPECT_EQ(*IntOf(guest->GetRoomCustomProperties(), "igs"), 3);
}

TYPED_TEST(RoomContractTest, GuestsCopyTheHostsRoomStatusAndTheServerClockRuns) {
    KorvoPhotonManager* host = this->Device();
    KorvoPhotonManager* guest = this->Device();
    host->UpdateHostRoomStatus(Phase::InitializeInGame, Kind::Multi, 2, 3, 1, 10003, 1, 1, 1234);
    ASSERT_TRUE(this->Until([&] { return guest->GetRoomStatus().QuestId == 10003; }));
    EXPECT_EQ(guest->GetRoomStatus().RandomSeed, 1234);
    EXPECT_EQ(guest->GetRoomStatus().QuestKind, Kind::Multi);
    EXPECT_NE(guest->GetPhotonServerTimeStamp(), 0);
}

class KorvoRoomClientTest : public looptest::LoopTest {
  protected:
    std::shared_ptr<KorvoRoomClient> Enter(const std::string& room, std::string* refusal = nullptr) {
        auto client = std::make_shared<KorvoRoomClient>(Credentials("client-" + std::to_string(counter_++)));
        bool done = false;
        auto enter = [&]() -> engine::Task<void> {
            try {
                if (room.empty()) {
                    PropertyTable properties;
                    properties["lkq"] = 10003;
                    std::vector<std::string> lobbyKeys = {"lkq"};
                    co_await client->CreateRoomAsync(std::move(properties), std::move(lobbyKeys));
                } else {
                    co_await client->JoinRoomAsync(room);
                }
            } catch (const RoomRequestError& error) {
                if (refusal) *refusal = error.what();
            }
            done = true;
        };
        enter().Forget();
        EXPECT_TRUE(Until([&] { return done; }));
        clients_.push_back(client);
        return client;
    }
    bool Until(const std::function<bool()>& done) {
        return testsupport::FramesUntil(
            [this] {
                for (auto& client : clients_) {
                    client->Service();
                    client->Flush();
                }
                Frame();
            },
            done);
    }
    std::vector<std::shared_ptr<KorvoRoomClient>> clients_;
    static inline int counter_ = 0;
};

TEST_F(KorvoRoomClientTest, CallsReachTheirTargetsOnceEachAndCallsToTheOthersAreEchoed) {
    auto host = Enter("");
    auto second = Enter(host->RoomName());
    auto third = Enter(host->RoomName());
    std::vector<std::vector<std::string>> received(3);
    for (int i = 0; i < 3; ++i) {
        clients_[i]->SetCallHandler([&received, i](const KorvoRoomClient::RemoteCall& call) {
            received[i].push_back(call.name + "@" + std::to_string(call.sender) + "/" +
                                  std::to_string(call.viewId));
        });
    }
    const KorvoRoomWire::RoomValue argument = KorvoRoomWire::EncodeValue(std::vector<std::int32_t>{1, 2});
    second->Call(2001, "RPCPlayerInfo", CallTarget::Others, &argument);
    second->Call(2001, "RPCBurstDamageInfos", CallTarget::MasterClient, &argument);
    second->Call(2001, "RPCExpMannet", CallTarget::All, nullptr);
    ASSERT_TRUE(Until(
        [&] { return received[2].size() == 2 && second->EchoedCalls() == 2 && received[1].size() == 1; }));
    EXPECT_EQ(received[0], (std::vector<std::string>{"RPCPlayerInfo@2/2001", "RPCBurstDamageInfos@2/2001",
                                                     "RPCExpMannet@2/2001"}));
    EXPECT_EQ(received[1], (std::vector<std::string>{"RPCExpMannet@2/2001"}));
    EXPECT_EQ(received[2], (std::vector<std::string>{"RPCPlayerInfo@2/2001", "RPCExpMannet@2/2001"}));
}

TEST_F(KorvoRoomClientTest, ALateJoinerGetsTablesObjectsAndTheClockAndAFifthJoinIsRefused) {
    auto host = Enter("");
    const int view = host->Instantiate("Manager/RPCManager");
    EXPECT_EQ(view, 1001);
    host->SetRoomProperties({{"tds", 5}});
    ASSERT_TRUE(
        Until([&] { return host->NetworkObjects().size() == 1 && IntOf(host->RoomProperties(), "tds"); }));
    auto late = Enter(host->RoomName());
    ASSERT_EQ(late->NetworkObjects().size(), 1u);
    EXPECT_EQ(late->NetworkObjects()[0].path, "Manager/RPCManager");
    EXPECT_EQ(late->NetworkObjects()[0].owner, 1);
    EXPECT_EQ(*IntOf(late->RoomProperties(), "tds"), 5);
    EXPECT_EQ(*IntOf(late->RoomProperties(), "lkq"), 10003);
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count() %
                     2147483648LL;
    EXPECT_LT(std::abs(late->ServerTimestamp() - now), 1000);

    Enter(host->RoomName());
    Enter(host->RoomName());
    std::string refusal;
    Enter(host->RoomName(), &refusal);
    EXPECT_EQ(refusal.rfind("4212 : room \"" + host->RoomName() + "\" is locked", 0), 0u) << refusal;
}

TEST_F(KorvoRoomClientTest, AValueOverOneMessageIsRefusedNamingItsKeyAndTheRestStillGoes) {
    testsupport::LogCapture log({"room property \"big\" takes"});
    auto host = Enter("");
    host->SetRoomProperties({{"big", std::vector<std::int32_t>(20000, 1)}, {"tds", 1}});
    ASSERT_TRUE(Until([&] { return IntOf(host->RoomProperties(), "tds"); }));
    EXPECT_FALSE(host->RoomProperties()->contains("big"));
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u);
}

TEST_F(KorvoRoomClientTest, APeerValueThatDoesNotDecodeIsRefusedWithOneWarningAndTheOldValueKept) {
    testsupport::LogCapture log;
    auto host = Enter("");
    auto guest = Enter(host->RoomName());
    host->SetRoomProperties({{"rs", RoomStatusNetworkObject{}}});
    ASSERT_TRUE(Until([&] { return guest->RoomProperties()->contains("rs"); }));
    // A raw member writes "rs" as three bytes: no room status.
    engine::colyseus::ColyseusClient matchmaker(Service()->Endpoint());
    const KorvoRoomClient::Settings raw = Credentials("raw-writer");
    std::optional<engine::colyseus::SeatReservation> seat;
    auto reserve = [&]() -> engine::Task<void> {
        nlohmann::json options = nlohmann::json::object();
        options["userId"] = raw.userId;
        seat = co_await matchmaker.ReserveSeatAsync("joinById", host->RoomName(), std::move(options),
                                                    raw.sessionToken);
    };
    reserve().Forget();
    ASSERT_TRUE(Until([&] { return seat.has_value(); }));
    engine::colyseus::ColyseusRoomConnection connection;
    connection.Open(matchmaker.SocketUrl(*seat));
    ASSERT_TRUE(Until([&] {
        connection.Poll();
        return connection.IsJoined();
    }));
    connection.Send("f", {1, 0, 1, 2, 'r', 's', 0, 0, 0, 4, 66, 1, 2, 3});
    ASSERT_TRUE(Until([&] { return log.OfType(engine::LogType::Warning).size() >= 2; }));
    for (const auto& warning : log.OfType(engine::LogType::Warning))
        EXPECT_NE(warning.message.find("refused \"rs\" from actor 3"), std::string::npos) << warning.message;
    EXPECT_TRUE(std::holds_alternative<RoomStatusNetworkObject>(guest->RoomProperties()->at("rs")));
}

}  // namespace

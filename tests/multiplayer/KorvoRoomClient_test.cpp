// What only the real room service shows of KorvoRoomClient (the gateway's contract on both
// services is GatewayContract_test.cpp): calls with their targets and echoes, the late joiner's
// snapshot and network objects, the server clock, the fifth join, the background's keep-alive,
// values that cannot be sent and peer values that do not decode.
#include "multiplayer/transport/KorvoRoomClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FramesUntil.h"
#include "LogCapture.h"
#include "RoomServiceProcess.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "support/RoomContract.h"

namespace {

using KorvoRoomWire::CallTarget;

const std::int32_t* ClientIntOf(const PropertyTable* table, const std::string& key) {
    if (!table) return nullptr;
    const auto found = table->find(key);
    return found == table->end() ? nullptr : std::get_if<std::int32_t>(&found->second);
}

// What a client reported, for the tests that drive a client without a gateway.
struct Reports : IRoomServiceCallbacks {
    bool connected = false;
    bool joined = false;
    std::optional<RoomDisconnectCause> disconnected;
    std::optional<std::string> refusal;
    void OnConnectedToMaster() override { connected = true; }
    void OnDisconnected(RoomDisconnectCause cause) override { disconnected = cause; }
    void OnCreatedRoom() override {}
    void OnCreateRoomFailed(std::int16_t code, const std::string& message) override {
        refusal = std::to_string(code) + " : " + message;
    }
    void OnJoinedRoom() override { joined = true; }
    void OnJoinRoomFailed(std::int16_t code, const std::string& message) override {
        refusal = std::to_string(code) + " : " + message;
    }
    void OnLeftRoom() override { joined = false; }
    void OnPlayerLeftRoom(int) override {}
    void OnJoinedLobby() override {}
    void OnLeftLobby() override {}
    void OnRoomListUpdate(const std::vector<RoomListEntry>&) override {}
};

class KorvoRoomClientTest : public looptest::LoopTest {
  protected:
    struct Client {
        std::shared_ptr<KorvoRoomClient> service;
        std::unique_ptr<Reports> reports = std::make_unique<Reports>();
    };

    // A connected client in a new room (room empty) or the named one; the refusal's text when the
    // room refuses it.
    std::shared_ptr<KorvoRoomClient> Enter(const std::string& room, std::string* refusal = nullptr) {
        return EnterOn(roomtest::RealService(), room, refusal);
    }
    // The same on another room service.
    std::shared_ptr<KorvoRoomClient> EnterOn(testsupport::RoomServiceProcess& roomService,
                                             const std::string& room, std::string* refusal = nullptr) {
        Client client{
            std::make_shared<KorvoRoomClient>(KorvoRoomClient::Settings{roomService.Endpoint(), {}})};
        client.service->SetCallbacks(client.reports.get());
        const testsupport::RoomServiceCredentials login =
            roomService.Login("client-" + std::to_string(counter_++));
        RoomConnectSettings settings;
        settings.customAuthentication = true;
        settings.authParameters = {{"userId", login.userId}, {"sessionToken", login.sessionToken}};
        EXPECT_TRUE(client.service->ConnectUsingSettings(settings));
        Reports& reports = *client.reports;
        std::shared_ptr<KorvoRoomClient> service = client.service;
        clients_.push_back(std::move(client));
        EXPECT_TRUE(Until([&] { return reports.connected; }));
        if (room.empty()) {
            RoomCreateOptions options;
            options.customProperties["lkq"] = 10003;
            options.lobbyKeys = {"lkq"};
            EXPECT_TRUE(service->CreateRoom(options));
        } else {
            EXPECT_TRUE(service->JoinRoom(room));
        }
        EXPECT_TRUE(
            Until([&] { return (reports.joined && service->ServerTimestamp() != 0) || reports.refusal; }));
        if (refusal && reports.refusal) *refusal = *reports.refusal;
        return service;
    }
    bool Until(const std::function<bool()>& done) {
        return testsupport::FramesUntil(
            [this] {
                for (auto& client : clients_) {
                    client.service->Service();
                    client.service->Flush();
                }
                Frame();
            },
            done);
    }
    std::vector<Client> clients_;
    static inline int counter_ = 0;
};

// The echoes order a device's own calls: those to the others and to another device as master
// count as sent at once and as ordered when their echoes come back; calls to all, and the master's
// calls to itself, come back as calls and count in neither.
TEST_F(KorvoRoomClientTest, CallsReachTheirTargetsOnceEachAndCallsToTheOthersAreEchoed) {
    auto host = Enter("");
    auto second = Enter(host->RoomName());
    auto third = Enter(host->RoomName());
    std::vector<std::vector<std::string>> received(3);
    for (int i = 0; i < 3; ++i) {
        clients_[i].service->SetCallHandler([&received, i](const RemoteCallInfo& call) {
            received[i].push_back(call.name + "@" + std::to_string(call.sender) + "/" +
                                  std::to_string(call.viewId));
        });
    }
    const KorvoRoomWire::RoomValue argument = KorvoRoomWire::EncodeValue(std::vector<std::int32_t>{1, 2});
    second->Call(2001, "RPCPlayerInfo", CallTarget::Others, &argument);
    second->Call(2001, "RPCBurstDamageInfos", CallTarget::MasterClient, &argument);
    second->Call(2001, "RPCExpMannet", CallTarget::All, nullptr);
    host->Call(1001, "RPCBurstDamageInfos", CallTarget::MasterClient, &argument);
    EXPECT_EQ(second->OwnCallsSent(), 2);
    EXPECT_EQ(second->OwnCallsOrdered(), 0) << "nothing has come back yet";
    EXPECT_EQ(host->OwnCallsSent(), 0);
    ASSERT_TRUE(Until([&] {
        return received[0].size() == 4 && received[1].size() == 1 && received[2].size() == 2 &&
               second->OwnCallsOrdered() == 2;
    }));
    EXPECT_EQ(host->OwnCallsOrdered(), 0);
    // The master's call to itself came back to it as a call.
    EXPECT_EQ(std::erase(received[0], "RPCBurstDamageInfos@1/1001"), 1u);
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
    ASSERT_TRUE(Until(
        [&] { return host->NetworkObjects().size() == 1 && ClientIntOf(host->RoomProperties(), "tds"); }));
    auto late = Enter(host->RoomName());
    ASSERT_EQ(late->NetworkObjects().size(), 1u);
    EXPECT_EQ(late->NetworkObjects()[0].path, "Manager/RPCManager");
    EXPECT_EQ(late->NetworkObjects()[0].owner, 1);
    EXPECT_EQ(*ClientIntOf(late->RoomProperties(), "tds"), 5);
    EXPECT_EQ(*ClientIntOf(late->RoomProperties(), "lkq"), 10003);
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

// A device kept in the background past its keep-alive lost its connection then: a disconnect it
// asks for at its return (the battle's 10 s rule) reports the background's cause, not its own.
TEST_F(KorvoRoomClientTest, AConnectionLostInTheBackgroundKeepsItsCauseThoughADisconnectFollows) {
    const std::shared_ptr<KorvoRoomClient> client = Enter("");
    ASSERT_TRUE(client->InRoom());
    client->SetKeepAliveInBackground(std::chrono::milliseconds(150));
    client->SetApplicationPaused(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    client->SetApplicationPaused(false);
    client->Disconnect();
    Reports& reports = *clients_.back().reports;
    ASSERT_TRUE(Until([&] { return reports.disconnected.has_value(); }));
    EXPECT_EQ(*reports.disconnected, RoomDisconnectCause::BackgroundTimeout);
    EXPECT_FALSE(client->InRoom());
}

// A seat taken after its reservation ran out (1 s on this service) is refused with the close's
// code, 4002, and the room is not joined; the request is not tried again.
TEST_F(KorvoRoomClientTest, ASeatTakenTooLateIsRefusedWithTheClosesCode) {
    testsupport::RoomServiceProcess shortSeats(KORVO_SERVER_BINARY, KORVO_SOURCE_DIR,
                                               {"COLYSEUS_SEAT_RESERVATION_TIME=1"});
    ASSERT_TRUE(shortSeats.Started());
    const std::shared_ptr<KorvoRoomClient> host = EnterOn(shortSeats, "");
    ASSERT_TRUE(host->InRoom());
    const std::string roomName = host->RoomName();
    // The guest: connected, then its join's answer waits, unread, past the seat's second.
    Client guest{std::make_shared<KorvoRoomClient>(KorvoRoomClient::Settings{shortSeats.Endpoint(), {}})};
    guest.service->SetCallbacks(guest.reports.get());
    const testsupport::RoomServiceCredentials login = shortSeats.Login("late-guest");
    RoomConnectSettings settings;
    settings.customAuthentication = true;
    settings.authParameters = {{"userId", login.userId}, {"sessionToken", login.sessionToken}};
    ASSERT_TRUE(guest.service->ConnectUsingSettings(settings));
    Reports& reports = *guest.reports;
    std::shared_ptr<KorvoRoomClient> late = guest.service;
    clients_.push_back(std::move(guest));
    ASSERT_TRUE(Until([&] { return reports.connected; }));
    ASSERT_TRUE(late->JoinRoom(roomName));
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    ASSERT_TRUE(Until([&] { return reports.refusal.has_value(); }));
    EXPECT_EQ(*reports.refusal, "4002 : seat reservation expired.");
    EXPECT_FALSE(late->InRoom());
    EXPECT_FALSE(reports.joined);
}

TEST_F(KorvoRoomClientTest, AValueOverOneMessageIsRefusedNamingItsKeyAndTheRestStillGoes) {
    testsupport::LogCapture log({"room property \"big\" takes"});
    auto host = Enter("");
    host->SetRoomProperties({{"big", std::vector<std::int32_t>(20000, 1)}, {"tds", 1}});
    ASSERT_TRUE(Until([&] { return ClientIntOf(host->RoomProperties(), "tds"); }));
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
    engine::colyseus::ColyseusClient matchmaker(roomtest::RealService().Endpoint());
    const testsupport::RoomServiceCredentials raw = roomtest::RealService().Login("raw-writer");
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

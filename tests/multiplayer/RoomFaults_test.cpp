// The room gateway on the real room service through a faulty network (tests/support/NetFaultProxy):
// at 100 ± 30 ms with 5 % of the segments lost and sent again 200 ms later, every update and every
// call of the host reaches the guest once and in order; a cut connection ends Disconnected with
// its cause.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "NetFaultProxy.h"
#include "support/RoomContract.h"

namespace {

using namespace roomtest;
using namespace std::chrono_literals;

// Every device of the test reaches the service through the one proxy.
class ProxiedRoomBackend : public RealRoomBackend {
  public:
    std::shared_ptr<IRoomService> NewService() override {
        return std::make_shared<KorvoRoomClient>(
            KorvoRoomClient::Settings{"http://127.0.0.1:" + std::to_string(proxy_.Port()), {}});
    }
    testsupport::NetFaultProxy& Proxy() { return proxy_; }

  private:
    testsupport::NetFaultProxy proxy_{RealService().Port(), {100ms, 30ms, 0.05, 200ms, 7}};
};

class RoomFaultsTest : public GatewayContractTest<ProxiedRoomBackend> {};

TEST_F(RoomFaultsTest, EveryUpdateAndCallArrivesOnceAndInOrderThroughDelaysAndStalls) {
    ContractGateway* host = Host();
    ContractGateway* guest = Guest(host);
    std::vector<int> calls;
    guest->RoomService()->SetCallHandler([&calls](const RemoteCallInfo& call) {
        const PropertyValue value = KorvoRoomWire::DecodeValue(call.argument);
        calls.push_back(std::get<std::vector<std::int32_t>>(value).at(0));
    });
    constexpr int kUpdates = 60;
    // The keys "u0".."u59" seen by the guest, in the order they came.
    std::vector<int> seen;
    const auto look = [&] {
        const PropertyTable* room = guest->GetRoomCustomProperties();
        for (int i = 0; room && i < kUpdates; ++i) {
            const auto found = room->find("u" + std::to_string(i));
            if (found == room->end() || std::find(seen.begin(), seen.end(), i) != seen.end()) continue;
            EXPECT_EQ(std::get<std::int32_t>(found->second), i * 10);
            seen.push_back(i);
        }
    };
    for (int i = 0; i < kUpdates; ++i) {
        host->SetRoomCustomProperties({{"u" + std::to_string(i), i * 10}});
        const KorvoRoomWire::RoomValue argument = KorvoRoomWire::EncodeValue(std::vector<std::int32_t>{i});
        host->RoomService()->Call(1001, "RPCPlayerInfo", KorvoRoomWire::CallTarget::Others, &argument);
        Frame();
        look();
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(Until([&] {
        look();
        return seen.size() == kUpdates && calls.size() == kUpdates;
    }));
    std::vector<int> expected(kUpdates);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(calls, expected);
    // The faults were there.
    EXPECT_GT(backend_.Proxy().Stalls(), 0);
    Frames(30);
    EXPECT_EQ(calls.size(), static_cast<std::size_t>(kUpdates));
}

TEST_F(RoomFaultsTest, ACutConnectionEndsDisconnectedWithItsCause) {
    ContractGateway* host = Host();
    ContractGateway* guest = Guest(host);
    backend_.Proxy().Cut();
    ASSERT_TRUE(Until([&] { return !guest->IsConnectedServer() && !host->IsConnectedServer(); }));
    for (ContractGateway* device : {host, guest}) {
        EXPECT_EQ(device->CallbackObject().connectResult, NetworkManager::ConnectResult::Disconnected);
        EXPECT_EQ(device->CallbackObject().GetDisconnectCause(), RoomDisconnectCause::DisconnectByServer);
        EXPECT_FALSE(device->IsJoinedRoom());
        EXPECT_FALSE(device->InRoom());
    }
}

}  // namespace

#pragma once
// The room gateway's contract, one test body on two room services: the test room in this process
// (TestRoomServer) and KorvoRoomClient on the real room service (with the real korvo-server
// checking its joins). A backend makes the devices' services, their logins and the rooms other
// devices hold in the lobby; the fixture makes gateways on them and runs frames until a condition
// holds (each wait with its own ceiling).
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FramesUntil.h"
#include "RoomServiceProcess.h"
#include "core/configuration/ApplicationConfigManager.h"
#include "engine/loop/LoopFixture.h"
#include "engine/object/GameObject.h"
#include "engine/task/Task.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/transport/KorvoRoomClient.h"
#include "support/TestRoom.h"

namespace roomtest {

using Credentials = std::pair<std::string, std::string>;

// A device's gateway with its own login; the first one made is the singleton.
class ContractGateway : public KorvoPhotonManager {
  public:
    ContractGateway(bool peer, Credentials credentials) : peer_(peer), credentials_(std::move(credentials)) {}
    void SetCredentials(Credentials credentials) { credentials_ = std::move(credentials); }

  protected:
    void Awake() override {
        if (!peer_) KorvoPhotonManager::Awake();
    }
    Credentials LoginCredentials() const override { return credentials_; }

  private:
    bool peer_;
    Credentials credentials_;
};

// A room of another device in the lobby's list.
struct ListedRoom {
    // The lobby properties; none of "lkq" and "lkn" when absent.
    std::optional<int> questId;
    std::optional<int> roomNumber;
    bool open = true;
};

class RoomBackend {
  public:
    virtual ~RoomBackend() = default;
    // A new device's service, not connected.
    virtual std::shared_ptr<IRoomService> NewService() = 0;
    virtual Credentials Login(const std::string& device) = 0;
    // Another device's room in the lobby; its name. frame runs one frame of the test.
    virtual std::string ListRoom(const ListedRoom& room, const std::function<void()>& frame) = 0;
};

class TestRoomBackend : public RoomBackend {
  public:
    TestRoomBackend() { server_->RequireAuthentication({{"userId", "user"}, {"sessionToken", "token"}}); }
    std::shared_ptr<IRoomService> NewService() override { return server_->Device(); }
    Credentials Login(const std::string&) override { return {"user", "token"}; }
    std::string ListRoom(const ListedRoom& room, const std::function<void()>&) override {
        PropertyTable properties{{"lkp", std::string("host")}};
        if (room.questId) properties["lkq"] = *room.questId;
        if (room.roomNumber) properties["lkn"] = *room.roomNumber;
        const std::string name = "listed-" + std::to_string(++listed_);
        server_->AddRoom(name, std::move(properties), room.open);
        return name;
    }
    TestRoomServer& Server() { return *server_; }

  private:
    std::shared_ptr<TestRoomServer> server_ = std::make_shared<TestRoomServer>();
    int listed_ = 0;
};

// The room service and korvo-server of the test program, started once.
testsupport::RoomServiceProcess& RealService();

class RealRoomBackend : public RoomBackend {
  public:
    std::shared_ptr<IRoomService> NewService() override {
        return std::make_shared<KorvoRoomClient>(KorvoRoomClient::Settings{RealService().Endpoint(), {}});
    }
    Credentials Login(const std::string& device) override {
        const testsupport::RoomServiceCredentials login =
            RealService().Login(device + "-" + std::to_string(++logins_));
        return {login.userId, login.sessionToken};
    }
    // A raw client of the service holds the room (its properties as lobby keys).
    std::string ListRoom(const ListedRoom& room, const std::function<void()>& frame) override;

  private:
    std::vector<std::pair<std::shared_ptr<IRoomService>, std::shared_ptr<IRoomServiceCallbacks>>> holders_;
    static inline int logins_ = 0;
};

template <class Backend>
class GatewayContractTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        looptest::LoopTest::SetUp();
        ApplicationConfig config;
        config.SetRoomServiceAppID("korvo-room-test");
        config.SetEnableRoomServiceCustomAuth(true);
        engine::GameObject::Create("Config")->AddComponent<ApplicationConfigManager>("")->SetConfigs(config,
                                                                                                     config);
    }

    // A device's gateway on a new service, with its own login.
    ContractGateway* Device() {
        const int index = static_cast<int>(devices_.size());
        engine::GameObject* object = engine::GameObject::Create("Gateway" + std::to_string(index));
        auto* gateway = object->AddComponent<ContractGateway>(index > 0, backend_.Login("device"));
        gateway->SetRoomService(backend_.NewService());
        devices_.push_back(gateway);
        Frame();
        return gateway;
    }
    bool Until(const std::function<bool()>& done) {
        return testsupport::FramesUntil([this] { Frame(); }, done);
    }
    // Runs frames until the task has ended; false when the ceiling came first.
    template <class T>
    bool Finish(const engine::Task<T>& task) {
        return Until([&task] { return task.IsCompleted() || task.IsFaulted() || task.IsCanceled(); });
    }
    std::string ListRoom(const ListedRoom& room) {
        return backend_.ListRoom(room, [this] { Frame(); });
    }
    // A device in a new room of its own, as its host.
    ContractGateway* Host() {
        ContractGateway* host = Device();
        auto created = host->CreateRoomAsync("host", 10003, 610007, 0, 1234, false);
        EXPECT_TRUE(Finish(created));
        EXPECT_TRUE(created.IsCompleted() && created.GetResult());
        return host;
    }

    // A connected device in the host's room.
    ContractGateway* Guest(ContractGateway* host) {
        const std::size_t members = host->GetActorIdList().size() + 1;
        ContractGateway* guest = Device();
        auto connected = guest->ConnectPhotonNetworkAsync();
        EXPECT_TRUE(Finish(connected));
        auto joined = guest->JoinRoomAsync(host->CurrentRoom()->name);
        EXPECT_TRUE(Finish(joined));
        EXPECT_TRUE(joined.IsCompleted() && joined.GetResult());
        EXPECT_TRUE(Until([&] { return host->GetActorIdList().size() == members; }));
        return guest;
    }

    Backend backend_;
    std::vector<ContractGateway*> devices_;
};

}  // namespace roomtest

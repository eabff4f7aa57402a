/*
 * Simulates a room service in memory, so that several clients can share rooms without a network. A
 * Device changes the shared room and server state as soon as a request is made, but queues the
 * outcome as a closure that its own Service later hands to the callbacks. Property updates pass
 * through Apply and Reach, waiting in held_ while the room holds them, and remote calls go through
 * the room into the receivers' queues. Devices own their server and room, while both of these keep
 * raw Device pointers that must be unregistered in time.
 */
#include "support/TestRoom.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace roomtest {

// One device's view of the service: its connection, lobby and room, and the reports waiting for
// its next Service.
class TestRoom::Device final : public IRoomService {
  public:
    explicit Device(std::shared_ptr<TestRoomServer> server) : server_(std::move(server)) {
        server_->devices_.push_back(this);
    }
    // Both lists hold raw pointers, so a missed removal would leave the next Announce, Call or
    // Leave using a dead device. The member itself stays in the room: destroying a device is not
    // Leave, and its actor still counts toward MemberCount.
    ~Device() override {
        std::erase(server_->devices_, this);
        if (room_) std::erase(room_->devices_, this);
    }

    // Already connected and in the room as the actor.
    void Enter(std::shared_ptr<TestRoom> room, int actor) {
        connected_ = true;
        room_ = std::move(room);
        actor_ = actor;
        room_->devices_.push_back(this);
    }
    int Actor() const { return actor_; }
    bool InLobbyNow() const { return inLobby_; }
    // A report for the next Service; it may change the device's state when it is delivered.
    void Report(std::function<void(IRoomServiceCallbacks*)> report) { pending_.push_back(std::move(report)); }
    void Receive(RemoteCallInfo call) { calls_.push_back(std::move(call)); }
    // The room this device was in is gone for it (left, or the connection ended).
    void LeftRoom() {
        // Unregistering must come before the reset, which drops the pointer needed to reach the
        // room's list. actor_ keeps its old value, so InRoom has to be asked before the number
        // means anything.
        if (room_) std::erase(room_->devices_, this);
        room_.reset();
        Report([](IRoomServiceCallbacks* callbacks) {
            if (callbacks) callbacks->OnLeftRoom();
        });
    }
    void Cut(RoomDisconnectCause cause) {
        if (!connected_) return;
        // Leaving first queues OnLeftRoom ahead of OnDisconnected. A device in the lobby gets no
        // OnLeftLobby here; the flag is just cleared.
        if (InRoom()) room_->Leave(actor_);
        inLobby_ = false;
        connected_ = false;
        Report([cause](IRoomServiceCallbacks* callbacks) {
            if (callbacks) callbacks->OnDisconnected(cause);
        });
    }

    void SetCallbacks(IRoomServiceCallbacks* callbacks) override { callbacks_ = callbacks; }
    bool IsConnected() const override { return connected_; }
    bool ConnectUsingSettings(const RoomConnectSettings& settings) override {
        if (connected_ || server_->Refused(TestRoomServer::Request::Connect)) return false;
        server_->lastSettings_ = settings;
        // The device counts as connected from the request on, before OnConnectedToMaster arrives.
        // A failed attempt therefore also shows as connected until its report runs and clears the
        // flag.
        connected_ = true;
        std::optional<RoomDisconnectCause> failure = std::exchange(server_->connectFailure_, std::nullopt);
        if (!failure && server_->requiredAuth_ &&
            (!settings.customAuthentication || settings.authParameters != *server_->requiredAuth_))
            failure = RoomDisconnectCause::CustomAuthenticationFailed;
        if (failure) {
            Report([this, cause = *failure](IRoomServiceCallbacks* callbacks) {
                connected_ = false;
                if (callbacks) callbacks->OnDisconnected(cause);
            });
        } else {
            Report([](IRoomServiceCallbacks* callbacks) {
                if (callbacks) callbacks->OnConnectedToMaster();
            });
        }
        return true;
    }
    void SetDisconnectTimeout(std::chrono::milliseconds timeout) override { disconnectTimeout_ = timeout; }
    void SetKeepAliveInBackground(std::chrono::milliseconds keepAlive) override { keepAlive_ = keepAlive; }
    void SetApplicationPaused(bool paused) override { paused_ = paused; }
    void Disconnect() override { Cut(RoomDisconnectCause::DisconnectByClient); }

    bool InLobby() const override { return inLobby_; }
    bool JoinLobby() override {
        if (!connected_ || inLobby_ || InRoom() || server_->Refused(TestRoomServer::Request::JoinLobby))
            return false;
        // Lobby membership starts now, so room changes before the next Service are queued too. The
        // listing is built when the report is delivered: a room added in between appears in the
        // full list and then again in its own update.
        inLobby_ = true;
        Report([this](IRoomServiceCallbacks* callbacks) {
            if (!callbacks) return;
            callbacks->OnJoinedLobby();
            callbacks->OnRoomListUpdate(server_->Listing());
        });
        return true;
    }
    bool LeaveLobby() override {
        if (!inLobby_) return false;
        inLobby_ = false;
        Report([](IRoomServiceCallbacks* callbacks) {
            if (callbacks) callbacks->OnLeftLobby();
        });
        return true;
    }

    bool CreateRoom(const RoomCreateOptions& options) override {
        if (!connected_ || InRoom() || server_->Refused(TestRoomServer::Request::CreateRoom)) return false;
        server_->lastCreate_ = options;
        LeaveLobbyForRoom();
        if (auto failure = std::exchange(server_->createFailure_, std::nullopt)) {
            Report([failure = *failure](IRoomServiceCallbacks* callbacks) {
                if (callbacks) callbacks->OnCreateRoomFailed(failure.first, failure.second);
            });
            return true;
        }
        auto room = std::make_shared<TestRoom>("room-" + std::to_string(server_->nextRoom_++));
        room->maxPlayers_ = options.maxPlayers;
        room->open_ = options.isOpen;
        room->lobbyKeys_ = options.lobbyKeys;
        room->room_ = options.customProperties;
        room->serverTime_ = server_->serverTime_;
        server_->owned_.push_back(room);
        server_->Adopt(room);
        // Admit adds the member before Enter runs, since InRoom is true only for an actor found in
        // the member list. In a new room the creator becomes actor 1 and master.
        Enter(room, room->Admit(this));
        Report([](IRoomServiceCallbacks* callbacks) {
            if (!callbacks) return;
            callbacks->OnCreatedRoom();
            callbacks->OnJoinedRoom();
        });
        server_->Announce(room->ListEntry());
        return true;
    }
    bool JoinRoom(const std::string& roomName) override {
        if (!connected_ || InRoom() || server_->Refused(TestRoomServer::Request::JoinRoom)) return false;
        server_->lastJoin_ = roomName;
        LeaveLobbyForRoom();
        // Room skips rooms without members, so a name whose last member has left is answered with
        // kGameDoesNotExist even while the server still owns the room.
        const std::shared_ptr<TestRoom> room = server_->Room(roomName);
        std::optional<std::pair<std::int16_t, std::string>> refusal;
        // The first matching reason wins: a room both closed and full is reported as closed. With
        // a maximum of 4, the fourth member is let in at a count of 3 and the fifth is refused at
        // 4.
        if (!room) {
            refusal = {TestRoomServer::kGameDoesNotExist, "Game does not exist"};
        } else if (!room->open_) {
            refusal = {TestRoomServer::kGameClosed, "Game closed"};
        } else if (room->MemberCount() >= room->maxPlayers_) {
            refusal = {TestRoomServer::kGameFull, "Game full"};
        }
        if (refusal) {
            Report([refusal = *refusal](IRoomServiceCallbacks* callbacks) {
                if (callbacks) callbacks->OnJoinRoomFailed(refusal.first, refusal.second);
            });
            return true;
        }
        Enter(room, room->Admit(this));
        Report([](IRoomServiceCallbacks* callbacks) {
            if (callbacks) callbacks->OnJoinedRoom();
        });
        server_->Announce(room->ListEntry());
        return true;
    }
    bool LeaveRoom() override {
        if (!InRoom()) return false;
        room_->Leave(actor_);
        return true;
    }

    // Both conditions matter: Leave erases the member before it calls LeftRoom, so for a moment
    // room_ is set while the actor is already out.
    bool InRoom() const override { return room_ && room_->Find(actor_) != nullptr; }
    std::string RoomName() const override { return InRoom() ? room_->name_ : std::string(); }
    bool IsRoomOpen() const override { return InRoom() && room_->open_; }
    void SetRoomOpen(bool open) override {
        if (InRoom()) room_->SetOpen(open);
    }
    int LocalActorNumber() const override { return InRoom() ? actor_ : 0; }
    int MasterClientActorNumber() const override { return InRoom() ? room_->master_ : 0; }
    std::vector<RoomMember> Players() const override {
        std::vector<RoomMember> players;
        if (!InRoom()) return players;
        // The entries point at the live tables, not at copies. members_ is a list, so a pointer
        // survives others joining or leaving and ends when its own member leaves.
        for (const Member& member : room_->members_)
            players.push_back({member.actorNumber, &member.properties});
        return players;
    }
    const PropertyTable* RoomProperties() const override { return InRoom() ? &room_->room_ : nullptr; }
    std::int32_t ServerTimestamp() const override { return InRoom() ? room_->serverTime_ : 0; }
    void SetRoomProperties(const PropertyTable& table) override {
        if (!InRoom()) return;
        room_->Apply({actor_, true, table});
    }
    void SetLocalPlayerProperties(const PropertyTable& table) override {
        if (!InRoom()) return;
        room_->Apply({actor_, false, table});
    }
    void SetNickName(const std::string& nickName) override {
        if (Member* member = InRoom() ? room_->Find(actor_) : nullptr) member->nickName = nickName;
    }

    int Instantiate(const std::string& path) override {
        if (!InRoom()) return 0;
        // Gives each actor its own block of ids: the first two objects of actor 2 get 2001 and
        // 2002. The blocks stay apart up to 1000 objects per device, and the counter runs on when
        // the device changes rooms.
        const int viewId = actor_ * 1000 + nextObject_++;
        room_->objects_.push_back({actor_, viewId, path});
        return viewId;
    }
    std::vector<NetworkObjectInfo> NetworkObjects() const override {
        return InRoom() ? room_->objects_ : std::vector<NetworkObjectInfo>{};
    }
    void Call(int viewId, const std::string& name, KorvoRoomWire::CallTarget target,
              const KorvoRoomWire::RoomValue* argument) override {
        if (InRoom()) room_->Call(*this, viewId, name, target, argument);
    }
    void SetCallHandler(std::function<void(const RemoteCallInfo&)> handler) override {
        handler_ = std::move(handler);
    }
    // The test room orders a call as it is made: none ever waits.
    int OwnCallsSent() const override { return 0; }
    int OwnCallsOrdered() const override { return 0; }

    void Service() override {
        // Reports made while delivering wait for the next frame.
        for (auto& report : std::exchange(pending_, {}))
            report(callbacks_);
        // The calls are taken after the reports have run, so one that a callback sends to this
        // same device is still handled in this Service, while one sent from the handler waits for
        // the next. Without a handler they are dropped.
        for (const RemoteCallInfo& call : std::exchange(calls_, {}))
            if (handler_) handler_(call);
    }
    void Flush() override {}

    std::chrono::milliseconds DisconnectTimeout() const { return disconnectTimeout_; }
    std::chrono::milliseconds KeepAlive() const { return keepAlive_; }

  private:
    void LeaveLobbyForRoom() {
        if (!inLobby_) return;
        inLobby_ = false;
        Report([](IRoomServiceCallbacks* callbacks) {
            if (callbacks) callbacks->OnLeftLobby();
        });
    }

    std::shared_ptr<TestRoomServer> server_;
    std::shared_ptr<TestRoom> room_;
    int actor_ = 0;
    bool connected_ = false;
    bool inLobby_ = false;
    bool paused_ = false;
    int nextObject_ = 1;
    std::chrono::milliseconds disconnectTimeout_{0};
    std::chrono::milliseconds keepAlive_{0};
    IRoomServiceCallbacks* callbacks_ = nullptr;
    std::vector<std::function<void(IRoomServiceCallbacks*)>> pending_;
    std::vector<RemoteCallInfo> calls_;
    std::function<void(const RemoteCallInfo&)> handler_;
};

std::shared_ptr<TestRoomServer> TestRoom::Server() {
    if (auto server = server_.lock()) return server;
    ownServer_ = std::make_shared<TestRoomServer>();
    // Done on first use because shared_from_this needs a room already owned by a shared pointer,
    // which is not yet so in the constructor. The room owns this server and the server refers back
    // weakly, so the two form no cycle.
    ownServer_->Adopt(shared_from_this());
    server_ = ownServer_;
    return ownServer_;
}

std::shared_ptr<IRoomService> TestRoom::Join(int actorNumber) {
    if (members_.empty() && master_ == 0) master_ = actorNumber;
    members_.push_back({actorNumber, "", {}});
    // Keeps later admissions clear of numbers chosen by hand: after Join(5) the next admitted
    // actor is 6, and a further Join(3) does not change that. Join checks neither the open flag
    // nor the limit, and queues no OnJoinedRoom.
    nextActor_ = std::max(nextActor_, actorNumber + 1);
    auto device = std::make_shared<Device>(Server());
    device->Enter(shared_from_this(), actorNumber);
    return device;
}

std::chrono::milliseconds TestRoom::KeepAliveInBackground(int actorNumber) const {
    for (const Device* device : devices_)
        if (device->Actor() == actorNumber) return device->KeepAlive();
    throw std::out_of_range("no device of actor " + std::to_string(actorNumber) + " in the room");
}

int TestRoom::Admit(Device* device) {
    (void)device;
    const int actor = nextActor_++;
    if (members_.empty() && master_ == 0) master_ = actor;
    members_.push_back({actor, "", {}});
    return actor;
}

void TestRoom::Leave(int actorNumber) {
    members_.remove_if([actorNumber](const Member& member) { return member.actorNumber == actorNumber; });
    if (actorNumber == master_) {
        // From 0, the search keeps the lowest number found: with 4, 2 and 5 left, master_ goes to
        // 4 and then 2. In an empty room it stays 0, which lets the next arrival become master.
        master_ = 0;
        for (const Member& member : members_)
            if (master_ == 0 || member.actorNumber < master_) master_ = member.actorNumber;
    }
    std::erase_if(objects_,
                  [actorNumber](const NetworkObjectInfo& object) { return object.owner == actorNumber; });
    // Walks a copy because LeftRoom erases the device from devices_, which would invalidate the
    // iteration.
    for (Device* device : std::vector<Device*>(devices_)) {
        if (device->Actor() == actorNumber) {
            device->LeftRoom();
        } else {
            device->Report([actorNumber](IRoomServiceCallbacks* callbacks) {
                if (callbacks) callbacks->OnPlayerLeftRoom(actorNumber);
            });
        }
    }
    if (auto server = server_.lock()) server->Announce(ListEntry());
}

void TestRoom::SetOpen(bool open) {
    open_ = open;
    if (auto server = server_.lock()) server->Announce(ListEntry());
}

std::shared_ptr<IRoomService> TestRoom::Outside() {
    return std::make_shared<Device>(std::make_shared<TestRoomServer>());
}

PropertyTable& TestRoom::PlayerProperties(int actorNumber) {
    if (Member* member = Find(actorNumber)) return member->properties;
    throw std::out_of_range("no member " + std::to_string(actorNumber));
}

TestRoom::Member* TestRoom::Find(int actorNumber) {
    for (Member& member : members_) {
        if (member.actorNumber == actorNumber) return &member;
    }
    return nullptr;
}

void TestRoom::Apply(const Send& send) {
    // Recorded before the hold check, so Sends shows an update even when no table has it yet.
    sends_.push_back(send);
    if (hold_) {
        held_.push_back(send);
    } else {
        Reach(send);
    }
}

void TestRoom::Reach(const Send& send) {
    if (send.toRoom) {
        Merge(room_, send.table);
        // Deleting a lobby key counts as well, because its key is in the update with a null value.
        // Other keys change the table without telling the lobby.
        const bool lobbyKey = std::ranges::any_of(send.table, [this](const auto& entry) {
            return std::ranges::find(lobbyKeys_, entry.first) != lobbyKeys_.end();
        });
        if (auto server = server_.lock(); server && lobbyKey) server->Announce(ListEntry());
    } else if (Member* member = Find(send.actorNumber)) {
        // An update held until after its sender left finds no member and is dropped.
        Merge(member->properties, send.table);
    }
}

void TestRoom::Deliver() {
    // Applies updates in sending order, so a later value for a key wins. hold_ is not touched: new
    // updates are still held afterwards, and turning the hold off does not by itself release the
    // waiting ones.
    for (const Send& send : std::exchange(held_, {}))
        Reach(send);
}

void TestRoom::Merge(PropertyTable& into, const PropertyTable& update) {
    for (const auto& [key, value] : update) {
        // Merging {a: null, c: 3} into {a: 1, b: 2} leaves {b: 2, c: 3}. Erasing an absent key
        // does nothing, so a null is not stored here.
        if (std::holds_alternative<std::monostate>(value)) {
            into.erase(key);
        } else {
            into[key] = value;
        }
    }
}

void TestRoom::Call(Device& from, int viewId, const std::string& name, KorvoRoomWire::CallTarget target,
                    const KorvoRoomWire::RoomValue* argument) {
    const KorvoRoomWire::RoomValue value = argument ? *argument : KorvoRoomWire::RoomValue{};
    // Recording comes first because the size of calls_ is the sequence number passed on: the first
    // call carries 1. A call that reaches nobody is recorded too.
    calls_.push_back({from.Actor(), viewId, name, target, value});
    for (Device* device : devices_) {
        const bool self = device == &from;
        const bool reached =
            target == KorvoRoomWire::CallTarget::All ||
            (target == KorvoRoomWire::CallTarget::Others && !self) ||
            (target == KorvoRoomWire::CallTarget::MasterClient && device->Actor() == master_);
        // The test room numbers its calls only.
        if (reached && device->InRoom())
            device->Receive({from.Actor(), viewId, name, value, static_cast<std::uint32_t>(calls_.size())});
    }
}

RoomListEntry TestRoom::ListEntry() const {
    RoomListEntry entry;
    entry.name = name_;
    entry.playerCount = static_cast<int>(members_.size());
    entry.maxPlayers = maxPlayers_;
    entry.isOpen = open_;
    entry.removedFromList = members_.empty();
    for (const std::string& key : lobbyKeys_)
        if (const auto found = room_.find(key); found != room_.end())
            entry.customProperties[key] = found->second;
    return entry;
}

std::shared_ptr<IRoomService> TestRoomServer::Device() {
    return std::make_shared<TestRoom::Device>(shared_from_this());
}

std::shared_ptr<TestRoom> TestRoomServer::AddRoom(const std::string& name, PropertyTable properties,
                                                  bool open) {
    auto room = std::make_shared<TestRoom>(name);
    for (const auto& [key, value] : properties)
        room->lobbyKeys_.push_back(key);
    room->room_ = std::move(properties);
    room->open_ = open;
    room->serverTime_ = serverTime_;
    // A listed room has its creator in it.
    room->members_.push_back({room->nextActor_++, "", {}});
    // Matches the number just taken from nextActor_, which starts at 1. This member has no device,
    // so the first device to join is actor 2.
    room->master_ = 1;
    owned_.push_back(room);
    Adopt(room);
    Announce(room->ListEntry());
    return room;
}

std::shared_ptr<TestRoom> TestRoomServer::Room(const std::string& name) const {
    for (const auto& weak : rooms_)
        if (auto room = weak.lock(); room && room->name_ == name && !room->members_.empty()) return room;
    return nullptr;
}

void TestRoomServer::RefuseRequests(Request request, bool refuse) {
    std::erase(refused_, request);
    if (refuse) refused_.push_back(request);
}

bool TestRoomServer::Refused(Request request) const {
    return std::ranges::find(refused_, request) != refused_.end();
}

void TestRoomServer::Cut(const std::string& roomName, int actorNumber, RoomDisconnectCause cause) {
    for (TestRoom::Device* device : std::vector<TestRoom::Device*>(devices_))
        if (device->RoomName() == roomName && device->Actor() == actorNumber) device->Cut(cause);
}

void TestRoomServer::Adopt(const std::shared_ptr<TestRoom>& room) {
    // Both links are weak: adopting a room does not keep it alive, so callers that need that add
    // it to owned_.
    room->server_ = shared_from_this();
    rooms_.push_back(room);
}

void TestRoomServer::Announce(const RoomListEntry& entry) {
    for (TestRoom::Device* device : devices_) {
        if (!device->InLobbyNow()) continue;
        // Captures the entry by value, so the callback sees the room as it was at the change, even
        // if it has changed again by the next Service.
        device->Report([entry](IRoomServiceCallbacks* callbacks) {
            if (callbacks) callbacks->OnRoomListUpdate({entry});
        });
    }
}

std::vector<RoomListEntry> TestRoomServer::Listing() const {
    std::vector<RoomListEntry> listing;
    // A room without lobby keys is not listed here, but it can still be joined by name.
    for (const auto& weak : rooms_)
        if (auto room = weak.lock(); room && !room->members_.empty() && room->lobbyKeys_.size() > 0)
            listing.push_back(room->ListEntry());
    return listing;
}

}  // namespace roomtest

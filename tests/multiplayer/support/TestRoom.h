#pragma once
// The real-time room service in one process, behind the gateway's IRoomService seam.
//
// A TestRoom is one room: members with actor numbers and player property tables, the room's
// table, the master client, the server clock, its open flag and network objects. Each device
// joins with its own view (Join); several gateways can share one room, so host and guest run
// side by side. Every update a device sends is recorded.
//
// A TestRoomServer is the service around rooms: devices that connect (with the custom
// authentication it asks for), the default lobby with its room list, rooms created by devices
// (named by the server) or added by a test, joins by name, leaving and disconnecting, and faults
// (requests refused, a creation that fails with a code, a device cut with a cause). Requests answer
// whether they were taken; their outcome reaches the device's callbacks in its next Service, as a
// real service reports a few frames later. A room made on its own has a server of its own.
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/gateway/IRoomService.h"

namespace roomtest {

class TestRoomServer;

class TestRoom : public std::enable_shared_from_this<TestRoom> {
  public:
    struct Member {
        int actorNumber = 0;
        std::string nickName;
        PropertyTable properties;
    };
    // One update a device sent: to the room, or to its own player table.
    struct Send {
        int actorNumber = 0;
        bool toRoom = false;
        PropertyTable table;
    };
    // One call a device made.
    struct CallMade {
        int sender = 0;
        int viewId = 0;
        std::string name;
        KorvoRoomWire::CallTarget target = KorvoRoomWire::CallTarget::Others;
        KorvoRoomWire::RoomValue argument;
    };

    explicit TestRoom(std::string name = "test-room") : name_(std::move(name)) {}

    // A member with the actor number, appended in join order, already connected and in the room;
    // the first member is the master client unless SetMasterClient says otherwise. The view stays
    // outside the room once the member has left.
    std::shared_ptr<IRoomService> Join(int actorNumber);
    // The member leaves (its device hears that it left the room); the lowest actor left becomes
    // the master when the master leaves.
    void Leave(int actorNumber);
    // A device that is not in the room (connected to nothing).
    static std::shared_ptr<IRoomService> Outside();

    // While held, updates are recorded but reach the tables only at Deliver, as a real service
    // shows them a few frames later.
    void HoldUpdates(bool hold) { hold_ = hold; }
    void Deliver();

    void SetMasterClient(int actorNumber) { master_ = actorNumber; }
    void SetServerTime(std::int32_t milliseconds) { serverTime_ = milliseconds; }
    std::int32_t ServerTime() const { return serverTime_; }

    const std::string& Name() const { return name_; }
    bool IsOpen() const { return open_; }
    void SetOpen(bool open);
    int MemberCount() const { return static_cast<int>(members_.size()); }
    int MaxPlayers() const { return maxPlayers_; }
    PropertyTable& RoomProperties() { return room_; }
    // The member's table; throws for an actor not in the room.
    PropertyTable& PlayerProperties(int actorNumber);
    const std::vector<Send>& Sends() const { return sends_; }
    void ClearSends() { sends_.clear(); }
    const std::vector<CallMade>& Calls() const { return calls_; }
    const std::vector<NetworkObjectInfo>& NetworkObjects() const { return objects_; }
    // How long the member's device keeps its connection in the background (0 until it is set);
    // throws for an actor with no device in the room.
    std::chrono::milliseconds KeepAliveInBackground(int actorNumber) const;

  private:
    friend class TestRoomServer;
    class Device;
    Member* Find(int actorNumber);
    // Merges an update into a table; null values delete their keys.
    static void Merge(PropertyTable& into, const PropertyTable& update);
    void Apply(const Send& send);
    void Reach(const Send& send);
    // The device joins as the next actor.
    int Admit(Device* device);
    void Call(Device& from, int viewId, const std::string& name, KorvoRoomWire::CallTarget target,
              const KorvoRoomWire::RoomValue* argument);
    std::shared_ptr<TestRoomServer> Server();
    RoomListEntry ListEntry() const;

    std::string name_;
    std::list<Member> members_;
    PropertyTable room_;
    int master_ = 0;
    int nextActor_ = 1;
    int maxPlayers_ = 4;
    bool open_ = true;
    std::vector<std::string> lobbyKeys_;
    std::int32_t serverTime_ = 0;
    std::vector<Send> sends_;
    std::vector<CallMade> calls_;
    bool hold_ = false;
    std::vector<Send> held_;
    std::vector<NetworkObjectInfo> objects_;
    std::vector<Device*> devices_;
    // The server of a room made on its own; else the one that holds it.
    std::shared_ptr<TestRoomServer> ownServer_;
    std::weak_ptr<TestRoomServer> server_;
};

class TestRoomServer : public std::enable_shared_from_this<TestRoomServer> {
  public:
    // Codes the server answers refused joins with.
    static constexpr std::int16_t kGameDoesNotExist = 32758;
    static constexpr std::int16_t kGameFull = 32765;
    static constexpr std::int16_t kGameClosed = 32764;

    // A device connected to nothing, which may connect.
    std::shared_ptr<IRoomService> Device();
    // A room listed in the lobby with the properties (all of them lobby keys), as another
    // device's room would be.
    std::shared_ptr<TestRoom> AddRoom(const std::string& name, PropertyTable properties, bool open = true);
    std::shared_ptr<TestRoom> Room(const std::string& name) const;

    // Connections must carry these authentication parameters; others end CustomAuthenticationFailed.
    void RequireAuthentication(std::vector<std::pair<std::string, std::string>> parameters) {
        requiredAuth_ = std::move(parameters);
    }
    // Every request of the kind is refused (answered false) while set.
    enum class Request { Connect, JoinLobby, CreateRoom, JoinRoom };
    void RefuseRequests(Request request, bool refuse);
    // The next creation is reported failed with the code and message.
    void FailNextCreate(std::int16_t code, std::string message) {
        createFailure_ = {code, std::move(message)};
    }
    // The next connection attempt ends in a disconnection with the cause.
    void FailNextConnect(RoomDisconnectCause cause) { connectFailure_ = cause; }
    // The server time of the rooms it creates.
    void SetServerTime(std::int32_t milliseconds) { serverTime_ = milliseconds; }
    // Ends the connection of the device of the actor in the named room, with the cause.
    void Cut(const std::string& roomName, int actorNumber, RoomDisconnectCause cause);
    // The settings of the last connection request.
    const std::optional<RoomConnectSettings>& LastConnectSettings() const { return lastSettings_; }
    // The room a device last asked to join, and the options of the last creation.
    const std::string& LastJoinRequest() const { return lastJoin_; }
    const std::optional<RoomCreateOptions>& LastCreateOptions() const { return lastCreate_; }

  private:
    friend class TestRoom;
    friend class TestRoom::Device;
    bool Refused(Request request) const;
    void Adopt(const std::shared_ptr<TestRoom>& room);
    // Tells the devices in the lobby of a change of the room (or its removal).
    void Announce(const RoomListEntry& entry);
    std::vector<RoomListEntry> Listing() const;

    std::vector<std::weak_ptr<TestRoom>> rooms_;
    std::vector<std::shared_ptr<TestRoom>> owned_;
    std::vector<TestRoom::Device*> devices_;
    std::vector<Request> refused_;
    std::optional<std::pair<std::int16_t, std::string>> createFailure_;
    std::optional<RoomDisconnectCause> connectFailure_;
    std::optional<std::vector<std::pair<std::string, std::string>>> requiredAuth_;
    std::optional<RoomConnectSettings> lastSettings_;
    std::optional<RoomCreateOptions> lastCreate_;
    std::string lastJoin_;
    std::int32_t serverTime_ = 1000;
    int nextRoom_ = 1;
};

}  // namespace roomtest

#pragma once
// The gateway's view of the real-time room service: the seam the room-service client fills.
// Without one installed the device is outside any room.
//
// Requests (connect, lobby, create, join, leave) answer at once only whether they were taken;
// their outcome reaches the callbacks later, in Service at the start of a frame, never inside
// the request call.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "multiplayer/gateway/PropertyTable.h"
#include "multiplayer/transport/RoomWire.h"

struct RoomMember {
    int actorNumber = 0;
    // The member's player properties as the service holds them; valid until the next call.
    const PropertyTable* properties = nullptr;
};

// Why the connection ended.
enum class RoomDisconnectCause : std::uint8_t {
    None,
    // Disconnect was asked for.
    DisconnectByClient,
    // The service could not be reached.
    ExceptionOnConnect,
    // The service refused the custom authentication.
    CustomAuthenticationFailed,
    // The service closed the connection.
    DisconnectByServer,
    // Nothing arrived for the disconnect time-out.
    ClientTimeout,
    // The keep-alive time of the background passed.
    BackgroundTimeout,
    // A message was larger than the service takes.
    MessageTooLarge,
    // Reading or writing failed.
    Exception,
};
const char* ToString(RoomDisconnectCause cause);

// One room of the lobby's list, as the service describes it.
struct RoomListEntry {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    bool removedFromList = false;
    // The lobby-visible custom properties.
    PropertyTable customProperties;
};

struct RoomCreateOptions {
    int maxPlayers = 4;
    bool isVisible = true;
    bool isOpen = true;
    PropertyTable customProperties;
    // The keys of customProperties the lobby's list shows.
    std::vector<std::string> lobbyKeys;
};

// What the connection carries: the application id and, when set, the custom authentication's
// named parameters (authentication type 0, custom).
struct RoomConnectSettings {
    std::string appId;
    bool customAuthentication = false;
    std::vector<std::pair<std::string, std::string>> authParameters;
};

// An object the room created from a template path, owned by the device that asked for it.
struct NetworkObjectInfo {
    int owner = 0;
    int viewId = 0;
    std::string path;
};

// A remote call as it arrived: its sender, the view it is for, its name and its argument as it
// travels (kind 0 with no bytes when the call carries none); the receiver decodes it.
struct RemoteCallInfo {
    int sender = 0;
    int viewId = 0;
    std::string name;
    KorvoRoomWire::RoomValue argument;
    // The service's number of the message in the room's one order of table changes and calls (the
    // messages it ordered before this one, plus one).
    std::uint32_t sequence = 0;
};

// The service's reports, in the order they happened.
class IRoomServiceCallbacks {
  public:
    virtual ~IRoomServiceCallbacks() = default;
    virtual void OnConnectedToMaster() = 0;
    virtual void OnDisconnected(RoomDisconnectCause cause) = 0;
    virtual void OnCreatedRoom() = 0;
    virtual void OnCreateRoomFailed(std::int16_t code, const std::string& message) = 0;
    virtual void OnJoinedRoom() = 0;
    virtual void OnJoinRoomFailed(std::int16_t code, const std::string& message) = 0;
    virtual void OnLeftRoom() = 0;
    virtual void OnPlayerLeftRoom(int actorNumber) = 0;
    virtual void OnJoinedLobby() = 0;
    virtual void OnLeftLobby() = 0;
    virtual void OnRoomListUpdate(const std::vector<RoomListEntry>& rooms) = 0;
};

class IRoomService {
  public:
    virtual ~IRoomService() = default;

    // Who hears the reports; null: nobody.
    virtual void SetCallbacks(IRoomServiceCallbacks* callbacks) = 0;

    // The connection.
    virtual bool IsConnected() const = 0;
    // Starts connecting; false when the request is refused (already connecting or connected).
    virtual bool ConnectUsingSettings(const RoomConnectSettings& settings) = 0;
    // The connection ends when nothing arrives for this long.
    virtual void SetDisconnectTimeout(std::chrono::milliseconds timeout) = 0;
    // How long the connection is kept while the application is in the background.
    virtual void SetKeepAliveInBackground(std::chrono::milliseconds keepAlive) = 0;
    // The application went to the background (or came back).
    virtual void SetApplicationPaused(bool paused) = 0;
    // Leaves the room and the service; the device is then outside any room.
    virtual void Disconnect() = 0;

    // The default lobby and its room list.
    virtual bool InLobby() const = 0;
    virtual bool JoinLobby() = 0;
    virtual bool LeaveLobby() = 0;

    // Rooms: a new one named by the service, one by name, and leaving the current one.
    virtual bool CreateRoom(const RoomCreateOptions& options) = 0;
    virtual bool JoinRoom(const std::string& roomName) = 0;
    virtual bool LeaveRoom() = 0;

    virtual bool InRoom() const = 0;
    virtual std::string RoomName() const = 0;
    virtual bool IsRoomOpen() const = 0;
    virtual void SetRoomOpen(bool open) = 0;
    virtual int LocalActorNumber() const = 0;
    virtual int MasterClientActorNumber() const = 0;
    // Every member, the local player included, in the service's player order.
    virtual std::vector<RoomMember> Players() const = 0;
    // The current room's properties; null outside a room.
    virtual const PropertyTable* RoomProperties() const = 0;
    // The service's server clock in milliseconds (0 while unknown).
    virtual std::int32_t ServerTimestamp() const = 0;
    // One property update of the current room / of the local player.
    virtual void SetRoomProperties(const PropertyTable& table) = 0;
    virtual void SetLocalPlayerProperties(const PropertyTable& table) = 0;
    virtual void SetNickName(const std::string& nickName) = 0;

    // Network objects: a new one from the template path owned by this device (its view id; 0
    // outside a room), and those alive in the room.
    virtual int Instantiate(const std::string& path) = 0;
    virtual std::vector<NetworkObjectInfo> NetworkObjects() const = 0;
    // A named call on a view with one argument or none.
    virtual void Call(int viewId, const std::string& name, KorvoRoomWire::CallTarget target,
                      const KorvoRoomWire::RoomValue* argument) = 0;
    // Who gets the calls that arrive (in Service).
    virtual void SetCallHandler(std::function<void(const RemoteCallInfo&)> handler) = 0;
    // This device's calls that the service does not deliver back to it (to the others, or to the
    // master while another device is master) in the current room: those sent, and those the
    // service has ordered among the room's messages so far (acknowledged in that order, so a call
    // that arrives after the acknowledgement of this device's n-th call was ordered after it).
    virtual int OwnCallsSent() const = 0;
    virtual int OwnCallsOrdered() const = 0;

    // Once a frame, first: what arrived since the last frame reaches the tables and callbacks.
    virtual void Service() = 0;
    // Once a frame, last: the frame's updates and calls leave together.
    virtual void Flush() = 0;
};

#pragma once
// The gateway's room service on the real-time room service of server/roomservice (Colyseus 0.16).
//
// The connection is the socket of the service's lobby room ("lobby"), reserved with the custom
// authentication's user id and session token (the token only as the Bearer of the reservation,
// never logged): connected once the lobby's handshake is in. Joining the lobby asks it for the
// list of the "korvo" rooms; the lobby counts as joined once that first list is in, and its "+"
// and "-" then reach the callbacks as room list updates. A room ("korvo") has a socket of its
// own, taken with a seat of its own; a refused seat is the service's code and message (code 0
// for an answer that is no seat, "malformed seat reservation"). Leaving the room keeps the
// connection; the end of either socket that nobody asked for ends the connection, with its cause.
//
// Everything runs on the main thread without coroutines: seat answers come in polls of the frame
// loop, socket events are taken in Service, and every report reaches the callbacks in Service,
// never inside a request. The property writes and calls of a frame leave in Flush as one message
// (split under 64 KiB). Values a peer sent that do not decode are refused with one warning naming
// key (or call) and sender; the old value is kept and no receiver is called. The server clock
// comes from time round trips (the best one so far).
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/ColyseusClient.h"
#include "multiplayer/gateway/IRoomService.h"
#include "multiplayer/transport/RoomTrafficMeter.h"
#include "multiplayer/transport/RoomWire.h"

class KorvoRoomClient : public IRoomService {
  public:
    static constexpr std::size_t kMaxMessageBytes = 64u << 10;
    // Room of the room service that co-op battles use, and its lobby.
    static constexpr const char* kRoomName = "korvo";
    static constexpr const char* kLobbyName = "lobby";

    struct Settings {
        // "http://host:port" of the room service.
        std::string endpoint;
        engine::WebSocketOptions socket;
    };

    explicit KorvoRoomClient(Settings settings);
    ~KorvoRoomClient() override;

    // The socket's reason of the last end of the connection, for people.
    const std::string& DisconnectReason() const { return reason_; }

    // IRoomService.
    void SetCallbacks(IRoomServiceCallbacks* callbacks) override { callbacks_ = callbacks; }
    bool IsConnected() const override { return state_ != State::Disconnected; }
    bool ConnectUsingSettings(const RoomConnectSettings& settings) override;
    void SetDisconnectTimeout(std::chrono::milliseconds timeout) override {
        settings_.socket.idleTimeout = timeout;
    }
    void SetKeepAliveInBackground(std::chrono::milliseconds keepAlive) override;
    void SetApplicationPaused(bool paused) override;
    void Disconnect() override;
    bool InLobby() const override { return inLobby_; }
    bool JoinLobby() override;
    bool LeaveLobby() override;
    bool CreateRoom(const RoomCreateOptions& options) override;
    bool JoinRoom(const std::string& roomName) override;
    bool LeaveRoom() override;
    bool InRoom() const override { return inRoom_; }
    std::string RoomName() const override { return inRoom_ ? roomId_ : std::string(); }
    bool IsRoomOpen() const override { return inRoom_ && open_; }
    void SetRoomOpen(bool open) override;
    int LocalActorNumber() const override { return inRoom_ ? actor_ : 0; }
    int MasterClientActorNumber() const override { return inRoom_ ? master_ : 0; }
    std::vector<RoomMember> Players() const override;
    const PropertyTable* RoomProperties() const override { return inRoom_ ? &room_ : nullptr; }
    std::int32_t ServerTimestamp() const override;
    void SetRoomProperties(const PropertyTable& table) override;
    void SetLocalPlayerProperties(const PropertyTable& table) override;
    void SetNickName(const std::string& nickName) override { nickName_ = nickName; }
    int Instantiate(const std::string& path) override;
    std::vector<NetworkObjectInfo> NetworkObjects() const override;
    void Call(int viewId, const std::string& name, KorvoRoomWire::CallTarget target,
              const KorvoRoomWire::RoomValue* argument) override;
    void SetCallHandler(std::function<void(const RemoteCallInfo&)> handler) override {
        callHandler_ = std::move(handler);
    }
    int OwnCallsSent() const override { return ownCallsSent_; }
    int OwnCallsOrdered() const override { return echoedCalls_; }
    void Service() override;
    void Flush() override;

    // The room messages sent and received since this client was made.
    const RoomTrafficMeter& Traffic() const { return traffic_; }

  private:
    enum class State { Disconnected, Connecting, Connected, Disconnecting };
    // What the room socket is for.
    enum class RoomRequest { None, Create, Join };

    // A report for the callbacks at the next Service.
    void Report(std::function<void(IRoomServiceCallbacks&)> report);
    void ReserveLobby();
    void ReserveRoom(std::string method, std::string roomName, nlohmann::json options);
    void PumpLobby();
    void PumpRoom();
    void HandleLobby(const engine::colyseus::DataFrame& frame);
    void HandleRoom(const engine::colyseus::BytesFrame& frame);
    // The room request failed with the service's code and message.
    void RoomRequestFailed(int code, const std::string& message);
    // The room socket has ended: left when asked, else the connection is lost with the cause.
    void RoomClosed(engine::WebSocketCloseCause cause, int closeCode, const std::string& reason);
    // Ends the connection: both sockets closed, the room left, Disconnected with the cause.
    void EndConnection(RoomDisconnectCause cause);
    void ForgetRoom();
    void ApplySnapshot(const KorvoRoomWire::Snapshot& snapshot);
    void ApplyChange(const KorvoRoomWire::Change& change);
    // Decodes and merges a peer's table; entries that do not decode are refused with a warning.
    void Merge(PropertyTable& into, const KorvoRoomWire::WireTable& table, int sender);
    void RequestTime();
    nlohmann::json Credentials() const;

    Settings settings_;
    engine::colyseus::ColyseusClient matchmaker_;
    IRoomServiceCallbacks* callbacks_ = nullptr;
    std::vector<std::function<void(IRoomServiceCallbacks&)>> reports_;
    State state_ = State::Disconnected;
    std::string userId_;
    std::string sessionToken_;
    std::optional<engine::RequestId> seatRequest_;
    std::unique_ptr<engine::colyseus::ColyseusRoomConnection> lobby_;
    bool lobbyRequested_ = false;
    bool inLobby_ = false;
    std::unique_ptr<engine::colyseus::ColyseusRoomConnection> roomSocket_;
    RoomRequest roomRequest_ = RoomRequest::None;
    // The room service's error before the room socket joined, reported with its close.
    std::optional<std::pair<int, std::string>> roomRefusal_;
    bool leavingRoom_ = false;
    std::chrono::milliseconds keepAlive_{60'000};
    bool paused_ = false;

    KorvoRoomWire::FrameWriter frame_{kMaxMessageBytes - 16};
    std::string roomId_;
    bool inRoom_ = false;
    int actor_ = 0;
    int master_ = 0;
    bool open_ = true;
    PropertyTable room_;
    std::map<int, PropertyTable> members_;
    std::vector<int> memberOrder_;
    std::vector<NetworkObjectInfo> objects_;
    int nextObject_ = 1;
    std::function<void(const RemoteCallInfo&)> callHandler_;
    int ownCallsSent_ = 0;
    // Echoes of this device's calls to the others, as the service acknowledged them.
    int echoedCalls_ = 0;
    std::string nickName_;
    std::string reason_;
    // The server clock: server ms minus local ms at the best round trip so far.
    std::optional<std::int64_t> clockOffset_;
    std::int64_t bestRoundTrip_ = INT64_MAX;
    std::map<std::uint32_t, std::chrono::steady_clock::time_point> timeRequests_;
    std::uint32_t nextTimeToken_ = 1;
    std::chrono::steady_clock::time_point lastTimeRequest_;
    RoomTrafficMeter traffic_;
};

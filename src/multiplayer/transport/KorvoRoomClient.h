#pragma once
// The gateway's room service on the real-time room service of server/roomservice (Colyseus 0.16):
// a seat reservation with the back end's user id and session token (the token only as the Bearer
// of the reservation, never logged), then the room's socket. Events reach the main thread in
// Service, once a frame, never inside a request; the property writes and calls of a frame leave in
// Flush as one message (split under 64 KiB). Values a peer sent that do not decode are refused
// with one warning naming key (or call) and sender; the old value is kept and no receiver is
// called. The server clock comes from time round trips.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/ColyseusClient.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "multiplayer/gateway/IRoomService.h"
#include "multiplayer/transport/RoomWire.h"

// A refused create or join: the service's code and message ("code : message").
class RoomRequestError : public std::runtime_error {
  public:
    RoomRequestError(int code, const std::string& message)
        : std::runtime_error(std::to_string(code) + " : " + message), code_(code) {}
    int Code() const { return code_; }

  private:
    int code_;
};

class KorvoRoomClient : public IRoomService {
  public:
    static constexpr std::size_t kMaxMessageBytes = 64u << 10;
    // Room of the room service that co-op battles use.
    static constexpr const char* kRoomName = "korvo";

    struct Settings {
        // "http://host:port" of the room service.
        std::string endpoint;
        std::string userId;
        std::string sessionToken;
        engine::WebSocketOptions socket;
    };
    struct RemoteCall {
        int sender = 0;
        int viewId = 0;
        std::string name;
        KorvoRoomWire::RoomValue argument;
    };
    using CallHandler = std::function<void(const RemoteCall&)>;

    explicit KorvoRoomClient(Settings settings);
    ~KorvoRoomClient() override;

    // A new room "korvo" with the initial properties, its lobby keys mirrored to the listing.
    // Completes once joined and the server time is known (at most 10 s after the join); raises
    // RoomRequestError with the service's code and message, or code 0 for a lost connection.
    engine::Task<void> CreateRoomAsync(PropertyTable properties, std::vector<std::string> lobbyKeys,
                                       engine::CancellationToken token = {});
    engine::Task<void> JoinRoomAsync(std::string roomId, engine::CancellationToken token = {});
    const std::string& RoomName() const { return roomId_; }

    // Network objects: a view id of this device's (actor × 1000 + n); the objects alive.
    int Instantiate(const std::string& path);
    const std::vector<KorvoRoomWire::NetworkObject>& NetworkObjects() const { return objects_; }
    // A named call on a view, with its argument or none.
    void Call(int viewId, const std::string& name, KorvoRoomWire::CallTarget target,
              const KorvoRoomWire::RoomValue* argument);
    void SetCallHandler(CallHandler handler) { callHandler_ = std::move(handler); }
    // Echoes of this device's calls to the others, as the service acknowledged them.
    int EchoedCalls() const { return echoedCalls_; }
    void SetRoomOpen(bool open);
    bool IsRoomOpen() const { return open_; }

    // While paused the socket thread keeps the connection for keepAlive, then closes it.
    void SetPaused(bool paused, std::chrono::milliseconds keepAlive);
    // Why the connection ended (None while it lives or before it began), and a text for people.
    engine::WebSocketCloseCause DisconnectCause() const { return cause_; }
    const std::string& DisconnectReason() const { return reason_; }

    // IRoomService.
    bool InRoom() const override { return inRoom_; }
    int LocalActorNumber() const override { return inRoom_ ? actor_ : 0; }
    int MasterClientActorNumber() const override { return inRoom_ ? master_ : 0; }
    std::vector<RoomMember> Players() const override;
    const PropertyTable* RoomProperties() const override { return inRoom_ ? &room_ : nullptr; }
    std::int32_t ServerTimestamp() const override;
    void SetRoomProperties(const PropertyTable& table) override;
    void SetLocalPlayerProperties(const PropertyTable& table) override;
    void SetNickName(const std::string& nickName) override { nickName_ = nickName; }
    void Disconnect() override;
    void Service() override;
    void Flush() override;

  private:
    engine::Task<void> EnterAsync(std::string method, nlohmann::json options,
                                  engine::CancellationToken token);
    void Pump();
    void Handle(const engine::colyseus::BytesFrame& frame);
    void ApplySnapshot(const KorvoRoomWire::Snapshot& snapshot);
    void ApplyChange(const KorvoRoomWire::Change& change);
    // Decodes and merges a peer's table; entries that do not decode are refused with a warning.
    void Merge(PropertyTable& into, const KorvoRoomWire::WireTable& table, int sender);
    void RequestTime();

    Settings settings_;
    engine::colyseus::ColyseusClient matchmaker_;
    std::unique_ptr<engine::colyseus::ColyseusRoomConnection> connection_;
    KorvoRoomWire::FrameWriter frame_{kMaxMessageBytes - 16};
    std::string roomId_;
    bool inRoom_ = false;
    bool closed_ = false;
    int actor_ = 0;
    int master_ = 0;
    bool open_ = true;
    PropertyTable room_;
    std::map<int, PropertyTable> members_;
    std::vector<int> memberOrder_;
    std::vector<KorvoRoomWire::NetworkObject> objects_;
    int nextObject_ = 1;
    CallHandler callHandler_;
    int echoedCalls_ = 0;
    std::string nickName_;
    engine::WebSocketCloseCause cause_ = engine::WebSocketCloseCause::None;
    std::string reason_;
    std::optional<std::pair<int, std::string>> refusal_;
    // The server clock: server ms minus local ms at the best round trip so far.
    std::optional<std::int64_t> clockOffset_;
    std::int64_t bestRoundTrip_ = INT64_MAX;
    std::map<std::uint32_t, std::chrono::steady_clock::time_point> timeRequests_;
    std::uint32_t nextTimeToken_ = 1;
    std::chrono::steady_clock::time_point lastTimeRequest_;
};

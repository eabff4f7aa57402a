#pragma once
// A client of a Colyseus 0.16 server: seat reservations through its matchmaking route on the
// engine's HTTP client, and one room's socket (ColyseusRoomConnection) with the join handshake.
// The bearer token goes only into the Authorization header; it is never logged.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/http/FrameHttpClient.h"
#include "engine/net/ColyseusProtocol.h"
#include "engine/net/WebSocketClient.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine::colyseus {

class ColyseusClient {
  public:
    // endpoint: "http://host:port" of the server.
    explicit ColyseusClient(std::string endpoint);

    // POST /matchmake/<method>/<roomName> with the options; the seat, or MatchmakeError with the
    // server's code and text (code 0: no answer, or an answer that is no seat).
    Task<SeatReservation> ReserveSeatAsync(std::string method, std::string roomName, nlohmann::json options,
                                           std::string bearerToken, CancellationToken token = {});
    // The same with a callback, which runs in a poll of the frame loop with the seat or the
    // failure; destroying the client or Cancel drops it uncalled.
    using SeatCallback = std::function<void(const SeatReservation* seat, const MatchmakeError* error)>;
    RequestId ReserveSeat(std::string method, std::string roomName, const nlohmann::json& options,
                          const std::string& bearerToken, SeatCallback onDone);
    bool Cancel(RequestId id) { return http_.Cancel(id); }
    // The room socket's address of a seat on this server.
    std::string SocketUrl(const SeatReservation& seat) const;

  private:
    HttpRequest SeatRequest(const std::string& method, const std::string& roomName,
                            const nlohmann::json& options, const std::string& bearerToken) const;

    std::string endpoint_;
    std::string host_;
    FrameHttpClient http_;
};

// One room's socket. Poll turns what arrived into events: Joined once the server's handshake is
// acknowledged, then byte and msgpack messages and errors in order, and Closed last. A frame that
// does not parse is reported as Malformed and dropped.
class ColyseusRoomConnection {
  public:
    struct Joined {};
    struct Closed {
        WebSocketCloseCause cause = WebSocketCloseCause::None;
        int closeCode = 0;
        std::string reason;
    };
    struct Malformed {
        std::string reason;
    };
    using Event = std::variant<Joined, BytesFrame, DataFrame, ErrorFrame, Closed, Malformed>;

    void Open(const std::string& url, WebSocketOptions options = {});
    std::vector<Event> Poll();
    // Dropped before the join or once closed.
    void Send(std::string_view type, const Bytes& body);
    // [13][type][msgpack], dropped as Send is.
    void SendData(std::string_view type, const Bytes& msgpackPayload);
    // [12], after which the server closes (4000).
    void Leave();
    // Closes at once.
    void Close();
    void SetBackground(std::optional<std::chrono::milliseconds> keepAlive) {
        socket_->SetBackground(keepAlive);
    }
    bool IsJoined() const { return joined_ && !closed_; }
    bool IsClosed() const { return closed_; }

  private:
    std::unique_ptr<WebSocketClient> socket_ = std::make_unique<WebSocketClient>();
    bool joined_ = false;
    bool closed_ = false;
};

}  // namespace engine::colyseus

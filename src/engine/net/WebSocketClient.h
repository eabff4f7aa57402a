#pragma once
// A WebSocket client (ws:// only) on a thread of its own: it connects, answers the server's pings
// by itself, sends the binary messages queued by Send in order and keeps the received ones for the
// owner, who takes them with TakeEvents (the main thread, once a frame). The socket thread closes
// the connection by itself when nothing arrives for the idle time-out, when a message is larger
// than the size limit, or, while the owner is in the background, once the keep-alive time has
// passed. Every end of the connection is one Closed event with its cause; nothing is reported
// after it. Destroying the client closes the connection and joins the thread.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class WebSocketCloseCause : std::uint8_t {
    None,
    // The address, the TCP connection or the handshake failed (or took longer than allowed).
    ConnectFailed,
    // The server closed the connection (its close code is in the event) or the TCP stream ended.
    ClosedByServer,
    // Nothing arrived for the idle time-out.
    IdleTimeout,
    // The keep-alive time of the background passed.
    BackgroundTimeout,
    // A message was larger than the size limit.
    MessageTooLarge,
    // Close was called.
    ClosedByClient,
    // Reading or writing failed.
    TransportError,
};

const char* ToString(WebSocketCloseCause cause);

struct WebSocketOptions {
    std::chrono::milliseconds connectTimeout{15'000};
    // The connection ends when no message, ping or pong arrives for this long.
    std::chrono::milliseconds idleTimeout{10'000};
    std::size_t maxMessageBytes = 64u << 10;
};

struct WebSocketEvent {
    enum class Kind : std::uint8_t { Opened, Message, Closed };
    Kind kind = Kind::Message;
    std::vector<std::uint8_t> data;
    WebSocketCloseCause cause = WebSocketCloseCause::None;
    // The server's close code (0 when none came) and a text for people (never message contents).
    int closeCode = 0;
    std::string reason;
};

class WebSocketClient {
  public:
    WebSocketClient();
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // Starts connecting to url ("ws://host:port/path?query"); a client connects once. A url that is
    // no ws:// address ends at once with a Closed event (ConnectFailed).
    void Connect(const std::string& url, WebSocketOptions options = {});
    // Queues one binary message; dropped once the connection is closing or closed.
    void Send(std::vector<std::uint8_t> message);
    // Closes with the close code (1000 normal, 4000 consented); the Closed event follows.
    void Close(int closeCode = 1000);
    // While set, the connection closes (BackgroundTimeout) keepAlive after the call unless
    // SetBackground(nullopt) comes first.
    void SetBackground(std::optional<std::chrono::milliseconds> keepAlive);
    // The events since the last call, in order.
    std::vector<WebSocketEvent> TakeEvents();
    bool IsClosed() const;
    // Connections of this process between Connect and their close.
    static std::size_t OpenCount();

  private:
    struct Session;
    std::shared_ptr<Session> session_;
};

}  // namespace engine

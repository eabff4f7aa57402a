#include "engine/net/WebSocketClient.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {
// Atomic because each connection lowers it on its own socket thread while other threads raise or
// read it.
std::atomic<std::size_t> g_openConnections{0};

// How often Watch compares the clock with the deadlines, so a time-out is noticed up to about this
// much late: 10000 ms of allowed silence ends near 10050 ms at the latest on an unburdened loop.
constexpr std::chrono::milliseconds kWatchPeriod{50};
// A close handshake that takes longer ends the connection without it.
constexpr std::chrono::milliseconds kCloseGrace{2'000};

// The port stays text because the resolver takes it that way; target keeps the query and goes into
// the handshake request unchanged.
struct WsAddress {
    std::string host;
    std::string port;
    std::string target;
};

// "ws://host[:port][/target]"; none for anything else.
std::optional<WsAddress> ParseWsUrl(const std::string& url) {
    constexpr std::string_view scheme = "ws://";
    if (!url.starts_with(scheme)) return std::nullopt;
    const std::string rest = url.substr(scheme.size());
    const std::size_t slash = rest.find('/');
    // Without a slash find returns npos, and substr(0, npos) takes the whole rest. The colon
    // search below relies on the same rule.
    const std::string authority = rest.substr(0, slash);
    WsAddress address;
    address.target = slash == std::string::npos ? "/" : rest.substr(slash);
    const std::size_t colon = authority.rfind(':');
    address.host = authority.substr(0, colon);
    address.port = colon == std::string::npos ? "80" : authority.substr(colon + 1);
    if (address.host.empty() || address.port.empty() || address.port.size() > 5 ||
        address.port.find_first_not_of("0123456789") != std::string::npos ||
        address.host.find_first_of("@/?#") != std::string::npos)
        return std::nullopt;
    return address;
}

}  // namespace

const char* ToString(WebSocketCloseCause cause) {
    switch (cause) {
        case WebSocketCloseCause::None:
            return "None";
        case WebSocketCloseCause::ConnectFailed:
            return "ConnectFailed";
        case WebSocketCloseCause::ClosedByServer:
            return "ClosedByServer";
        case WebSocketCloseCause::IdleTimeout:
            return "IdleTimeout";
        case WebSocketCloseCause::BackgroundTimeout:
            return "BackgroundTimeout";
        case WebSocketCloseCause::MessageTooLarge:
            return "MessageTooLarge";
        case WebSocketCloseCause::ClosedByClient:
            return "ClosedByClient";
        case WebSocketCloseCause::TransportError:
            return "TransportError";
    }
    // Reached just for a value outside the enum, such as one made by a cast.
    return "None";
}

// Everything below runs on the socket thread, except what is marked as taken by the owner.
struct WebSocketClient::Session : std::enable_shared_from_this<Session> {
    // The usual path runs from left to right, but a failure or an early close can jump to Closed
    // from any earlier state. Handlers test the state first, because it may have changed while
    // their operation was pending.
    enum class State : std::uint8_t { Idle, Connecting, Open, Closing, Closed };

    // Declared before the objects built on it: members are destroyed in reverse order, so the loop
    // outlives its resolver, stream and timer.
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    tcp::resolver resolver{io};
    websocket::stream<beast::tcp_stream> ws{io};
    asio::steady_timer watch{io};
    beast::flat_buffer buffer;
    // The front message is the one being written. Adding to the back of a deque leaves references
    // to its elements valid, so Send can queue more during a write.
    std::deque<std::vector<std::uint8_t>> writes;
    // A websocket stream allows one pending write at a time; this flag makes Flush keep to that.
    bool writing = false;
    State state = State::Idle;
    WebSocketOptions options;
    WsAddress address;
    Clock::time_point lastActivity;
    std::optional<Clock::time_point> backgroundDeadline;
    std::optional<Clock::time_point> closeDeadline;
    // Reported when a close begun here ends without a close frame from the server.
    int closeCode = 1000;
    std::thread thread;
    // Counted in the process's open connections (from Connect to Finish).
    bool counted = false;

    // Taken by the owner.
    std::mutex eventsMutex;
    std::vector<WebSocketEvent> events;
    // A copy of the end for the owner's thread, which must not read state while the socket thread
    // may change it.
    std::atomic<bool> closed{false};

    void Push(WebSocketEvent event) {
        std::lock_guard lock(eventsMutex);
        events.push_back(std::move(event));
    }

    // The first cause wins: after Close, for instance, both the read error and the close deadline
    // may lead here, and the later one returns at once.
    void Finish(WebSocketCloseCause cause, int code, std::string reason) {
        if (state == State::Closed) return;
        // Set before the cancellations, so that the aborted handlers they queue find Closed and do
        // nothing more.
        state = State::Closed;
        beast::error_code ignored;
        resolver.cancel();
        watch.cancel();
        beast::get_lowest_layer(ws).socket().close(ignored);
        writes.clear();
        WebSocketEvent event;
        event.kind = WebSocketEvent::Kind::Closed;
        event.cause = cause;
        event.closeCode = code;
        event.reason = std::move(reason);
        Push(std::move(event));
        // Set after the event is pushed, so an owner who sees IsClosed as true can count on the
        // Closed event having been recorded.
        closed = true;
        work.reset();
        if (counted) {
            counted = false;
            --g_openConnections;
        }
    }

    void Start() {
        state = State::Connecting;
        // Each pending operation holds the session through such a copy, so its buffers and sockets
        // stay alive until the handler has run.
        auto self = shared_from_this();
        // Started before resolving, so that a background deadline also ends an attempt that is
        // still connecting.
        Watch();
        resolver.async_resolve(address.host, address.port,
                               [self](beast::error_code error, tcp::resolver::results_type results) {
                                   self->OnResolved(error, std::move(results));
                               });
    }

    void OnResolved(beast::error_code error, tcp::resolver::results_type results) {
        if (state != State::Connecting) return;
        if (error) return Finish(WebSocketCloseCause::ConnectFailed, 0, "cannot resolve " + address.host);
        // One deadline for the whole connect, however many endpoints the name resolved to.
        beast::get_lowest_layer(ws).expires_after(options.connectTimeout);
        auto self = shared_from_this();
        beast::get_lowest_layer(ws).async_connect(
            results, [self](beast::error_code connectError, const tcp::endpoint&) {
                if (self->state != State::Connecting) return;
                if (connectError)
                    return self->Finish(WebSocketCloseCause::ConnectFailed, 0, connectError.message());
                self->Handshake();
            });
    }

    void Handshake() {
        // The websocket layer brings its own timer from here on; the deadline left from the TCP
        // connect would otherwise still run and cut the stream.
        beast::get_lowest_layer(ws).expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = options.connectTimeout;
        // Silence is measured by Watch instead. A time-out raised by the stream would reach OnRead
        // as a read error and be reported as ClosedByServer, not IdleTimeout.
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        ws.set_option(timeouts);
        ws.binary(true);
        ws.read_message_max(options.maxMessageBytes);
        // Pings and pongs are handled inside a read and do not complete it, so this is where they
        // count as activity. It captures this, not a shared pointer: the stream belongs to the
        // session and would keep it alive in a cycle.
        ws.control_callback(
            [this](websocket::frame_type, beast::string_view) { lastActivity = Clock::now(); });
        auto self = shared_from_this();
        ws.async_handshake(
            address.host + ":" + address.port, address.target, [self](beast::error_code error) {
                if (self->state != State::Connecting) return;
                if (error) return self->Finish(WebSocketCloseCause::ConnectFailed, 0, error.message());
                self->state = State::Open;
                self->lastActivity = Clock::now();
                // Pushed before the first read starts, so Opened precedes every Message.
                self->Push({WebSocketEvent::Kind::Opened, {}, WebSocketCloseCause::None, 0, {}});
                self->Read();
                // Sends the messages that were queued while connecting; Flush held them back until
                // the state became Open.
                self->Flush();
            });
    }

    void Read() {
        auto self = shared_from_this();
        ws.async_read(buffer, [self](beast::error_code error, std::size_t) { self->OnRead(error); });
    }

    // Turns the result of a read into a message or a cause. The order of the tests matters: a
    // close frame and an oversized message are recognised first, then any other error during
    // Closing counts as the end of the client's own close, and just the rest is blamed on the
    // server or the transport.
    void OnRead(beast::error_code error) {
        if (state == State::Closed) return;
        if (error) {
            if (error == websocket::error::closed)
                return Finish(state == State::Closing ? WebSocketCloseCause::ClosedByClient
                                                      : WebSocketCloseCause::ClosedByServer,
                              ws.reason().code, std::string(ws.reason().reason.c_str()));
            if (error == websocket::error::message_too_big)
                return Finish(
                    WebSocketCloseCause::MessageTooLarge, 0,
                    "a message is larger than " + std::to_string(options.maxMessageBytes) + " bytes");
            if (state == State::Closing) return Finish(WebSocketCloseCause::ClosedByClient, closeCode, {});
            if (error == asio::error::eof || error == beast::error::timeout ||
                error == asio::error::connection_reset)
                return Finish(WebSocketCloseCause::ClosedByServer, 0, error.message());
            return Finish(WebSocketCloseCause::TransportError, 0, error.message());
        }
        lastActivity = Clock::now();
        // A flat_buffer is contiguous, so one pointer and size cover the whole message.
        const auto data = buffer.cdata();
        const auto* bytes = static_cast<const std::uint8_t*>(data.data());
        Push({WebSocketEvent::Kind::Message,
              std::vector<std::uint8_t>(bytes, bytes + data.size()),
              WebSocketCloseCause::None,
              0,
              {}});
        // Without this the next read would append to the old bytes, and the next event would carry
        // both messages.
        buffer.consume(buffer.size());
        Read();
    }

    // Starts a write if none is running. With three quick Sends the first starts writing and the
    // other two just queue; each completion then removes its message and calls Flush for the next.
    void Flush() {
        if (state != State::Open || writing || writes.empty()) return;
        writing = true;
        auto self = shared_from_this();
        ws.async_write(asio::buffer(writes.front()), [self](beast::error_code error, std::size_t) {
            self->writing = false;
            if (self->state == State::Closed) return;
            if (error) {
                // The close is already under way, so the read loop or the close deadline reports
                // the end with the client's cause.
                if (self->state == State::Closing) return;
                return self->Finish(WebSocketCloseCause::TransportError, 0, error.message());
            }
            self->writes.pop_front();
            self->Flush();
        });
    }

    // Before the handshake is done there is no websocket to close politely, so the session ends at
    // once. A second call finds Closing and changes nothing, keeping the first code and deadline.
    void BeginClose(int code) {
        if (state == State::Connecting || state == State::Idle)
            return Finish(WebSocketCloseCause::ClosedByClient, code, {});
        if (state != State::Open) return;
        state = State::Closing;
        closeCode = code;
        // Watch enforces this in case the server does not answer the close frame.
        closeDeadline = Clock::now() + kCloseGrace;
        writes.clear();
        auto self = shared_from_this();
        ws.async_close(websocket::close_reason(static_cast<std::uint16_t>(code)), [self](beast::error_code) {
            // The read loop sees the server's answer and finishes.
        });
    }

    void Watch() {
        watch.expires_after(kWatchPeriod);
        auto self = shared_from_this();
        watch.async_wait([self](beast::error_code error) {
            // Cancelling the timer in Finish arrives here as an error and ends the chain.
            if (error || self->state == State::Closed) return;
            const Clock::time_point now = Clock::now();
            // Tested just while Open, because lastActivity has no meaningful value until the
            // handshake succeeds.
            if (self->state == State::Open && now - self->lastActivity > self->options.idleTimeout)
                return self->Finish(
                    WebSocketCloseCause::IdleTimeout, 0,
                    "nothing arrived for " + std::to_string(self->options.idleTimeout.count()) + " ms");
            if (self->backgroundDeadline && now >= *self->backgroundDeadline)
                return self->Finish(WebSocketCloseCause::BackgroundTimeout, 0,
                                    "the background keep-alive passed");
            if (self->closeDeadline && now >= *self->closeDeadline)
                return self->Finish(WebSocketCloseCause::ClosedByClient, self->closeCode, {});
            self->Watch();
        });
    }
};

WebSocketClient::WebSocketClient() : session_(std::make_shared<Session>()) {}

// Ends the connection without a close handshake, since Finish closes the socket directly. An owner
// who wants the server to get a close code calls Close and waits for the Closed event first.
WebSocketClient::~WebSocketClient() {
    // Finish closes the socket and drops the work guard: the pending operations end aborted and
    // the loop returns once their handlers (which hold the session) have run.
    std::shared_ptr<Session> session = session_;
    asio::post(session->io, [session] { session->Finish(WebSocketCloseCause::ClosedByClient, 1000, {}); });
    if (session->thread.joinable()) {
        session->thread.join();
    } else {
        // Never started (or refused its address): only the posted Finish is there to run, and the
        // work guard would keep run() waiting for ever.
        session->io.poll();
    }
}

void WebSocketClient::Connect(const std::string& url, WebSocketOptions options) {
    Session& session = *session_;
    // The thread stays joinable until the destructor, even after its loop has returned, so a
    // second Connect does nothing; closed covers a refused address, which starts no thread.
    if (session.thread.joinable() || session.closed) return;
    const std::optional<WsAddress> address = ParseWsUrl(url);
    if (!address) {
        // No socket thread exists yet, so the owner may touch the state directly.
        session.state = Session::State::Closed;
        session.Push(
            {WebSocketEvent::Kind::Closed, {}, WebSocketCloseCause::ConnectFailed, 0, "not a ws:// address"});
        session.closed = true;
        return;
    }
    session.address = *address;
    session.options = options;
    session.counted = true;
    ++g_openConnections;
    std::shared_ptr<Session> shared = session_;
    // Posted before Connect returns, so a Send made right after it runs behind Start, finds
    // Connecting and is queued.
    asio::post(session.io, [shared] { shared->Start(); });
    session.thread = std::thread([shared] { shared->io.run(); });
}

void WebSocketClient::Send(std::vector<std::uint8_t> message) {
    std::shared_ptr<Session> session = session_;
    // Handlers posted by one thread run in the order of posting, which keeps the messages in the
    // order of the calls.
    asio::post(session->io, [session, message = std::move(message)]() mutable {
        if (session->state != Session::State::Open && session->state != Session::State::Connecting) return;
        session->writes.push_back(std::move(message));
        session->Flush();
    });
}

void WebSocketClient::Close(int closeCode) {
    std::shared_ptr<Session> session = session_;
    asio::post(session->io, [session, closeCode] { session->BeginClose(closeCode); });
}

void WebSocketClient::SetBackground(std::optional<std::chrono::milliseconds> keepAlive) {
    std::shared_ptr<Session> session = session_;
    asio::post(session->io, [session, keepAlive] {
        if (keepAlive) {
            // Counted from when the handler runs; a repeated call replaces the earlier deadline.
            // The idle time-out keeps running beside it.
            session->backgroundDeadline = Clock::now() + *keepAlive;
        } else {
            session->backgroundDeadline.reset();
            // The owner was away: what it missed while paused does not count as silence.
            session->lastActivity = Clock::now();
        }
    });
}

std::vector<WebSocketEvent> WebSocketClient::TakeEvents() {
    std::lock_guard lock(session_->eventsMutex);
    // Swaps in an empty list under the lock, so no event is lost or delivered twice and the socket
    // thread waits just for the swap.
    return std::exchange(session_->events, {});
}

std::size_t WebSocketClient::OpenCount() {
    return g_openConnections.load();
}

bool WebSocketClient::IsClosed() const {
    // Can be true while the last events, the Closed one among them, still wait in TakeEvents.
    return session_->closed;
}

}  // namespace engine

// The WebSocket client and the room connection against the real room service (with the real
// korvo-server checking its joins): the seat, the join handshake, byte messages both ways, the
// service's errors, the leave, and the socket thread's own ends: idle time-out, size limit,
// background keep-alive, a server that never answers.
#include "engine/net/WebSocketClient.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <optional>

#include "FramesUntil.h"
#include "RoomServiceProcess.h"
#include "engine/loop/LoopFixture.h"
#include "engine/net/ColyseusClient.h"
#include "engine/task/Task.h"

namespace {

using namespace engine::colyseus;
using engine::WebSocketCloseCause;

// The tests share one running service and one login, since starting them is per suite, while each
// test gets its own client. SetUpTestSuite has to come first, because the initialiser of client_
// already asks the service for its port.
class RoomSocketTest : public looptest::LoopTest {
  protected:
    // The assertion returns early when the service did not start, so no login is tried against it.
    static void SetUpTestSuite() {
        service_ = std::make_unique<testsupport::RoomServiceProcess>(KORVO_SERVER_BINARY, KORVO_SOURCE_DIR);
        ASSERT_TRUE(service_->Started());
        credentials_ = service_->Login("websocket-test-device");
    }
    static void TearDownTestSuite() { service_.reset(); }

    // A seat in a new room "korvo", or the refusal's text.
    std::optional<SeatReservation> Reserve(const std::string& method, const std::string& room,
                                           nlohmann::json options, const std::string& token,
                                           std::string* refusal = nullptr) {
        // These locals are written by the coroutine through references. The frames below run until
        // done is set, which keeps the locals in scope while the request is under way.
        std::optional<SeatReservation> seat;
        bool done = false;
        // The lambda is kept in a named variable because its coroutine reaches the captures
        // through the lambda object, also after it has been suspended.
        auto run = [&]() -> engine::Task<void> {
            try {
                seat = co_await client_.ReserveSeatAsync(method, room, std::move(options), token);
            } catch (const MatchmakeError& error) {
                // A refusal leaves seat empty, which is how the caller sees it; the text is handed
                // out only if asked for.
                if (refusal) *refusal = error.what();
            }
            // Set after a seat and after a refusal alike, so that a refused request also ends the
            // wait.
            done = true;
        };
        run().Forget();
        EXPECT_TRUE(testsupport::FramesUntil([&] { Frame(); }, [&] { return done; }));
        return seat;
    }
    nlohmann::json Options() const { return {{"userId", credentials_.userId}}; }

    // Polls until an event satisfies accept (everything polled is kept in events).
    template <class T>
    const T* Await(ColyseusRoomConnection& connection, std::vector<ColyseusRoomConnection::Event>& events) {
        // The result points into events, so it holds until something is next added to that vector.
        // Each check searches the whole vector, events of earlier calls included, and the last
        // match wins. If no T turns up before FramesUntil gives up, the result is null.
        const T* found = nullptr;
        testsupport::FramesUntil(
            [&] {
                for (auto& event : connection.Poll())
                    events.push_back(std::move(event));
            },
            [&] {
                for (const auto& event : events)
                    if (const T* match = std::get_if<T>(&event)) found = match;
                return found != nullptr;
            });
        return found;
    }

    ColyseusClient client_{"http://127.0.0.1:" + std::to_string(service_->Port())};
    static inline std::unique_ptr<testsupport::RoomServiceProcess> service_;
    static inline testsupport::RoomServiceCredentials credentials_;
};

// The steps run on one connection and one events vector: join, a byte message with its reply, an
// error, then the leave. The error does not end the connection, as the close code 4000 after Leave
// shows.
TEST_F(RoomSocketTest, AJoinedRoomAnswersTimeRequestsAndErrorsAndCloses4000OnLeave) {
    const auto seat = Reserve("create", "korvo", Options(), credentials_.sessionToken);
    ASSERT_TRUE(seat);
    ColyseusRoomConnection connection;
    connection.Open(client_.SocketUrl(*seat));
    std::vector<ColyseusRoomConnection::Event> events;
    ASSERT_NE(Await<ColyseusRoomConnection::Joined>(connection, events), nullptr);
    connection.Send("t", {0, 0, 0, 9});
    const BytesFrame* reply = nullptr;
    // Await would accept a BytesFrame of whatever type, so this loop looks for the one of type
    // "t".
    testsupport::FramesUntil(
        [&] {
            for (auto& e : connection.Poll())
                events.push_back(std::move(e));
        },
        [&] {
            for (const auto& event : events)
                if (const auto* bytes = std::get_if<BytesFrame>(&event); bytes && bytes->type == "t")
                    reply = bytes;
            return reply != nullptr;
        });
    ASSERT_NE(reply, nullptr);
    // The size is asserted before the body is indexed. The reply has eight bytes, and its fourth
    // is the 9 that was sent as the fourth byte of the request.
    ASSERT_EQ(reply->body.size(), 8u);
    EXPECT_EQ(reply->body[3], 9);

    connection.Send("nonsense", {1});
    const ErrorFrame* error = Await<ErrorFrame>(connection, events);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code, 4217);
    EXPECT_EQ(error->text, "unknown message \"nonsense\"");

    connection.Leave();
    const auto* closed = Await<ColyseusRoomConnection::Closed>(connection, events);
    ASSERT_NE(closed, nullptr);
    // Although the client asked to leave, the close is reported as the server's, with the server's
    // code.
    EXPECT_EQ(closed->cause, WebSocketCloseCause::ClosedByServer);
    EXPECT_EQ(closed->closeCode, 4000);
    // Finding the start-up line first shows that the log was really captured. Without it, the
    // missing session token on the next line would prove nothing.
    EXPECT_NE(service_->Log().find("roomservice listening"), std::string::npos);
    EXPECT_EQ(service_->Log().find(credentials_.sessionToken), std::string::npos);
}

TEST_F(RoomSocketTest, TheServiceRefusesSeatsWithItsCodeAndText) {
    std::string refusal;
    std::string forged = credentials_.sessionToken;
    // Changes one character and keeps the length: a token starting with 'f' now starts with '0',
    // any other with 'f', so the result differs from the real token in every case.
    forged[0] = forged[0] == 'f' ? '0' : 'f';
    EXPECT_FALSE(Reserve("create", "korvo", Options(), forged, &refusal));
    // rfind with position 0 can match only at the start, so this compares the prefix and leaves
    // the rest of the service's text open.
    EXPECT_EQ(refusal.rfind("4215 : session refused", 0), 0u) << refusal;
    EXPECT_FALSE(Reserve("joinById", "no-such-room", Options(), credentials_.sessionToken, &refusal));
    EXPECT_EQ(refusal.rfind("4212 : ", 0), 0u) << refusal;
    EXPECT_FALSE(Reserve("create", "no-such-kind", Options(), credentials_.sessionToken, &refusal));
    EXPECT_EQ(refusal.rfind("4210 : ", 0), 0u) << refusal;
}

// One way for a connection to end from the client's side. If background is set, the test waits for
// the join and then puts the connection in the background for that long.
struct SocketEndCase {
    const char* name;
    engine::WebSocketOptions options;
    std::optional<std::chrono::milliseconds> background;
    WebSocketCloseCause cause;
};

TEST_F(RoomSocketTest, TheSocketThreadEndsSilentOversizedAndBackgroundedConnections) {
    // In the options the first value limits the connect, the second the silence and the third the
    // size of a message. Each of the first two cases lowers one limit, to 300 ms or 8 bytes, and
    // keeps the others roomy so that they cannot end the connection first.
    const SocketEndCase cases[] = {
        {"silence past the idle time-out",
         {std::chrono::seconds(15), std::chrono::milliseconds(300), 64u << 10},
         std::nullopt,
         WebSocketCloseCause::IdleTimeout},
        {"a message over the size limit",
         {std::chrono::seconds(15), std::chrono::seconds(10), 8},
         std::nullopt,
         WebSocketCloseCause::MessageTooLarge},
        {"the background keep-alive",
         {},
         std::chrono::milliseconds(200),
         WebSocketCloseCause::BackgroundTimeout},
    };
    for (const SocketEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto seat = Reserve("create", "korvo", Options(), credentials_.sessionToken);
        ASSERT_TRUE(seat);
        ColyseusRoomConnection connection;
        connection.Open(client_.SocketUrl(*seat), c.options);
        std::vector<ColyseusRoomConnection::Event> events;
        // The other two cases do not wait for the join, as their limit may end the connection
        // before a join has been read.
        if (c.background) {
            ASSERT_NE(Await<ColyseusRoomConnection::Joined>(connection, events), nullptr);
            connection.SetBackground(c.background);
        }
        const auto* closed = Await<ColyseusRoomConnection::Closed>(connection, events);
        ASSERT_NE(closed, nullptr);
        EXPECT_EQ(closed->cause, c.cause) << engine::ToString(closed->cause) << " " << closed->reason;
    }
}

// The listener never calls accept. The system still completes the TCP connection from the listen
// backlog, so what stays unanswered is the WebSocket handshake, and the 300 ms connect limit has
// to end it.
TEST_F(RoomSocketTest, AServerThatNeverAnswersTheHandshakeFailsTheConnect) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(listener, 1), 0);
    socklen_t length = sizeof address;
    // The address was bound with port 0, which lets the system choose a free port; this reads back
    // which one it was.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    // The count is shared by all clients of the process, so the checks below compare with this
    // value and not with zero.
    const std::size_t openBefore = engine::WebSocketClient::OpenCount();
    engine::WebSocketClient socket;
    socket.Connect("ws://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/",
                   {std::chrono::milliseconds(300), std::chrono::seconds(10), 64u << 10});
    EXPECT_EQ(engine::WebSocketClient::OpenCount(), openBefore + 1) << "connecting counts as open";
    std::vector<engine::WebSocketEvent> events;
    ASSERT_TRUE(testsupport::FramesUntil(
        [&] {
            for (auto& e : socket.TakeEvents())
                events.push_back(std::move(e));
        },
        [&] { return !events.empty(); }));
    EXPECT_EQ(events.back().kind, engine::WebSocketEvent::Kind::Closed);
    EXPECT_EQ(events.back().cause, WebSocketCloseCause::ConnectFailed);
    // By the time the Closed event has been taken, the client must already have left the count.
    EXPECT_EQ(engine::WebSocketClient::OpenCount(), openBefore) << "a failed connect is no longer open";
    close(listener);

    engine::WebSocketClient notWs;
    notWs.Connect("http://127.0.0.1/");
    const auto refused = notWs.TakeEvents();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].cause, WebSocketCloseCause::ConnectFailed);
    EXPECT_EQ(engine::WebSocketClient::OpenCount(), openBefore) << "a refused address never opened";
}

}  // namespace

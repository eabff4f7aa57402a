/*
 * Provides the loopback endpoints that the client tests connect to. HttpTestServer registers its
 * routes, binds a free port and listens on its own thread, while its handlers share the recorded
 * requests, the held count and the release flag with the test under one mutex. Handlers that hold
 * a response sleep until Stop raises that flag, which must happen before the server is stopped and
 * joined. The other endpoints use plain sockets to refuse a connection, leave it unanswered, or
 * capture a request's raw head.
 */
#include "HttpTestServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace testsupport {
namespace {

// Generous bound on how long a server handler waits for Stop(); only reached by a broken test.
constexpr std::chrono::seconds kHandlerWaitLimit{60};
// The most one provider call writes. The 1 MiB stream body therefore goes out in 16 pieces and not
// in a single write.
constexpr std::size_t kStreamPiece = 64 * 1024;

}  // namespace

// Depends on the index alone, so server and test can compute any byte without shared state. Byte 0
// is 0, while the second 64 KiB piece starts with (65536 * 31 + 16) % 251 = 38, so swapped pieces
// differ from their first byte.
char HttpTestServer::StreamByte(std::size_t index) {
    // Not periodic over short ranges, so chunks out of order or repeated would show.
    return static_cast<char>((index * 31 + index / 4093) % 251);
}

std::string HttpTestServer::StreamBody() {
    std::string body(kStreamSize, '\0');
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = StreamByte(i);
    return body;
}

// The predicate covers a release that came before the wait as well as spurious wakeups. Sleeping
// gives the mutex up, so other handlers and Stop can take it. The flag is never lowered, so a
// request held after Stop began passes straight through.
void HttpTestServer::WaitForRelease() {
    std::unique_lock lock(mutex_);
    released_.wait_for(lock, kHandlerWaitLimit, [this] { return releasing_; });
}

// All routes are registered before the listening thread exists, so no request can race with
// registration.
void HttpTestServer::Start() {
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("X-Test", "yes");
        res.set_content("hello world", "text/plain");
    });
    server_.Get("/empty",
                [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("not here", "text/plain");
    });
    server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("server fault", "text/plain");
    });
    // set_redirect fills in Location and status 302. The body of its own lets a test recognise the
    // redirect when the client does not follow it.
    server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("/hello");
        res.set_content("moved", "text/plain");
    });
    server_.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
        // The headers announce 1000 bytes before the provider runs. Its first call, at offset 0,
        // writes 100, and the next, at offset 100, fails the response, leaving the client 900
        // bytes short.
        res.set_content_provider(kAnnouncedSize, "application/octet-stream",
                                 [](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset > 0) return false;  // fail the response: the server closes
                                     const std::string part(kCutAfter, 'c');
                                     return sink.write(part.data(), part.size());
                                 });
    });
    server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
        // The provider runs only after the headers are sent, so the client sees status 200 and
        // then silence. Returning false on release ends the response without a single body byte.
        res.set_content_provider(kAnnouncedSize, "application/octet-stream",
                                 [this](size_t, size_t, httplib::DataSink&) {
                                     WaitForRelease();
                                     return false;
                                 });
    });
    server_.Get("/partial-stall", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(kAnnouncedSize, "application/octet-stream",
                                 [this](size_t offset, size_t, httplib::DataSink& sink) {
                                     // The first call delivers 100 bytes and the second, at offset
                                     // 100, blocks, so the stall begins in mid-body.
                                     if (offset == 0) {
                                         const std::string part(kCutAfter, 'p');
                                         return sink.write(part.data(), part.size());
                                     }
                                     WaitForRelease();
                                     return false;
                                 });
    });
    server_.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
        {
            // Counted before waiting, so a test can tell that the request has arrived. The inner
            // scope must end first: WaitForRelease locks the same non-recursive mutex and would
            // deadlock.
            std::lock_guard lock(mutex_);
            ++heldArrivals_;
        }
        WaitForRelease();
        res.set_content("late", "text/plain");
    });
    server_.Get("/stream", [](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(kStreamSize, "application/octet-stream",
                                 [](size_t offset, size_t length, httplib::DataSink& sink) {
                                     // The length passed in is what remains of the body, so the
                                     // minimum keeps the last piece from running past the end.
                                     std::string piece(std::min(length, kStreamPiece), '\0');
                                     for (std::size_t i = 0; i < piece.size(); ++i)
                                         piece[i] = StreamByte(offset + i);
                                     return sink.write(piece.data(), piece.size());
                                 });
    });
    server_.Get("/stream-chunked", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider(
            "application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                // With no announced length, only done() tells the client that the body is
                // complete. The offset is the number of bytes sent so far.
                if (offset >= kStreamSize) {
                    sink.done();
                    return true;
                }
                std::string piece(std::min(kStreamSize - offset, kStreamPiece), '\0');
                for (std::size_t i = 0; i < piece.size(); ++i)
                    piece[i] = StreamByte(offset + i);
                return sink.write(piece.data(), piece.size());
            });
    });
    server_.Get("/headers", [](const httplib::Request& req, httplib::Response& res) {
        // Both parameters must be given as numbers, since the conversions throw otherwise. For
        // example, count=2 and size=3 give X-Extra-0 and X-Extra-1, each with the value "vvv".
        const int count = std::stoi(req.get_param_value("count"));
        const std::string value(std::stoul(req.get_param_value("size")), 'v');
        for (int i = 0; i < count; ++i)
            res.set_header("X-Extra-" + std::to_string(i), value);
        res.set_content("with headers", "text/plain");
    });
    // One handler serves four registrations. HEAD has none of its own because httplib routes it
    // through the GET handlers.
    auto echo = [this](const httplib::Request& req, httplib::Response& res) {
        RecordedRequest record{req.method, req.path, req.body, {}};
        // A multimap keeps repeated headers as separate entries, but unlike httplib's own
        // container it compares names case-sensitively.
        for (const auto& [name, value] : req.headers)
            record.headers.emplace(name, value);
        {
            // Stored before the response is filled in, so a client that has its answer can rely on
            // the record being there. The copying is done outside the lock.
            std::lock_guard lock(mutex_);
            recorded_.push_back(std::move(record));
        }
        res.set_header("X-Echo-Method", req.method);
        res.set_content(req.method + " " + req.body, "text/plain");
    };
    server_.Get("/echo", echo);
    server_.Post("/echo", echo);
    server_.Put("/echo", echo);
    server_.Delete("/echo", echo);

    // Binding apart from listening makes the port known before the thread starts, so Url works as
    // soon as Start returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("test server could not bind a loopback port");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() only interrupts a server that already runs: wait for the listen loop to start.
    const auto deadline = std::chrono::steady_clock::now() + kHandlerWaitLimit;
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    if (!server_.is_running()) throw std::runtime_error("test server did not start");
}

// The order matters: handlers are released first, because stopping and joining would otherwise
// wait for them until their 60 s limit. Raising the flag under the mutex prevents a lost wakeup
// between a handler's check and its sleep.
void HttpTestServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        releasing_ = true;
    }
    released_.notify_all();
    server_.stop();
    // The check lets Stop run on a server that never started, or run twice.
    if (thread_.joinable()) thread_.join();
}

// The path must bring its own leading slash, and the port is valid only after Start.
std::string HttpTestServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

// Returns a copy made under the lock, so the caller can read it while handlers go on recording.
std::vector<RecordedRequest> HttpTestServer::Recorded() const {
    std::lock_guard lock(mutex_);
    return recorded_;
}

int HttpTestServer::HeldArrivals() const {
    std::lock_guard lock(mutex_);
    return heldArrivals_;
}

// Binds without listening, which makes the kernel refuse connections, while the held socket keeps
// other programs from taking the port.
RefusingEndpoint::RefusingEndpoint() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket_ < 0) throw std::runtime_error("socket() failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the kernel for a free one, and getsockname then reads back which it chose.
    address.sin_port = 0;
    socklen_t size = sizeof(address);
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(socket_);
        throw std::runtime_error("could not bind a loopback port");
    }
    // The kernel reports the port in network byte order, but the URL needs the host's.
    port_ = ntohs(address.sin_port);
}

RefusingEndpoint::~RefusingEndpoint() {
    if (socket_ >= 0) ::close(socket_);
}

std::string RefusingEndpoint::Url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/hello";
}

// Listens with the smallest backlog, then uses up the queue itself, so that the next connection
// gets no reply to its handshake.
UnansweredEndpoint::UnansweredEndpoint() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket_ < 0) throw std::runtime_error("socket() failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        ::listen(socket_, 0) != 0) {
        Close();
        throw std::runtime_error("could not listen on a loopback port");
    }
    port_ = ntohs(address.sin_port);
    // Connect until one connection stays unanswered: from then on the queue is full.
    constexpr int kMostConnections = 16;
    // How many connections fit is up to the kernel, so the loop tests for a full queue instead of
    // assuming a number, and gives up after 16.
    for (int i = 0; i < kMostConnections; ++i) {
        const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
        if (filler < 0) break;
        // Stored before connecting, so Close reaches the socket however the loop ends.
        fillers_.push_back(filler);
        ::fcntl(filler, F_SETFL, ::fcntl(filler, F_GETFL) | O_NONBLOCK);
        if (::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) continue;
        // A non-blocking connect normally reports EINPROGRESS while the handshake runs; other
        // errors mean that the filling has failed.
        if (errno != EINPROGRESS) break;
        pollfd connecting{filler, POLLOUT, 0};
        // Zero means 200 ms passed without an answer, so the queue is full and the endpoint is
        // ready. Otherwise the attempt has finished, and the loop tries another.
        if (::poll(&connecting, 1, 200) == 0) return;
    }
    // A constructor that throws gets no destructor call, so the sockets have to be closed here.
    Close();
    throw std::runtime_error("could not fill the accept queue of a loopback listener");
}

UnansweredEndpoint::~UnansweredEndpoint() {
    Close();
}

// Leaves an empty list and -1 behind, so a further call does nothing.
void UnansweredEndpoint::Close() {
    for (int filler : fillers_)
        ::close(filler);
    fillers_.clear();
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
}

std::string UnansweredEndpoint::Url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/hello";
}

// Listens before starting the thread, so a client may connect at once: the kernel queues the
// connection until the thread accepts it.
RawRequestCapture::RawRequestCapture() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket_ < 0) throw std::runtime_error("socket() failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        ::listen(socket_, 1) != 0) {
        ::close(socket_);
        throw std::runtime_error("could not listen on a loopback port");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
        pollfd waiting{socket_, POLLIN, 0};
        const int limitMs = static_cast<int>(std::chrono::milliseconds(kHandlerWaitLimit).count());
        // Polling first puts a limit on the wait, whereas a bare accept could block forever if no
        // client came.
        if (::poll(&waiting, 1, limitMs) != 1) return;
        const int connection = ::accept(socket_, nullptr, nullptr);
        if (connection < 0) return;
        char buffer[4096];
        // TCP may split the head anywhere, even inside the blank line, so the search covers
        // everything received so far and not just the newest piece.
        while (head_.find("\r\n\r\n") == std::string::npos) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, limitMs) != 1) break;
            const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
            // Zero means the client closed its side and a negative value is an error; either way,
            // what has arrived is kept.
            if (got <= 0) break;
            head_.append(buffer, static_cast<std::size_t>(got));
        }
        // Cuts off the blank line and any body bytes behind it. If no blank line was found, npos
        // makes substr keep the whole text.
        head_ = head_.substr(0, head_.find("\r\n\r\n"));
        const std::string reply = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(connection);
    });
}

// Shutting the socket down first wakes a thread still waiting for a connection, so the join does
// not last the full limit. Closing comes last, because the descriptor number could be reused while
// the thread still holds it.
RawRequestCapture::~RawRequestCapture() {
    ::shutdown(socket_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    ::close(socket_);
}

std::string RawRequestCapture::Url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/raw";
}

// The join makes the thread's writes visible here, so head_ needs no mutex. Later calls skip it
// and return the same text. Without a connection the first call blocks until the 60 s limit and
// returns an empty string.
std::string RawRequestCapture::RequestHead() {
    if (thread_.joinable()) thread_.join();
    return head_;
}

}  // namespace testsupport

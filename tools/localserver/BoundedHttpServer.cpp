#include "BoundedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>

namespace localserver {

namespace {

// What a client still sends after its answer is read and dropped, up to this many bytes and while
// it keeps arriving within kDrainWaitMs.
constexpr std::size_t kMaxDrainBytes = 4u << 20;
constexpr int kDrainWaitMs = 100;

int TimeoutMs(time_t seconds, time_t microseconds) {
    return static_cast<int>(seconds * 1000 + microseconds / 1000);
}

bool Wait(socket_t sock, short events, int timeoutMs) {
    pollfd entry{sock, events, 0};
    int ready;
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && (entry.revents & (events | POLLHUP)) != 0;
}

void Address(socket_t sock, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int result = peer ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length)
                            : ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    if (result != 0) return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
        ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}

// The socket of one connection, read through a buffer. Until the empty line that ends the request
// head it counts lines and bytes, and reading fails once either passes its bound: httplib then
// answers 400.
class HeadBoundedStream : public httplib::Stream {
  public:
    HeadBoundedStream(socket_t sock, int readTimeoutMs, int writeTimeoutMs, std::size_t maxLines,
                      std::size_t maxBytes)
        : sock_(sock),
          readTimeoutMs_(readTimeoutMs),
          writeTimeoutMs_(writeTimeoutMs),
          maxLines_(maxLines),
          maxBytes_(maxBytes) {}

    bool is_readable() const override { return begin_ < end_ || Wait(sock_, POLLIN, readTimeoutMs_); }
    bool is_writable() const override { return Wait(sock_, POLLOUT, writeTimeoutMs_); }

    ssize_t read(char* ptr, size_t size) override {
        if (begin_ == end_) {
            if (!Wait(sock_, POLLIN, readTimeoutMs_)) return -1;
            ssize_t n;
            do {
                n = ::recv(sock_, buffer_, sizeof buffer_, 0);
            } while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            begin_ = 0;
            end_ = static_cast<std::size_t>(n);
        }
        std::size_t count = std::min(size, end_ - begin_);
        if (inHead_) {
            // Byte by byte through the head, so that a bound is never passed unseen.
            count = 0;
            while (count < size && begin_ + count < end_ && inHead_) {
                if (!Count(buffer_[begin_ + count])) return -1;
                ++count;
            }
        }
        std::memcpy(ptr, buffer_ + begin_, count);
        begin_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t n;
        do {
            n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(sock_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(sock_, false, ip, port); }
    socket_t socket() const override { return sock_; }

  private:
    // Takes one byte of the head; false once a bound is passed.
    bool Count(char c) {
        if (++headBytes_ > maxBytes_) return false;
        if (c == '\r') return true;
        if (c != '\n') {
            ++lineLength_;
            return true;
        }
        if (lineLength_ == 0 && lines_ > 0) {
            inHead_ = false;  // the empty line: the body follows, unbounded here
            return true;
        }
        lineLength_ = 0;
        return ++lines_ <= maxLines_ + 1;  // the request line and the headers
    }

    socket_t sock_;
    int readTimeoutMs_;
    int writeTimeoutMs_;
    std::size_t maxLines_;
    std::size_t maxBytes_;
    char buffer_[4096];
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool inHead_ = true;
    std::size_t headBytes_ = 0;
    std::size_t lines_ = 0;
    std::size_t lineLength_ = 0;
};

}  // namespace

BoundedHttpServer::BoundedHttpServer(std::size_t maxHeaders, std::size_t maxHeadBytes,
                                     std::size_t maxBodyBytes)
    : maxHeaders_(maxHeaders), maxHeadBytes_(maxHeadBytes) {
    // One request per connection: an idle keep-alive connection would hold StopServing() back.
    set_keep_alive_max_count(1);
    // The library's default shares a port with any server already on it (SO_REUSEPORT), which would
    // then get part of the requests: a taken port must fail the bind.
    set_socket_options([this](socket_t sock) {
        const int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket_ = sock;
    });
    set_payload_max_length(maxBodyBytes);
    // Before any of the body is read: the library would buffer a chunked body whatever its size,
    // and drain an oversized one before answering. No client of these servers sends chunked bodies.
    set_pre_routing_handler([maxBodyBytes](const httplib::Request& req, httplib::Response& res) {
        if (req.has_header("Transfer-Encoding")) {
            res.status = 411;
            return HandlerResponse::Handled;
        }
        if (req.has_header("Content-Length") && req.get_header_value<std::uint64_t>("Content-Length") >
                                                    static_cast<std::uint64_t>(maxBodyBytes)) {
            res.status = 413;
            return HandlerResponse::Handled;
        }
        return HandlerResponse::Unhandled;
    });
}

BoundedHttpServer::~BoundedHttpServer() {
    StopServing();
}

int BoundedHttpServer::ServeOnLoopback(int port) {
    int bound = -1;
    if (port == 0) {
        bound = bind_to_any_port("127.0.0.1");
    } else if (bind_to_port("127.0.0.1", port)) {
        bound = port;
    }
    if (bound <= 0) return -1;
    // The library listens with a backlog of 5: of a burst of parallel connects beyond it, the
    // kernel drops the SYNs and the clients retry a second later. Listening again raises it.
    if (listenSocket_ != INVALID_SOCKET) ::listen(listenSocket_, SOMAXCONN);
    thread_ = std::thread([this] { listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return bound;
}

void BoundedHttpServer::StopServing() {
    stop();
    if (thread_.joinable()) thread_.join();
}

bool BoundedHttpServer::process_and_close_socket(socket_t sock) {
    bool result = false;
    {
        HeadBoundedStream stream(sock, TimeoutMs(read_timeout_sec_, read_timeout_usec_),
                                 TimeoutMs(write_timeout_sec_, write_timeout_usec_), maxHeaders_,
                                 maxHeadBytes_);
        bool closed = false;
        result = process_request(stream, true, closed, nullptr);
    }
    // Closing with unread bytes would reset the connection, and the client could lose the answer
    // (a 400 for a head too long, a 413 sent before the body): after the answer, what the client
    // still sends is read and dropped, up to a bound.
    ::shutdown(sock, SHUT_WR);
    char scratch[4096];
    for (std::size_t drained = 0; drained < kMaxDrainBytes && Wait(sock, POLLIN, kDrainWaitMs);) {
        const ssize_t n = ::recv(sock, scratch, sizeof scratch, MSG_DONTWAIT);
        if (n <= 0) break;
        drained += static_cast<std::size_t>(n);
    }
    ::close(sock);
    return result;
}

}  // namespace localserver

/*
 * Relays bytes between loopback clients and a target port, holding each chunk in a queue until its
 * due time. One thread, in Run, owns the links and their sockets, so they need no lock; the other
 * threads only set an atomic flag and write a byte to the wake pipe. Each round of Run applies a
 * cut, drops finished links, polls, accepts, reads into the queues and writes what is due. Links
 * are removed only before the poll set is built, because the reads match links to poll entries by
 * index.
 */
#include "NetFaultProxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

void SetNonBlocking(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
}

// Connects while the socket still blocks, so the result is known on return; only then does it
// become non-blocking for the relay loop. Returns -1 when nothing accepts on the port.
int ConnectTo(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    const int one = 1;
    // Without this the kernel may hold small writes back to join them, which would add delay
    // beyond the configured one.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    SetNonBlocking(fd);
    return fd;
}

// Writes all of bytes (the socket is non-blocking: waits for room as needed); false when the peer
// is gone.
bool WriteAll(int fd, const std::vector<char>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE
        // would end the process by default.
        const ssize_t n = send(fd, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd wait{fd, POLLOUT, 0};
            poll(&wait, 1, 100);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

// One direction of a connection: what was read, each chunk with the time it may go on.
struct Direction {
    struct Chunk {
        Clock::time_point due;
        std::vector<char> bytes;
    };
    std::deque<Chunk> held;
    // The latest due time handed out in this direction; no later chunk gets an earlier one.
    Clock::time_point lastDue{};
    // The reading side has ended; its end is passed on once held is empty.
    bool ended = false;
    // Set once the end has been passed on, or when the whole link is closed.
    bool shutDown = false;
};

// Holds two plain descriptors and has no destructor, so a link must go through closeLink before it
// is erased.
struct Link {
    int client = -1;
    int target = -1;
    // [0]: client to target, [1]: target to client.
    Direction directions[2];
    bool Done() const { return directions[0].shutDown && directions[1].shutDown; }
};

NetFaultProxy::NetFaultProxy(int targetPort, Faults faults, int listenPort)
    : targetPort_(targetPort), faults_(faults) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(listenPort));
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0) {
        close(listener_);
        throw std::runtime_error("NetFaultProxy: cannot listen on loopback port " +
                                 std::to_string(listenPort));
    }
    socklen_t length = sizeof address;
    // With listenPort 0 the kernel picks the port, so the real number is read back from the
    // socket.
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // A client may be gone between poll and accept; a blocking accept would then stall every link.
    SetNonBlocking(listener_);
    if (pipe(wake_) != 0) throw std::runtime_error("NetFaultProxy: no pipe");
    // Started last, since Run uses the listener and the pipe at once.
    thread_ = std::thread([this] { Run(); });
}

NetFaultProxy::~NetFaultProxy() {
    // The flag is set before the byte is written, so the round that the byte wakes already sees
    // it. The descriptors are closed only after the join, when Run no longer polls them.
    stop_ = true;
    const char byte = 0;
    [[maybe_unused]] const ssize_t woken = write(wake_[1], &byte, 1);
    if (thread_.joinable()) thread_.join();
    close(listener_);
    close(wake_[0]);
    close(wake_[1]);
}

// Returns before the connections are closed: Run closes them at the start of its next round. Cuts
// requested before that round merge into one.
void NetFaultProxy::Cut() {
    cut_ = true;
    const char byte = 0;
    [[maybe_unused]] const ssize_t woken = write(wake_[1], &byte, 1);
}

void NetFaultProxy::Run() {
    std::mt19937 random(faults_.seed);
    // The jitter must not be negative, or the range would be reversed. With delay 50 and jitter 20
    // a chunk waits 30 to 70 ms.
    std::uniform_int_distribution<long long> jitter(-faults_.jitter.count(), faults_.jitter.count());
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::vector<std::unique_ptr<Link>> links;
    const auto closeLink = [](Link& link) {
        if (link.client >= 0) close(link.client);
        if (link.target >= 0) close(link.target);
        // Resetting the descriptors makes a second call harmless; it cannot close a number the
        // system has since given to another socket.
        link.client = link.target = -1;
        link.directions[0].shutDown = link.directions[1].shutDown = true;
    };
    std::vector<char> buffer(64 * 1024);
    while (!stop_) {
        if (cut_.exchange(false)) {
            for (auto& link : links)
                closeLink(*link);
        }
        std::erase_if(links, [](const std::unique_ptr<Link>& link) { return link->Done(); });

        // Sleep until a socket has something or the next held chunk is due.
        const Clock::time_point now = Clock::now();
        // At most 50 ms, shortened by the front chunk of each queue: chunks due in 30 and 12 ms
        // give 12, an overdue one gives 0.
        int timeout = 50;
        for (const auto& link : links)
            for (const Direction& direction : link->directions)
                if (!direction.held.empty()) {
                    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(
                        direction.held.front().due - now);
                    timeout = std::clamp(static_cast<int>(wait.count()), 0, timeout);
                }
        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (const auto& link : links) {
            // poll skips a negative descriptor. An ended side would otherwise report readable
            // every time and keep the loop spinning.
            fds.push_back({link->directions[0].ended ? -1 : link->client, POLLIN, 0});
            fds.push_back({link->directions[1].ended ? -1 : link->target, POLLIN, 0});
        }
        poll(fds.data(), fds.size(), timeout);
        if (fds[0].revents & POLLIN) {
            char drained[16];
            // Takes the wake bytes out, or the pipe would stay readable and poll would never
            // sleep.
            [[maybe_unused]] const ssize_t read = ::read(wake_[0], drained, sizeof drained);
        }
        if (fds[1].revents & POLLIN) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client >= 0) {
                const int target = ConnectTo(targetPort_);
                if (target < 0) {
                    // With no target to reach, the client just sees its connection close, and it
                    // is not counted.
                    close(client);
                } else {
                    const int one = 1;
                    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                    SetNonBlocking(client);
                    auto link = std::make_unique<Link>();
                    link->client = client;
                    link->target = target;
                    // The new link has no poll entry yet, so the bound of the read loop skips it
                    // this round: with one older link fds holds 4 entries, and index 1 would need
                    // entry 5.
                    links.push_back(std::move(link));
                    ++connections_;
                }
            }
        }
        // Reads: each chunk gets its due time.
        for (std::size_t i = 0; i < links.size() && 2 + 2 * i + 1 < fds.size(); ++i) {
            Link& link = *links[i];
            for (int side = 0; side < 2; ++side) {
                if (!(fds[2 + 2 * i + static_cast<std::size_t>(side)].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                Direction& direction = link.directions[side];
                const int from = side == 0 ? link.client : link.target;
                const ssize_t n = recv(from, buffer.data(), buffer.size(), 0);
                if (n > 0) {
                    Clock::time_point due =
                        Clock::now() + faults_.delay + std::chrono::milliseconds(jitter(random));
                    // The draw is skipped when stalls are off, so the random sequence then serves
                    // the jitter alone.
                    if (faults_.stallChance > 0.0 && chance(random) < faults_.stallChance) {
                        due += faults_.stallTime;
                        ++stalls_;
                    }
                    // Keeps the stream in order. With delay 50, a chunk read at 0 with jitter +20
                    // is due at 70; one read at 5 with jitter -20 would be due at 35 and is moved
                    // to 70.
                    direction.lastDue = std::max(direction.lastDue, due);
                    direction.held.push_back(
                        {direction.lastDue, std::vector<char>(buffer.begin(), buffer.begin() + n)});
                } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                    // A read error counts as an end too; chunks already held still go out first.
                    direction.ended = true;
                }
            }
        }
        // Writes of what is due, and the ends passed on.
        for (auto& link : links) {
            for (int side = 0; side < 2; ++side) {
                Direction& direction = link->directions[side];
                const int to = side == 0 ? link->target : link->client;
                while (!direction.held.empty() && direction.held.front().due <= Clock::now()) {
                    if (!WriteAll(to, direction.held.front().bytes)) {
                        closeLink(*link);
                        break;
                    }
                    direction.held.pop_front();
                }
                // A failed write has closed both sides, so the other direction must not be
                // touched.
                if (link->Done()) break;
                if (direction.ended && direction.held.empty() && !direction.shutDown) {
                    // Closes only the writing half, so a client that has finished sending can
                    // still receive the rest of its answer.
                    shutdown(to, SHUT_WR);
                    direction.shutDown = true;
                }
            }
            // Both ends have been passed on, so the descriptors are released here, before the next
            // round erases the link.
            if (link->Done()) closeLink(*link);
        }
    }
    for (auto& link : links)
        closeLink(*link);
}

}  // namespace testsupport

/*
 * Opens one blocking loopback socket and moves raw bytes over it. A failed connect leaves fd_ at
 * -1, which each method checks, so sends then return 0 and the status line is empty.
 */
#include "RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

namespace testsupport {

RawConnection::RawConnection(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

RawConnection::~RawConnection() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t RawConnection::Send(std::string_view bytes) {
    std::size_t sent = 0;
    while (fd_ >= 0 && sent < bytes.size()) {
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // A partial count is kept, so the caller can tell how much went out before the failure.
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    return sent;
}

std::size_t RawConnection::SendUntilAnswered(std::size_t total, char filler) {
    const std::vector<char> block(64 * 1024, filler);
    std::size_t sent = 0;
    while (fd_ >= 0 && sent < total) {
        pollfd entry{fd_, POLLIN | POLLOUT, 0};
        // Waits without a time limit until the peer answers, takes more bytes or ends the
        // connection.
        if (::poll(&entry, 1, -1) <= 0) break;
        if (entry.revents & (POLLIN | POLLHUP | POLLERR)) break;  // an answer, or the end
        const std::size_t size = std::min(block.size(), total - sent);
        // Writable means room for some bytes, not for a whole block. A blocking send could hang on
        // a peer that has answered and stopped reading; MSG_DONTWAIT returns to the poll instead.
        const ssize_t n = ::send(fd_, block.data(), size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (n <= 0) break;
        sent += static_cast<std::size_t>(n);
    }
    return sent;
}

std::string RawConnection::StatusLine() {
    char buffer[4096];
    // Bytes read past the first line stay in received_, so a second call returns the same line
    // without reading. A line cut off before its CRLF gives an empty string.
    while (fd_ >= 0 && received_.find("\r\n") == std::string::npos) {
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        received_.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t end = received_.find("\r\n");
    return end == std::string::npos ? "" : received_.substr(0, end);
}

}  // namespace testsupport

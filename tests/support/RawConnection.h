#pragma once
// A TCP connection to 127.0.0.1 written and read byte for byte, for requests no HTTP client sends:
// chunked bodies, lying lengths, bodies the server should stop taking.
#include <cstddef>
#include <string>
#include <string_view>

namespace testsupport {

class RawConnection {
  public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return fd_ >= 0; }
    // Sends the bytes; the count the connection took before it failed (all of them when it did not).
    std::size_t Send(std::string_view bytes);
    // Sends `filler` bytes in blocks until `total` are sent or the connection fails, stopping early
    // once the peer has answered; the count sent.
    std::size_t SendUntilAnswered(std::size_t total, char filler = 'x');
    // Reads until the first line of the answer is complete or the connection ends; that line
    // without its CRLF, empty when none came.
    std::string StatusLine();

  private:
    int fd_ = -1;
    std::string received_;
};

}  // namespace testsupport

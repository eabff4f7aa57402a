#pragma once
// A loopback HTTP server (cpp-httplib) whose answers a test scripts, path by path: the hostile back
// end or content server that a client must survive. Any path without a script is answered 404.
//
//   Body          the status and the body as given
//   Truncated     announces the body and 1000 bytes more, sends the body, then closes
//   Reset         the head, then a TCP reset instead of the body
//   RedirectLoop  302 to the same path, every time
//   HugeLength    announces 10 GB and sends filler until the client stops reading
//   Endless       a chunked body of filler that never ends
// Whatever sends until the client stops ends when the server stops. (A trickle is the local
// content server's fault ContentFault::Trickle.)
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "LoopbackServer.h"

namespace testsupport {

struct HostileAnswer {
    enum class Kind { Body, Truncated, Reset, RedirectLoop, HugeLength, Endless };
    Kind kind = Kind::Body;
    int status = 200;
    std::string body;
    std::string contentType = "application/json";

    static HostileAnswer Of(std::string body, int status = 200) {
        return {Kind::Body, status, std::move(body)};
    }
    static HostileAnswer Of(Kind kind, std::string body = "") { return {kind, 200, std::move(body)}; }
};

class HostileServer {
  public:
    static constexpr std::uint64_t kHugeLength = 10'000'000'000ull;

    // Binds a free port and serves.
    HostileServer();
    ~HostileServer();
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    // The answer to every later request of the path (GET or POST), until another is set.
    void Answer(const std::string& path, HostileAnswer answer);
    // Requests of the path so far.
    int Requests(const std::string& path) const;
    std::string Url(std::string_view path) const { return server_.Url(path); }

  private:
    void Serve(const httplib::Request& req, httplib::Response& res);

    LoopbackServer server_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, HostileAnswer> answers_;
    std::map<std::string, int> requests_;
};

}  // namespace testsupport

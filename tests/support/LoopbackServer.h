#pragma once
// A real cpp-httplib server on 127.0.0.1 on a free port, run in its own thread. Register routes on
// server() before Start(); Stop() (or destruction) stops it and joins the thread.
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include <httplib.h>

namespace engine {
class HttpClient;
}

namespace testsupport {

class LoopbackServer {
  public:
    LoopbackServer() = default;
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return server_; }
    // Binds a free port and returns once the server accepts connections.
    void Start();
    void Stop();
    int Port() const { return port_; }
    std::string Url(std::string_view path) const;

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};

// Polls the client (waiting on its sockets between polls) until `done` holds. The deadline only
// keeps a broken test from hanging; it measures nothing. Returns whether `done` came true.
bool PollUntil(engine::HttpClient& client, const std::function<bool()>& done);

}  // namespace testsupport

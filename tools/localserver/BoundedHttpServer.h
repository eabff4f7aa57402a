#pragma once
// An httplib server that serves one request per connection and refuses a request head of more
// than a number of header lines or bytes with 400 as soon as the bound is passed, so that no head
// is held in memory beyond it (httplib alone bounds each line, not their number). A body announced
// longer than its bound is answered 413 and a chunked body 411, before any of it is read. It serves
// on 127.0.0.1 on a thread of its own.
#include <httplib.h>

#include <cstddef>
#include <thread>

namespace localserver {

class BoundedHttpServer : public httplib::Server {
  public:
    BoundedHttpServer(std::size_t maxHeaders, std::size_t maxHeadBytes, std::size_t maxBodyBytes);
    ~BoundedHttpServer() override;

    // Binds 127.0.0.1:port (0: a free port) and serves; the port, or -1 when it cannot bind.
    // Returns once the server runs: a stop() that came before would be lost.
    int ServeOnLoopback(int port);
    // Stops serving and waits for the serving thread.
    void StopServing();

  private:
    bool process_and_close_socket(socket_t sock) override;

    std::size_t maxHeaders_;
    std::size_t maxHeadBytes_;
    socket_t listenSocket_ = INVALID_SOCKET;
    std::thread thread_;
};

}  // namespace localserver

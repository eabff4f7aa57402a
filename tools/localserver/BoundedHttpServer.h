#pragma once
// An httplib server that serves one request per connection and refuses a request head of more
// than a number of header lines or bytes with 400 as soon as the bound is passed, so that no head
// is held in memory beyond it (httplib alone bounds each line, not their number).
#include <httplib.h>

#include <cstddef>

namespace localserver {

class BoundedHttpServer : public httplib::Server {
  public:
    BoundedHttpServer(std::size_t maxHeaders, std::size_t maxHeadBytes);

  private:
    bool process_and_close_socket(socket_t sock) override;

    std::size_t maxHeaders_;
    std::size_t maxHeadBytes_;
};

}  // namespace localserver

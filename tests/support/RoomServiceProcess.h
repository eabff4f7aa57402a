#pragma once
// The room service (server/roomservice, on Node) beside a real korvo-server, both on free ports
// for a test and stopped by their process ids at its end; Login gives a new device's user id and
// session token from the back end's account login.
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "LocalServerProcess.h"

namespace testsupport {

struct RoomServiceCredentials {
    std::string userId;
    std::string sessionToken;
};

class RoomServiceProcess {
  public:
    // korvoServer: the korvo-server executable; repository: the source folder; environment: the
    // service's variables ("NAME=value") beside this process's.
    RoomServiceProcess(const std::string& korvoServer, const std::string& repository,
                       const std::vector<std::string>& environment = {});
    ~RoomServiceProcess();

    bool Started() const { return port_ > 0; }
    int Port() const { return port_; }
    // "http://127.0.0.1:PORT"
    std::string Endpoint() const { return "http://127.0.0.1:" + std::to_string(port_); }
    RoomServiceCredentials Login(const std::string& deviceId);
    LocalServerProcess& Backend() { return *backend_; }
    // The service's output so far.
    std::string Log();

  private:
    std::string repository_;
    std::unique_ptr<LocalServerProcess> backend_;
    std::unique_ptr<ChildProcess> service_;
    int port_ = -1;
};

}  // namespace testsupport

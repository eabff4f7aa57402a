#pragma once
// A TCP proxy on 127.0.0.1 for tests of a network peer's faults and for korvo-netfault: it accepts
// on a free port or a given one, connects each client to the target port and carries the bytes
// both ways on a thread of its own, with the faults of a real network:
// - delay ± jitter: every chunk read waits delay plus a uniform draw in [-jitter, +jitter] before
//   it is passed on, never before the chunk read before it (a stream keeps its order);
// - stalls: with stallChance a chunk is a lost segment that is sent again after stallTime: it and
//   everything behind it in its direction wait that much longer;
// - cuts: Cut ends every connection at once (both ends see the stream end; what is still held is
//   dropped).
// The end of one side is passed on once what it sent has gone through. Draws come from the seed.
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace testsupport {

class NetFaultProxy {
  public:
    struct Faults {
        std::chrono::milliseconds delay{0};
        std::chrono::milliseconds jitter{0};
        double stallChance = 0.0;
        std::chrono::milliseconds stallTime{200};
        unsigned seed = 1;
    };

    // listenPort 0 takes a free port; a port that cannot be taken throws std::runtime_error.
    NetFaultProxy(int targetPort, Faults faults, int listenPort = 0);
    ~NetFaultProxy();
    NetFaultProxy(const NetFaultProxy&) = delete;
    NetFaultProxy& operator=(const NetFaultProxy&) = delete;

    int Port() const { return port_; }
    // Ends every connection now.
    void Cut();
    // Chunks held back as lost segments so far, and connections accepted.
    int Stalls() const { return stalls_.load(); }
    int Connections() const { return connections_.load(); }

  private:
    struct State;
    void Run();

    int targetPort_;
    Faults faults_;
    int listener_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stop_{false};
    std::atomic<bool> cut_{false};
    std::atomic<int> stalls_{0};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

}  // namespace testsupport

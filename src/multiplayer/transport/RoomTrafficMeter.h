#pragma once
// The bytes of room messages a client sent and received, by whole seconds of the steady clock from
// the first message: the busiest second (most bytes both ways) and the largest single message,
// measured against the service's 64 KiB message limit.
#include <chrono>
#include <cstddef>
#include <cstdint>

class RoomTrafficMeter {
  public:
    using Clock = std::chrono::steady_clock;
    struct Second {
        std::int64_t received = 0;
        std::int64_t sent = 0;
        std::int64_t Total() const { return received + sent; }
    };

    void Received(std::size_t bytes, Clock::time_point now);
    void Sent(std::size_t bytes, Clock::time_point now);

    // The busiest whole second so far, the running one included; all zero before any message.
    Second Busiest() const;
    std::size_t LargestMessage() const { return largest_; }

  private:
    // Closes the seconds that have passed by now, and starts the clock at the first message.
    void Advance(Clock::time_point now);

    bool started_ = false;
    Clock::time_point secondBegan_;
    Second current_;
    Second busiest_;
    std::size_t largest_ = 0;
};

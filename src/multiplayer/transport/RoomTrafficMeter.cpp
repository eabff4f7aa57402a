/*
 * Sorts message bytes into one-second buckets: Received and Sent first let Advance close a second
 * that is over, then add to the running one.
 */
#include "multiplayer/transport/RoomTrafficMeter.h"

#include <algorithm>

void RoomTrafficMeter::Advance(Clock::time_point now) {
    if (!started_) {
        started_ = true;
        secondBegan_ = now;
        return;
    }
    if (now - secondBegan_ < std::chrono::seconds(1)) return;
    if (current_.Total() > busiest_.Total()) busiest_ = current_;
    current_ = {};
    // Moves by whole seconds to stay on the grid of the first message: 2.7 s after secondBegan_ it
    // steps 2 s, leaving 0.7 s in the new second.
    secondBegan_ += std::chrono::duration_cast<Clock::duration>(
        std::chrono::seconds(std::chrono::duration_cast<std::chrono::seconds>(now - secondBegan_).count()));
}

void RoomTrafficMeter::Received(std::size_t bytes, Clock::time_point now) {
    Advance(now);
    current_.received += static_cast<std::int64_t>(bytes);
    largest_ = std::max(largest_, bytes);
}

void RoomTrafficMeter::Sent(std::size_t bytes, Clock::time_point now) {
    Advance(now);
    current_.sent += static_cast<std::int64_t>(bytes);
    largest_ = std::max(largest_, bytes);
}

RoomTrafficMeter::Second RoomTrafficMeter::Busiest() const {
    return current_.Total() > busiest_.Total() ? current_ : busiest_;
}

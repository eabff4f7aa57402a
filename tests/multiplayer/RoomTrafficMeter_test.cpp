// The room traffic by whole seconds from the first message: the busiest second both ways, the
// running one included, and the largest message.
#include "multiplayer/transport/RoomTrafficMeter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct Message {
    std::chrono::milliseconds at;
    bool sent;
    std::size_t bytes;
};

// The expected received and sent belong to the same second, the one with the highest sum, and are
// not two separate maxima.
struct TrafficCase {
    std::string name;
    std::vector<Message> messages;
    std::int64_t received;
    std::int64_t sent;
    std::size_t largest;
};

TEST(RoomTrafficMeterTest, TheBusiestSecondCountsBothWaysFromTheFirstMessage) {
    // In "a later second is busier", 80 + 70 = 150 beats the 100 sent in the first second, so sent
    // is 70. In the silence case seconds start at 300 ms plus whole seconds: 5200 and 5250 fall in
    // 4300 to 5299 and add up to 80, while 6299 is the last millisecond of the next.
    const std::vector<TrafficCase> cases = {
        {"nothing", {}, 0, 0, 0},
        {"one second's messages", {{0ms, true, 100}, {400ms, false, 300}, {999ms, true, 50}}, 300, 150, 300},
        {"the second ends 1 s after the first message",
         {{0ms, true, 100}, {1000ms, false, 60}, {1500ms, false, 30}},
         0,
         100,
         100},
        {"a later second is busier",
         {{0ms, true, 100}, {1200ms, false, 80}, {1900ms, true, 70}},
         80,
         70,
         100},
        {"a silence of seconds keeps the seconds whole",
         {{300ms, true, 10}, {5200ms, false, 40}, {5250ms, false, 40}, {6299ms, true, 5}},
         80,
         0,
         40},
    };
    for (const TrafficCase& c : cases) {
        SCOPED_TRACE(c.name);
        RoomTrafficMeter meter;
        // A fixed time point instead of the current time keeps the second boundaries exact on
        // every run.
        const RoomTrafficMeter::Clock::time_point start{};
        for (const Message& message : c.messages) {
            if (message.sent)
                meter.Sent(message.bytes, start + message.at);
            else
                meter.Received(message.bytes, start + message.at);
        }
        EXPECT_EQ(meter.Busiest().received, c.received);
        EXPECT_EQ(meter.Busiest().sent, c.sent);
        EXPECT_EQ(meter.LargestMessage(), c.largest);
    }
}

}  // namespace

#include "core/time/DateTimeContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/time/support/CalendarDates.h"
#include "engine/loop/Clock.h"
#include "engine/loop/PlayerLoop.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

using timetest::Jst;
using timetest::Utc;

class DateTimeContextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DateTimeContext::SetRealtimeSource([this] { return realtime; });
    }
    void TearDown() override { DateTimeContext::SetRealtimeSource({}); }

    double realtime = 0.0;
};

TEST_F(DateTimeContextTest, ANewClockRunsFromTheDeviceTimeAtCreationAndHasNoCheckYet) {
    realtime = 0.0;
    const auto before = floor<DateTimeDuration>(system_clock::now());
    DateTimeContext context;
    const auto after = floor<DateTimeDuration>(system_clock::now());

    EXPECT_GE(context.UtcNow(), before);
    EXPECT_LE(context.UtcNow(), after);
    EXPECT_FALSE(context.HasSyncedServerTime());
    EXPECT_EQ(context.LastCheckDateTimeUtc(), UtcDateTime(sys_days{year{1} / January / 1}));

    realtime = 12.5;  // the real time since start-up counts from real time 0
    EXPECT_EQ(context.UtcNow(), context.LastSyncedServerTimeUtc() + 12500ms);
}

TEST_F(DateTimeContextTest, AServerTimeIsStoredAsUtcAndTheClockAdvancesWithRealTime) {
    realtime = 40.0;
    DateTimeContext context;
    context.UpdateServerTime(Jst(2024, 5, 1, 23, 59, 50));

    EXPECT_TRUE(context.HasSyncedServerTime());
    EXPECT_EQ(context.LastSyncedServerTimeUtc(), Utc(2024, 5, 1, 14, 59, 50));
    EXPECT_EQ(context.LastCheckDateTimeUtc(), Utc(2024, 5, 1, 14, 59, 50)) << "a sync counts as a check";
    EXPECT_EQ(context.ElapsedSeconds(), 0ms);

    realtime = 55.0;
    EXPECT_EQ(context.ElapsedSeconds(), 15s);
    EXPECT_EQ(context.UtcNow(), Utc(2024, 5, 1, 15, 0, 5));
    EXPECT_EQ(context.LastCheckDateTimeUtc(), Utc(2024, 5, 1, 14, 59, 50)) << "reading does not check";

    context.UpdateLastCheckDate();
    EXPECT_EQ(context.LastCheckDateTimeUtc(), Utc(2024, 5, 1, 15, 0, 5));
}

TEST_F(DateTimeContextTest, ElapsedTimeIsRoundedToWholeMilliseconds) {
    struct Case {
        double realtime;
        milliseconds expected;
    };
    const Case cases[] = {
        {0.5, 0ms}, {0.5004, 0ms}, {0.5016, 2ms}, {1.75, 1250ms}, {3600.5, 3600000ms},
    };
    realtime = 0.5;
    DateTimeContext context;
    context.UpdateServerTime(Jst(2024, 1, 1, 0, 0, 0));
    for (const Case& c : cases) {
        realtime = c.realtime;
        EXPECT_EQ(context.ElapsedSeconds(), c.expected) << "real time " << c.realtime;
    }
}

TEST_F(DateTimeContextTest, ByDefaultTheClockAdvancesWithTheEnginesRealTime) {
    DateTimeContext::SetRealtimeSource({});
    engine::ManualClock& engineClock = engine::PlayerLoop::UseManualClock();
    engineClock.Advance(30.0);
    DateTimeContext context;
    context.UpdateServerTime(Jst(2024, 5, 1, 23, 59, 50));
    engineClock.Advance(15.25);
    EXPECT_EQ(context.ElapsedSeconds(), 15250ms);
    EXPECT_EQ(context.UtcNow(), Utc(2024, 5, 1, 15, 0, 5) + 250ms);
    engine::PlayerLoop::ResetForTests();
}

TEST_F(DateTimeContextTest, TheProcessHasOneClockUntilAReplacementIsInstalled) {
    DateTimeContext* first = Installed<DateTimeContext>::Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Installed<DateTimeContext>::Get(), first);
    {
        auto replacement = std::make_shared<DateTimeContext>();
        Installed<DateTimeContext>::Scope install{replacement};
        EXPECT_EQ(Installed<DateTimeContext>::Get(), replacement.get());
    }
    EXPECT_EQ(Installed<DateTimeContext>::Get(), first);
}

}  // namespace

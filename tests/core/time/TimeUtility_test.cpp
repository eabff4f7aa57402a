/*
 * Drives TimeUtility against a real-time counter that the tests move by hand, so the current time
 * depends only on the last server time and the seconds added since. The fixture installs a
 * DateTimeContext that reads the counter; Sync gives it a server time, a test then raises
 * realtime, and the expected now is the sum of both. Exceptions published through the Hub are
 * collected as well, because a date change shows there besides the return value. Device-local
 * results hang on the process-wide TZ variable, which ScopedTimeZone sets and puts back.
 */
#include "core/time/TimeUtility.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/errors/ExceptionHandler.h"
#include "core/errors/KorvoCriticalException.h"
#include "core/time/DateTimeContext.h"
#include "core/time/support/CalendarDates.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;
using Hub = ExceptionHandler<KorvoCriticalException>;

using timetest::Jst;
using timetest::Utc;

// Builds a wall-clock reading from calendar parts. local_days carries no zone, so the result does
// not depend on TZ.
LocalDateTime Local(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return LocalDateTime(local_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s});
}

// Sets TZ for its lifetime and restores the previous value.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may not survive a change to the environment.
        if (const char* old = getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // The C library keeps its own zone data, and tzset makes it read TZ again.
        tzset();
    }
    ~ScopedTimeZone() {
        // An empty optional means TZ was not set at all, which differs from being set to an empty
        // text, so the variable is removed in that case.
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> previous_;
};

class TimeUtilityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The source reads the fixture's member through this, so it must not outlive the fixture;
        // TearDown replaces it with an empty one.
        DateTimeContext::SetRealtimeSource([this] { return realtime; });
        clockInstall_.emplace(std::make_shared<DateTimeContext>());
        Hub::RaiseEvent(Hub::HandleException::Bind<&TimeUtilityTest::OnException>(*this));
    }
    void TearDown() override {
        // The handler is named by binding the same method and object again, since SetUp keeps no
        // handle. Left registered, it would push into a destroyed vector.
        Hub::RemoveEvent(Hub::HandleException::Bind<&TimeUtilityTest::OnException>(*this));
        DateTimeContext::SetRealtimeSource({});
        clockInstall_.reset();
    }

    void OnException(const Hub::ExceptionPtr& ex) { published.push_back(ex); }

    std::optional<Installed<DateTimeContext>::Scope> clockInstall_;
    // Stamps the clock with a server time at the current real time.
    void Sync(JstDateTime serverTime) { Installed<DateTimeContext>::Get()->UpdateServerTime(serverTime); }

    // Seconds from no particular date; after a Sync only the difference to the value at that
    // moment counts.
    double realtime = 100.0;
    std::vector<Hub::ExceptionPtr> published;
};

TEST_F(TimeUtilityTest, MidnightPassingAfterASyncIsReportedOnceAndPublished) {
    Sync(Jst(2024, 5, 1, 23, 59, 50));
    realtime += 15.0;

    // 23:59:50 plus 15 s is 00:00:05 on 2 May in Japan, while UTC is still on 1 May. The change
    // reported below therefore follows the Japanese date.
    EXPECT_EQ(TimeUtility::JstNow(), Jst(2024, 5, 2, 0, 0, 5));
    EXPECT_EQ(TimeUtility::UtcNow(), Utc(2024, 5, 1, 15, 0, 5));

    EXPECT_TRUE(TimeUtility::CheckChangeDate());
    ASSERT_EQ(published.size(), 1u);
    // The event hands over a base pointer, so the concrete class is found with dynamic_cast; the
    // ASSERT above keeps index 0 valid.
    EXPECT_NE(dynamic_cast<const ChangedDateException*>(published[0].get()), nullptr);

    EXPECT_FALSE(TimeUtility::CheckChangeDate()) << "the next check compares against the new date";
    EXPECT_EQ(published.size(), 1u);
}

TEST_F(TimeUtilityTest, ChecksOnTheSameJstDateReportNoChange) {
    Sync(Jst(2024, 5, 1, 23, 59, 50));
    realtime += 5.0;
    EXPECT_FALSE(TimeUtility::CheckChangeDate());
    realtime += 4.0;  // 23:59:59
    EXPECT_FALSE(TimeUtility::CheckChangeDate());
    realtime += 1.0;  // 00:00:00 of the next day
    EXPECT_TRUE(TimeUtility::CheckChangeDate());
    EXPECT_EQ(published.size(), 1u);
}

TEST_F(TimeUtilityTest, AServerResponseAfterMidnightHidesThatMidnightFromTheNextCheck) {
    Sync(Jst(2024, 5, 1, 23, 59, 50));
    realtime += 20.0;
    // The sync moves the date that the next check compares with. Now is 00:00:10 on 2 May on both
    // sides, so no change is left to report.
    Sync(Jst(2024, 5, 2, 0, 0, 10));
    EXPECT_FALSE(TimeUtility::CheckChangeDate());
    EXPECT_TRUE(published.empty());
}

TEST_F(TimeUtilityTest, BeforeTheFirstServerTimeADateCheckReportsNoChangeButIsRecorded) {
    realtime = 3.0;
    EXPECT_FALSE(TimeUtility::CheckChangeDate());
    EXPECT_FALSE(TimeUtility::CheckChangeDate());
    EXPECT_TRUE(published.empty());
    // A check that reports nothing still stores its time. The comparison is exact because realtime
    // stands still between the calls.
    EXPECT_EQ(Installed<DateTimeContext>::Get()->LastCheckDateTimeUtc(), TimeUtility::UtcNow());

    Sync(Jst(2024, 5, 1, 23, 59, 59));
    realtime += 1.0;
    EXPECT_TRUE(TimeUtility::CheckChangeDate()) << "once synced the rule applies";
}

TEST_F(TimeUtilityTest, CheckExpiredTellsWhetherNowLiesInTheHalfOpenPeriod) {
    // Realtime is not raised after the sync, so now stays exactly this second for all rows.
    const std::int64_t now = 1714575600;  // 2024-05-01 15:00:00 UTC
    Sync(TimeUtility::GetJst(now));
    struct Case {
        std::int64_t start, end;
        bool expected;
    };
    const Case cases[] = {
        {now, now + 10, true},        // at the start
        {now - 10, now, false},       // at the end
        {now - 10, now + 1, true},    // inside
        {now + 1, now + 10, false},   // not begun
        {now - 20, now - 10, false},  // over
        {now, now, false},            // empty
        {now + 10, now - 10, false},  // end before start
        {0, 32503680000, true},       // far end (year 3000)
    };
    // True means that the period is running. The start belongs to it and the end does not, so a
    // period whose end equals or precedes its start contains no moment.
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtility::CheckExpired(c.start, c.end), c.expected)
            << c.start - now << ".." << c.end - now;
}

TEST_F(TimeUtilityTest, UnixSecondsConvertToJstAndBackTruncatingTowardZero) {
    EXPECT_EQ(TimeUtility::GetJst(0), Jst(1970, 1, 1, 9, 0, 0));
    EXPECT_EQ(TimeUtility::GetJst(1714575600), Jst(2024, 5, 2, 0, 0, 0));
    EXPECT_EQ(TimeUtility::GetJst(-1), Jst(1970, 1, 1, 8, 59, 59));

    struct Case {
        DateTimeDuration sinceEpoch;
        std::int64_t expected;
    };
    // Cutting toward zero differs from rounding down for times before the epoch: -1900 ms gives
    // -1, not -2, and -1 us gives 0.
    const Case cases[] = {
        {1900ms, 1}, {999999us, 0}, {-1900ms, -1}, {-1us, 0}, {1714575600s + 500ms, 1714575600},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtility::GetUnixTime(TimeUtility::UnixEpochUtc + c.sinceEpoch), c.expected)
            << c.sinceEpoch.count() << " us";

    Sync(TimeUtility::GetJst(1714575600));
    realtime += 2.7;
    // The 2.7 s since the sync are cut to 2, hence 1714575602.
    EXPECT_EQ(TimeUtility::GetUnixTimeNow(), 1714575602);
    EXPECT_EQ(JstClock::now(), TimeUtility::JstNow());
}

TEST_F(TimeUtilityTest, UnixSecondsBeyondTheDateRangeStopAtItsEndsWithoutOverflow) {
    // Far-off sentinels in period columns (no end, since always) must not wrap around.
    const JstDateTime first = TimeUtility::UtcToJst(UtcDateTime(sys_days{year{1} / January / 1}));
    // The limits are set in UTC. Read in Japanese time they lie nine hours later, so the last one
    // falls on 1 January of the year 10000.
    const JstDateTime last =
        TimeUtility::UtcToJst(UtcDateTime(sys_days{year{9999} / December / 31} + 23h + 59min + 59s));
    EXPECT_EQ(TimeUtility::GetJst(std::numeric_limits<std::int64_t>::max()), last);
    EXPECT_EQ(TimeUtility::GetJst(std::numeric_limits<std::int64_t>::min()), first);
    // These two values are the exact Unix seconds of the limits, so the range includes both of its
    // ends.
    EXPECT_EQ(TimeUtility::GetJst(253402300799), last);
    EXPECT_EQ(TimeUtility::GetJst(-62135596800), first);

    Sync(TimeUtility::GetJst(1714575600));
    EXPECT_TRUE(TimeUtility::CheckExpired(0, std::numeric_limits<std::int64_t>::max()));
    EXPECT_TRUE(TimeUtility::CheckExpired(std::numeric_limits<std::int64_t>::min(), 1714575601));
    EXPECT_FALSE(TimeUtility::CheckExpired(1714575601, std::numeric_limits<std::int64_t>::max()));
}

TEST_F(TimeUtilityTest, JstAndUtcAreNineHoursApartAcrossADateLine) {
    EXPECT_EQ(TimeUtility::UtcToJst(Utc(2023, 12, 31, 15, 0, 0)), Jst(2024, 1, 1, 0, 0, 0));
    // Nine hours before 08:30 on 1 March is 23:30 on the day before, which is 29 February in the
    // leap year 2024.
    EXPECT_EQ(TimeUtility::JstToUtc(Jst(2024, 3, 1, 8, 30, 0)), Utc(2024, 2, 29, 23, 30, 0));
}

TEST_F(TimeUtilityTest, DeviceLocalTimesFollowTheDeviceZone) {
    struct Case {
        const char* zone;
        UtcDateTime utc;
        LocalDateTime expected;
    };
    // POSIX zone texts count hours west of UTC, so JST-9 lies nine hours ahead. The M rules run
    // summer time from the second Sunday of March to the first Sunday of November: 12:00 UTC is
    // 07:00 in January and 08:00 in July.
    const Case cases[] = {
        {"UTC0", Utc(2024, 7, 15, 12, 0, 0), Local(2024, 7, 15, 12, 0, 0)},
        {"JST-9", Utc(2024, 7, 15, 20, 0, 0), Local(2024, 7, 16, 5, 0, 0)},
        {"EST5EDT,M3.2.0,M11.1.0", Utc(2024, 1, 15, 12, 0, 0), Local(2024, 1, 15, 7, 0, 0)},
        {"EST5EDT,M3.2.0,M11.1.0", Utc(2024, 7, 15, 12, 0, 0), Local(2024, 7, 15, 8, 0, 0)},
        {"IST-5:30", Utc(2024, 7, 15, 12, 0, 0), Local(2024, 7, 15, 17, 30, 0)},
    };
    for (const Case& c : cases) {
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(TimeUtility::UtcToLocal(c.utc), c.expected) << c.zone;
        EXPECT_EQ(TimeUtility::JstToLocal(TimeUtility::UtcToJst(c.utc)), c.expected) << c.zone;
        // C calendar conversion works in whole seconds, so the 250 ms have to be carried over
        // separately.
        EXPECT_EQ(TimeUtility::UtcToLocal(c.utc + 250ms), c.expected + 250ms)
            << "keeps fractions, " << c.zone;
    }
}

TEST_F(TimeUtilityTest, AZoneChangeMovesOnlyTheLocalTime) {
    ScopedTimeZone eastern("EST5EDT,M3.2.0,M11.1.0");
    Sync(Jst(2024, 7, 1, 21, 0, 0));  // 12:00 UTC
    realtime += 3.0;
    EXPECT_EQ(TimeUtility::LocalNow(), Local(2024, 7, 1, 8, 0, 3));
    {
        // The inner scope remembers the eastern zone and puts it back at the closing brace.
        // Realtime does not move, so the differing local hour comes from the zone alone.
        ScopedTimeZone tokyo("JST-9");
        EXPECT_EQ(TimeUtility::LocalNow(), Local(2024, 7, 1, 21, 0, 3));
        EXPECT_EQ(TimeUtility::UtcNow(), Utc(2024, 7, 1, 12, 0, 3));
        EXPECT_EQ(TimeUtility::JstNow(), Jst(2024, 7, 1, 21, 0, 3));
    }
}

}  // namespace

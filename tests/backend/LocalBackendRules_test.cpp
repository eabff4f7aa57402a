// The local back end's rules on the server clock: the game day and the stamina refill.
#include <gtest/gtest.h>

#include "PlayerRules.h"

using localserver::GameDay;
using localserver::GameDayStart;
using localserver::RefillStamina;
using localserver::Stamina;
using localserver::StaminaRefill;
using localserver::StaminaSettings;

namespace {

// Due times and remaining times are in microseconds, while the interval in StaminaSettings is in
// minutes: an interval of 0.5 moves the due time by kMinute / 2.
constexpr std::int64_t kMinute = 60 * localserver::kMicrosecondsPerSecond;
// 2024-01-01 00:00:00 UTC.
constexpr std::int64_t kNow = 1704067200 * localserver::kMicrosecondsPerSecond;

}  // namespace

// Each due step adds the value and moves the due time on by one interval, except the step that
// fills the stamina, which leaves the due time where it was. With three steps due, the times -12,
// -7 and -2 minutes are used up, 10 becomes 13 and the next step is at +3. The remaining time is 0
// when full, otherwise the due time minus now, which is negative where a setting of 0 stops
// progress.
TEST(LocalBackendRulesTest, TheStaminaRefillsByTheRuleOfTheClient) {
    const struct {
        const char* name;
        StaminaSettings settings;
        Stamina before;
        Stamina after;
        StaminaRefill refill;
    } cases[] = {
        {"full: the next step is held one interval ahead",
         {5, 1},
         {50, 50, kNow - 7 * kMinute},
         {50, 50, kNow + 5 * kMinute},
         {true, false, 0}},
        {"three steps due",
         {5, 1},
         {10, 50, kNow - 12 * kMinute},
         {13, 50, kNow + 3 * kMinute},
         {false, true, 3 * kMinute}},
        {"a step past the maximum is not cut",
         {5, 5},
         {49, 50, kNow - kMinute},
         {54, 50, kNow - kMinute},
         {true, true, 0}},
        {"a step due exactly now",
         {5, 1},
         {10, 50, kNow},
         {11, 50, kNow + 5 * kMinute},
         {false, true, 5 * kMinute}},
        {"nothing due", {5, 1}, {10, 50, kNow + kMinute}, {10, 50, kNow + kMinute}, {false, false, kMinute}},
        {"fractions of a minute",
         {0.5, 2},
         {0, 50, kNow - kMinute},
         {6, 50, kNow + kMinute / 2},
         {false, true, kMinute / 2}},
        {"an interval of 0 makes no progress",
         {0, 1},
         {10, 50, kNow - kMinute},
         {10, 50, kNow - kMinute},
         {false, false, -kMinute}},
        {"a value of 0 makes no progress",
         {5, 0},
         {10, 50, kNow - kMinute},
         {10, 50, kNow - kMinute},
         {false, false, -kMinute}},
        // Each step moves the next one interval on from its previous place, not from now.
        {"a step decades late fills at once",
         {5, 1},
         {0, 999, 0},
         {999, 999, 998 * 5 * kMinute},
         {true, true, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // RefillStamina changes its argument in place, so it works on a copy and the case stays as
        // written.
        Stamina stamina = c.before;
        const StaminaRefill refill = RefillStamina(stamina, c.settings, kNow);
        EXPECT_EQ(stamina.ap, c.after.ap);
        EXPECT_EQ(stamina.maxAp, c.after.maxAp);
        EXPECT_EQ(stamina.rechargeAt, c.after.rechargeAt);
        EXPECT_EQ(refill.full, c.refill.full);
        EXPECT_EQ(refill.changed, c.refill.changed);
        EXPECT_EQ(refill.remaining, c.refill.remaining);
    }
    // Full after the step past the maximum: the next call holds the step ahead.
    Stamina stamina{54, 50, kNow - kMinute};
    // 54 of 50 counts as full, and a full stamina gets its due time set from now, not from its
    // previous place.
    EXPECT_TRUE(RefillStamina(stamina, {5, 5}, kNow).full);
    EXPECT_EQ(stamina.rechargeAt, kNow + 5 * kMinute);
}

TEST(LocalBackendRulesTest, AGameDayTurnsAtTheDailyChangeTimeInJapan) {
    constexpr int kFourOClock = 4 * 60 * 60;
    // 2024-01-01 04:00:00 JST is 2023-12-31 19:00:00 UTC.
    constexpr std::int64_t kChange = 1704049200;
    // The change second itself belongs to the new day and the second before it to the old one.
    EXPECT_EQ(GameDay(kChange, kFourOClock), GameDay(kChange - 1, kFourOClock) + 1);
    EXPECT_EQ(GameDay(kChange + 24 * 60 * 60 - 1, kFourOClock), GameDay(kChange, kFourOClock));
    // Any moment of a day leads back to its start: 5000 seconds after the change still gives the
    // change.
    EXPECT_EQ(GameDayStart(GameDay(kChange + 5000, kFourOClock), kFourOClock), kChange);
    // Midnight JST as the change: the day of 1970-01-01 JST is day 0, the second before it day -1.
    constexpr std::int64_t kMidnightJst1970 = -9 * 60 * 60;
    EXPECT_EQ(GameDay(kMidnightJst1970, 0), 0);
    // Days before the first need rounding down; division that truncates towards zero would put
    // this second into day 0 too.
    EXPECT_EQ(GameDay(kMidnightJst1970 - 1, 0), -1);
    // A daily count holds only while both days are equal; with 18999 against 19000 it reads as 0.
    EXPECT_EQ(localserver::CountOnDay(3, 19000, 19000), 3);
    EXPECT_EQ(localserver::CountOnDay(3, 18999, 19000), 0);
}

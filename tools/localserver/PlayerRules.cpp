/*
 * Turns moments passed in by the caller into game days and stamina refills; no clock is read and
 * nothing is stored here. GameDay and GameDayStart shift by the same offsets in opposite
 * directions, so a pair of calls must use one dailyChangeSeconds. RefillStamina edits the caller's
 * Stamina in place and takes its step length from RefillInterval.
 */
#include "PlayerRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace localserver {

namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr std::int64_t kJapanOffsetSeconds = 9 * 60 * 60;
constexpr double kMicrosecondsPerMinute = 60e6;

// Floor division: days before 1970 count down, not towards zero.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

// With a change time of 14400 (04:00), Unix second 0 is 09:00 in Japan and gives 18000 / 86400,
// day 0; second -18001 gives -1, which the floor puts in day -1.
std::int64_t GameDay(std::int64_t unixSeconds, int dailyChangeSeconds) {
    return FloorDiv(unixSeconds + kJapanOffsetSeconds - dailyChangeSeconds, kSecondsPerDay);
}

std::int64_t GameDayStart(std::int64_t gameDay, int dailyChangeSeconds) {
    return gameDay * kSecondsPerDay - kJapanOffsetSeconds + dailyChangeSeconds;
}

std::int64_t RefillInterval(const StaminaSettings& settings) {
    return static_cast<std::int64_t>(std::llround(settings.rechargeIntervalMinutes * kMicrosecondsPerMinute));
}

StaminaRefill RefillStamina(Stamina& stamina, const StaminaSettings& settings, std::int64_t now) {
    const std::int64_t interval = RefillInterval(settings);
    if (stamina.ap >= stamina.maxAp) {
        stamina.rechargeAt = now + interval;
        return {true, false, 0};
    }
    StaminaRefill refill{false, false, stamina.rechargeAt - now};
    if (interval <= 0 || settings.rechargeValue <= 0) return refill;
    // Each step adds at least 1, so the loop ends within maxAp steps.
    while (refill.remaining <= 0) {
        // Summed in 64 bits, as ap plus a large refill value could overflow int before the clamp.
        const std::int64_t ap = std::int64_t{stamina.ap} + settings.rechargeValue;
        stamina.ap = static_cast<int>(std::min<std::int64_t>(ap, std::numeric_limits<int>::max()));
        if (stamina.ap >= stamina.maxAp) return {true, true, 0};
        stamina.rechargeAt += interval;
        refill.remaining = stamina.rechargeAt - now;
        refill.changed = true;
    }
    return refill;
}

}  // namespace localserver

/*
 * Picks the largest unit with a whole count of at least one and passes that count to the text
 * lookup.
 */
#include "outgame/ui/text/TimeTextUtility.h"

#include <algorithm>
#include <chrono>

#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

std::string WithTime(const char* key, long long count) {
    return GameTextStringExtensions::GetOutGameLocalizedString(
        key, {engine::NamedArguments::FromPairs({{"Time", std::to_string(count)}})});
}

}  // namespace

std::string TimeTextUtility::GetRemainingTimeText(DateTimeDuration remaining) {
    using namespace std::chrono;
    // duration_cast cuts toward zero: 47 hours count as 1 day, while 23 h 59 min give 0 days and
    // fall through to 23 hours.
    const auto days = duration_cast<std::chrono::days>(remaining).count();
    if (days >= 1) return WithTime("KEY_QUEST_REMAINING_TIME_DAYS", days);
    const auto hoursLeft = duration_cast<hours>(remaining).count();
    if (hoursLeft >= 1) return WithTime("KEY_QUEST_REMAINING_TIME_HOURS", hoursLeft);
    const auto minutesLeft = duration_cast<minutes>(remaining).count();
    // A time already past fails both tests above and ends here as 0.
    return WithTime("KEY_QUEST_REMAINING_TIME_MINUTES", std::max<long long>(0, minutesLeft));
}

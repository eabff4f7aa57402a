#pragma once
// The date-times of the back-end records: ISO 8601 text read as JST clock times.
//
// Accepted form: YYYY-MM-DDTHH:MM:SS, an optional fraction of 1 to 9 digits (kept to the
// microsecond), then an optional zone: "Z" or an offset +HH:MM, +HHMM or +HH (also with '-').
// A value with a zone is converted to JST (UTC+9); one without a zone is taken as a JST clock
// time unchanged. Anything else, an invalid calendar date or time, or a result outside the years
// 1 to 9999, is no date-time.
#include <optional>
#include <string>
#include <string_view>

#include "core/time/DateTimeKinds.h"

namespace KorvoFunctionApp {

// Year 1, January 1, 00:00: the value of a date-time member that no answer has set.
inline const JstDateTime kUnsetDateTime{
    std::chrono::local_days{std::chrono::year{1} / 1 / 1}.time_since_epoch()};

std::optional<JstDateTime> ParseIsoDateTimeAsJst(std::string_view text);

// "YYYY-MM-DDTHH:MM:SS+09:00", with ".ffffff" before the offset when the value has microseconds.
std::string FormatJstIsoDateTime(JstDateTime value);

}  // namespace KorvoFunctionApp

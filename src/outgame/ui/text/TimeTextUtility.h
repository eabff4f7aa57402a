#pragma once
// The shown text of a time left: whole days while at least a day is left, else whole hours while
// at least an hour is left, else whole minutes (never below 0), each in its out-game text with
// the count as `Time`.
#include <string>

#include "core/time/DateTimeKinds.h"

class TimeTextUtility {
  public:
    static std::string GetRemainingTimeText(DateTimeDuration remaining);
};

#pragma once
// The rules of the player's state that run on the server clock: the game day (days turn at the
// daily change time of app setting 1, Japan time) and the stamina refill (the rule of the
// client's PlayerDataManager::UpdateAp, app settings 3 and 4).
#include <cstdint>

#include "ServerMasterData.h"

namespace localserver {

inline constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

// The game day of the moment (Unix seconds): whole days since 1970-01-01 at the daily change time,
// Japan time. Every daily count belongs to one game day and counts nothing on any other.
std::int64_t GameDay(std::int64_t unixSeconds, int dailyChangeSeconds);
// Unix seconds at which the game day begins.
std::int64_t GameDayStart(std::int64_t gameDay, int dailyChangeSeconds);

// A daily count of the given day, as counted on today.
inline int CountOnDay(int count, std::int64_t countDay, std::int64_t today) {
    return countDay == today ? count : 0;
}

struct Stamina {
    int ap = 0;
    int maxAp = 0;
    // Unix microseconds of the next refill step.
    std::int64_t rechargeAt = 0;
};

struct StaminaRefill {
    bool full = false;
    bool changed = false;
    // Microseconds to the next refill step; 0 when full.
    std::int64_t remaining = 0;
};

// Microseconds between two refill steps (app setting 3).
std::int64_t RefillInterval(const StaminaSettings& settings);

// Brings the stamina up to now (Unix microseconds): while full the next step is held one interval
// ahead; else each step that is due adds the refill value (without a cap at maxAp) and moves the
// next step one interval on, until the stamina is full or the next step lies ahead. A setting of 0
// (or less) makes no progress: the stamina is left as it is.
StaminaRefill RefillStamina(Stamina& stamina, const StaminaSettings& settings, std::int64_t now);

}  // namespace localserver

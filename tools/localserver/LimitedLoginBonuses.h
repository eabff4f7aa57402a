#pragma once
// The limited login bonuses (is_loop 0) on the first Home call of a game day: each running bonus
// the player takes part in moves on one day and grants that day's rewards. A bonus runs while
// enabled and within [start_datetime, end_datetime); the player joins it when all its conditions
// hold on that day (Comback: at least condition_value game days since the previous login), and
// goes on in it on every later first call of a day until its day cells run out. Later calls of
// the same day grant nothing and only report the days reached.
#include <cstdint>
#include <string>
#include <vector>

#include "BackendStore.h"
#include "ServerMasterData.h"
#include "backend/records/HomeRecords.h"
#include "backend/records/PlayerRecords.h"

namespace localserver {

struct LimitedLoginBonusState {
    // The day reached in each running bonus the player takes part in.
    std::vector<KorvoFunctionApp::LoginDayInfo> days;
    // What this call granted, per bonus.
    std::vector<KorvoFunctionApp::LoginRewardInfo> rewards;
};

// Records the game day of the player's last login: a new player's registration day counts as its
// login of that day, so its bonuses begin with the next game day's first Home.
void SetLastLoginDay(BackendStore& store, const std::string& userId, std::int64_t day);

LimitedLoginBonusState AdvanceLimitedLoginBonuses(BackendStore& store, const ServerMasterData& master,
                                                  const std::string& userId, std::int64_t now,
                                                  std::int64_t today);

}  // namespace localserver

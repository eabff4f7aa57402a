#pragma once
// The player's stamina as the back end sends it: the next refill step and the day's recoveries.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/IsoDateTime.h"
#include "backend/records/RecordCodec.h"

namespace KorvoFunctionApp {

// The stamina as of the answer and its next refill step.
struct StaminaRechargeData {
    std::int32_t ap = 0;
    JstDateTime RechargeTime = kUnsetDateTime;
    std::int32_t SecondsToRecharge = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"ap", &StaminaRechargeData::ap},
                          Field{"RechargeTime", &StaminaRechargeData::RechargeTime},
                          Field{"SecondsToRecharge", &StaminaRechargeData::SecondsToRecharge}};
    }
};

struct StaminaRecoverInfo {
    // StaminaRecoverType.
    std::int32_t recoverType = 0;
    // Recoveries of that kind made on the day.
    std::int32_t recoverCount = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"recoverType", &StaminaRecoverInfo::recoverType},
                          Field{"recoverCount", &StaminaRecoverInfo::recoverCount}};
    }
};

// The recoveries made on one day, per kind.
struct PlayerStaminaRecoverData {
    JstDateTime targetDate = kUnsetDateTime;
    std::optional<std::vector<StaminaRecoverInfo>> recoverData;

    static constexpr auto Fields() {
        return std::tuple{Field{"targetDate", &PlayerStaminaRecoverData::targetDate},
                          Field{"recoverData", &PlayerStaminaRecoverData::recoverData}};
    }
};

}  // namespace KorvoFunctionApp

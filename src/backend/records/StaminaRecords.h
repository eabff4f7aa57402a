#pragma once
// The player's stamina as the back end sends it: the next refill step, the day's recoveries and the
// answer to a recovery ("StaminaRecover").
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/IsoDateTime.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/RecordFields.h"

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

// The answer to a stamina recovery.
struct StaminaRecoverResponseData {
    std::shared_ptr<StaminaRechargeData> rechargeData;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::shared_ptr<PlayerStaminaRecoverData> playerStaminaRecover;

    static constexpr auto Fields() {
        return std::tuple{Field{"rechargeData", &StaminaRecoverResponseData::rechargeData},
                          Field{"virtualCurrency", &StaminaRecoverResponseData::virtualCurrency},
                          Field{"playerStaminaRecover", &StaminaRecoverResponseData::playerStaminaRecover}};
    }
};

struct StaminaRecoverRequest : UserIdRequest {
    // StaminaRecoverType.
    std::int32_t recoverType = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(UserIdRequest::Fields(),
                              std::tuple{Field{"recoverType", &StaminaRecoverRequest::recoverType}});
    }
};

struct StaminaRecoverApiResponse : RecordApiResponse<StaminaRecoverResponseData> {};

}  // namespace KorvoFunctionApp

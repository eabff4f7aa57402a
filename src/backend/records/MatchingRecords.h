#pragma once
// The matching notices of a multiplayer quest: "MatchingStandby" and "MatchingDisconnection". Their
// answers carry a string the client does not read.
#include <cstdint>
#include <tuple>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct MatchingStandbyRequest : UserIdRequest {
    std::int32_t stageId = 0;
    // QuestApBoostType, as a plain integer here.
    std::int32_t apBoostType = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(UserIdRequest::Fields(),
                              std::tuple{Field{"stageId", &MatchingStandbyRequest::stageId},
                                         Field{"apBoostType", &MatchingStandbyRequest::apBoostType}});
    }
};

struct MatchingStandbyData : StringApiResponse {};

struct MatchingDisconnectionRequest : UserIdRequest {};

struct MatchingDisconnectionData : StringApiResponse {};

}  // namespace KorvoFunctionApp

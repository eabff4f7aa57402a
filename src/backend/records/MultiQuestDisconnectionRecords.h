#pragma once
// The records of "MultiQuestDisconnection": the report of a co-op quest left through a lost room
// connection, answered with how the server settled it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/QuestRecords.h"
#include "backend/records/RecordFields.h"
#include "backend/records/StaminaRecords.h"

namespace KorvoFunctionApp {

struct MultiQuestDisconnectionRequest : BaseApiRequest {
    // Filled by the request pipeline.
    std::optional<std::string> userID;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiRequest::Fields(),
                              std::tuple{Field{"userID", &MultiQuestDisconnectionRequest::userID}});
    }
};

struct MultiQuestDisconnectionData {
    // QuestEndType.
    std::int32_t questEndType = 0;
    // The interrupted quest when it can still be continued; may be null.
    std::shared_ptr<QuestContinueData> questContinueData;
    std::shared_ptr<StaminaRechargeData> rechargeData;

    static constexpr auto Fields() {
        return std::tuple{Field{"questEndType", &MultiQuestDisconnectionData::questEndType},
                          Field{"questContinueData", &MultiQuestDisconnectionData::questContinueData},
                          Field{"rechargeData", &MultiQuestDisconnectionData::rechargeData}};
    }
};

struct MultiQuestDisconnectionApiResponse : BaseApiResponse {
    // May be null.
    std::shared_ptr<MultiQuestDisconnectionData> data;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiResponse::Fields(),
                              std::tuple{Field{"data", &MultiQuestDisconnectionApiResponse::data}});
    }
};

}  // namespace KorvoFunctionApp

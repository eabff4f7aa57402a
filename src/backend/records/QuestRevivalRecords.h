#pragma once
// The records of "QuestRevival": paying for a continue after a lost quest.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct QuestRevivalRequest : BaseApiRequest {
    // Filled by the request pipeline.
    std::optional<std::string> userID;
    // The stage (master quest id) being revived.
    std::int32_t stageId = 0;
    // PaymentType.
    std::int32_t paymentType = 0;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiRequest::Fields(),
                              std::tuple{Field{"userID", &QuestRevivalRequest::userID},
                                         Field{"stageId", &QuestRevivalRequest::stageId},
                                         Field{"paymentType", &QuestRevivalRequest::paymentType}});
    }
};

struct QuestRevivalData {
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    // Revivals used in the current quest.
    std::int32_t revivalCount = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"itemList", &QuestRevivalData::itemList},
                          Field{"virtualCurrency", &QuestRevivalData::virtualCurrency},
                          Field{"revivalCount", &QuestRevivalData::revivalCount}};
    }
};

struct QuestRevivalApiResponse : BaseApiResponse {
    // May be null.
    std::shared_ptr<QuestRevivalData> data;

    static constexpr auto Fields() {
        return std::tuple_cat(BaseApiResponse::Fields(),
                              std::tuple{Field{"data", &QuestRevivalApiResponse::data}});
    }
};

}  // namespace KorvoFunctionApp

/*
 * Carries the two ways of using items to the back end and brings the resulting item, equipment,
 * badge and present records back. Each request extends UserIdRequest and joins the inherited
 * entries to its own in Fields(). Each answer type wraps a result record whose parts mostly sit
 * behind pointers; these start null, so a reader must test each part before using it.
 */
#pragma once
// The records of the item-use functions: "ItemUse" and "SelectBoxItemUse".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/QuestResultRecords.h"
#include "backend/records/RecordFields.h"
#include "backend/records/RewardRecords.h"

namespace KorvoFunctionApp {

struct ItemUseRequest : UserIdRequest {
    std::optional<std::string> itemInstanceId;
    std::int32_t useNum = 0;

    // Hides UserIdRequest::Fields(), so the inherited entries have to be joined in by hand;
    // returning just the two new ones would drop them. The function is static, not virtual: code
    // that sees the request as a UserIdRequest gets the base entries alone.
    static constexpr auto Fields() {
        return std::tuple_cat(UserIdRequest::Fields(),
                              std::tuple{Field{"itemInstanceId", &ItemUseRequest::itemInstanceId},
                                         Field{"useNum", &ItemUseRequest::useNum}});
    }
};

struct ItemUseResponseData {
    // Reaching the items takes two tests, first this pointer and then the optional inside it,
    // since a list record can exist while its items are unset.
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<EquipmentList> equipmentList;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::shared_ptr<PlayerInfo> userInfo;
    std::shared_ptr<AddExperienceData> addExperienceData;
    // What the items gave.
    std::optional<std::vector<ItemRewardData>> itemRewardDatas;
    std::shared_ptr<BadgeData> badgeData;
    std::shared_ptr<GetPresentResponse> presentData;

    static constexpr auto Fields() {
        return std::tuple{Field{"itemList", &ItemUseResponseData::itemList},
                          Field{"equipmentList", &ItemUseResponseData::equipmentList},
                          Field{"virtualCurrency", &ItemUseResponseData::virtualCurrency},
                          Field{"userInfo", &ItemUseResponseData::userInfo},
                          Field{"addExperienceData", &ItemUseResponseData::addExperienceData},
                          Field{"itemRewardDatas", &ItemUseResponseData::itemRewardDatas},
                          Field{"badgeData", &ItemUseResponseData::badgeData},
                          Field{"presentData", &ItemUseResponseData::presentData}};
    }
};

struct ItemUseApiResponse : RecordApiResponse<ItemUseResponseData> {};

// One choice from a select box.
struct SelectBox {
    std::int32_t detailId = 0;
    // The number taken.
    std::int32_t num = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"detailId", &SelectBox::detailId}, Field{"num", &SelectBox::num}};
    }
};

struct SelectBoxItemUseRequest : UserIdRequest {
    // The item (master) id of the select box used.
    std::int32_t selectItemId = 0;
    // One request can carry several choices, each with its own count: {detailId 7, num 2} and
    // {detailId 9, num 1} take three in all.
    std::optional<std::vector<SelectBox>> selectItems;

    static constexpr auto Fields() {
        return std::tuple_cat(UserIdRequest::Fields(),
                              std::tuple{Field{"selectItemId", &SelectBoxItemUseRequest::selectItemId},
                                         Field{"selectItems", &SelectBoxItemUseRequest::selectItems}});
    }
};

// Shares four keys and their types with ItemUseResponseData but has no currency, player,
// experience or reward entries. Code that handles both answers cannot look for those after a
// select box.
struct SelectBoxResult {
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<EquipmentList> equipmentList;
    std::shared_ptr<BadgeData> badgeData;
    std::shared_ptr<GetPresentResponse> presentData;

    static constexpr auto Fields() {
        return std::tuple{Field{"itemList", &SelectBoxResult::itemList},
                          Field{"equipmentList", &SelectBoxResult::equipmentList},
                          Field{"badgeData", &SelectBoxResult::badgeData},
                          Field{"presentData", &SelectBoxResult::presentData}};
    }
};

struct SelectBoxItemUseApiResponse : RecordApiResponse<SelectBoxResult> {};

}  // namespace KorvoFunctionApp

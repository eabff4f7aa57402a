/*
 * ShopBuyData carries the result as optional lists and shared pointers, so a part that is absent
 * can be told from one that is empty. Fields() pairs each wire name with its member, and
 * ShopBuyApiResponse wraps the data in the shared response envelope.
 */
#pragma once
// The answer to an in-game-currency shop purchase ("ShopBuy"): the inventories after it.
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct ShopBuyData {
    std::optional<std::vector<EquipmentData>> equipmentList;
    std::optional<std::vector<ItemInfo>> itemList;
    // This and the two pointers below start null, so test them before use.
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::shared_ptr<GetPresentResponse> presentData;
    std::shared_ptr<BadgeData> badgeData;

    static constexpr auto Fields() {
        return std::tuple{
            Field{"equipmentList", &ShopBuyData::equipmentList}, Field{"itemList", &ShopBuyData::itemList},
            Field{"virtualCurrency", &ShopBuyData::virtualCurrency},
            Field{"presentData", &ShopBuyData::presentData}, Field{"badgeData", &ShopBuyData::badgeData}};
    }
};

struct ShopBuyApiResponse : RecordApiResponse<ShopBuyData> {};

}  // namespace KorvoFunctionApp

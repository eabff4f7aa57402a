/*
 * Models a nested line-up and, apart from it, the state of the period-change store. A ShopTypeList
 * holds the ShopDetail offers of one shop type, and an offer can point to the player's own
 * purchase record. Each record's Fields() ties wire names to members, here spelled alike. A member
 * added without an entry there stays outside the record's field table.
 */
#pragma once
// The shop line-ups and the period-change store as the back end sends them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/IsoDateTime.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

// The player's purchases of one offer.
struct PlayerShopInfo {
    std::int32_t shopId = 0;
    // ShopDetail has no member of this name, so of the two records only this one tells the detail
    // id.
    std::int32_t detailId = 0;
    std::int32_t buyCount = 0;
    // The last purchase; may be null.
    std::optional<JstDateTime> lastBuyDatetime;

    static constexpr auto Fields() {
        return std::tuple{Field{"shopId", &PlayerShopInfo::shopId},
                          Field{"detailId", &PlayerShopInfo::detailId},
                          Field{"buyCount", &PlayerShopInfo::buyCount},
                          Field{"lastBuyDatetime", &PlayerShopInfo::lastBuyDatetime}};
    }
};

struct ShopDetail {
    std::int32_t shopId = 0;
    // ShopTargetType: Product 1, Gacha 2, ShopDetail 3, DailyShopDetail 4.
    std::int32_t targetType = 0;
    std::int32_t productCategory = 0;
    std::int32_t productId = 0;
    // The purchase limit.
    std::int32_t limit = 0;
    std::int32_t displayItemId = 0;
    std::int32_t displayAmount = 0;
    // Null until one is set, so test it before reading buyCount through it. Nothing here keeps its
    // shopId equal to the offer's.
    std::shared_ptr<PlayerShopInfo> playerShopInfo;

    static constexpr auto Fields() {
        return std::tuple{Field{"shopId", &ShopDetail::shopId},
                          Field{"targetType", &ShopDetail::targetType},
                          Field{"productCategory", &ShopDetail::productCategory},
                          Field{"productId", &ShopDetail::productId},
                          Field{"limit", &ShopDetail::limit},
                          Field{"displayItemId", &ShopDetail::displayItemId},
                          Field{"displayAmount", &ShopDetail::displayAmount},
                          Field{"playerShopInfo", &ShopDetail::playerShopInfo}};
    }
};

struct ShopTypeList {
    // ShopType.
    std::int32_t shopType = 0;
    std::optional<std::string> shopTypeName;
    // No value and an empty vector are different states: test for a value before walking the
    // offers.
    std::optional<std::vector<ShopDetail>> shopDetails;

    static constexpr auto Fields() {
        return std::tuple{Field{"shopType", &ShopTypeList::shopType},
                          Field{"shopTypeName", &ShopTypeList::shopTypeName},
                          Field{"shopDetails", &ShopTypeList::shopDetails}};
    }
};

// Times are Unix seconds.
struct PeriodChangeStoreData {
    std::int32_t totalRewardGroupId = 0;
    // Day counts whose total reward was claimed; may be null.
    std::optional<std::vector<std::int32_t>> claimedDays;
    // 64 bits wide, as Unix seconds pass the signed 32-bit limit of 2147483647 in January 2038.
    // The start value 0, read as a time, would be 1 January 1970.
    std::int64_t nextResetTime = 0;
    std::int64_t listViewTime = 0;
    std::int64_t lastPurchaseTime = 0;
    std::int64_t totalPurchaseDays = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"totalRewardGroupId", &PeriodChangeStoreData::totalRewardGroupId},
                          Field{"claimedDays", &PeriodChangeStoreData::claimedDays},
                          Field{"nextResetTime", &PeriodChangeStoreData::nextResetTime},
                          Field{"listViewTime", &PeriodChangeStoreData::listViewTime},
                          Field{"lastPurchaseTime", &PeriodChangeStoreData::lastPurchaseTime},
                          Field{"totalPurchaseDays", &PeriodChangeStoreData::totalPurchaseDays}};
    }
};

}  // namespace KorvoFunctionApp

/*
 * Answers whether a product fits the store, is in its sales period or has used up its purchase
 * limit, and computes its base price. IsSoldOut joins master data with player state: the shop row
 * supplies the type that selects the player's list.
 */
#include "masterdata/tables/ProductTables.h"

#include "core/time/TimeUtility.h"
#include "masterdata/definitions/ShopDefinitions.h"

namespace KorvoMasterData {

bool MasterProduct::IsStoreMatch() const {
    return store_types == static_cast<int>(StoreType::Google) ||
           store_types == static_cast<int>(StoreType::All);
}

bool MasterProduct::IsOnSale() const {
    return TimeUtility::CheckExpired(publish_start_time, publish_end_time);
}

bool MasterProduct::IsSoldOut(const MasterList<MasterShop>& shops,
                              const std::vector<PlayerShopTypeState>* shopTypeLists) const {
    const MasterShop* shop = nullptr;
    for (const MasterShop& row : shops) {
        if (row.id == shop_id) {
            shop = &row;
            break;
        }
    }
    if (shop == nullptr || shopTypeLists == nullptr) return true;

    const PlayerShopTypeState* typeList = nullptr;
    for (const PlayerShopTypeState& entry : *shopTypeLists) {
        if (entry.shopType == shop->shop_type) {
            typeList = &entry;
            break;
        }
    }
    if (typeList == nullptr) return true;

    // A limit of 3 with 2 purchases leaves 1, so it is still available; a third purchase leaves 0
    // and makes it sold out.
    for (const PlayerShopDetailState& detail : typeList->shopDetails)
        if (detail.shopId == shop_id) return detail.limit - detail.buyCount.value_or(0) < 1;
    return true;
}

std::int64_t MasterProduct::GetBasePrice() const {
    // Widening to 64 bits before the multiplication keeps the product from overflowing int. The
    // division drops the fraction: 99 x 150 / 100 gives 148.
    return std::int64_t{real_currency_prices} * discount_rate / 100;
}

}  // namespace KorvoMasterData

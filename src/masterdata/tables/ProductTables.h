#pragma once
// Row classes of the tables of products and shops.
#include <cstdint>
#include <optional>
#include <vector>

#include "masterdata/MasterIndex.h"
#include "masterdata/columns/MasterDailyShopDetailColumns.gen.h"
#include "masterdata/columns/MasterPeriodChangeStoreTotalRewardColumns.gen.h"
#include "masterdata/columns/MasterProductCategoryColumns.gen.h"
#include "masterdata/columns/MasterProductChapterPackColumns.gen.h"
#include "masterdata/columns/MasterProductColumns.gen.h"
#include "masterdata/columns/MasterProductRewardItemColumns.gen.h"
#include "masterdata/columns/MasterSalesBuyCountRewardColumns.gen.h"
#include "masterdata/columns/MasterShopColumns.gen.h"
#include "masterdata/columns/MasterShopDetailColumns.gen.h"
#include "masterdata/columns/MasterShopDetailRewardColumns.gen.h"
#include "masterdata/columns/MasterShopTypeColumns.gen.h"

namespace KorvoMasterData {

// The player's state of one shop entry, as the back end last sent it.
struct PlayerShopDetailState {
    int shopId = 0;
    int limit = 0;                // purchases allowed
    std::optional<int> buyCount;  // purchases made; absent when the entry carries no player info
};

// The player's shops of one shop type, as the back end last sent them.
struct PlayerShopTypeState {
    int shopType = 0;  // a ShopType value
    std::vector<PlayerShopDetailState> shopDetails;
};

class MasterShop;

class MasterProduct : public MasterProductColumns {
  public:
    // Offered in this app's store: store_types is Google or All.
    bool IsStoreMatch() const;
    // The sales period [publish_start_time, publish_end_time) holds on the JST game clock.
    bool IsOnSale() const;
    // Whether the player has used up the purchase limit: true when the product's shop (first row
    // of `shops` with id shop_id) is missing, when `shopTypeLists` (null: none yet) has no entry
    // of that shop's type or that entry no detail of the shop; else limit - buy count < 1, a
    // detail without player info counting no purchases.
    bool IsSoldOut(const MasterList<MasterShop>& shops,
                   const std::vector<PlayerShopTypeState>* shopTypeLists) const;
    // The base price shown beside the real one: real_currency_prices x discount_rate / 100,
    // integer division.
    std::int64_t GetBasePrice() const;
};

class MasterProductRewardItem : public MasterProductRewardItemColumns {};
class MasterProductCategory : public MasterProductCategoryColumns {};
class MasterProductChapterPack : public MasterProductChapterPackColumns {};
class MasterShopType : public MasterShopTypeColumns {};
class MasterShop : public MasterShopColumns {};
class MasterShopDetail : public MasterShopDetailColumns {};
class MasterShopDetailReward : public MasterShopDetailRewardColumns {};
class MasterDailyShopDetail : public MasterDailyShopDetailColumns {};
class MasterSalesBuyCountReward : public MasterSalesBuyCountRewardColumns {};
class MasterPeriodChangeStoreTotalReward : public MasterPeriodChangeStoreTotalRewardColumns {};

}  // namespace KorvoMasterData

#pragma once
// Row classes of the tables of products and shops.
#include "masterdata/columns/MasterDailyShopDetailColumns.h"
#include "masterdata/columns/MasterPeriodChangeStoreTotalRewardColumns.h"
#include "masterdata/columns/MasterProductCategoryColumns.h"
#include "masterdata/columns/MasterProductChapterPackColumns.h"
#include "masterdata/columns/MasterProductColumns.h"
#include "masterdata/columns/MasterProductRewardItemColumns.h"
#include "masterdata/columns/MasterSalesBuyCountRewardColumns.h"
#include "masterdata/columns/MasterShopColumns.h"
#include "masterdata/columns/MasterShopDetailColumns.h"
#include "masterdata/columns/MasterShopDetailRewardColumns.h"
#include "masterdata/columns/MasterShopTypeColumns.h"

namespace KorvoMasterData {

class MasterProduct : public MasterProductColumns {};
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

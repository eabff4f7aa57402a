#pragma once
// Enumerations of products and shops, numbered as the back end numbers them. The app store a
// product row is for is StoreType.
#include "core/configuration/StoreType.h"

enum class ProductCategory : int {
    ChapterPack = 1,
    BasicMonthlyPass = 2,
    VipMonthlyPass = 3,
    BasicGem = 4,
    MonthlyGem = 5,
    FirstGem = 6,
    DailyPack = 7,
    WeeklyPack = 8,
    MonthlyPack = 9,
    CheapFund = 10,
    ExpensiveFund = 11,
    Bank = 12,
    CheapSeasonPass = 13,
    ExpensiveSeasonPass = 14,
    NewbiePack = 15,
    NftCharacter = 16,
    PlayerRankShop = 17,
    RankUpPass = 18,
    TimeSale = 19,
    SaleGem = 20,
    EventPack = 21,
};

enum class ShopType : int {
    Daily = 1,
    Limited = 2,
    Gem = 3,
    Character = 4,
    Gacha = 5,
    SupplyBox = 6,
    Coin = 7,
    PeriodChangeStore = 8,
    RankStore = 9,
    MultiPointStore = 10,
    SeasonPass = 11,
    TimeSale = 12,
    Event = 13,
    SaleGem = 14,
};

enum class ShopTargetType : int {
    Product = 1,
    Gacha = 2,
    ShopDetail = 3,
    DailyShopDetail = 4,
};

// Ways to pay for a shop item or a gacha button.
enum class PaymentType : int {
    UnUsed = 1,
    MagicStone = 2,  // gems
    AdCm = 3,        // a rewarded advert
    Item = 4,
    Gold = 5,
    Currency = 6,  // the store's currency
};

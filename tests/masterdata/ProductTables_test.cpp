/*
 * Checks when a product can be bought and what it costs, then whether the sample tables refer to
 * each other correctly. The sold-out check follows a chain from the product to its shop, from the
 * shop's type to the player's entry for that type, and from there to the purchase detail of the
 * shop. The sale period depends on the game clock, which the test sets by hand.
 */
#include "masterdata/tables/ProductTables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ManualGameClock.h"
#include "SampleTableReader.h"

using namespace KorvoMasterData;
using masterdatatest::ManualGameClock;

namespace {

MasterShop Shop(int id, int shopType) {
    MasterShop shop;
    shop.id = id;
    shop.shop_type = shopType;
    return shop;
}

MasterProduct ProductOfShop(int shopId) {
    MasterProduct product;
    product.id = 100;
    product.shop_id = shopId;
    return product;
}

}  // namespace

// Only the values 2 and 3 match; 0, 1 and the unlisted 99 do not.
TEST(MasterProduct, MatchesTheStoreForGoogleAndAllOnly) {
    struct Case {
        int storeTypes;
        bool match;
    };
    for (Case c : {Case{1, false}, Case{2, true}, Case{3, true}, Case{99, false}, Case{0, false}}) {
        MasterProduct product;
        product.store_types = c.storeTypes;
        EXPECT_EQ(product.IsStoreMatch(), c.match) << c.storeTypes;
    }
}

TEST(MasterProduct, IsSoldOutFollowsTheShopThePlayersShopTypeAndTheDetailLimit) {
    // Shop id 10 appears twice and the first row, of type 13, must win. Type 2 has no detail for
    // shop 10, so taking the later row would turn the first case into sold out.
    const MasterList<MasterShop> shops = {Shop(10, 13), Shop(20, 2), Shop(10, 2)};
    // Each detail holds the shop id, the purchase limit and the number bought, and that number may
    // be absent.
    const std::vector<PlayerShopTypeState> player = {
        {13, {{11, 5, 0}, {10, 3, 2}}},
        {2, {{21, 1, 0}}},
        {13, {{10, 9, 9}}},  // a later entry of the same type is not read
        {7, {{30, 3, 3}, {31, 4, 5}, {32, 2, std::nullopt}, {33, 0, std::nullopt}}},
    };
    const std::vector<PlayerShopTypeState> none;
    struct Case {
        const char* name;
        int shopId;
        const std::vector<PlayerShopTypeState>* lists;
        bool soldOut;
    };
    const MasterList<MasterShop> coinShops = {Shop(30, 7), Shop(31, 7), Shop(32, 7), Shop(33, 7)};
    // A break anywhere in the chain counts as sold out: an unknown shop, a type the player has no
    // entry for, a null list, or an entry without this shop's detail.
    const Case cases[] = {
        {"limit 3, bought 2", 10, &player, false},
        {"shop id naming no loaded shop", 99, &player, true},
        {"shop type missing from the player's lists", 10, &none, true},
        {"no player shop state yet", 10, nullptr, true},
        {"shop without a detail in its type's entry", 20, &player, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProductOfShop(c.shopId).IsSoldOut(shops, c.lists), c.soldOut) << c.name;

    // Sold out means bought is at least the limit, so 5 of 4 counts too. An absent number is taken
    // as 0, which leaves a limit of 2 open but already fills a limit of 0.
    const Case coinCases[] = {
        {"limit 3, bought 3", 30, &player, true},
        {"limit 4, bought 5", 31, &player, true},
        {"no player info counts no purchases", 32, &player, false},
        {"no player info and limit 0", 33, &player, true},
    };
    for (const Case& c : coinCases)
        EXPECT_EQ(ProductOfShop(c.shopId).IsSoldOut(coinShops, c.lists), c.soldOut) << c.name;
}

// The rate is a percentage and the fraction is cut off: 99 x 150 / 100 is 148.5 and gives 148. The
// last case needs 64-bit arithmetic, since both the product of price and rate and the result of
// 4,000,000,000 exceed a 32-bit int.
TEST(MasterProduct, BasePriceIsThePriceTimesTheDiscountRateInWholeUnits) {
    struct Case {
        int price;
        int rate;
        long long base;
    };
    for (Case c : {Case{120, 150, 180}, Case{99, 150, 148}, Case{100, 0, 0},
                   Case{2'000'000'000, 200, 4'000'000'000}}) {
        MasterProduct product;
        product.real_currency_prices = c.price;
        product.discount_rate = c.rate;
        EXPECT_EQ(product.GetBasePrice(), c.base) << c.price << " x " << c.rate;
    }
}

// IsOnSale takes no time argument, so the clock must be set before each call. The start second
// 1000 is on sale and the end second 2000 is not.
TEST(MasterProduct, IsOnSaleDuringItsHalfOpenSalesPeriod) {
    ManualGameClock clock;
    MasterProduct product;
    product.publish_start_time = 1000;
    product.publish_end_time = 2000;
    for (auto [now, onSale] :
         {std::pair{999, false}, std::pair{1000, true}, std::pair{1999, true}, std::pair{2000, false}}) {
        clock.Set(now);
        EXPECT_EQ(product.IsOnSale(), onSale) << now;
    }
}

TEST(MasterProduct, EverySampleProductIsSoldInALoadedShop) {
    using masterdatatest::ReadSampleTable;
    const auto products = ReadSampleTable<MasterProduct>("master_products");
    const auto shops = ReadSampleTable<MasterShop>("master_shops");
    ASSERT_FALSE(products.empty());
    for (const MasterProduct& product : products) {
        bool found = false;
        for (const MasterShop& shop : shops)
            found = found || shop.id == product.shop_id;
        EXPECT_TRUE(found) << "product " << product.id;
    }
    for (const MasterProductRewardItem& content :
         ReadSampleTable<MasterProductRewardItem>("master_product_reward_items")) {
        bool found = false;
        for (const MasterProduct& product : products)
            found = found || product.id == content.product_id;
        EXPECT_TRUE(found) << "content " << content.id;
    }
    for (const MasterProductChapterPack& pack :
         ReadSampleTable<MasterProductChapterPack>("master_product_chapter_packs")) {
        bool found = false;
        // Packs are linked by store_product_id instead of the product's id. A product with the
        // right store id counts only if it also matches the store.
        for (const MasterProduct& product : products)
            found = found || (product.store_product_id == pack.store_product_id && product.IsStoreMatch());
        EXPECT_TRUE(found) << "chapter pack " << pack.id;
    }
}

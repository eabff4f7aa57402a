/*
 * Checks which event shop schedules are open, which items they offer and whether they count as
 * trend or hold a free shop. A schedule leads to its items by schedule id, an item to the products
 * of its shop, and a product to its reward contents; EventShopSources carries the tables for these
 * steps. The current time is not passed in but comes from the game clock, so a test creates a
 * ManualGameClock before asking for anything that depends on time. Results are worked out anew on
 * each call, and moving the clock changes the answers for the same rows.
 */
#include "masterdata/tables/EventShopTables.h"

#include <gtest/gtest.h>

#include <vector>

#include "ManualGameClock.h"
#include "SampleTableReader.h"

using namespace KorvoMasterData;
using masterdatatest::ManualGameClock;

namespace {

MasterEventShopSchedule Schedule(int id, long long start, long long end) {
    MasterEventShopSchedule schedule;
    schedule.id = id;
    schedule.start_time = start;
    schedule.end_time = end;
    return schedule;
}

MasterEventShop Item(int id, int scheduleId, int shopId) {
    MasterEventShop item;
    item.id = id;
    item.schedule_id = scheduleId;
    item.shop_id = shopId;
    return item;
}

// The tests treat store_types 2 and 3 as matching the running store and 1 as not matching. A price
// of 0 makes the product free; the default is a paid one.
MasterProduct Product(int id, int shopId, int storeTypes, long long start, long long end, int price = 120) {
    MasterProduct product;
    product.id = id;
    product.shop_id = shopId;
    product.store_types = storeTypes;
    product.publish_start_time = start;
    product.publish_end_time = end;
    product.real_currency_prices = price;
    return product;
}

MasterProductRewardItem Content(int id, int productId, int isTrend) {
    MasterProductRewardItem reward;
    reward.id = id;
    reward.product_id = productId;
    reward.is_trend = isTrend;
    return reward;
}

// Accepts any list of row pointers and keeps its order, so a comparison checks both the content
// and the sorting.
std::vector<int> Ids(const auto& rows) {
    std::vector<int> ids;
    for (const auto* row : rows)
        ids.push_back(row->id);
    return ids;
}

// A small event shop. At 1500 schedules 3 and 7 are open, 5 is not; a second row with id 3 is
// long closed.
struct EventShopFixture {
    // The rows are deliberately not in id order, so sorted results differ from load order. Tests
    // refer to them by position: 0 is schedule 7 and 2 is the open schedule 3.
    MasterList<MasterEventShopSchedule> schedules = {Schedule(7, 1000, 2000), Schedule(5, 3000, 4000),
                                                     Schedule(3, 1400, 1900), Schedule(3, 0, 100)};
    // Two items share id 10 but lead to different shops, so a test has to compare addresses to
    // tell them apart.
    MasterList<MasterEventShop> items = {Item(30, 7, 300), Item(10, 7, 100), Item(20, 7, 200),
                                         Item(40, 3, 400), Item(10, 7, 500)};
    MasterList<MasterProduct> products = {
        Product(1001, 100, 2, 0, 5000),                                     // shop 100: a valid product ...
        Product(1002, 100, 3, 0, 5000, 0),                                  // ... and a second, free one
        Product(2001, 200, 1, 0, 5000),                                     // shop 200: only an Apple product
        Product(3001, 300, 2, 1800, 5000),                                  // shop 300: on sale from 1800
        Product(4001, 400, 2, 0, 5000),    Product(5001, 500, 2, 0, 1700),  // shop 500: sale closes at 1700
    };
    // The trend contents belong to products 2001, 4001 and 3001. Shop 100 has none, so it is never
    // a trend item.
    MasterList<MasterProductRewardItem> contents = {Content(1, 1001, 0), Content(2, 2001, 1),
                                                    Content(3, 1002, 0), Content(4, 4001, 1),
                                                    Content(5, 3001, 1)};
    MasterList<MasterShop> shops;
    // Declared last because it is built from the lists above. It refers to them without copying,
    // so results point into the fixture's own rows, and a copied fixture would still refer to the
    // lists of the first one.
    EventShopSources sources{items, products, contents, shops};
};

}  // namespace

TEST(MasterEventShopSchedule, IsOpenFromItsStartUntilBeforeItsEnd) {
    // IsEventPeriod takes no time argument and reads the clock that this object controls, so it
    // has to exist before the first call.
    ManualGameClock clock;
    const MasterEventShopSchedule schedule = Schedule(1, 1000, 2000);
    for (auto [now, open] :
         {std::pair{999, false}, std::pair{1000, true}, std::pair{1999, true}, std::pair{2000, false}}) {
        clock.Set(now);
        EXPECT_EQ(schedule.IsEventPeriod(), open) << now;
    }
}

TEST(MasterEventShopSchedule, OpenSchedulesComeByIdAndTheFirstTrendOneIsTheLowestId) {
    ManualGameClock clock(1500);
    EventShopFixture f;
    // The closed second row with id 3 does not appear, and the two open ones come sorted by id
    // although 7 is loaded first.
    EXPECT_EQ(Ids(MasterEventShopSchedule::GetCurrentOpenEvent(f.schedules)), (std::vector<int>{3, 7}));
    // Schedule 3 is a trend schedule through product 4001; 7 is not yet (its trend product 3001
    // goes on sale at 1800, and 2001 is for Apple).
    EXPECT_TRUE(f.schedules[2].IsTrend(f.sources));
    EXPECT_FALSE(f.schedules[0].IsTrend(f.sources));
    EXPECT_EQ(MasterEventShopSchedule::GetCurrentOpenAndTrendEvent(f.schedules, f.sources), &f.schedules[2]);

    clock.Set(1800);  // both open and both trend: the lower id wins
    EXPECT_TRUE(f.schedules[0].IsTrend(f.sources));
    EXPECT_EQ(MasterEventShopSchedule::GetCurrentOpenAndTrendEvent(f.schedules, f.sources), &f.schedules[2]);

    // Schedule 3 ends at 1900 and the end is exclusive, so it is already closed. Schedule 7 takes
    // over as the trend one because product 3001 has been on sale since 1800.
    clock.Set(1900);
    EXPECT_EQ(Ids(MasterEventShopSchedule::GetCurrentOpenEvent(f.schedules)), (std::vector<int>{7}));
    EXPECT_EQ(MasterEventShopSchedule::GetCurrentOpenAndTrendEvent(f.schedules, f.sources), &f.schedules[0]);

    clock.Set(2000);
    EXPECT_TRUE(MasterEventShopSchedule::GetCurrentOpenEvent(f.schedules).empty());
    EXPECT_EQ(MasterEventShopSchedule::GetCurrentOpenAndTrendEvent(f.schedules, f.sources), nullptr);
}

// Two rows have id 3, and the first in load order is returned. The clock plays no part in this
// lookup, and an unknown id gives null.
TEST(MasterEventShopSchedule, GetFindsTheFirstScheduleWithTheId) {
    EventShopFixture f;
    EXPECT_EQ(MasterEventShopSchedule::Get(f.schedules, 3), &f.schedules[2]);
    EXPECT_EQ(MasterEventShopSchedule::Get(f.schedules, 8), nullptr);
}

TEST(MasterEventShop, ValidProductsAreStoreMatchingProductsOfTheShopOnSale) {
    ManualGameClock clock(1500);
    EventShopFixture f;
    const MasterEventShop& twoProducts = f.items[1];  // shop 100
    // The free product 1002 is as valid as the paid one. Product is the first valid one in table
    // order, while the reward list gathers the contents of both, ids 1 and 3.
    EXPECT_EQ(Ids(twoProducts.ValidProducts(f.sources)), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(twoProducts.Product(f.sources), &f.products[0]);
    EXPECT_EQ(Ids(twoProducts.ProductRewardList(f.sources)), (std::vector<int>{1, 3}));
    EXPECT_FALSE(twoProducts.IsTrend(f.sources));

    const MasterEventShop& appleOnly = f.items[2];  // shop 200
    EXPECT_EQ(appleOnly.Product(f.sources), nullptr);
    EXPECT_TRUE(appleOnly.ProductRewardList(f.sources).empty());
    EXPECT_FALSE(appleOnly.IsTrend(f.sources)) << "the Apple product's trend content does not count";

    const MasterEventShop& notYet = f.items[0];  // shop 300, on sale from 1800
    EXPECT_EQ(notYet.Product(f.sources), nullptr);
    // The same item gets a product once the clock reaches the start of sale, so the earlier null
    // was not remembered.
    clock.Set(1800);
    EXPECT_EQ(notYet.Product(f.sources), &f.products[3]);
    EXPECT_TRUE(notYet.IsTrend(f.sources));
}

// An item is listed while its shop has a valid product. Items are sorted by id, and the two with
// id 10 keep their load order, which the address checks confirm.
TEST(MasterEventShopSchedule, ItemListHoldsItemsWithAProductNowByItemIdAndFollowsSalesPeriods) {
    ManualGameClock clock(1500);
    EventShopFixture f;
    const MasterEventShopSchedule& schedule = f.schedules[0];  // id 7
    // Items 10 (shop 100) and 10 (shop 500) in load order; 20 is Apple only; 30 opens at 1800.
    std::vector<const MasterEventShop*> list = schedule.EventShopList(f.sources);
    ASSERT_EQ(Ids(list), (std::vector<int>{10, 10}));
    EXPECT_EQ(list[0], &f.items[1]);
    EXPECT_EQ(list[1], &f.items[4]);

    clock.Set(1800);  // 3001 has opened, 5001 has closed since the first use
    list = schedule.EventShopList(f.sources);
    ASSERT_EQ(Ids(list), (std::vector<int>{10, 30}));
    // Id 10 alone would not show which item is left. The address proves that it is the one for
    // shop 100, since the sale in shop 500 ended at 1700.
    EXPECT_EQ(list[0], &f.items[1]);
}

TEST(MasterEventShopSchedule, AFreeShopIsAnItemWithAFreeProductThatIsNotSoldOut) {
    ManualGameClock clock(1500);
    EventShopFixture f;
    // The fixture starts without shops. f.sources sees this one as well, so the last check of the
    // test turns on the price and not on a missing shop.
    f.shops = {MasterShop{}};
    f.shops[0].id = 100;
    f.shops[0].shop_type = 13;
    // The swap is done on a copy, so f.products keeps the paid product first for the last check.
    MasterList<MasterProduct> freeFirst = f.products;
    std::swap(freeFirst[0], freeFirst[1]);  // the free product 1002 becomes the item's Product
    const EventShopSources sources{f.items, freeFirst, f.contents, f.shops};
    const MasterEventShopSchedule& schedule = f.schedules[0];

    // The two player states differ in the last number alone: with 0 the shop can still be bought
    // from, with 1 it is sold out. Passing null for the player state yields no free shop.
    const std::vector<PlayerShopTypeState> canBuy = {{13, {{100, 1, 0}}}};
    const std::vector<PlayerShopTypeState> bought = {{13, {{100, 1, 1}}}};
    EXPECT_TRUE(schedule.IsAnyFreeShopAvaliable(sources, &canBuy));
    EXPECT_FALSE(schedule.IsAnyFreeShopAvaliable(sources, &bought));
    EXPECT_FALSE(schedule.IsAnyFreeShopAvaliable(sources, nullptr));
    // With the paid product first, the item's Product has a price: no free shop.
    EXPECT_FALSE(schedule.IsAnyFreeShopAvaliable(f.sources, &canBuy));
}

using masterdatatest::kSampleNow;

TEST(MasterEventShopSchedule, TheSampleScheduleIsOpenWithAFreeAndATrendItem) {
    using masterdatatest::ReadSampleTable;
    // The tables are held in locals because the sources and the returned pointers refer to their
    // rows.
    const auto schedules = ReadSampleTable<MasterEventShopSchedule>("master_event_shop_schedules");
    const auto items = ReadSampleTable<MasterEventShop>("master_event_shops");
    const auto products = ReadSampleTable<MasterProduct>("master_products");
    const auto contents = ReadSampleTable<MasterProductRewardItem>("master_product_reward_items");
    const auto shops = ReadSampleTable<MasterShop>("master_shops");
    const EventShopSources sources{items, products, contents, shops};

    ManualGameClock clock(kSampleNow);
    const auto open = MasterEventShopSchedule::GetCurrentOpenEvent(schedules);
    // Must be an ASSERT, since open[0] is used below.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->EventShopList(sources).size(), 2u) << "every item sells a product on sale";
    EXPECT_EQ(MasterEventShopSchedule::GetCurrentOpenAndTrendEvent(schedules, sources), open[0]);
    // Both shops are given as not yet bought from, so a sold-out state cannot hide the free one.
    const std::vector<PlayerShopTypeState> player = {{13, {{1301, 1, 0}, {1302, 3, 0}}}};
    EXPECT_TRUE(open[0]->IsAnyFreeShopAvaliable(sources, &player));
}

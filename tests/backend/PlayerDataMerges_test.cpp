// The keyed merges of the player data cache: decks by number, items by id, equipment status by
// instance id, chance lotteries by id, the opened-feature queue, wish lists, shop counters and the
// rank-up pass stages.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/cache/PlayerDataError.h"
#include "backend/cache/PlayerDataManager.h"

using namespace KorvoFunctionApp;

namespace {

// Needs no master data: the merges work on the cache's own records, so dropping the cache on both
// sides of a test is enough to isolate it.
class PlayerDataMergesTest : public testing::Test {
  protected:
    void SetUp() override { PlayerDataManager::Destroy(); }
    void TearDown() override { PlayerDataManager::Destroy(); }
    static PlayerDataManager& Cache() { return *PlayerDataManager::Instance(); }

    // Decks of these numbers; each deck's totalPower is `power` plus its number, telling which
    // answer a deck came from.
    static std::vector<ResDeckData> Decks(const std::vector<int>& numbers, int power) {
        std::vector<ResDeckData> decks;
        for (int number : numbers) {
            ResDeckData deck;
            deck.deckNumber = number;
            deck.totalPower = power + number;
            decks.push_back(deck);
        }
        return decks;
    }
    // Wraps the decks in the shared record that SetupResDeckList takes. Held decks are built with
    // power 0 and answers with power 100, so deck 4 from an answer reads 104.
    static std::shared_ptr<ResDeckList> DeckAnswer(const std::vector<int>& numbers, int power) {
        auto answer = std::make_shared<ResDeckList>();
        answer->deckList = Decks(numbers, power);
        return answer;
    }
    // (deckNumber, totalPower) of the cached decks.
    static std::vector<std::pair<int, int>> CachedDecks() {
        std::vector<std::pair<int, int>> decks;
        for (const ResDeckData& deck : *Cache().DeckList)
            decks.emplace_back(deck.deckNumber, deck.totalPower);
        return decks;
    }

    static ItemInfo Item(int id, int num) {
        ItemInfo item;
        item.itemId = id;
        item.num = num;
        return item;
    }
    // Gains carry their unit type as a plain integer, so the enum is cast here. The id alone does
    // not make a gain an item; the merge looks at the type as well.
    static ItemData Gain(UnitType unitType, int id, int num) {
        ItemData gain;
        gain.unitType = static_cast<std::int32_t>(unitType);
        gain.itemId = id;
        gain.num = num;
        return gain;
    }
    // (itemId, num) of the cached items.
    static std::vector<std::pair<int, int>> CachedItems() {
        std::vector<std::pair<int, int>> items;
        for (const ItemInfo& item : *Cache().ItemListData->items)
            items.emplace_back(item.itemId, item.num);
        return items;
    }
};

using Pairs = std::vector<std::pair<int, int>>;

}  // namespace

// With 1, 2, 3 held and an answer of 1, 4, deck 1 becomes 101 in its old place, decks 2 and 3 keep
// their values and deck 4 goes to the end as 104. The answer's order matters only for decks that
// are new, or when nothing was held.
TEST_F(PlayerDataMergesTest, DecksMergeByNumberAndAnEmptyCacheTakesTheAnswersListAsItIs) {
    struct Case {
        const char* name;
        std::vector<int> held;  // empty: no deck list stored
        std::vector<int> answer;
        Pairs expected;
    };
    for (const Case& c : {
             Case{"an empty cache takes the list, a repeated number included",
                  {},
                  {2, 1, 2},
                  {{2, 102}, {1, 101}, {2, 102}}},
             Case{"1-3 then 1, 4: deck 1 replaced in place, 4 appended",
                  {1, 2, 3},
                  {1, 4},
                  {{1, 101}, {2, 2}, {3, 3}, {4, 104}}},
             Case{"a deck absent from the answer stays", {5, 6}, {6}, {{5, 5}, {6, 106}}},
         }) {
        SCOPED_TRACE(c.name);
        // The merge keeps decks the answer does not name, so without a new cache the decks of one
        // case would leak into the next.
        PlayerDataManager::Destroy();
        // An empty held list skips the call altogether. This leaves the deck list as a new cache
        // has it, which is the state the first case is about.
        if (!c.held.empty()) Cache().SetupResDeckList(DeckAnswer(c.held, 0));
        Cache().SetupResDeckList(DeckAnswer(c.answer, 100));
        EXPECT_EQ(CachedDecks(), c.expected);
    }
    // The answer's contract carries deckData.
    EXPECT_THROW(Cache().SetupResDeckList(nullptr), PlayerDataError);
    // The refused null answer must leave the decks of the last case as they were: 5 held from the
    // start, 6 replaced by the answer.
    EXPECT_EQ(CachedDecks(), (Pairs{{5, 5}, {6, 106}}));
}

// Gains are amounts to add, not new totals: 5 held and 2 gained give 7. The stamina gain with id
// 400001 shows that an id equal to a held item's does not count when the unit type differs.
TEST_F(PlayerDataMergesTest, ItemGainsMergeByIdAndEntriesOfAnotherUnitTypeAreSkipped) {
    struct Case {
        const char* name;
        std::vector<ItemInfo> held;
        std::vector<ItemData> gains;
        Pairs expected;
    };
    for (const Case& c : {
             Case{"A, gold, B: A added to, B appended after the gold entry",
                  {Item(400001, 5)},
                  {Gain(UnitType::Item, 400001, 2), Gain(UnitType::VirtualCurrency, 130000, 900),
                   Gain(UnitType::Item, 400002, 3)},
                  {{400001, 7}, {400002, 3}}},
             Case{"an id held twice: only the first changes",
                  {Item(400001, 1), Item(400001, 1)},
                  {Gain(UnitType::Item, 400001, 4)},
                  {{400001, 5}, {400001, 1}}},
             Case{"equipment and stamina entries change nothing",
                  {Item(400001, 1)},
                  {Gain(UnitType::Equipment, 10000, 1), Gain(UnitType::Stamina, 400001, 10)},
                  {{400001, 1}}},
         }) {
        SCOPED_TRACE(c.name);
        // Replaces the whole list, so each case starts from its own items although the cache is
        // kept. It runs before the handler is added, so that only the merge itself is counted.
        Cache().SetupItemListData(c.held);
        int events = 0;
        const auto id = Cache().OnUpdateItemData.Add([&] { ++events; });
        Cache().UpdateItemListData(c.gains);
        // The handler refers to a counter that ends with this loop pass while the cache lives on,
        // so it must be removed before the pass is over.
        Cache().OnUpdateItemData.Remove(id);
        EXPECT_EQ(CachedItems(), c.expected);
        EXPECT_EQ(events, 0) << "a merge raises no event";
    }
    // Without an item record there is nothing to merge into, and the cache throws rather than
    // creating one.
    Cache().ItemListData = nullptr;
    EXPECT_THROW(Cache().UpdateItemListData(std::vector<ItemData>{Gain(UnitType::Item, 1, 1)}),
                 PlayerDataError);
}

// Id 161000 is held twice, as 2 and 9. Adding 3 makes the first 5 and leaves the 9 alone; 400002
// is not held and is appended with 4.
TEST_F(PlayerDataMergesTest, AddItemAddsToTheFirstEntryOfTheIdOrAppendsOne) {
    Cache().SetupItemListData({Item(161000, 2), Item(400001, 1), Item(161000, 9)});
    Cache().AddItem(161000, 3);
    Cache().AddItem(400002, 4);
    EXPECT_EQ(CachedItems(), (Pairs{{161000, 5}, {400001, 1}, {161000, 9}, {400002, 4}}));
    // An appended entry is made from an id and an amount alone, so it has no instance id. Code
    // that reads the id must expect it to be absent.
    EXPECT_FALSE(Cache().ItemListData->items->back().itemInstanceId.has_value());
    Cache().ItemListData = nullptr;
    EXPECT_THROW(Cache().AddItem(161000, 1), PlayerDataError);
}

// Additions build up across calls, and a value already queued is not queued again: 3, 5 followed
// by 5, 7 leaves 3, 5, 7. The same holds for a repeat within a single addition.
TEST_F(PlayerDataMergesTest, TheJustOpenedFeaturesKeepEachValueOnceInOrderOfFirstAppearance) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::int32_t>> additions;
        std::vector<std::int32_t> expected;
    };
    for (const Case& c : {
             Case{"3, 5 then 5, 7", {{3, 5}, {5, 7}}, {3, 5, 7}},
             Case{"a repeat inside one answer", {{4, 4, 2}}, {4, 2}},
             Case{"an emptied queue starts again", {{9}, {}, {1, 9}}, {9, 1}},
         }) {
        SCOPED_TRACE(c.name);
        // The queue would otherwise still hold the values of the previous case, which would then
        // be dropped as repeats or change the order.
        PlayerDataManager::Destroy();
        for (const auto& addition : c.additions)
            Cache().AddJustBeforeOpenedFeatures(addition);
        EXPECT_EQ(Cache().GetJustBeforeOpenedFeatures(), c.expected);
    }
    // The home screen empties the list itself; an answer without the list adds nothing.
    Cache().GetJustBeforeOpenedFeatures().clear();
    Cache().AddJustBeforeOpenedFeatures(std::nullopt);
    EXPECT_TRUE(Cache().GetJustBeforeOpenedFeatures().empty());
}

// Two of the three pieces share the id w-1, so the update must go through the whole list instead
// of stopping at the first match, unlike the item merges above.
TEST_F(PlayerDataMergesTest, AnEquipmentStatusReplacesTheStatusOfEveryPieceOfItsInstanceId) {
    std::vector<EquipmentData> pieces(3);
    pieces[0].itemInstanceId = "w-1";
    pieces[1].itemInstanceId = "w-2";
    pieces[2].itemInstanceId = "w-1";
    for (EquipmentData& piece : pieces)
        piece.status = std::make_shared<EquipmentCustomData>();
    // Keeps the pointer itself, so that the later check shows w-2 still has the same status record
    // and not merely an equal one.
    const std::shared_ptr<EquipmentCustomData> untouched = pieces[1].status;
    Cache().SetupEquipmentList(pieces);
    EquipmentData update;
    update.itemInstanceId = "w-1";
    update.status = std::make_shared<EquipmentCustomData>();
    update.status->level = 12;
    Cache().UpdateEquipDataList(update);
    const std::vector<EquipmentData>& held = *Cache().GetEquipmentListData;
    // Pointers are compared: both w-1 pieces end up sharing the record of the update, so a later
    // write to it is seen through either piece.
    EXPECT_EQ(held[0].status, update.status);
    EXPECT_EQ(held[1].status, untouched);
    EXPECT_EQ(held[2].status, update.status);
    // Storing no list is allowed, but a status update after that has no pieces to search and
    // throws.
    Cache().SetupEquipmentList(std::nullopt);
    EXPECT_THROW(Cache().UpdateEquipDataList(update), PlayerDataError);
}

// Three calls raise three events: the first list, the appended lottery 3 and the replaced lottery
// 1. The call without a list is ignored and leaves the count at 1.
TEST_F(PlayerDataMergesTest, ChanceLotteriesAreReplacedByIdOrAppendedWithOneEventEach) {
    int events = 0;
    Cache().OnUpdateChanceLotteryData.Add([&] { ++events; });
    ChanceLotteryData first;
    first.chanceLotteryId = 1;
    first.gachaCoin = 3;
    ChanceLotteryData second;
    second.chanceLotteryId = 2;
    Cache().SetChanceLotteryDatas(std::vector<ChanceLotteryData>{first, second});
    EXPECT_EQ(events, 1);
    // No list keeps the previous one and raises nothing.
    Cache().SetChanceLotteryDatas(std::nullopt);
    EXPECT_EQ(events, 1);
    ASSERT_EQ(Cache().ChanceLotteryDatas()->size(), 2u);

    ChanceLotteryData third;
    third.chanceLotteryId = 3;
    Cache().UpdateChanceLotteryData(third);
    EXPECT_EQ(events, 2);
    // Changes the local copy after it was stored; the cached lottery gets the 8 coins through the
    // update call below.
    first.gachaCoin = 8;
    Cache().UpdateChanceLotteryData(first);
    EXPECT_EQ(events, 3);
    // Taken after the last update, because appending to a vector can move its elements and would
    // leave earlier references dangling.
    const std::vector<ChanceLotteryData>& held = *Cache().ChanceLotteryDatas();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[0].chanceLotteryId, 1);
    EXPECT_EQ(held[0].gachaCoin, 8);
    EXPECT_EQ(held[2].chanceLotteryId, 3);
    // The lookup gives a pointer to the cached element, not to a copy, and null for an id not
    // held. The pointer should not be kept across an update that may append.
    EXPECT_EQ(Cache().GetChanceLotteryData(3), &held[2]);
    EXPECT_EQ(Cache().GetChanceLotteryData(4), nullptr);
}

TEST_F(PlayerDataMergesTest, WishListsAndShopCountersChangeOnlyTheEntryTheyName) {
    std::vector<GachaList> gachas(2);
    gachas[0].gachaId = 1;
    gachas[1].gachaId = 2;
    // Shop id 20 stands in three places: twice in the second shop type and once in the third. This
    // tells the first match from a search that goes on within a type or across types.
    std::vector<ShopTypeList> shops(3);
    shops[0].shopDetails = std::vector<ShopDetail>(1);
    shops[0].shopDetails->at(0).shopId = 10;
    shops[1].shopDetails = std::vector<ShopDetail>(2);
    shops[1].shopDetails->at(0).shopId = 20;
    shops[1].shopDetails->at(1).shopId = 20;
    shops[2].shopDetails = std::vector<ShopDetail>(1);
    shops[2].shopDetails->at(0).shopId = 20;
    // The counters live in a separate record per offer, so each offer gets its own; a shared one
    // would make a single purchase show up everywhere.
    for (ShopTypeList& shop : shops)
        for (ShopDetail& detail : *shop.shopDetails)
            detail.playerShopInfo = std::make_shared<PlayerShopInfo>();
    Cache().SetShopData(shops, gachas);

    auto wish = std::make_shared<WishList>();
    Cache().SetWishList(2, wish);
    // No gacha has id 3, so this call must change nothing; the gacha count stays as stored and
    // gacha 1 keeps no wish list.
    Cache().SetWishList(3, std::make_shared<WishList>());
    EXPECT_EQ(Cache().GachaLists()->at(1).wishList, wish);
    EXPECT_EQ(Cache().GachaLists()->at(0).wishList, nullptr);

    ShopBuyApiResponse bought;
    bought.timestamp = JstDateTime(std::chrono::hours(1000));
    // A purchase raises the count of the matching offer from 0 to 1 and stores the answer's
    // timestamp with it. Id 99 below matches no offer and is passed over without an error.
    Cache().UpdateShopLists(20, bought);
    Cache().UpdateShopLists(99, bought);
    const std::vector<ShopTypeList>& held = *Cache().ShopTypeLists();
    EXPECT_EQ(held[1].shopDetails->at(0).playerShopInfo->buyCount, 1);
    EXPECT_EQ(held[1].shopDetails->at(0).playerShopInfo->lastBuyDatetime, bought.timestamp);
    EXPECT_EQ(held[1].shopDetails->at(1).playerShopInfo->buyCount, 0)
        << "only the first offer of the shop id";
    EXPECT_EQ(held[2].shopDetails->at(0).playerShopInfo->buyCount, 0) << "of all shop types";
    EXPECT_EQ(held[0].shopDetails->at(0).playerShopInfo->buyCount, 0);
    EXPECT_FALSE(held[0].shopDetails->at(0).playerShopInfo->lastBuyDatetime.has_value());
}

// The map is keyed by text, so stage 7 must be looked up as "7" to find the existing entry. Its
// status goes from 1 to 3, and stage 12, not yet present, is added with 2.
TEST_F(PlayerDataMergesTest, RankUpPassStagesAreMappedByTheStageIdsDecimalText) {
    auto pass = std::make_shared<RankUpPassData>();
    pass->stageData = std::map<std::string, std::int32_t>{{"7", 1}};
    Cache().SetRankUpPassData(pass);
    Cache().UpdateRankUpPassStageStatus(7, RankUpPassStageStatus::Open);
    Cache().UpdateRankUpPassStageStatus(12, RankUpPassStageStatus::Available);
    // Read through the test's own pointer: the cache keeps the record it was given and writes into
    // it, so the holder of that record sees the change.
    EXPECT_EQ(*pass->stageData, (std::map<std::string, std::int32_t>{{"7", 3}, {"12", 2}}));
    // A null pass can be stored, but a stage update then has no map to write to and throws.
    Cache().SetRankUpPassData(nullptr);
    EXPECT_THROW(Cache().UpdateRankUpPassStageStatus(7, RankUpPassStageStatus::Open), PlayerDataError);
}

// The player data cache's queries on the game clock and the local preferences: the monthly pass
// status, the daily bonus, the quest items, the selected deck.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "backend/cache/PlayerDataError.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "core/time/TimeUtility.h"

using namespace KorvoFunctionApp;
using namespace std::chrono_literals;
using Stat = PlayerDataManager::MonthlyPassPurchaseStat;

namespace {

// Unix second at which the game clock stands still.
constexpr std::int64_t kNow = 1900000000;

// Starts each test with the server time set to kNow and an empty purchase record in the player
// cache. Tests change the cache through Cache() and then ask it again, so an expiry written as
// kNow plus some seconds gives an exact answer.
class PlayerDataRulesTest : public backendtest::BackendClientTest {
  protected:
    void SetUp() override {
        BackendClientTest::SetUp();
        Installed<DateTimeContext>::Get()->UpdateServerTime(TimeUtility::GetJst(kNow));
        // The monthly pass query throws when this record is null, so the tests need one even where
        // nothing was bought.
        Cache().PlayerData->purchaseData = std::make_shared<PurchaseData>();
    }
    static PlayerDataManager& Cache() { return *PlayerDataManager::Instance(); }
};

}  // namespace

TEST_F(PlayerDataRulesTest, TheMonthlyPassCountsWholeDaysLeftAndAnyTimeUnderADayAsOne) {
    struct Case {
        const char* name;
        std::optional<std::int64_t> expiry;  // Unix seconds
        Stat stat;
        int days;
    };
    // A negative duration gives an expiry in the past.
    const auto in = [](std::chrono::seconds left) { return kNow + left.count(); };
    // Whole days are rounded down, but a started last day counts as 1: 47 h / 24 h gives 1, 48 h
    // gives 2, and one second gives 1 instead of 0. At zero seconds left the pass is still
    // Purchased with 0 days; Expired begins one second later.
    for (const Case& c : {
             Case{"no expiry", std::nullopt, Stat::NotPurchased, 0},
             Case{"an expiry of 0", 0, Stat::NotPurchased, 0},
             Case{"23 hours 59 minutes left", in(23h + 59min), Stat::Purchased, 1},
             Case{"one second left", in(1s), Stat::Purchased, 1},
             Case{"47 hours left", in(47h), Stat::Purchased, 1},
             Case{"48 hours left", in(48h), Stat::Purchased, 2},
             Case{"30 days and an hour left", in(24h * 30 + 1h), Stat::Purchased, 30},
             Case{"the exact expiry instant", kNow, Stat::Purchased, 0},
             Case{"one second after", in(-1s), Stat::Expired, 0},
         }) {
        SCOPED_TRACE(c.name);
        PurchaseData& purchase = *Cache().PlayerData->purchaseData;
        // The other pass's expiry never counts.
        purchase.timestampToBuyMonthlyPassExpire = c.expiry;
        // The pass not asked for has 90 days left, a count that no row expects, so reading the
        // wrong field fails in each row.
        purchase.timestampToBuyMonthlyVipPassExpire = in(24h * 90);
        EXPECT_EQ(Cache().GetMonthlyPassStatus(false), std::pair(c.stat, c.days));
        purchase.timestampToBuyMonthlyVipPassExpire = c.expiry;
        purchase.timestampToBuyMonthlyPassExpire = std::nullopt;
        EXPECT_EQ(Cache().GetMonthlyPassStatus(true), std::pair(c.stat, c.days));
    }
    // Comes after the loop, which dereferences the record on each pass.
    Cache().PlayerData->purchaseData = nullptr;
    EXPECT_THROW(Cache().GetMonthlyPassStatus(true), PlayerDataError);
    // Without a purchase record the pass benefits are an error too, not a silent false.
    EXPECT_THROW(PlayerDataManager::IsSkipAds(), PlayerDataError);
}

TEST_F(PlayerDataRulesTest, TheDailyBonusShowsWhileTodaysLoginDayIsNotAmongTheClaimedRewards) {
    EXPECT_FALSE(Cache().CanShowDailyBonus()) << "no login data";
    Cache().PlayerData->loginData = std::make_shared<LoginData>();
    LoginData& login = *Cache().PlayerData->loginData;
    login.loginDay = 3;
    EXPECT_TRUE(Cache().CanShowDailyBonus());
    // Rewards for days 1 and 2 are claimed but not for day 3, so the bonus still shows. The check
    // before this one had no list at all, which also counts as unclaimed.
    login.dailyBonusRewardIDs = std::vector<std::int32_t>{1, 2};
    EXPECT_TRUE(Cache().CanShowDailyBonus());
    login.dailyBonusRewardIDs->push_back(3);
    EXPECT_FALSE(Cache().CanShowDailyBonus());
}

TEST_F(PlayerDataRulesTest, QuestItemsAndFeaturesAreFoundInTheirListsAndNoListHoldsNothing) {
    EXPECT_FALSE(Cache().IsUsingQuestItem(161000));
    EXPECT_FALSE(Cache().IsOpenedFeature(FeatureType::Chara));
    UseItemData item;
    item.itemId = 161000;
    Cache().UpdateQuestUseItemList(std::vector<UseItemData>{item});
    // Features are stored as plain numbers but asked for by FeatureType: MissionPass has to be
    // among these two numbers and Deck must not be.
    Cache().SetOpenedFeatures(std::vector<std::int32_t>{1, 14});
    EXPECT_TRUE(Cache().IsUsingQuestItem(161000));
    EXPECT_FALSE(Cache().IsUsingQuestItem(161001));
    EXPECT_TRUE(Cache().IsOpenedFeature(FeatureType::MissionPass));
    EXPECT_FALSE(Cache().IsOpenedFeature(FeatureType::Deck));
}

TEST_F(PlayerDataRulesTest, TheSelectedDeckIsTheDeckAtTheSavedIndexAndAnIndexOutsideTheListIsAnError) {
    std::vector<ResDeckData> decks(3);
    // Numbers 11 to 13 differ from the indices 0 to 2, so a result that was the index itself would
    // be noticed.
    for (int i = 0; i < 3; ++i)
        decks[i].deckNumber = 11 + i;
    Cache().DeckList = decks;
    EXPECT_EQ(Cache().GetPlayerSelectedDeckNumber(), 11) << "index 0 by default";
    LocalSaveManagerExtension::Set<int>(KorvoLocalSaveKey::DeckSelectNumber, 2);
    EXPECT_EQ(Cache().GetPlayerSelectedDeckNumber(), 13);
    // With three decks, 3 is the first index past the end; -1 below covers the other side.
    LocalSaveManagerExtension::Set<int>(KorvoLocalSaveKey::DeckSelectNumber, 3);
    EXPECT_THROW(Cache().GetPlayerSelectedDeckNumber(), PlayerDataError);
    LocalSaveManagerExtension::Set<int>(KorvoLocalSaveKey::DeckSelectNumber, -1);
    EXPECT_THROW(Cache().GetPlayerSelectedDeckNumber(), PlayerDataError);
}

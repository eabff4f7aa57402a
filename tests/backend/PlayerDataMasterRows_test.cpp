// The player data cache's rules that read master rows, on the sample database: the gacha counters
// after a draw (only for a gacha with a master row) and the VIP monthly pass's benefits.
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "backend/cache/PlayerDataManager.h"
#include "core/save/LocalSaveManager.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "core/singletons/Installed.h"
#include "core/time/DateTimeContext.h"
#include "core/time/TimeUtility.h"
#include "engine/object/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "masterdata/MasterDataLoadSupport.h"

using namespace KorvoFunctionApp;

namespace {

// Runs each test against a cache created afresh on top of loaded sample master rows. The cache,
// the preferences and the save component are reached through global access points, so SetUp and
// TearDown both clear the cache and the preferences; otherwise counters or a toggle from one test
// would show up in the next.
class PlayerDataMasterRowsTest : public masterdatatest::MasterDataStartup {
  protected:
    void SetUp() override {
        MasterDataStartup::SetUp();
        // A fatal assertion returns only from the function it stands in, so a failed base SetUp
        // still comes back here. Without this check the rest would run on master data that never
        // started.
        if (HasFatalFailure()) return;
        engine::PlayerPrefs::ResetForTests();
        // The VIP test stores its stamina toggle through the local save, so the save manager
        // component has to exist before a test body runs.
        engine::GameObject::Create("Preferences")->AddComponent<LocalSaveManager>();
        PlayerDataManager::Destroy();
        // Publishing comes before loading, because the load reads what was published. The wrapper
        // is needed for the same reason as the check above: a fatal failure inside PublishSample
        // would not by itself end SetUp.
        ASSERT_NO_FATAL_FAILURE(PublishSample());
        ASSERT_FALSE(Load());
        ASSERT_TRUE(manager->IsStable());
    }
    // Undoes SetUp in reverse: the cache goes first, while the master data it reads is still up,
    // and the base fixture comes last.
    void TearDown() override {
        PlayerDataManager::Destroy();
        engine::PlayerPrefs::ResetForTests();
        MasterDataStartup::TearDown();
    }
    static PlayerDataManager& Cache() { return *PlayerDataManager::Instance(); }

    // Gacha entries 1 (in the sample master data) and 99 (not), each with draw buttons 1 and 2.
    static std::vector<GachaList> Gachas() {
        std::vector<GachaList> gachas(2);
        gachas[0].gachaId = 1;
        gachas[1].gachaId = 99;
        for (GachaList& gacha : gachas) {
            // The starting values differ from what Draw answers: 30 against 20 for the guarantee,
            // and a draw count of 4 to add to. An untouched entry can therefore be told from an
            // updated one.
            gacha.srRemainingCount = 30;
            gacha.gachaButtonInfos = std::vector<GachaButton>(2);
            for (int i = 0; i < 2; ++i) {
                (*gacha.gachaButtonInfos)[i].gachaButtonId = i + 1;
                (*gacha.gachaButtonInfos)[i].gachaInfo = std::make_shared<PlayerGachaButtonInfo>();
                (*gacha.gachaButtonInfos)[i].gachaInfo->buttonDrawCount = 4;
            }
        }
        return gachas;
    }
    // An absent argument leaves the list unset, while 0 stores an empty list. The cache treats the
    // two differently, so callers must not swap one for the other.
    static GachaDrawApiResponse Draw(std::optional<int> equipment, std::optional<int> assists) {
        GachaDrawApiResponse response;
        response.timestamp = JstDateTime(std::chrono::hours(500000));
        response.data = std::make_shared<ResponseGachaData>();
        if (equipment) response.data->gachaDrawList = std::vector<AddEquipmentData>(*equipment);
        if (assists) response.data->gachaDrawListAssistChara = std::vector<AddAssistCharacterData>(*assists);
        response.data->srRemainingCount = 20;
        response.data->exRemainingCount = 5;
        response.data->pickupRemainingCount = std::vector<std::int32_t>{7};
        return response;
    }
    // Refers into the cached list itself, so a reference taken before SetShopData replaces the
    // list must not be used after it.
    static const GachaList& Gacha(int index) { return Cache().GachaLists()->at(index); }
    static int DrawCount(int gacha, int button) {
        return (*Gacha(gacha).gachaButtonInfos)[button].gachaInfo->buttonDrawCount;
    }
};

}  // namespace

// The draw count grows by the number of entries drawn: 4 + 10 = 14 for ten pieces, 4 + 3 = 7 for
// three assists when no equipment list came. The guarantees belong to the gacha rather than the
// button, so they are taken even when the button id matches nothing.
TEST_F(PlayerDataMasterRowsTest, ADrawCountsItsEntriesOnTheButtonAndTakesTheGuaranteesOfTheAnswer) {
    struct Case {
        const char* name;
        int gachaId;
        int buttonId;
        std::optional<int> equipment;
        std::optional<int> assists;
        int drawCountAfter;  // of button 1 of gacha 1
        int srAfter;
    };
    for (const Case& c : {
             Case{"ten pieces drawn", 1, 1, 10, std::nullopt, 14, 20},
             Case{"an empty equipment list counts 0, not the assists", 1, 1, 0, 3, 4, 20},
             Case{"without equipment the assists count", 1, 1, std::nullopt, 3, 7, 20},
             Case{"another button: its count, and still the guarantees", 1, 2, 1, std::nullopt, 4, 20},
             Case{"a button not in the entry: only the guarantees", 1, 9, 1, std::nullopt, 4, 20},
             Case{"a gacha without a master row: nothing", 99, 1, 10, std::nullopt, 4, 30},
             Case{"a gacha without an entry: nothing", 2, 1, 10, std::nullopt, 4, 30},
         }) {
        SCOPED_TRACE(c.name);
        // Stores fresh entries for each case, so the counts start at 4 and 30 again and no case
        // depends on the one before it.
        Cache().SetShopData(std::nullopt, Gachas());
        const GachaDrawApiResponse response = Draw(c.equipment, c.assists);
        Cache().UpdateGachaLists(c.gachaId, c.buttonId, response);
        EXPECT_EQ(DrawCount(0, 0), c.drawCountAfter);
        EXPECT_EQ(Gacha(0).srRemainingCount, c.srAfter);
        // The purchase time is written just to the button drawn on. Button 1 must stay without one
        // when button 2, an unknown button or another gacha was named.
        const bool drawnOnButton1 = c.gachaId == 1 && c.buttonId == 1;
        EXPECT_EQ((*Gacha(0).gachaButtonInfos)[0].gachaInfo->lastBuyDatetime.has_value(), drawnOnButton1);
        // One piece on button 2 takes its count from 4 to 5, while button 1, checked above, stays
        // at 4.
        if (c.gachaId == 1 && c.buttonId == 2) {
            EXPECT_EQ(DrawCount(0, 1), 5);
        }
        // The entry without a master row never changes.
        EXPECT_EQ(Gacha(1).srRemainingCount, 30);
        EXPECT_EQ(DrawCount(1, 0), 4);
    }
    // Taken before the update and read after it, so the checks below also show that the entry is
    // changed in place. The last case of the loop left this entry untouched.
    const GachaList& drawn = Gacha(0);
    Cache().UpdateGachaLists(1, 1, Draw(1, std::nullopt));
    EXPECT_EQ(drawn.exRemainingCount, 5);
    EXPECT_EQ(drawn.pickupRemainingCount, std::vector<std::int32_t>{7});
    EXPECT_EQ((*drawn.gachaButtonInfos)[0].gachaInfo->lastBuyDatetime,
              JstDateTime(std::chrono::hours(500000)));
}

TEST_F(PlayerDataMasterRowsTest, TheVipPassSkipsAdvertsAndDoublesStaminaOnlyWhilePurchasedAndTheToggleIsOn) {
    // A fixed realtime reading keeps the server clock from moving on between UpdateServerTime and
    // the checks, so the expiry cases do not depend on how long the test takes.
    DateTimeContext::SetRealtimeSource([] { return 1.0; });
    Installed<DateTimeContext>::Scope clock(std::make_shared<DateTimeContext>());
    const std::int64_t now = 1900000000;
    Installed<DateTimeContext>::Get()->UpdateServerTime(TimeUtility::GetJst(now));
    Cache().PlayerData->purchaseData = std::make_shared<PurchaseData>();
    // Refers to the record the cache holds, so the expiry times set in the loop are what the cache
    // reads, with no further store call.
    PurchaseData& purchase = *Cache().PlayerData->purchaseData;
    struct Case {
        const char* name;
        std::optional<std::int64_t> vipExpiry;
        std::optional<std::int64_t> basicExpiry;
        bool toggle;
        bool skipAds;
        // Having the benefit and using it are separate answers: doubleAp depends on the pass
        // alone, doubleApActive on the pass and the player's toggle.
        bool doubleAp;
        bool doubleApActive;
    };
    for (const Case& c : {
             Case{"no pass", std::nullopt, std::nullopt, true, false, false, false},
             Case{"only the basic pass", std::nullopt, now + 3600, true, false, false, false},
             Case{"the VIP pass, toggle off", now + 3600, std::nullopt, false, true, true, false},
             Case{"the VIP pass, toggle on", now + 3600, std::nullopt, true, true, true, true},
             Case{"an expired VIP pass", now - 1, std::nullopt, true, false, false, false},
         }) {
        SCOPED_TRACE(c.name);
        // With the clock at now, an expiry of now + 3600 is still running and now - 1 has passed.
        // The basic pass is set on its own in one case to show that it grants none of these
        // benefits.
        purchase.timestampToBuyMonthlyVipPassExpire = c.vipExpiry;
        purchase.timestampToBuyMonthlyPassExpire = c.basicExpiry;
        LocalSaveManagerExtension::Set<bool>(KorvoLocalSaveKey::MonthlyPassDoubleApToggleOn, c.toggle);
        EXPECT_EQ(PlayerDataManager::IsSkipAds(), c.skipAds);
        EXPECT_EQ(PlayerDataManager::IsDoubleApAvaliable(), c.doubleAp);
        EXPECT_EQ(PlayerDataManager::IsDoubleApAvaliableAndActive(), c.doubleApActive);
    }
    // The source is static and outlives the scoped clock above, so it has to be put back by hand
    // or later tests would keep the frozen time.
    DateTimeContext::SetRealtimeSource({});
}

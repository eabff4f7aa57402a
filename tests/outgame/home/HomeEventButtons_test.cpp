// The home screen's buttons that know more than a lock and a badge, on the Home template: the
// time-limit buttons and their time lines, the damage-ranking button through its periods and the
// player's level, the limited shop, the chance-lottery event, the rank-up pass that retires once
// nothing is left to claim, the mission-pass banner, and the count badge.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "ManualGameClock.h"
#include "OutGameFixture.h"
#include "backend/records/ChanceLotteryRecords.h"
#include "backend/records/MissionRecords.h"
#include "backend/records/ShopRecords.h"
#include "core/time/TimeUtility.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "outgame/home/HomeBadge.h"
#include "outgame/home/HomeController.h"
#include "outgame/home/HomeEventListLayer.h"
#include "outgame/home/HomeMenuEventQuestDamageRankingButton.h"
#include "outgame/home/HomeMenuMissionPassButton.h"
#include "outgame/home/HomeMenuTimeLimitButtons.h"
#include "outgame/home/HomeScreens.h"
#include "outgame/home/ObsoleteController.h"
#include "outgame/ui/popups/PopupManager.h"

namespace {

using namespace outgamecoretest;
using masterdatatest::kSampleNow;
using masterdatatest::ManualGameClock;

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;

// The sample damage-ranking event with a home-button week before its battles and a result period
// that starts one day before the collection ends:
//   home button only  [start - 7 days, event start)
//   event             [1704034800, 2524575600)
//   collection only   [2524575600, 2525094000)
//   both              [2525094000, 2525180400)
//   result only       [2525180400, 2525785200), the home button's end
constexpr std::int64_t kEventStart = 1704034800;
constexpr std::int64_t kCollectionStart = 2524575600;
constexpr std::int64_t kResultStart = 2525094000;
constexpr std::int64_t kCollectionEnd = 2525180400;
constexpr std::int64_t kHomeButtonEnd = 2525785200;

class HomeEventButtonsTest : public OutGameTest {
  protected:
    void SetUp() override {
        OutGameTest::SetUp();
        if (HasFatalFailure()) return;
        // The rank-up pass's answer lives for the process: each case starts without one.
        ObsoleteController::ResetForTests();
        RegisterHomeComponents(registry_);
        RegisterHomeScreens(table_);
        RegisterHomePopups(popups_);
        clock_.emplace(kSampleNow);
    }
    void TearDown() override {
        clock_.reset();
        OutGameTest::TearDown();
    }
    std::string MasterPatch() const override {
        return "UPDATE master_event_damage_rankings SET home_button_start_date = " +
               std::to_string(kEventStart - 7 * kDay) +
               ", result_start_date = " + std::to_string(kResultStart) + " WHERE id = 1;";
    }
    HomeController* Home() const { return dynamic_cast<HomeController*>(manager_->activeMenuController()); }
    void Reenter() {
        ASSERT_NO_FATAL_FAILURE(Switch(OutGameManagerDefs::MenuCategory::Home, nullptr, false, false));
    }
    static void SetLevel(int level) {
        PlayerDataManager::Instance()->PlayerData->userInfo->userLevel = level;
    }
    static std::vector<std::string> Toasts(const testsupport::LogCapture& log) {
        std::vector<std::string> toasts;
        for (const testsupport::LogEntry& entry : log.Entries())
            if (entry.message.rfind("[UINotificationTextOnly] Show:", 0) == 0)
                toasts.push_back(entry.message);
        return toasts;
    }
    // Taps closer together than the buttons' shared interval are refused.
    void PastTapInterval() { Frame(1.0); }
    static std::string Toast(const std::string& text) {
        return "[UINotificationTextOnly] Show: \"" + text + "\"";
    }
    // A tap on the button, returning the toasts it showed.
    std::vector<std::string> TapToasts(HomeMenuButton* button) {
        PastTapInterval();
        testsupport::LogCapture log;
        Tap(CentreOf(button->gameObject()));
        return Toasts(log);
    }

    // Installed over the fixture's clock.
    std::optional<ManualGameClock> clock_;
};

JstDateTime Jst(std::int64_t unixTime) {
    return TimeUtility::GetJst(unixTime);
}

}  // namespace

TEST_F(HomeEventButtonsTest, ATimeLimitButtonShowsTheTimeLeftOnceAndHidesPastItsLimit) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    HomeMenuTimeLimitButton* button = Home()->limitedShopButton.Get();
    ASSERT_NE(button, nullptr);
    const struct {
        const char* name;
        std::optional<std::int64_t> limitAfterNow;  // seconds; none: no limit
        bool shown;
        const char* text;
    } cases[] = {
        {"three days and five hours", 3 * kDay + 5 * kHour, true, "残り3日"},
        {"one day exactly", kDay, true, "残り1日"},
        {"five and a half hours", 5 * kHour + 1800, true, "残り5時間"},
        {"just under an hour", kHour - 1, true, "残り59分"},
        {"the limit is now", 0, true, "残り0分"},
        {"one second past", -1, false, nullptr},
        {"no limit", std::nullopt, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->remainingTimeText->SetText("old");
        button->Setup(c.limitAfterNow ? std::optional<JstDateTime>(Jst(kSampleNow + *c.limitAfterNow))
                                      : std::nullopt);
        EXPECT_EQ(button->gameObject()->activeSelf(), c.shown);
        if (c.text) {
            EXPECT_EQ(button->remainingTimeText->text(), c.text);
        }
    }
    // The line is not counted down: an hour later it still reads as set.
    button->Setup(Jst(kSampleNow + 2 * kHour));
    clock_->Set(kSampleNow + kHour);
    ASSERT_NO_FATAL_FAILURE(Frame());
    EXPECT_EQ(button->remainingTimeText->text(), "残り2時間");
}

TEST_F(HomeEventButtonsTest, TheEventButtonShowsTheEventsTimeThenTheExchangesAndNothingOutsideThem) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    HomeMenuDisabledTimeLimitButton* button = Home()->eventButton.Get();
    ASSERT_NE(button, nullptr);
    const std::int64_t start = kSampleNow;
    const std::int64_t end = start + 10 * kDay;
    const std::int64_t exchangeEnd = end + 3 * kDay;
    const struct {
        const char* name;
        std::int64_t now;
        bool shown;
        const char* text;
    } cases[] = {
        {"before the start", start - 1, false, nullptr},
        {"at the start", start, true, "残り10日"},
        {"one second before the end", end - 1, true, "残り0分"},
        {"at the end", end, true, "交換期間 残り3日"},
        {"an hour into the exchange", end + kHour, true, "交換期間 残り2日"},
        {"one minute before the exchange ends", exchangeEnd - 60, true, "交換期間 残り1分"},
        {"at the exchange's end", exchangeEnd, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        button->SetHidden();
        button->SetButtonEnable(false);
        clock_->Set(c.now);
        button->SetVisible(Jst(start), Jst(end), Jst(exchangeEnd));
        EXPECT_EQ(button->gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(button->IsButtonEnabled(), c.shown);
        if (c.text) {
            EXPECT_TRUE(button->remainingTimeText->gameObject()->activeSelf());
            EXPECT_EQ(button->remainingTimeText->text(), c.text);
        }
    }
}

TEST_F(HomeEventButtonsTest, TheDamageRankingButtonFollowsTheEventsPeriodsAndThePlayersLevel) {
    const std::string rankToast = Toast("プレイヤーランク5で解放されます");
    const struct {
        const char* name;
        std::int64_t now;
        int level;
        bool shown;
        const char* label;
        bool locked;
        std::string toast;     // the toast of a tap on the locked button
        const char* tapOpens;  // what a tap on the open button opens
    } cases[] = {
        {"level 4 in the event period", kSampleNow, 4, true, "ダメージランキング", true, rankToast, nullptr},
        {"level 5 in the event period", kSampleNow, 5, true, "ダメージランキング", false, "",
         "The screen EventQuestDamageRanking"},
        {"level 5 in the collection period", kCollectionStart + kHour, 5, true, "集計中", false, "",
         "The screen EventQuestDamageRanking"},
        {"level 5 in collection and result", kResultStart + kHour, 5, true, "集計中", false, "",
         "The screen EventQuestDamageRanking"},
        {"level 5 in the result period", kCollectionEnd + kHour, 5, true, "結果発表", false, "",
         "[HomeMenuEventQuestDamageRankingButton] The highest damages of event 1"},
        {"level 4 in the result period", kCollectionEnd + kHour, 4, true, "ダメージランキング", true,
         rankToast, nullptr},
        {"level 5 before the event starts", kEventStart - kDay, 5, true, "ダメージランキング", true,
         Toast("イベント開始前です"), nullptr},
        {"after the home button's period", kHomeButtonEnd, 5, false, nullptr, false, "", nullptr},
    };
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock_->Set(c.now);
        SetLevel(c.level);
        ASSERT_NO_FATAL_FAILURE(Reenter());
        HomeMenuEventQuestDamageRankingButton* button = Home()->eventQuestDamageRankingButton.Get();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->gameObject()->activeSelf(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(button->titleText->text(), c.label);
        EXPECT_EQ(button->locked(), c.locked);
        EXPECT_EQ(button->IsButtonEnabled(), !c.locked);
        if (c.locked) {
            EXPECT_EQ(TapToasts(button), std::vector<std::string>{c.toast});
            continue;
        }
        PastTapInterval();
        testsupport::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(Tap(CentreOf(button->gameObject())));
        EXPECT_TRUE(log.Contains(engine::LogType::Log, c.tapOpens) ||
                    log.Contains(engine::LogType::Warning, c.tapOpens))
            << c.tapOpens;
        EXPECT_TRUE(Toasts(log).empty());
    }
}

// The badge wants the event period and a play right of the event.
TEST_F(HomeEventButtonsTest, TheDamageRankingBadgeNeedsTheEventPeriodAndAPlayRight) {
    SetLevel(5);
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const struct {
        const char* name;
        std::int64_t now;
        int rights;
        bool badge;
    } cases[] = {
        {"event period with two rights", kSampleNow, 2, true},
        {"event period without a right", kSampleNow, 0, false},
        {"collection period with rights", kCollectionStart + kHour, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock_->Set(c.now);
        PlayerDataManager::Instance()->EventQuestDamageRankingData->CurrentAP = c.rights;
        ASSERT_NO_FATAL_FAILURE(Reenter());
        PlayerDataManager::Instance()->UpdateBadgeData(std::make_shared<KorvoFunctionApp::BadgeData>());
        EXPECT_EQ(Home()->eventQuestDamageRankingButton->IsBadgeShown(), c.badge);
    }
}

namespace {

// The player's event-shop list: the free gift shop 1301, bought `bought` times of 1.
void SetEventShopList(int bought) {
    KorvoFunctionApp::ShopDetail gift;
    gift.shopId = 1301;
    gift.limit = 1;
    gift.playerShopInfo = std::make_shared<KorvoFunctionApp::PlayerShopInfo>();
    gift.playerShopInfo->shopId = 1301;
    gift.playerShopInfo->buyCount = bought;
    KorvoFunctionApp::ShopTypeList list;
    list.shopType = 13;
    list.shopDetails = std::vector<KorvoFunctionApp::ShopDetail>{gift};
    PlayerDataManager::Instance()->SetShopData(std::vector<KorvoFunctionApp::ShopTypeList>{list},
                                               std::nullopt);
}

}  // namespace

TEST_F(HomeEventButtonsTest, TheLimitedShopOpensFromLevelFiveWithTheMonthlyPassAndShowsItsFreeGift) {
    const std::string rankToast = Toast("プレイヤーランク5で解放されます");
    const struct {
        const char* name;
        bool eventList;
        int level;
        bool passOpen;
        int bought;
        bool shown;
        bool locked;
        bool badge;
        bool rankToastOnTap;
    } cases[] = {
        {"level 4 with the pass open", true, 4, true, 0, true, true, false, true},
        {"level 5 with the pass open", true, 5, true, 0, true, false, true, false},
        {"level 5, the gift taken", true, 5, true, 1, true, false, false, false},
        {"level 5 with the pass closed", true, 5, false, 0, true, true, false, false},
        {"no event-shop list", false, 5, true, 0, false, false, false, false},
    };
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevel(c.level);
        PlayerDataManager::Instance()->SetOpenedFeatures(c.passOpen ? std::vector<std::int32_t>{1, 2, 5, 7}
                                                                    : std::vector<std::int32_t>{1, 2, 5});
        if (c.eventList)
            SetEventShopList(c.bought);
        else
            PlayerDataManager::Instance()->SetShopData(std::vector<KorvoFunctionApp::ShopTypeList>{},
                                                       std::nullopt);
        ASSERT_NO_FATAL_FAILURE(Reenter());
        HomeMenuTimeLimitButton* button = Home()->limitedShopButton.Get();
        EXPECT_EQ(button->gameObject()->activeSelf(), c.shown);
        if (!c.shown) continue;
        // The schedule runs until 2050-01-01 00:00 JST, 7305 days after the clock's 2030-01-01.
        EXPECT_EQ(button->remainingTimeText->text(), "残り7305日");
        EXPECT_EQ(button->locked(), c.locked);
        EXPECT_EQ(button->IsButtonEnabled(), !c.locked);
        EXPECT_EQ(button->IsBadgeShown(), c.badge);
        EXPECT_EQ(button->badgeActive(), c.badge);
        if (c.locked) {
            const std::vector<std::string> toasts = TapToasts(button);
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0] == rankToast, c.rankToastOnTap) << toasts[0];
        }
    }
}

// Tapped while its schedule runs, the button opens the limited shop; once the schedule has closed
// since the screen was built, it says so and hides.
TEST_F(HomeEventButtonsTest, ALimitedShopTappedAfterItsScheduleClosedSaysSoAndHides) {
    SetLevel(5);
    PlayerDataManager::Instance()->SetOpenedFeatures(std::vector<std::int32_t>{1, 2, 5, 7});
    SetEventShopList(0);
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    HomeMenuTimeLimitButton* button = Home()->limitedShopButton.Get();
    ASSERT_TRUE(button->gameObject()->activeSelf());
    {
        PastTapInterval();
        testsupport::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(Tap(CentreOf(button->gameObject())));
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, "The screen LimitedShop is not registered yet"));
        EXPECT_TRUE(Toasts(log).empty());
    }
    clock_->Set(2524575600);
    ASSERT_NO_FATAL_FAILURE(Frame(2.0));
    EXPECT_EQ(TapToasts(button), std::vector<std::string>{Toast("期間限定ショップは終了しました")});
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(HomeEventButtonsTest, TheEventButtonShowsThePlayersLotteryOpensItAndCarriesTheEventMissionBadge) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    EXPECT_FALSE(Home()->eventButton->gameObject()->activeSelf()) << "no lottery of the player";

    // A lottery the master data does not know leaves it hidden.
    KorvoFunctionApp::ChanceLotteryData unknown;
    unknown.chanceLotteryId = 77;
    PlayerDataManager::Instance()->SetChanceLotteryDatas(
        std::vector<KorvoFunctionApp::ChanceLotteryData>{unknown});
    ASSERT_NO_FATAL_FAILURE(Reenter());
    EXPECT_FALSE(Home()->eventButton->gameObject()->activeSelf());

    KorvoFunctionApp::ChanceLotteryData lucky;
    lucky.chanceLotteryId = 1;
    PlayerDataManager::Instance()->SetChanceLotteryDatas(
        std::vector<KorvoFunctionApp::ChanceLotteryData>{lucky});
    ASSERT_NO_FATAL_FAILURE(Reenter());
    HomeMenuDisabledTimeLimitButton* button = Home()->eventButton.Get();
    ASSERT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->remainingTimeText->text(), "残り7305日");
    {
        // One lottery opens directly, without the list.
        PastTapInterval();
        testsupport::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(Tap(CentreOf(button->gameObject())));
        EXPECT_TRUE(log.Contains(engine::LogType::Log, "[HomeEventListLayer] Open the chance lottery 1"));
        EXPECT_FALSE(log.Contains(engine::LogType::Warning, "HomeEventListLayer is not registered"));
    }

    auto badges = std::make_shared<KorvoFunctionApp::BadgeData>();
    badges->eventMission = 1;
    PlayerDataManager::Instance()->PlayerData->badgeData = badges;
    EXPECT_FALSE(button->IsBadgeShown());
    PlayerDataManager::Instance()->SetChanceLotteryDatas(
        std::vector<KorvoFunctionApp::ChanceLotteryData>{lucky});
    EXPECT_TRUE(button->IsBadgeShown()) << "redrawn on the lottery event";
    PlayerDataManager::Instance()->UpdateBadgeData(std::make_shared<KorvoFunctionApp::BadgeData>());
    EXPECT_FALSE(button->IsBadgeShown()) << "a badge record without event missions";
    PlayerDataManager::Instance()->UpdateBadgeData(badges);
    EXPECT_TRUE(button->IsBadgeShown());

    // No lottery in a parameter opens nothing.
    testsupport::LogCapture log;
    Home()->OpenEventLayer(std::make_shared<HomeEventListLayerParam>());
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "Open the chance lottery"));
}

// Each visit with a lottery listens to the lottery event once and its destruction stops it.
TEST_F(HomeEventButtonsTest, AHomeScreenLeavesTheLotteryEventWhenItIsDestroyed) {
    KorvoFunctionApp::ChanceLotteryData lucky;
    lucky.chanceLotteryId = 1;
    PlayerDataManager::Instance()->SetChanceLotteryDatas(
        std::vector<KorvoFunctionApp::ChanceLotteryData>{lucky});
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const std::size_t handlers = PlayerDataManager::Instance()->OnUpdateChanceLotteryData.Handlers().size();
    EXPECT_GE(handlers, 1u);
    ASSERT_NO_FATAL_FAILURE(Reenter());
    ASSERT_NO_FATAL_FAILURE(Reenter());
    EXPECT_EQ(PlayerDataManager::Instance()->OnUpdateChanceLotteryData.Handlers().size(), handlers);
}

// Two lotteries open the list: the copy of the event button with the event's time, and one button
// per lottery with its time left, until the exchange's end for one that has ended. A lottery's
// button opens it and closes the list. The list shows at once, without the popups' growing frame.
TEST_F(HomeEventButtonsTest, TwoLotteriesOpenTheEventListWhoseButtonsOpenThemAndCloseIt) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    const auto* rows = MasterDataManager::Instance()->GetMasterChanceLotteries();
    ASSERT_TRUE(rows && !rows->empty());
    KorvoMasterData::MasterChanceLottery running = rows->front();
    KorvoMasterData::MasterChanceLottery exchanging = running;
    exchanging.id = 2;
    exchanging.end_time = kSampleNow - kDay;
    exchanging.exchange_end_time = kSampleNow + 2 * kHour;
    Home()->OpenEventLayer(std::make_shared<HomeEventListLayerParam>(
        Jst(kSampleNow + 3 * kDay), TimeUtility::JstNow(),
        std::vector<KorvoMasterData::MasterChanceLottery>{running, exchanging}));
    HomeEventListLayer* layer = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        layer = PopupManager::Instance()->GetOpenningPopup<HomeEventListLayer>(
            PopupDefinition::PopupCategory::HomeEventListLayer);
        return layer != nullptr;
    }));
    ASSERT_NO_FATAL_FAILURE(Frame());
    EXPECT_EQ(layer->flame->transform()->localScale().x, 1.0f) << "no growing frame";
    EXPECT_EQ(layer->parentButton->remainingTimeText->text(), "残り3日");
    ASSERT_EQ(layer->eventButtons.size(), 2u);
    EXPECT_EQ(layer->eventButtons[0]->remainingTimeText->text(), "残り7305日");
    EXPECT_EQ(layer->eventButtons[1]->remainingTimeText->text(), "残り2時間") << "the exchange's end";
    for (const auto& button : layer->eventButtons)
        EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_FALSE(layer->originalButton->gameObject()->activeSelf());

    testsupport::LogCapture log;
    layer->eventButtons[1]->CustomOnClickCallBack();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[HomeEventListLayer] Open the chance lottery 2"));
    ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance()->GetPopupCount() == 0; }));
}

TEST_F(HomeEventButtonsTest, TheRankUpPassFeatureIsTheOnlyObsoleteOne) {
    for (int feature = 1; feature <= 14; ++feature) {
        SCOPED_TRACE(feature);
        EXPECT_EQ(ObsoleteController::IsObsoleteFeature(static_cast<KorvoFunctionApp::FeatureType>(feature)),
                  feature == 9);
    }
}

namespace {

void SetRankUpPass(std::map<std::string, std::int32_t> stages, std::vector<std::int32_t> claimed) {
    auto data = std::make_shared<KorvoFunctionApp::RankUpPassData>();
    data->stageData = std::move(stages);
    data->claimedRewardIds = std::move(claimed);
    PlayerDataManager::Instance()->SetRankUpPassData(data);
}

}  // namespace

// Reward 1 (level 5) of the free step 1 is left: the pass is shown and opens its screen. The badge
// wants an Open stage: an Available one counts for the button but not for the badge.
TEST_F(HomeEventButtonsTest, TheRankUpPassIsShownWhileARewardIsLeftAndBadgedForOpenStagesOnly) {
    SetLevel(5);
    PlayerDataManager::Instance()->SetOpenedFeatures(std::vector<std::int32_t>{1, 2, 5, 9});
    const struct {
        const char* name;
        std::int32_t status;
        bool badge;
    } cases[] = {{"available", 2, false}, {"open", 3, true}};
    SetRankUpPass({{"1", 2}}, {});
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRankUpPass({{"1", c.status}}, {});
        ASSERT_NO_FATAL_FAILURE(Reenter());
        HomeMenuButton* button = Home()->rankUpPassButton.Get();
        ASSERT_TRUE(button->gameObject()->activeSelf());
        EXPECT_EQ(button->IsBadgeShown(), c.badge);
    }
    // The badge counts rewards up to the player's level only: reward 3 of step 3 wants level 15.
    SetLevel(10);
    SetRankUpPass({{"1", 3}, {"3", 3}}, {1});
    ASSERT_NO_FATAL_FAILURE(Reenter());
    EXPECT_TRUE(Home()->rankUpPassButton->gameObject()->activeSelf());
    EXPECT_FALSE(Home()->rankUpPassButton->IsBadgeShown());

    PastTapInterval();
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Tap(CentreOf(Home()->rankUpPassButton->gameObject())));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "The screen RankUpPass is not registered yet"));
}

// Every reward of the stages open to the player claimed: the pass is retired, and it stays so for
// the process even when a later stage opens.
TEST_F(HomeEventButtonsTest, TheRankUpPassOnceFoundWithNothingToClaimStaysRetired) {
    SetLevel(5);
    PlayerDataManager::Instance()->SetOpenedFeatures(std::vector<std::int32_t>{1, 2, 5, 9});
    SetRankUpPass({{"1", 3}}, {1});
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    EXPECT_FALSE(Home()->rankUpPassButton->gameObject()->activeSelf());
    EXPECT_FALSE(ObsoleteController::IsRankUpPassAvaliable());

    SetLevel(10);
    SetRankUpPass({{"1", 3}, {"3", 3}}, {1});
    ASSERT_NO_FATAL_FAILURE(Reenter());
    EXPECT_FALSE(Home()->rankUpPassButton->gameObject()->activeSelf());
    EXPECT_FALSE(ObsoleteController::IsRankUpPassAvaliable());
}

// A stage not yet released, or above the player's level, or without a status (Close) offers
// nothing; the feature closed retires the pass whatever is left.
TEST_F(HomeEventButtonsTest, TheRankUpPassWithTheFeatureClosedIsRetired) {
    SetLevel(5);
    SetRankUpPass({{"1", 3}}, {});
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    EXPECT_FALSE(Home()->rankUpPassButton->gameObject()->activeSelf());
}

TEST_F(HomeEventButtonsTest, TheRankUpPassSkipsStagesAboveTheLevelOrWithoutAStatus) {
    SetLevel(5);
    PlayerDataManager::Instance()->SetOpenedFeatures(std::vector<std::int32_t>{1, 2, 5, 9});
    // Step 3 (from level 10) open with its reward left, step 1 without a status.
    SetRankUpPass({{"3", 3}}, {});
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    EXPECT_FALSE(Home()->rankUpPassButton->gameObject()->activeSelf());
}

// The button is enabled only with the feature open and a season running, and shows the season's
// banner in its image.
TEST_F(HomeEventButtonsTest, TheMissionPassButtonWantsASeasonAndTheFeatureAndShowsTheSeasonsBanner) {
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    HomeMenuMissionPassButton* button = Home()->missionPassButton.Get();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return button->image->sprite() != nullptr; }));
    ASSERT_NE(button->image->sprite()->texture, nullptr);
    EXPECT_EQ(button->image->sprite()->texture->width(), 220) << "the season's banner";
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, "[HomeMenuMissionPassButton]"));
    EXPECT_FALSE(button->IsButtonEnabled()) << "the feature is closed";

    const struct {
        const char* name;
        std::int64_t now;
        bool enabled;
    } cases[] = {{"a season running", kSampleNow, true}, {"after the season", 2524575600, false}};
    PlayerDataManager::Instance()->SetOpenedFeatures(std::vector<std::int32_t>{1, 2, 5, 14});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clock_->Set(c.now);
        ASSERT_NO_FATAL_FAILURE(Reenter());
        EXPECT_EQ(Home()->missionPassButton->IsButtonEnabled(), c.enabled);
    }
}

class HomeMissingBannerTest : public HomeEventButtonsTest {
  protected:
    std::string MasterPatch() const override {
        return HomeEventButtonsTest::MasterPatch() +
               " UPDATE master_mission_passes SET banner = 'no_such_banner.png';";
    }
};

// A banner that does not load leaves the button's image as it was, with a warning naming it.
TEST_F(HomeMissingBannerTest, ABannerThatDoesNotLoadLeavesTheImage) {
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    ASSERT_TRUE(FramesUntil([&] {
        return log.Contains(engine::LogType::Warning,
                            "[HomeMenuMissionPassButton] The banner "
                            "Assets/Project/ArtAsset/IMAGES/missionPass/no_such_banner.png did not load");
    }));
    EXPECT_EQ(Home()->missionPassButton->image->sprite(), nullptr);
}

TEST_F(HomeEventButtonsTest, TheCountBadgeShowsItsCountCappedAtNinetyNineAndIgnoresCountsBelowOne) {
    engine::GameObject* root = engine::GameObject::Create("Badge");
    engine::GameObject* mark = engine::GameObject::Create("Mark");
    mark->transform()->SetParent(root->transform(), false);
    mark->SetActive(false);
    auto* badge = root->AddComponent<HomeBadge>();
    auto* count = mark->AddComponent<engine::Text>();
    badge->badgeObject = mark;
    badge->badgeCountVale = count;
    const struct {
        int count;
        bool shown;
        const char* text;
    } steps[] = {
        {0, false, ""},                                      // a hidden badge stays hidden
        {-3, false, ""},  {7, true, "7"},   {0, true, "7"},  // a shown badge keeps its old count
        {98, true, "98"}, {99, true, "99"}, {150, true, "99"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.count);
        badge->Setup(s.count);
        EXPECT_EQ(mark->activeSelf(), s.shown);
        EXPECT_EQ(count->text(), s.text);
    }
    engine::Object::Destroy(root);
}

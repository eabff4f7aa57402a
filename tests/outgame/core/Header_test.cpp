// The header of the Outgame scene over the sample player ranks: the rise sounds, the level gauge
// and texts, the stamina timer, the shop lock of the currency buttons, and the buttons whose
// popups and screens no library has registered yet.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "OutGameFixture.h"
#include "core/time/TimeUtility.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/tables/AppTables.h"
#include "outgame/core/header/HeaderController.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace {

using namespace outgamecoretest;
using namespace std::chrono_literals;
using M = MenuCategory;

using HomeScreen = RecordingScreen<M::Home>;
using ShopScreen = RecordingScreen<M::Shop>;

class HeaderTest : public OutGameTest {
  protected:
    void SetUp() override {
        OutGameTest::SetUp();
        if (HasFatalFailure()) return;
        AddScreen<HomeScreen>();
    }
    // The shop opens after "Meadow Drill" was played.
    std::string MasterPatch() const override {
        return "INSERT INTO master_feature_open_conditions (id, enable, generation, feature_type, "
               "condition_type, "
               "condition_value) VALUES (5, 1, 'g1', 5, 2, 10003);";
    }
    void SetWallet(int gold, int gems) {
        auto wallet = std::make_shared<KorvoFunctionApp::VirtualCurrencyInfo>();
        wallet->gold = gold;
        wallet->stoneUnpaid = gems;
        PlayerDataManager::Instance()->SetupCurrency(wallet);
    }
    // The stamina record carries the stamina it sets.
    void SetStamina(int ap, std::chrono::microseconds untilRefill) {
        auto recharge = std::make_shared<KorvoFunctionApp::StaminaRechargeData>();
        recharge->ap = ap;
        recharge->RechargeTime = TimeUtility::JstNow() + untilRefill;
        PlayerDataManager::Instance()->SetStaminaRechargeData(recharge);
    }
};

// A rise of gems or gold plays its sound once; a fall or the first refresh plays nothing.
TEST_F(HeaderTest, ARiseOfGemsOrGoldPlaysItsSoundAndAFallPlaysNothing) {
    SetWallet(1000, 100);
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    manager_->SetupHeader();
    EXPECT_TRUE(sounds_.played.empty()) << "the first refresh after InitHeader";
    struct Case {
        const char* name;
        int gold;
        int gems;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"gems 100 to 150", 1000, 150, {"out-game 3010"}},
        {"gems fall", 1000, 120, {}},
        {"gold rises", 1200, 120, {"out-game 3000"}},
        {"both rise", 1300, 130, {"out-game 3010", "out-game 3000"}},
        {"nothing changes", 1300, 130, {}},
    };
    for (const Case& c : cases) {
        sounds_.played.clear();
        SetWallet(c.gold, c.gems);
        EXPECT_EQ(sounds_.played, c.sounds) << c.name;
        EXPECT_EQ(Header()->diamondValueText->text(), std::to_string(c.gems)) << c.name;
        EXPECT_EQ(Header()->coinValueText->text(), std::to_string(c.gold)) << c.name;
    }
}

// The gauge and the texts of the sample ranks (1..6 at 0, 100, 300, 600, 1000, 1500): at the
// highest level the gauge is full, the max mark shows and the text spans the level below.
TEST_F(HeaderTest, TheLevelGaugeAndTextsFollowThePlayerRanks) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    struct Case {
        int level;
        int experience;
        float gauge;
        const char* exp;
        bool max;
    };
    const Case cases[] = {
        {1, 0, 0.0f, "0/100", false},
        {2, 150, 0.25f, "50/200", false},
        {6, 1600, 1.0f, "600/500", true},
    };
    for (const Case& c : cases) {
        SetPlayer(c.level, c.experience, 60, 60, 1000, 50);
        Header()->SetupHeader().GetResult();
        EXPECT_EQ(Header()->playerRankText->text(), std::to_string(c.level));
        EXPECT_FLOAT_EQ(Header()->expValueGauge->fillAmount(), c.gauge) << c.level;
        EXPECT_EQ(Header()->expText->text(), c.exp) << c.level;
        EXPECT_EQ(Header()->lvMax->gameObject()->activeSelf(), c.max) << c.level;
        EXPECT_EQ(Header()->nameText->text(), "Tester");
        EXPECT_EQ(Header()->apValueText->text(), "60/60");
    }
    // At the highest level without the row below it the experience text is empty.
    KorvoMasterData::MasterList<KorvoMasterData::MasterPlayerRank> ranks(1);
    ranks[0].id = 6;
    KorvoFunctionApp::PlayerData player;
    player.userInfo = std::make_shared<KorvoFunctionApp::PlayerInfo>();
    player.userInfo->userLevel = 6;
    EXPECT_EQ(HeaderController::GetExpString(player, &ranks[0], nullptr, ranks), "");
    EXPECT_EQ(HeaderController::GetExpString(player, nullptr, nullptr, ranks), "");
}

// The time to the next refill as minutes and seconds, the hours dropped; full stamina empties and
// hides the timer.
TEST_F(HeaderTest, TheStaminaTimerShowsMinutesAndSecondsAndHidesAtFullStamina) {
    const std::pair<std::chrono::microseconds, const char*> texts[] = {
        {1h + 2min + 3s, "02:03"}, {59s, "00:59"}, {0s, "00:00"}, {-5s, "00:00"}, {10min + 500ms, "10:00"}};
    for (const auto& [remaining, text] : texts)
        EXPECT_EQ(HeaderController::RemainTimeText(remaining), text);

    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    SetStamina(30, 1h + 2min + 3s + 500ms);
    Frame();
    engine::Text* timer = Header()->remainTimeText.Get();
    EXPECT_EQ(timer->text(), "02:03");
    EXPECT_TRUE(timer->gameObject()->activeSelf());
    SetStamina(60, 1h);
    Frame();
    EXPECT_EQ(timer->text(), "");
    EXPECT_FALSE(timer->gameObject()->activeSelf());
}

// With the shop not yet opened both currency buttons are off, and a tap on one shows the shop's
// unlock condition.
TEST_F(HeaderTest, ALockedShopSwitchesTheCurrencyButtonsOffAndATapShowsItsCondition) {
    PlayerDataManager::Instance()->SetOpenedFeatures(std::vector<std::int32_t>{1, 2});
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    manager_->SetupHeader();
    for (KorvoButton* button : {Header()->diaAddButton.Get(), Header()->coinAddButton.Get()}) {
        EXPECT_FALSE(button->IsButtonEnabled());
        ASSERT_NE(button->DisabledClickButton(), nullptr);
    }
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Tap(CentreOf(Header()->diaAddButton->gameObject())));
    EXPECT_TRUE(log.Contains(engine::LogType::Log,
                             "[UINotificationTextOnly] Show: \"「Meadow Drill」に挑戦すると解放されます\""));
    Frames(5);
    EXPECT_EQ(manager_->activeMenuCategory(), M::Home);
}

// The buttons whose targets no library has registered yet only warn; once the shop is registered
// the gem button opens it and selects the shop toggle.
TEST_F(HeaderTest, ButtonsOfUnregisteredTargetsWarnAndTheGemButtonOpensARegisteredShop) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    {
        testsupport::LogCapture log;
        Header()->OnClickApPlus();
        Header()->OnClickMenu();
        Header()->playerProfileButton->CustomOnClickCallBack();
        Header()->diaAddButton->CustomOnClickCallBack();
        Frames(5);
        for (const char* line :
             {"[HeaderController] The popup ApRecoveryPopup is not registered yet: nothing opens",
              "[HeaderController] The popup HomeMenuPopup is not registered yet: nothing opens",
              "[HeaderController] The popup PlayerInformationPopup is not registered yet: nothing opens",
              "[HeaderController] The screen Shop is not registered yet: nothing opens"})
            EXPECT_TRUE(log.Contains(engine::LogType::Warning, line)) << line;
        EXPECT_EQ(PopupManager::Instance()->GetPopupCount(), 0);
    }
    AddScreen<ShopScreen>();
    Publish(screenEntries_);
    Header()->diaAddButton->CustomOnClickCallBack();
    ASSERT_TRUE(FramesUntil([this] { return manager_->activeMenuCategory() == M::Shop && Settled(); }));
    EXPECT_EQ(Footer()->CurrentSelectToggle(), Footer()->shopToggle.Get());
}

}  // namespace

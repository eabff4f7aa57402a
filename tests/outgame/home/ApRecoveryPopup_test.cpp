// The stamina recovery popup from its template over the sample rows (the gem recovery patched to
// +10 AP, the video's +30 kept): what it offers for the player's AP, gems and the day's counts,
// and the video path through the advertising service (a fake: the service is outside the machine).
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeDeviceServices.h"
#include "HomeServerFixture.h"
#include "LogCapture.h"
#include "OutGameFixture.h"
#include "backend/facade/ServerAccessManager.h"
#include "backend/records/StaminaRecords.h"
#include "core/device/AdsManager.h"
#include "core/singletons/Installed.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "outgame/home/ApRecoveryPopup.h"
#include "outgame/home/HomeScreens.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/InformationPopup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

using namespace outgamecoretest;
using Category = PopupDefinition::PopupCategory;
using KorvoFunctionApp::StaminaRecoverType;

// Each test sets the player's state with SetToday first and opens the popup afterwards, so what
// the popup offers is worked out from that state. The clicks go straight to the buttons'
// callbacks, so no touch input is needed here.
class ApRecoveryPopupTest : public OutGameTest {
  protected:
    void SetUp() override {
        OutGameTest::SetUp();
        // An ASSERT that fails in the base SetUp only leaves that function. Without this check the
        // registrations would go on over a fixture that is half built.
        if (HasFatalFailure()) return;
        RegisterHomeComponents(registry_);
        RegisterHomePopups(popups_);
    }
    // Type 2 is the gem recovery. At +10 AP the limit of 999 falls between two neighbouring
    // values: 989 + 10 = 999 is still offered, 990 + 10 = 1000 is not. The first two cases of the
    // table rest on this number.
    std::string MasterPatch() const override {
        return "UPDATE master_stamina_recovers SET stamina = 10 WHERE stamina_recover_type = 2;";
    }

    // The player's AP and gems, and the day's recoveries (none: no record at all).
    static void SetToday(int ap, int gems, std::optional<std::pair<int, int>> usedStoneAndAds) {
        SetPlayer(1, 0, ap, 60, 1000, gems);
        // With std::nullopt the pointer stays null and the cache is given no record, which is a
        // different input from a record whose counts are zero. The popup must then offer the full
        // day: five gem recoveries and three videos.
        std::shared_ptr<KorvoFunctionApp::PlayerStaminaRecoverData> today;
        if (usedStoneAndAds) {
            today = std::make_shared<KorvoFunctionApp::PlayerStaminaRecoverData>();
            // Both kinds are written even when one count is zero, so std::pair{2, 0} gives a Stone
            // entry of 2 and an AdCm entry of 0.
            today->recoverData = std::vector<KorvoFunctionApp::StaminaRecoverInfo>{
                {static_cast<int>(StaminaRecoverType::Stone), usedStoneAndAds->first},
                {static_cast<int>(StaminaRecoverType::AdCm), usedStoneAndAds->second}};
        }
        PlayerDataManager::Instance()->SetupPlayerStaminaRecoverData(today);
    }
    // Runs frames until the open task has completed, then until the in-animation is over, so
    // callers read a popup at rest. Its checks are EXPECTs and don't stop the test: on a timeout
    // or a popup of another type it returns nullptr, and callers must assert on the result before
    // using it.
    ApRecoveryPopup* Open(std::shared_ptr<OutGamePopupParamBase> param) {
        engine::Task<PopupControllerBase*> open =
            PopupManager::Instance()->OpenPopupAsync(Category::ApRecoveryPopup, std::move(param));
        EXPECT_TRUE(FramesUntil([&] { return open.IsCompleted(); }));
        // The result is read only from a completed task; a timeout ends up as nullptr and fails
        // the check below instead of reading a result that isn't there.
        auto* popup = open.IsCompleted() ? dynamic_cast<ApRecoveryPopup*>(open.GetResult()) : nullptr;
        EXPECT_NE(popup, nullptr);
        FramesUntil([&] { return popup && popup->IsInAnimationEnd(); });
        return popup;
    }
    // Builds the expected text from the same localized key, a colon and the number, so
    // Remaining(4) is the label followed by ":4" whatever the label's wording.
    static std::string Remaining(int count) {
        return GameTextStringExtensions::GetOutGameLocalizedString("KEY_AP_RECOVERY_REMAINING") + ":" +
               std::to_string(count);
    }
    // An empty reference counts as not shown, so a part missing from the template fails a check
    // that expects it rather than crashing the test.
    static bool Shown(const engine::ObjectRef<engine::GameObject>& object) {
        return object.Get() && object->activeSelf();
    }
};

}  // namespace

TEST_F(ApRecoveryPopupTest, TheOffersFollowTheApTheGemsTheDaysCountsAndTheRoom) {
    // Used counts turn into what is left and what it costs: five gem recoveries and three videos a
    // day, with the price rising by 30 each time. After std::pair{2, 0}, 5 - 2 = 3 are left and
    // the third costs 90, which 90 gems just cover; 29 gems are one short of the first price of
    // 30, so the button is shown but disabled. A video adds 30, so at 989 AP it would reach 1019
    // and is disabled, though still shown.
    const struct {
        const char* name;
        int ap;
        int gems;
        std::optional<std::pair<int, int>> used;
        bool allowAds;
        bool gemShown;
        // The price, the gems left and the gem button's state are compared only when gemShown is
        // true. The rows that hide the gem offer carry an empty text, 0 and false here as fillers.
        const char* price;
        int gemsLeft;
        bool gemEnabled;
        bool adsShown;
        int adsLeft;
        bool adEnabled;
    } cases[] = {
        {"990 AP: 1000 is past 999", 990, 500, std::nullopt, true, false, "", 0, false, true, 3, false},
        {"989 AP: 999 is allowed", 989, 500, std::nullopt, true, true, "30", 5, true, true, 3, false},
        {"no recovery today, 29 gems", 10, 29, std::nullopt, true, true, "30", 5, false, true, 3, true},
        {"two gem recoveries made", 10, 90, std::pair{2, 0}, true, true, "90", 3, true, true, 3, true},
        {"gems used up: hidden", 10, 500, std::pair{5, 1}, true, false, "", 0, false, true, 2, true},
        {"videos used up: disabled", 10, 500, std::pair{0, 3}, true, true, "30", 5, true, true, 0, false},
        {"inside a room: no video", 10, 500, std::nullopt, false, true, "30", 5, true, false, 3, true},
    };
    // All cases run in one test on the same popup manager, so each must leave it empty for the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetToday(c.ap, c.gems, c.used);
        auto param = std::make_shared<ApRecoveryPopupParam>();
        param->allowAds = c.allowAds;
        ApRecoveryPopup* popup = Open(param);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->gemRecoveryApText->text(), "+10");
        EXPECT_EQ(popup->adRecoveryApText->text(), "+30");
        EXPECT_EQ(Shown(popup->recoveryByGemObj), c.gemShown);
        // A hidden gem offer is checked for being hidden and nothing more; its texts and button
        // are left unread.
        if (c.gemShown) {
            EXPECT_EQ(popup->gemPriceText->text(), c.price);
            EXPECT_EQ(popup->remainingGemCountText->text(), Remaining(c.gemsLeft));
            EXPECT_EQ(popup->gemButton->IsButtonEnabled(), c.gemEnabled);
        }
        EXPECT_EQ(Shown(popup->recoveryByAdsObj), c.adsShown);
        // Unlike the gem offer, the video's count and button are checked even when the offer is
        // hidden: inside a room the object is inactive while the text still reads 3 left and the
        // button stays enabled.
        EXPECT_EQ(popup->remainingAdCountText->text(), Remaining(c.adsLeft));
        EXPECT_EQ(popup->adButton->IsButtonEnabled(), c.adEnabled);
        // Everything is read before the close, as the popup pointer must not be used once the
        // popup has gone. Waiting for a count of 0 keeps this popup out of the next case.
        popup->Close();
        ASSERT_TRUE(FramesUntil([] { return PopupManager::Instance()->GetPopupCount() == 0; }));
    }
    // The header's AP plus opens it with the base record: the video is offered.
    SetToday(10, 500, std::nullopt);
    ApRecoveryPopup* popup = Open(std::make_shared<OutGamePopupParamBase>());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->recoveryByAdsObj));
    // The argument is the number of recoveries left, not the number made. Five left means none was
    // made and costs 30; three left means two were made, so the third costs 90.
    EXPECT_EQ(popup->getPrice(5), 30) << "five left: the first of the day";
    EXPECT_EQ(popup->getPrice(3), 90);
}

// The header's AP plus opens the popup, with the video offered (the header's record is the base one).
TEST_F(ApRecoveryPopupTest, TheHeadersApPlusOpensItWithTheVideoOffered) {
    RegisterHomeScreens(table_);
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    // The state is set after entering the out-game and before the tap, so the popup opened by the
    // tap finds this state.
    SetToday(10, 500, std::nullopt);
    Header()->OnClickApPlus();
    ApRecoveryPopup* popup = nullptr;
    // The header's handler hands back no task to wait on, so the popup manager is polled each
    // frame and the lambda stores the popup it finds for the checks below.
    ASSERT_TRUE(FramesUntil([&] {
        popup = PopupManager::Instance()->GetOpenningPopup<ApRecoveryPopup>(Category::ApRecoveryPopup);
        return popup != nullptr;
    }));
    EXPECT_TRUE(Shown(popup->recoveryByAdsObj));
    EXPECT_TRUE(Shown(popup->recoveryByGemObj));
}

// A skipped video recovers nothing and says nothing; a video that could not be shown opens the
// information popup over the recovery popup, which stays open.
TEST_F(ApRecoveryPopupTest, ASkippedVideoIsSilentAndAFailedOneOpensTheInformationPopup) {
    testsupport::FakeDeviceServices fakes;
    AdsManager* ads = engine::GameObject::Create("Ads")->AddComponent<AdsManager>();
    // Brings the advertising manager to the point where a video can be shown: start the
    // initialization, let the fake finish it, wait for the task, then let the fake finish the
    // load. It is run before each of the two taps. Its ASSERTs only leave the lambda, which is why
    // the calls are wrapped in ASSERT_NO_FATAL_FAILURE.
    const auto ready = [&] {
        engine::Task<void> initialization = ads->InitializeAsync();
        fakes.ads.FinishInitialization(true);
        ASSERT_TRUE(FramesUntil([&] { return initialization.IsCompleted(); }));
        fakes.ads.FinishLoad(std::string(AdsManager::_androidAdUnitId), true);
        ASSERT_TRUE(ads->IsReady().Value());
    };
    SetToday(10, 500, std::nullopt);
    ApRecoveryPopup* popup = Open(std::make_shared<ApRecoveryPopupParam>());
    ASSERT_NE(popup, nullptr);
    // The reference tells whether the popup still exists. It is tested before the raw pointer in
    // the checks below, so a destroyed popup fails the check without being dereferenced.
    const engine::ObjectRef<ApRecoveryPopup> alive(popup);

    ASSERT_NO_FATAL_FAILURE(ready());
    testsupport::LogCapture log;
    popup->adButton->CustomOnClickCallBack();
    // The frame between the tap and the fake's answer gives the tap's work time to ask for the
    // video before its outcome is reported.
    Frame();
    fakes.ads.CompleteShow(std::string(AdsManager::_androidAdUnitId),
                           engine::AdsShowCompletionState::Skipped);
    // That nothing happens can't be waited for, so ten frames are run to give a wrong message or a
    // recovery the time to appear.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_TRUE(alive.Get() && !popup->IsClose());
    // The one popup counted is the recovery popup itself; an information popup would make it two.
    EXPECT_EQ(PopupManager::Instance()->GetPopupCount(), 1) << "no message";
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "[ApRecoveryPopup]"));
    EXPECT_EQ(PlayerDataManager::Instance()->PlayerData->ap, 10);

    ASSERT_NO_FATAL_FAILURE(ready());
    popup->adButton->CustomOnClickCallBack();
    Frame();
    fakes.ads.FailShow(std::string(AdsManager::_androidAdUnitId), engine::AdsShowError::InternalError);
    auto* information = static_cast<InformationPopup*>(nullptr);
    ASSERT_TRUE(FramesUntil([&] {
        information =
            PopupManager::Instance()->GetOpenningPopup<InformationPopup>(Category::InformationPopup);
        return information != nullptr;
    }));
    // The expected title and message come from the manager's own keys, so the test follows a
    // change of the keys and still catches a popup filled from others.
    EXPECT_EQ(information->titleText->text(),
              GameTextStringExtensions::GetOutGameLocalizedString(ads->localizePopupTitle));
    EXPECT_EQ(information->descriptionText->text(),
              GameTextStringExtensions::GetOutGameLocalizedString(ads->localizePopupMessage));
    EXPECT_TRUE(alive.Get() && !popup->IsClose()) << "the recovery popup stays open";
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[ApRecoveryPopup] The video could not be shown"));
}

namespace {

// The popup over the real korvo-server and the sample rows unpatched (a gem recovery adds 60 AP
// for 30 gems, five a day): a player of 10 of 60 AP and 200 gems, logged in with Home read.
class ApRecoveryServerTest : public HomeServerTest<ApRecoveryPopupTest> {
  protected:
    // All 200 gems are unpaid, so the split after the purchase is known: 30 are taken from them
    // and paid stays at 0. The first recovery costs 30, which leaves enough for the second one's
    // 60 as well.
    nlohmann::json SeedRecord() const override {
        return {{"tutorialProgress", 1}, {"ap", 10}, {"maxAp", 60}, {"gems", {{"paid", 0}, {"unpaid", 200}}}};
    }
};

}  // namespace

TEST_F(ApRecoveryServerTest, TheGemButtonRecoversOnTheServerPlaysTheGemSoundAndCloses) {
    ApRecoveryPopup* popup = Open(std::make_shared<ApRecoveryPopupParam>());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gemPriceText->text(), "30");
    ASSERT_TRUE(popup->gemButton->IsButtonEnabled());
    // The capture starts and the played sounds are cleared only now, so what the opening of the
    // popup logged or played can't satisfy the checks on the tap.
    testsupport::LogCapture log;
    sounds_.played.clear();
    popup->gemButton->CustomOnClickCallBack();
    // The answer comes from a running server and not from a fake, hence FramesUntilReal in place
    // of the FramesUntil used elsewhere. The popup closing by itself is the sign that the recovery
    // went through.
    ASSERT_TRUE(FramesUntilReal([] { return PopupManager::Instance()->GetPopupCount() == 0; }));
    // The unpatched row adds 60: 10 + 60 = 70 AP, which may pass the maximum of 60, and 200 - 30 =
    // 170 gems.
    EXPECT_TRUE(
        log.Contains(engine::LogType::Log, "[ApRecoveryPopup] Recovered Stone: ap 10 → 70, gems 200 → 170"));
    EXPECT_NE(std::find(sounds_.played.begin(), sounds_.played.end(), "out-game 3010"), sounds_.played.end());
    // The player is read back from the server, so these checks hold for what was stored and not
    // just for what the client shows.
    const nlohmann::json player = server_->Player(userId_);
    EXPECT_EQ(player["ap"], 70);
    EXPECT_EQ(player["gems"], nlohmann::json({{"paid", 0}, {"unpaid", 170}}));
    // The count is keyed by the recovery type as text; "2" is the type of the gem recovery, the
    // same one MasterPatch of the base fixture selects.
    EXPECT_EQ(player["staminaRecovers"]["2"], 1);

    // The next opening reads the new count: the second of the day costs 60.
    popup = Open(std::make_shared<ApRecoveryPopupParam>());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gemPriceText->text(), "60");
    // One of the five has been used, so four are left.
    EXPECT_EQ(popup->remainingGemCountText->text(), Remaining(4));
}

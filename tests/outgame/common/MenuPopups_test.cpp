// The home menu's small popups on their templates: the notification setting (stored and the
// expedition notification scheduled again however the popup closes), the gem breakdown (the
// balances as they stood at the opening) and the linking-method choice (chosen or cancelled).
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/ExpeditionRecords.h"
#include "core/device/NotificationManager.h"
#include "core/save/KorvoLocalSaveKey.h"
#include "core/save/LocalSaveManagerExtension.h"
#include "core/time/TimeUtility.h"
#include "engine/object/GameObject.h"
#include "engine/platform/FakeDeviceServices.h"
#include "outgame/common/CommonPopupFixture.h"
#include "outgame/common/GameDataLinkingSelectPopup.h"
#include "outgame/common/GemBreakdownPopup.h"
#include "outgame/common/settings/NotificationSettingPopup.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/toggles/KorvoToggleButton.h"

using namespace popuptest;

namespace {

using Key = KorvoLocalSaveKey;
using LinkageType = ProjectDefinition::GameDataLinkageType;

// Adds a notification manager and recording device services to the common popup fixture, so tests
// can compare the exact notification calls a popup causes.
class MenuPopupsTest : public CommonPopupTest {
  protected:
    void SetUp() override {
        CommonPopupTest::SetUp();
        // A fatal assertion in the base setup only returns from that function, so without this
        // check the setup would carry on over a half-built fixture.
        if (HasFatalFailure()) return;
        engine::GameObject::Create("Notifications")->AddComponent<NotificationManager>();
    }
    void TearDown() override {
        // The player data outlives the test in a shared instance; a leftover expedition would make
        // a later test schedule a notification it does not expect.
        PlayerDataManager::Instance()->PlayerData = nullptr;
        PlayerDataManager::Instance()->PlayerExpeditionData = nullptr;
        CommonPopupTest::TearDown();
    }
    // An expedition that started an hour ago and ends in one.
    static void RunExpedition() {
        auto expedition = std::make_shared<KorvoFunctionApp::PlayerExpeditionData>();
        expedition->expeditionData = std::make_shared<KorvoFunctionApp::ExpeditionData>();
        // The two times lie on either side of now, so the expedition is running and its end is
        // still ahead, which leaves something to schedule.
        expedition->expeditionData->startDatetime = TimeUtility::JstNow() - std::chrono::hours(1);
        expedition->expeditionData->endDatetime = TimeUtility::JstNow() + std::chrono::hours(1);
        PlayerDataManager::Instance()->PlayerExpeditionData = expedition;
    }
    // Hands over a new currency object on each call, so a test can change the balances while a
    // popup is open.
    static void SetGems(std::int32_t unpaid, std::int32_t paid) {
        auto currency = std::make_shared<KorvoFunctionApp::VirtualCurrencyInfo>();
        currency->stoneUnpaid = unpaid;
        currency->stonePaid = paid;
        PlayerDataManager::Instance()->SetupCurrency(currency);
    }

    // As a member it exists before SetUp runs and is destroyed after TearDown, so it covers the
    // notification manager's whole use in a test.
    testsupport::FakeDeviceServices devices_;
};

}  // namespace

// Every way of closing stores the toggle that is on and schedules the notification again: sent
// only when it is on; the stored value picks the toggle on opening.
TEST_F(MenuPopupsTest, TheNotificationChoiceIsStoredAndTheExpeditionRescheduledHoweverThePopupCloses) {
    // One expedition serves all four cases, so whether a notification is sent depends only on the
    // toggle.
    RunExpedition();
    enum class Close { Button, Background, BackKey };
    const struct {
        const char* what;
        int stored;       // -1: nothing stored yet
        const char* tap;  // the toggle tapped, or none
        Close close;
        int saved;
    } cases[] = {
        {"nothing stored: off; turned on, closed by its button", -1, "EnableToggle", Close::Button, 1},
        {"on kept, closed by the background", 1, nullptr, Close::Background, 1},
        {"on turned off, closed by the back key", 1, "DisableToggle", Close::BackKey, 0},
        {"off kept, closed by its button", 0, nullptr, Close::Button, 0},
    };
    // The expected call is built from the localized title, so the test does not depend on the
    // wording.
    const std::string sent =
        "Send " + GameTextStringExtensions::GetOutGameLocalizedString("KEY_NOTIFY_EXPEDITION_TITLE");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the key is a different state from storing 0: it checks the default that the
        // popup falls back to.
        if (c.stored < 0) {
            LocalSaveManagerExtension::Clear(Key::IsExpeditionNotificationEnable);
        } else {
            LocalSaveManagerExtension::Set<int>(Key::IsExpeditionNotificationEnable, c.stored);
        }
        // Cleared before the opening, so the later check for an empty list covers both opening the
        // popup and tapping a toggle.
        devices_.notifications.calls.clear();
        auto* popup = Open<NotificationSettingPopup>(Category::NotificationSettingPopup,
                                                     std::make_shared<OutGamePopupParamBase>());
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->expeditionToggles.size(), 2u);
        // A missing value must look like a stored 0. The toggle's index equals the value it stands
        // for: index 0 is off and index 1 is on.
        const int shown = c.stored < 0 ? 0 : c.stored;
        EXPECT_EQ(popup->expeditionToggles[0]->isOn(), shown == 0);
        EXPECT_EQ(popup->expeditionToggles[1]->isOn(), shown == 1);
        Settle();
        PastTapInterval();
        // The wrapper is needed because a fatal failure inside the helper returns only from the
        // helper; without it the case would go on as if the tap had landed.
        if (c.tap)
            ASSERT_NO_FATAL_FAILURE(TapButton(popup, (std::string("Frame/Expedition/") + c.tap).c_str()));
        EXPECT_TRUE(devices_.notifications.calls.empty()) << "nothing before the close";
        // Capturing starts just before the close, so the saved message cannot come from the
        // opening or the toggle.
        testsupport::LogCapture log;
        switch (c.close) {
            case Close::Button:
                ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/CloseButton"));
                break;
            case Close::Background:
                popup->OnClickBG();
                break;
            case Close::BackKey:
                popup->OnAndroidBackKey();
                break;
        }
        Settle();
        EXPECT_EQ(manager_->GetPopupCount(), 0);
        // The default of -1 cannot be mistaken for a saved 0, so a close that stored nothing fails
        // even in the off cases.
        EXPECT_EQ(LocalSaveManagerExtension::Get<int>(Key::IsExpeditionNotificationEnable, -1), c.saved);
        EXPECT_TRUE(
            log.Contains(engine::LogType::Log,
                         std::string("[NotificationSetting] Saved expedition ") + (c.saved ? "on" : "off")));
        // The whole list is compared, in order: both cancels come first, then the send if the
        // setting is on. A send before the cancels, or a second one, would fail.
        std::vector<std::string> expected{"CancelScheduled", "CancelDisplayed"};
        if (c.saved) expected.push_back(sent);
        EXPECT_EQ(devices_.notifications.calls, expected);
    }
    // Without a running expedition the close only clears.
    PlayerDataManager::Instance()->PlayerExpeditionData = nullptr;
    // The setting is stored as on, so only the absent expedition can explain why no send follows
    // the two cancels.
    LocalSaveManagerExtension::Set<int>(Key::IsExpeditionNotificationEnable, 1);
    devices_.notifications.calls.clear();
    auto* popup = Open<NotificationSettingPopup>(Category::NotificationSettingPopup,
                                                 std::make_shared<OutGamePopupParamBase>());
    ASSERT_NE(popup, nullptr);
    popup->Close();
    Settle();
    EXPECT_EQ(devices_.notifications.calls, (std::vector<std::string>{"CancelScheduled", "CancelDisplayed"}));
}

TEST_F(MenuPopupsTest, TheGemBreakdownShowsTheTotalFreeAndPaidGemsOfItsOpening) {
    // The total is kept as text because the last sum, 2147483647 + 2000000000 = 4147483647, does
    // not fit the 32-bit type of the balances.
    const struct {
        std::int32_t unpaid;
        std::int32_t paid;
        const char* total;
    } cases[] = {
        {120, 30, "150"},
        {0, 0, "0"},
        // Two balances near the top of their range do not wrap.
        {std::numeric_limits<std::int32_t>::max(), 2000000000, "4147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        SetGems(c.unpaid, c.paid);
        PopupControllerBase* popup =
            Open(Category::GemBreakdownPopup, std::make_shared<OutGamePopupParamBase>());
        ASSERT_NE(popup, nullptr);
        Settle();
        // The balances change while the popup is open. One that followed them would show 2, 1 and
        // 1, so in each case the old numbers prove that they were read at the opening.
        SetGems(1, 1);
        Settle();
        EXPECT_EQ(TextAt(popup, "Frame/Total/Value"), c.total) << "not refreshed while open";
        EXPECT_EQ(TextAt(popup, "Frame/Unpaid/Value"), std::to_string(c.unpaid));
        EXPECT_EQ(TextAt(popup, "Frame/Paid/Value"), std::to_string(c.paid));
        // Closed at the end of each case so that the next one opens anew and reads its own
        // balances.
        popup->Close();
        Settle();
    }
}

// Choosing completes every wait with the Brontel id and cancels nothing; each way of closing
// without a choice ends the wait cancelled.
TEST_F(MenuPopupsTest, TheLinkingChoiceCompletesWithTheBrontelIdOrIsCancelledByAnyOtherClose) {
    enum class Way { Choose, CloseButton, Background, BackKey };
    const struct {
        const char* what;
        Way way;
    } cases[] = {
        {"the Brontel id button", Way::Choose},
        {"the close button", Way::CloseButton},
        {"the background", Way::Background},
        {"the back key", Way::BackKey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* popup = Open<GameDataLinkingSelectPopup>(Category::GameDataLinkingSelectPopup,
                                                       std::make_shared<GameDataLinkingSelectPopupParam>());
        ASSERT_NE(popup, nullptr);
        // Two waits are started before anything is chosen, since a result that only reached the
        // first or the latest caller would leave the other one hanging.
        engine::Task<LinkageType> first = popup->OnSelectedGameDataLinkageTypeAsync();
        engine::Task<LinkageType> second = popup->OnSelectedGameDataLinkageTypeAsync();
        Settle();
        PastTapInterval();
        // Opening the popup must not finish the wait by itself; otherwise the results checked
        // below would say nothing about the way it was closed.
        EXPECT_FALSE(first.IsCompleted());
        switch (c.way) {
            case Way::Choose:
                ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/BrontelIdButton"));
                break;
            case Way::CloseButton:
                ASSERT_NO_FATAL_FAILURE(TapButton(popup, "Frame/CloseButton"));
                break;
            case Way::Background:
                popup->OnClickBG();
                break;
            case Way::BackKey:
                popup->OnAndroidBackKey();
                break;
        }
        Settle();
        EXPECT_EQ(manager_->GetPopupCount(), 0);
        // Both tasks must end the same way, whether with the chosen type or cancelled.
        for (engine::Task<LinkageType>* wait : {&first, &second}) {
            // Completion is asserted first, so the result is never read from a wait that is still
            // pending.
            ASSERT_TRUE(wait->IsCompleted());
            if (c.way == Way::Choose) {
                EXPECT_EQ(wait->GetResult(), LinkageType::BrontelId);
            } else {
                // A cancelled wait reports itself by throwing when its result is read, so callers
                // must be ready for the exception and get no linkage type to act on.
                EXPECT_THROW(wait->GetResult(), engine::OperationCanceledException);
            }
        }
    }
}

// The footer of the Outgame scene: taps on its toggles through the event system, the shared tap
// interval, the silent tap on a root's own toggle, locks with their unlock texts, badges, and
// toggles whose screens no library has registered yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "OutGameFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "outgame/core/footer/FooterController.h"

namespace {

using namespace outgamecoretest;
using M = MenuCategory;

using HomeScreen = RecordingScreen<M::Home>;
using ListScreen = RecordingScreen<M::CharacterList>;
using DetailScreen = RecordingScreen<M::CharacterDetail>;
using ShopScreen = RecordingScreen<M::Shop>;

class FooterTest : public OutGameTest {
  protected:
    void SetUp() override {
        OutGameTest::SetUp();
        if (HasFatalFailure()) return;
        AddScreen<HomeScreen>();
        AddScreen<ListScreen>();
        AddScreen<DetailScreen>();
        AddScreen<ShopScreen>();
    }
    std::string MasterPatch() const override {
        return "INSERT INTO master_feature_open_conditions (id, enable, generation, feature_type, "
               "condition_type, "
               "condition_value) VALUES (5, 1, 'g1', 5, 2, 10003);";
    }
    void TapToggle(FooterToggle* toggle) { ASSERT_NO_FATAL_FAILURE(Tap(CentreOf(toggle->gameObject()))); }
    // Past the shared tap interval.
    void Wait() { Frames(61); }
    void Settle() {
        ASSERT_TRUE(FramesUntil([this] { return Settled(); }));
    }
    int Setups(const std::string& screen) const {
        return static_cast<int>(
            std::count(screens_.journal.begin(), screens_.journal.end(), "Setup " + screen));
    }
};

// A second tap on another toggle within the tap interval is ignored whole: no sound, no switch.
TEST_F(FooterTest, TwoTapsWithinASecondTakeOnlyTheFirst) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    ASSERT_NO_FATAL_FAILURE(TapToggle(Footer()->characterToggle.Get()));
    Frames(20);
    ASSERT_NO_FATAL_FAILURE(TapToggle(Footer()->shopToggle.Get()));
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(sounds_.played, (std::vector<std::string>{"TAP"}));
    EXPECT_EQ(manager_->activeMenuCategory(), M::CharacterList);
    EXPECT_EQ(Footer()->CurrentSelectToggle(), Footer()->characterToggle.Get());
    EXPECT_FALSE(Footer()->shopToggle->IsSelected());
    EXPECT_EQ(Setups("Shop"), 0);
}

// On a footer root the tap on its own selected toggle is silent: Home's handler meets the
// same-screen guard, the character list's rebuilds the list; from a detail screen (no root) the
// same toggle sounds and opens the list.
TEST_F(FooterTest, TheSelectedToggleOfItsOwnRootIsSilentAndRunsItsHandler) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    {
        testsupport::LogCapture log;
        ASSERT_NO_FATAL_FAILURE(TapToggle(Footer()->homeToggle.Get()));
        EXPECT_TRUE(log.Contains(engine::LogType::Log, "[OutGameManager] Home is shown already: no switch"));
    }
    EXPECT_TRUE(sounds_.played.empty());
    Wait();
    ASSERT_NO_FATAL_FAILURE(TapToggle(Footer()->characterToggle.Get()));
    ASSERT_NO_FATAL_FAILURE(Settle());
    Wait();
    sounds_.played.clear();
    ASSERT_NO_FATAL_FAILURE(TapToggle(Footer()->characterToggle.Get()));
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_TRUE(sounds_.played.empty());
    EXPECT_EQ(Setups("CharacterList"), 2) << "the list was closed and opened again";
    ASSERT_NO_FATAL_FAILURE(Switch(M::CharacterDetail, nullptr, true));
    EXPECT_TRUE(Footer()->characterToggle->IsSelected());
    Wait();
    ASSERT_NO_FATAL_FAILURE(TapToggle(Footer()->characterToggle.Get()));
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(sounds_.played, (std::vector<std::string>{"TAP"}));
    EXPECT_EQ(manager_->activeMenuCategory(), M::CharacterList);
}

// A tap on a locked toggle shows its unlock condition and does nothing else; a badge that comes
// while it is locked shows once it is unlocked.
TEST_F(FooterTest, ALockedToggleShowsItsConditionAndHoldsItsBadgeUntilUnlocked) {
    PlayerDataManager::Instance()->SetOpenedFeatures(std::vector<std::int32_t>{1, 2});
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    FooterToggle* shop = Footer()->shopToggle.Get();
    ASSERT_TRUE(shop->IsLocked());
    EXPECT_TRUE(shop->lockObject->activeSelf());
    EXPECT_EQ(shop->UnlockText(), "「Meadow Drill」に挑戦すると解放されます");
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(TapToggle(shop));
    Frames(10);
    EXPECT_TRUE(log.Contains(engine::LogType::Log,
                             "[UINotificationTextOnly] Show: \"「Meadow Drill」に挑戦すると解放されます\""));
    EXPECT_TRUE(sounds_.played.empty());
    EXPECT_FALSE(shop->IsSelected());
    EXPECT_EQ(Footer()->CurrentSelectToggle(), Footer()->homeToggle.Get());
    EXPECT_EQ(manager_->activeMenuCategory(), M::Home);

    Footer()->SetupBadge();
    auto badges = std::make_shared<KorvoFunctionApp::BadgeData>();
    badges->shop = 1;
    PlayerDataManager::Instance()->UpdateBadgeData(badges);
    EXPECT_FALSE(shop->IsBadgeShown());
    EXPECT_FALSE(shop->badgeImage->gameObject()->activeSelf());
    PlayerDataManager::Instance()->SetOpenedFeatures(std::vector<std::int32_t>{1, 2, 5});
    Footer()->SetupLockStatus();
    EXPECT_FALSE(shop->IsLocked());
    EXPECT_TRUE(shop->badgeImage->gameObject()->activeSelf());
    // The enhance toggle stays locked with the condition of its feature.
    EXPECT_TRUE(Footer()->enhanceToggle->IsLocked());
    EXPECT_EQ(Footer()->enhanceToggle->UnlockText(), "「First Steps」をクリアすると解放されます");
}

// Selecting the selected toggle changes nothing and runs no stored callback; a change runs it once.
TEST_F(FooterTest, TheSelectionCallbackRunsOnceAtAChange) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    int calls = 0;
    Footer()->SetSelectedToggleChangedCallback([&] { ++calls; });
    Footer()->SelectMenu(FooterController::MenuType::Home);
    EXPECT_EQ(calls, 0);
    Footer()->SelectMenu(FooterController::MenuType::Shop);
    Footer()->SelectMenu(FooterController::MenuType::Character);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Footer()->characterToggle->IsSelected());
    EXPECT_FALSE(Footer()->shopToggle->IsSelected());
    EXPECT_FALSE(Footer()->homeToggle->IsSelected());
    EXPECT_TRUE(Footer()->characterToggle->IsIconAnimationPlaying());
    EXPECT_FALSE(Footer()->homeToggle->IsIconAnimationPlaying());
    Footer()->DeselectAllButtons();
    EXPECT_EQ(Footer()->CurrentSelectToggle(), nullptr);
    EXPECT_FALSE(Footer()->characterToggle->IsSelected());
}

// A toggle whose root screen no library has registered warns and leaves the selection as it was.
TEST_F(FooterTest, AToggleOfAnUnregisteredScreenWarnsAndKeepsTheSelection) {
    ASSERT_NO_FATAL_FAILURE(EnterOutGame());
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(TapToggle(Footer()->compositionToggle.Get()));
    Frames(10);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "[FooterController] The screen PartyEdit is not registered yet: nothing opens"));
    EXPECT_FALSE(Footer()->compositionToggle->IsSelected());
    EXPECT_EQ(Footer()->CurrentSelectToggle(), Footer()->homeToggle.Get());
    EXPECT_TRUE(Footer()->homeToggle->IsSelected());
    EXPECT_EQ(manager_->activeMenuCategory(), M::Home);
}

}  // namespace

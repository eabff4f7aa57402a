/*
 * Tests the wait for an announced maintenance time, which ends in a small popup on the out-game
 * scene and, once that is closed, a return to the title. The fixture sets the server time to a
 * fixed date, and announcements are given as offsets from that clock. Tests then step frames of
 * known length, so the elapsed game time decides when the popup is due.
 */
#include "startup/flow/MaintenanceTimer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "SceneFlowFixture.h"
#include "core/time/TimeUtility.h"
#include "engine/ui/Text.h"
#include "outgame/ui/popups/MaintenancePopup.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

using namespace std::chrono;
using SceneName = SceneLoader::SceneName;
using Category = PopupDefinition::PopupCategory;

namespace {

// Passes the calendar fields on as a local-time count since the epoch, with no time zone shift, so
// an hour of 12 stays 12.
JstDateTime Jst(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return JstDateTime(
        (local_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s}).time_since_epoch());
}

class MaintenanceTimerTest : public startuptest::SceneFlowTest {
  protected:
    // The provider is reset here and again in TearDown, so a wait started by one test cannot fire
    // in the next.
    void SetUp() override {
        SceneFlowTest::SetUp();
        MaintenanceTimerProvider::Reset();
        // The server's clock is years behind the device's.
        Installed<DateTimeContext>::Get()->UpdateServerTime(Jst(2024, 5, 1, 12, 0, 0));
    }
    void TearDown() override {
        MaintenanceTimerProvider::Reset();
        SceneFlowTest::TearDown();
    }
    // Reads the clock moved by SetUp, not the device's. A negative offset gives a time already
    // passed.
    static std::int64_t ServerSecondsFromNow(std::int64_t seconds) {
        return TimeUtility::GetUnixTimeNow() + seconds;
    }
    MaintenancePopup* SmallPopup() const {
        return popups_->GetOpenningPopup<MaintenancePopup>(Category::MaintenanceSmallPopup);
    }
    // Runs frames of `seconds` each until the predicate holds; the seconds of game clock it took.
    template <class Predicate>
    double RunUntil(Predicate done, double limit, double seconds = 0.25) {
        double passed = 0;
        // The predicate is tested before each frame, so one that already holds returns 0. One that
        // never holds simply lets time pass: a limit of 59 at 0.25 a frame runs 236 frames.
        while (!done() && passed < limit) {
            Frame(seconds);
            passed += seconds;
        }
        return passed;
    }
};

TEST_F(MaintenanceTimerTest,
       AtTheAnnouncedTimeOnTheGameClockTheSmallPopupWaitsForTheOutGameSceneThenReturnsToTheTitle) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    MaintenanceTimer& timer = MaintenanceTimerProvider::Get();
    timer.UpdateMaintenanceTime(ServerSecondsFromNow(60));
    EXPECT_TRUE(timer.IsWaiting()) << "the device clock is past that time; the game clock is not";
    RunUntil([] { return false; }, 59.0);
    EXPECT_EQ(SmallPopup(), nullptr);

    // On the title at the announced time nothing shows; on the out-game scene within 5 s it does.
    RunUntil([] { return false; }, 10.0);
    EXPECT_EQ(SmallPopup(), nullptr);
    engine::Task<void> toOutgame = loader_->ChangeSceneAsync(SceneName::Outgame, false);
    // Short frames give the change up to 300 steps within 5 seconds, where quarter-second frames
    // would give 20.
    RunUntil([&] { return toOutgame.IsCompleted(); }, 5.0, 1.0 / 60);
    toOutgame.GetResult();
    const double waited = RunUntil([&] { return SmallPopup() != nullptr; }, 10.0);
    // The 5 second bound plus one 0.25 second frame, the resolution of the measurement.
    EXPECT_LE(waited, 5.25);
    MaintenancePopup* popup = SmallPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->descriptionText.Get(), nullptr);
    EXPECT_EQ(popup->descriptionText->text(),
              GameTextStringExtensions::GetOutGameLocalizedString(MaintenanceTimer::kMaintenanceTextKey));

    popup->Close();
    RunUntil([&] { return SceneLoader::HasScene(SceneName::Title); }, 10.0, 1.0 / 60);
    EXPECT_TRUE(SceneLoader::HasScene(SceneName::Title));
    EXPECT_EQ(popups_->GetPopupCount(), 0);
}

TEST_F(MaintenanceTimerTest, OnlyTheLatestAnnouncementWaitsAndZeroOrAPassedTimeLeavesNone) {
    ASSERT_NO_FATAL_FAILURE(StartAtTitle());
    engine::Task<void> toOutgame = loader_->ChangeSceneAsync(SceneName::Outgame, false);
    RunUntil([&] { return toOutgame.IsCompleted(); }, 5.0, 1.0 / 60);
    MaintenanceTimer& timer = MaintenanceTimerProvider::Get();

    timer.UpdateMaintenanceTime(ServerSecondsFromNow(-1));
    EXPECT_FALSE(timer.IsWaiting());
    timer.UpdateMaintenanceTime(ServerSecondsFromNow(10));
    timer.UpdateMaintenanceTime(0);
    EXPECT_FALSE(timer.IsWaiting());
    RunUntil([] { return false; }, 20.0);
    EXPECT_EQ(SmallPopup(), nullptr) << "cancelled by the announcement of none";

    timer.UpdateMaintenanceTime(ServerSecondsFromNow(10));
    timer.UpdateMaintenanceTime(ServerSecondsFromNow(30));
    EXPECT_TRUE(timer.IsWaiting());
    // These 20 seconds pass the first announcement's 10 but not the second's 30.
    RunUntil([] { return false; }, 20.0);
    EXPECT_EQ(SmallPopup(), nullptr) << "the first wait was replaced";
    // Of the 30 seconds, 20 are used up, so about 10 remain; the bounds leave a second either way.
    const double waited = RunUntil([&] { return SmallPopup() != nullptr; }, 20.0);
    EXPECT_GT(waited, 9.0);
    EXPECT_LT(waited, 11.0);
}

}  // namespace

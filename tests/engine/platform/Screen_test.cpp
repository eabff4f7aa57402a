/*
 * Checks a static description of the screen: its size, refresh rate, window mode, safe area and
 * corner radii. Values go in through setters and are read back through getters, with attention to
 * refused input and to how the safe area depends on the size. Since the state is shared by the
 * whole process, the fixture resets it before and after each test.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace {

using Corner = engine::Screen::Corner;
using engine::FullScreenMode;
using engine::LogType;
using engine::Rect;
using engine::Resolution;
using engine::Screen;

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override { Screen::ResetForTests(); }
    void TearDown() override { Screen::ResetForTests(); }
};

TEST_F(ScreenTest, ADesktopWindowStartsWindowedWithTheWholeScreenSafeAndSquareCorners) {
    EXPECT_EQ(Screen::currentResolution(), Screen::kDefaultResolution);
    // Written as plain numbers, so a change of the default constant is noticed here.
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::Windowed);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1280, 720));
    for (Corner corner : {Corner::TopLeft, Corner::TopRight, Corner::BottomRight, Corner::BottomLeft})
        EXPECT_EQ(Screen::roundedCornerRadius(corner), 0);
}

TEST_F(ScreenTest, SetResolutionChangesSizeModeAndRefreshRateAndTheDefaultSafeAreaFollows) {
    Screen::SetResolution(960, 540, FullScreenMode::FullScreenWindow, 15, 1);
    EXPECT_EQ(Screen::currentResolution(), (Resolution{960, 540, {15, 1}}));
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::FullScreenWindow);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 960, 540));

    Screen::SetResolution(1920, 1080, FullScreenMode::Windowed, 60000, 1001);
    // The rate is a fraction, numerator then denominator: 60000 / 1001 is about 59.94.
    EXPECT_NEAR(Screen::currentResolution().refreshRateRatio.value(), 59.94, 0.001);

    Screen::SetResolution(800, 600, FullScreenMode::Windowed, 120, 0);
    // Only the rate of that call is ignored; its size of 800 by 600 is taken.
    EXPECT_EQ(Screen::currentResolution(), (Resolution{800, 600, {60000, 1001}}))
        << "a zero denominator keeps the rate";
}

TEST_F(ScreenTest, ASizeBelowOnePixelIsRefusedWithAWarning) {
    testsupport::LogCapture log;
    // One side at zero is enough to refuse the call as a whole: the mode passed with it does not
    // take effect either.
    for (auto [w, h] : {std::pair{0, 540}, {960, 0}, {-1, -1}}) {
        Screen::SetResolution(w, h, FullScreenMode::ExclusiveFullScreen, 30, 1);
        EXPECT_EQ(Screen::currentResolution(), Screen::kDefaultResolution) << w << "x" << h;
        EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::Windowed);
    }
    EXPECT_EQ(log.OfType(LogType::Warning).size(), 3u);
}

TEST_F(ScreenTest, ASetSafeAreaAndCornerRadiiHoldUntilCleared) {
    Screen::SetSafeArea(Rect(0, 34, 1280, 652));
    Screen::SetResolution(1024, 768, FullScreenMode::Windowed, 60, 1);
    // The set area is not scaled or clipped, although 1280 is now wider than the 1024 pixels of
    // the screen. Clearing it brings back the full current size, not the size at the time it was
    // set.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 34, 1280, 652));
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1024, 768));

    Screen::SetRoundedCornerRadius(Corner::BottomLeft, 48);
    Screen::SetRoundedCornerRadius(Corner::TopRight, -5);
    EXPECT_EQ(Screen::roundedCornerRadius(Corner::BottomLeft), 48);
    EXPECT_EQ(Screen::roundedCornerRadius(Corner::BottomRight), 0);
    EXPECT_EQ(Screen::roundedCornerRadius(Corner::TopRight), 0) << "a negative radius counts as 0";
    // The cast makes a value outside the four corners, which must read as 0 like an unset one.
    EXPECT_EQ(Screen::roundedCornerRadius(static_cast<Corner>(7)), 0) << "no such corner";
}

}  // namespace

// The developer option that opens popups, on the command line and in the built executable.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "KorvoRun.h"
#include "TempDirectory.h"
#include "engine/render/PngFile.h"

using apptest::RunKorvo;
using apptest::RunResult;

namespace {

TEST(DevPopupsTest, TheOptionRepeatsInOrderAndNeedsAName) {
    const AppOptionsParse parsed =
        ParseAppOptions({"--dev-open-popup", "InformationPopup", "--dev-open-popup=CriticalErrorPopup"});
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(parsed.options.devOpenPopups,
              (std::vector<std::string>{"InformationPopup", "CriticalErrorPopup"}));
    EXPECT_EQ(ParseAppOptions({"--dev-open-popup"}).error,
              "korvo: option '--dev-open-popup' needs a popup name");
    EXPECT_NE(AppUsage().find("--dev-open-popup NAME"), std::string::npos);
}

TEST(DevPopupsTest, AnUnknownPopupIsRefusedWithTheKnownOnes) {
    const RunResult run = RunKorvo({"--headless", "--frames", "1", "--dev-open-popup", "NoSuchPopup"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("korvo: unknown popup 'NoSuchPopup' (known: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("CriticalErrorPopup"), std::string::npos) << run.err;
}

// The start-up's popups are in the application's popup table too.
TEST(DevPopupsTest, TheTermsOfServicePopupOfTheStartUpOpensByName) {
    const RunResult run = RunKorvo({"--headless", "--frames", "60", "--dev-scene", "Welcome",
                                    "--dev-open-popup", "TermsOfServicePopup"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Developer popup TermsOfServicePopup opened"), std::string::npos) << run.err;
}

// Two stacked popups: the upper (front) one focused, drawn over the lower one and the dimmed
// screen.
TEST(DevPopupsTest, TwoNamedPopupsStackWithTheUpperOneFocusedOverTheDimmedScreen) {
    testsupport::TempDirectory folder;
    const std::string plain = folder / "plain.png";
    const std::string stacked = folder / "stacked.png";
    // Over the welcome screen, whose bright header shows the dimming.
    ASSERT_EQ(
        RunKorvo({"--headless", "--frames", "60", "--dev-scene", "Welcome", "--screenshot", plain}).exitCode,
        0);
    const RunResult run =
        RunKorvo({"--headless", "--frames", "60", "--dev-scene", "Welcome", "--dev-open-popup",
                  "InformationPopup", "--dev-open-popup", "CriticalErrorPopup", "--screenshot", stacked});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Developer popup InformationPopup opened"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Developer popup CriticalErrorPopup opened"), std::string::npos) << run.err;
    const std::optional<engine::PixelBuffer> before = engine::PngFile::Read(plain);
    const std::optional<engine::PixelBuffer> after = engine::PngFile::Read(stacked);
    ASSERT_TRUE(before && after);
    const auto brightness = [](const engine::PixelBuffer& image, int x, int y) {
        const std::uint8_t* p = image.pixel(x, y);
        return p[0] + p[1] + p[2];
    };
    // The screen beside the frames is dimmed: the header's orange is much darker.
    EXPECT_LT(brightness(*after, 270, 60) * 2, brightness(*before, 270, 60));
    // The upper popup's light frame in the middle, undimmed, with its buttons near its bottom.
    EXPECT_GT(brightness(*after, 100, 400), 600);
    EXPECT_GT(brightness(*after, 450, 640), 600);
    const std::uint8_t* decide = after->pixel(440, 700);
    EXPECT_GT(decide[0], 200);
    EXPECT_LT(decide[2], 120) << "the orange decide button";
    // The lower popup's close button (right of the upper frame's top) lies under the dim.
    EXPECT_LT(brightness(*after, 500, 380), 300);
}

}  // namespace

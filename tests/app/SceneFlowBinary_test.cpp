// The korvo executable's start through the root scene's scene loader.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempDirectory.h"
#include "engine/render/PngFile.h"

namespace {

// Follows the start by the order of four messages in the error output. The run is limited to 240
// frames, so the title has to be ready within them.
TEST(SceneFlowBinaryTest, TheRootSceneGameMainGoesToTheTitleSceneThroughTheSceneLoaderUnderItsLabel) {
    testsupport::ChildProcess korvo(KORVO_BINARY, {"--headless", "--frames", "240"});
    ASSERT_EQ(korvo.Wait(), 0) << korvo.Error();
    const std::string& log = korvo.Error();
    const std::size_t start = log.find("Running in scene \"GameMain\"");
    const std::size_t change = log.find("GetReleaseLabel: before:None after:Title");
    const std::size_t done =
        log.find("[SceneLoader] Changed the scene from None to Title under the release label \"Title\"");
    const std::size_t welcome = log.find("[Title] The title is ready");
    // The presence checks must stop the test before the order is compared: npos is the largest
    // size_t, so a missing last message would otherwise satisfy EXPECT_LT(done, welcome).
    ASSERT_NE(start, std::string::npos) << log;
    ASSERT_NE(change, std::string::npos) << log;
    ASSERT_NE(done, std::string::npos) << log;
    ASSERT_NE(welcome, std::string::npos) << log;
    EXPECT_LT(start, change);
    EXPECT_LT(change, done);
    EXPECT_LT(done, welcome) << "the title scene becomes ready after the change";
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
}

// Two runs differ only in the flag that throws at frame 30 and in the picture's name, so the calm
// run is the baseline for the pixel checks.
TEST(SceneFlowBinaryTest, AnExceptionAtAGivenFrameShowsTheCriticalErrorPopupOfTypeOtherOverTheTitle) {
    testsupport::TempDirectory folder;
    const auto run = [&](const std::vector<std::string>& extra, const std::string& file) {
        std::vector<std::string> arguments = {"--headless", "--frames", "90", "--screenshot", folder / file};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        testsupport::ChildProcess korvo(KORVO_BINARY, arguments);
        // EXPECT is needed here because ASSERT returns without a value, which a lambda returning
        // the log cannot do. Exit code 0 is required of the throwing run too: the exception must
        // not end the process with a failure.
        EXPECT_EQ(korvo.Wait(), 0) << korvo.Error();
        return korvo.Error();
    };
    const std::string log = run({"--dev-throw-at-frame", "30"}, "throw.png");
    EXPECT_NE(log.find("[Exception] std::runtime_error: [Dev] Exception thrown at frame 30"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("[SceneLoader] An exception reached the log: the critical-error popup of type Other"),
              std::string::npos)
        << log;
    run({}, "calm.png");

    const std::optional<engine::PixelBuffer> thrown = engine::PngFile::Read(folder / "throw.png");
    const std::optional<engine::PixelBuffer> calm = engine::PngFile::Read(folder / "calm.png");
    ASSERT_TRUE(thrown.has_value() && calm.has_value());
    const auto orange = [](const engine::PixelBuffer& image, int x, int y) {
        const std::uint8_t* p = image.pixel(x, y);
        return p[0] > 220 && p[1] > 130 && p[1] < 190 && p[2] < 90;
    };
    // No pixel can pass both tests, since cream needs green above 235 and orange needs it below
    // 190. The ranges leave room for small differences in the rendered colour.
    const auto cream = [](const engine::PixelBuffer& image, int x, int y) {
        const std::uint8_t* p = image.pixel(x, y);
        return p[0] > 235 && p[1] > 235 && p[2] > 225;
    };
    // The popup's frame above the welcome panel and its decide button below it, over the dimmed
    // title; neither is there without the exception.
    EXPECT_TRUE(cream(*thrown, 270, 345));
    EXPECT_TRUE(orange(*thrown, 300, 700));
    EXPECT_FALSE(cream(*calm, 270, 345));
    EXPECT_FALSE(orange(*calm, 300, 700));
}

}  // namespace

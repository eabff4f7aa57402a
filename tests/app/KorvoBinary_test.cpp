// Runs the built korvo executable as a user would.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempDirectory.h"
#include "engine/render/PngFile.h"

namespace {

struct RunResult {
    int exitCode = -1;  // -1 when the process did not exit normally
    std::string out;
    std::string err;
};

RunResult RunKorvo(const std::vector<std::string>& arguments) {
    testsupport::ChildProcess korvo(KORVO_BINARY, arguments);
    RunResult run;
    run.exitCode = korvo.Wait();
    run.out = korvo.Output();
    run.err = korvo.Error();
    return run;
}

int CountLines(const std::string& text) {
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

struct BinaryCase {
    std::vector<std::string> arguments;
    int exitCode;
    bool oneErrorLine;
};

}  // namespace

TEST(KorvoBinaryTest, ExitCodesAndErrorLinesFollowTheCommandLine) {
    const std::vector<BinaryCase> cases = {
        {{"--headless", "--frames", "3"}, 0, false},
        {{"--headless", "--frames", "0", "--data-dir", "/tmp/korvo-binary-test"}, 0, false},
        {{"--help"}, 0, false},
        {{"--frames", "x"}, 2, true},
        {{"--frames", "-1"}, 2, true},
        {{"--frames"}, 2, true},
        {{"--bogus"}, 2, true},
        {{"--headless", "--screenshot", "out.png"}, 2, true},
        {{"--headless", "--frames", "1", "--screenshot"}, 2, true},
    };
    for (const BinaryCase& c : cases) {
        std::string joined;
        for (const std::string& a : c.arguments)
            joined += a + " ";
        SCOPED_TRACE(joined);
        const RunResult run = RunKorvo(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.oneErrorLine) {
            EXPECT_EQ(CountLines(run.err), 1) << run.err;
            EXPECT_EQ(run.err.rfind("korvo: ", 0), 0u) << run.err;
            EXPECT_TRUE(run.out.empty());
        } else {
            EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
        }
    }
}

TEST(KorvoBinaryTest, HeadlessScreenshotWritesTheWelcomeScreenWithItsTextOnThePanelAsAPngOfTheWindowSize) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "out.png";
    const RunResult run = RunKorvo({"--headless", "--frames", "3", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 1100);
    // The welcome text is dark on the light panel in the middle of the screen (480 x 300 pixels at
    // half the reference size); the panel's top strip holds no text.
    const auto panelLight = [&](int x, int y) {
        return image->pixel(x, y)[0] > 200 && image->pixel(x, y)[1] > 200;
    };
    const auto textDark = [&](int x, int y) {
        return image->pixel(x, y)[0] < 100 && image->pixel(x, y)[1] < 100 && image->pixel(x, y)[2] < 120;
    };
    EXPECT_TRUE(panelLight(40, 410));
    EXPECT_TRUE(panelLight(500, 690));
    int dark = 0, darkInTopStrip = 0;
    for (int y = 410; y < 690; ++y)
        for (int x = 40; x < 500; ++x)
            if (textDark(x, y)) (y < 470 ? darkInTopStrip : dark) += 1;
    EXPECT_GT(dark, 500);
    EXPECT_EQ(darkInTopStrip, 0);
    // Outside the panel and the header only the background.
    EXPECT_FALSE(panelLight(10, 300));
    EXPECT_EQ(image->pixel(10, 300)[0], image->pixel(500, 800)[0]);
}

TEST(KorvoBinaryTest, HelpListsEveryOption) {
    const RunResult run = RunKorvo({"--help"});
    for (const char* option : {"--headless", "--frames", "--data-dir", "--help", "--screenshot", "--font"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
}

TEST(KorvoBinaryTest, WithoutAFrameCountItRunsUntilSigintOrSigtermAndThenExitsCleanly) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        testsupport::ChildProcess korvo(KORVO_BINARY, {"--headless"});
        ASSERT_TRUE(korvo.Started());
        // The start line comes after the signal handlers are in place.
        const std::string& err = korvo.ReadErrorUntil("Running in scene \"GameMain\"");
        ASSERT_NE(err.find("Running in scene \"GameMain\""), std::string::npos) << err;
        korvo.Signal(signal);
        EXPECT_EQ(korvo.Wait(), 0) << korvo.Error();
    }
}

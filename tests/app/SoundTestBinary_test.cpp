// The sound test scene driven by its committed input script (content/demo/sound-test.txt).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "KorvoRun.h"
#include "TempDirectory.h"
#include "engine/render/PngFile.h"

namespace {

using apptest::RunKorvo;
using apptest::RunResult;

TEST(SoundTestBinaryTest, TheScriptLoadsPlaysFadesAndRepitchesBgmPlaysASoundAndTheStereoTone) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "sound-test.png";
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "SoundTest", "--input",
                                    KORVO_SOUND_TEST_INPUT, "--frames", "900", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    // In the order the script presses them.
    std::size_t at = 0;
    for (const char* line :
         {"[SoundTest] Loaded 3 out-game BGM", "[SoundTest] Playing out-game BGM Home",
          "[SoundTest] Pitch of out-game BGM Home: 1.50",
          "[SoundTest] Stopped out-game BGM Home after a 3.0 s fade-out",
          "[SoundTest] Playing out-game BGM Home", "[SoundTest] Loaded 5 out-game sounds",
          "[SoundTest] Playing out-game sound ", "[SoundTest] Stereo tone on SE (OutGameSE)"}) {
        const std::size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "\n" << log;
        at = found + 1;
    }
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;

    // The last frame shows the out-game sound grid: five cells, in two lines of four.
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    const auto cell = [&](int x, int y) {
        const std::uint8_t* p = image->pixel(x, y);
        return p[1] > p[0] + 15 && p[1] > p[2] + 15;
    };
    int cellPixels = 0;
    for (int y = 190; y < 790; ++y)
        for (int x = 10; x < 530; ++x)
            if (cell(x, y)) ++cellPixels;
    EXPECT_GT(cellPixels, 5 * 4000);
    EXPECT_TRUE(cell(20, 200));    // the first cell
    EXPECT_TRUE(cell(20, 262));    // the fifth, on the second line
    EXPECT_FALSE(cell(150, 262));  // no sixth
}

}  // namespace

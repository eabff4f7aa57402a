// The developer battles with three partners, run as a user would: Meadow Party's full partners
// (script group 3) and Meadow Drill's solo partners, both with the auto-play tap at frame 700.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempDirectory.h"
#include "engine/render/PngFile.h"

namespace {

const std::string kDemo = std::string(KORVO_SOURCE_DIR) + "/content/demo/";

std::unique_ptr<testsupport::ChildProcess> Battle(const std::string& preset, const std::string& data,
                                                  const std::string& picture) {
    return std::make_unique<testsupport::ChildProcess>(
        KORVO_BINARY, std::vector<std::string>{"--headless", "--dev-battle", kDemo + preset, "--seed", "3",
                                               "--input", kDemo + "battle-partners.txt", "--frames", "36000",
                                               "--data-dir", data, "--screenshot-at", "1800:" + picture});
}

// The count of pixels within `radius` of (cx, cy) of the players' HP gauge fill.
int GaugePixelsAround(const engine::PixelBuffer& image, int cx, int cy, int radius) {
    int count = 0;
    for (int y = std::max(0, cy - radius); y < std::min(image.height, cy + radius); ++y)
        for (int x = std::max(0, cx - radius); x < std::min(image.width, cx + radius); ++x) {
            const std::uint8_t* p = image.pixel(x, y);
            if (std::abs(p[0] - 77) < 12 && std::abs(p[1] - 230) < 12 && std::abs(p[2] - 102) < 12) ++count;
        }
    return count;
}

TEST(PartnerBattleBinaryTest, FullAndSoloPartnersFightBesideTheUserAndBothQuestsAreCleared) {
    testsupport::TempDirectory folder;
    const auto full = Battle("battle-partners.json", folder / "full", folder / "full.png");
    const auto solo = Battle("battle-partners-solo.json", folder / "solo", folder / "solo.png");
    ASSERT_EQ(full->Wait(), 0) << full->Error();
    ASSERT_EQ(solo->Wait(), 0) << solo->Error();
    const std::string fullLog = full->Output() + full->Error();
    const std::string soloLog = solo->Output() + solo->Error();

    // The partners take group 3 at the start; the user's auto-play tap gives it group 2.
    std::size_t last = 0;
    for (const char* line :
         {"[NPCPlayerProcesser] Player 2: Normal, group 3", "[NPCPlayerProcesser] Player 3: Normal, group 3",
          "[NPCPlayerProcesser] Player 4: Normal, group 3", "[NPCPlayerProcesser] Player 1: Normal, group 2",
          "[InGameQuestFlow] Quest clear", "[DevBattle] Quest 10004 finished at frame "}) {
        const std::size_t at = fullLog.find(line, last);
        ASSERT_NE(at, std::string::npos) << line << "\n" << fullLog;
        last = at;
    }
    // Each full partner's summary: targets chosen and attacks begun.
    for (int player = 1; player <= 4; ++player) {
        SCOPED_TRACE(player);
        std::smatch match;
        const std::regex summary("\\[ActorAI\\] Player " + std::to_string(player) +
                                 ": actions SetTargetEnemy ([1-9][0-9]*), Attack ([1-9][0-9]*)");
        EXPECT_TRUE(std::regex_search(fullLog, match, summary)) << fullLog;
    }
    EXPECT_EQ(full->Error().find("[Error]"), std::string::npos) << full->Error();

    for (const char* line :
         {"[NPCPlayerProcesser] Player 2: Solo", "[NPCPlayerProcesser] Player 3: Solo",
          "[NPCPlayerProcesser] Player 4: Solo", "[NpcPlayerWanderingManager] Started for 3 partners",
          "[NPCPlayerProcesser] Player 1: Normal, group 2", "[InGameQuestFlow] Quest clear",
          "[DevBattle] Quest 10003 finished at frame ", "[ActorAI] Player 2: tap skills "})
        EXPECT_NE(soloLog.find(line), std::string::npos) << line << "\n" << soloLog;
    EXPECT_EQ(soloLog.find("Normal, group 1"), std::string::npos) << soloLog;
    EXPECT_EQ(solo->Error().find("[Error]"), std::string::npos) << solo->Error();

    // Frame 1800 of the full partners: the camera follows the user; its HP gauge and at least two
    // partners' (48 x 6 pixels each) float within 200 pixels of the field's middle.
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(folder / "full.png");
    ASSERT_TRUE(image.has_value());
    EXPECT_GE(GaugePixelsAround(*image, 270, 560, 200), 3 * 288) << "the partners around the user";
    EXPECT_TRUE(engine::PngFile::Read(folder / "solo.png").has_value());
}

}  // namespace

// The forest road from the debug start: quest 10002's wave area, then its boss area, where the red
// cap enters, fights and dies; the quest is won, twice alike with one seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "TempDirectory.h"
#include "engine/render/PngFile.h"

namespace {

// The lines of a log that carry one of the tags, from the tag on.
std::vector<std::string> TaggedLines(const std::string& log, const std::vector<std::string>& tags) {
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        for (const std::string& tag : tags)
            if (const std::size_t at = line.find(tag); at != std::string::npos)
                lines.push_back(line.substr(at));
    return lines;
}

// The lines appear in the log in the order given.
void ExpectInOrder(const std::string& log, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        at = log.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << log;
        at += line.size();
    }
}

TEST(BossBattleBinaryTest, TheForestRoadIsWonAgainstTheRedCapAndRepeatsWithItsSeed) {
    testsupport::TempDirectory folder;
    const auto battle = [&folder](const std::string& name) {
        return std::make_unique<testsupport::ChildProcess>(
            KORVO_BINARY,
            std::vector<std::string>{"--headless", "--dev-battle", KORVO_BATTLE_BOSS_PRESET, "--seed",
                                     "20240601", "--input", KORVO_BATTLE_BOSS_INPUT, "--frames", "54000",
                                     "--data-dir", folder / name, "--screenshot", folder / (name + ".png")});
    };
    std::vector<std::unique_ptr<testsupport::ChildProcess>> runs;
    runs.push_back(battle("first"));
    runs.push_back(battle("second"));
    std::vector<std::string> logs;
    for (const auto& run : runs) {
        EXPECT_EQ(run->Wait(), 0) << run->Error();
        logs.push_back(run->Output() + run->Error());
    }
    const std::vector<std::string> tags = {"[InGameQuestFlow] ", "[MapObject] ",
                                           "[EnemySpineMiddleBossObject] ", "[Result] "};
    EXPECT_EQ(TaggedLines(logs[0], tags), TaggedLines(logs[1], tags));
    ExpectInOrder(logs[0], {"[NetworkManagerUI] Solo start: quest 10002 area 1 wave 1",
                            "[MapObject] Map 1 wave 2 cleared at frame ",
                            "[EnemySpineMiddleBossObject] Boss 105 BossFireRedCap on map 2 entered at frame ",
                            "[EnemySpineMiddleBossObject] Boss 105 BossFireRedCap on map 2 died at frame ",
                            "[MapObject] Map 2 wave 1 cleared at frame ", "[InGameQuestFlow] Quest clear",
                            "[Result] Clear, quest 10002: kills ", "BossFireRedCap 1",
                            "[DevBattle] Quest 10002 finished at frame ", ": Clear"});
    for (const std::string& log : logs) {
        EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
        EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    }
    // The last picture is the clear panel: its orange header and green finish button.
    const std::optional<engine::PixelBuffer> picture = engine::PngFile::Read(folder / "first.png");
    ASSERT_TRUE(picture.has_value());
    const std::uint8_t* header = picture->pixel(150, 190);
    EXPECT_GT(header[0], header[2] + 100) << "the clear's orange header";
    const std::uint8_t* button = picture->pixel(200, 905);
    EXPECT_GT(button[1], button[0] + 40) << "the green finish button";
}

}  // namespace

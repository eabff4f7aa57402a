// Runs the built korvo executable as a user would.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ArenaLog.h"
#include "ChildProcess.h"
#include "KorvoRun.h"
#include "LocalServerProcess.h"
#include "RegisteredDevScenes.h"
#include "TempDirectory.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/FileUtil.h"
#include "engine/render/PngFile.h"

using apptest::RunKorvo;
using apptest::RunResult;

namespace {

int CountLines(const std::string& text) {
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

// A run of characters that looks like a token, an id or a login body: 32 or more hexadecimal
// digits, or 40 or more Base64 characters.
// Lines of the application's own start-up ("[App] ...": asset addresses) are left out.
bool HoldsSecretLikeRun(const std::string& log) {
    std::string text;
    std::size_t start = 0;
    while (start < log.size()) {
        std::size_t end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        const std::string_view line(log.data() + start, end - start);
        if (line.find("[App] ") == std::string_view::npos) text.append(line).push_back('\n');
        start = end + 1;
    }
    int hex = 0, base64 = 0;
    for (char c : text) {
        const bool isHex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        const bool isBase64 =
            isHex || (c >= 'g' && c <= 'z') || (c >= 'G' && c <= 'Z') || c == '+' || c == '/' || c == '=';
        hex = isHex ? hex + 1 : 0;
        base64 = isBase64 ? base64 + 1 : 0;
        if (hex >= 32 || base64 >= 40) return true;
    }
    return false;
}

struct BinaryCase {
    std::vector<std::string> arguments;
    int exitCode;
    bool oneErrorLine;
};

// Whether the pixel's red, green and blue each differ from (r, g, b) by less than below.
bool NearColour(const std::uint8_t* p, int r, int g, int b, int below = 12) {
    return std::abs(p[0] - r) < below && std::abs(p[1] - g) < below && std::abs(p[2] - b) < below;
}

// The pixels of the picture near (r, g, b).
int CountNearColour(const engine::PixelBuffer& image, int r, int g, int b, int below = 12) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            count += NearColour(image.pixel(x, y), r, g, b, below) ? 1 : 0;
    return count;
}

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
        {{"--headless", "--frames", "3", "--dev-scene", "PhysicsSandbox"}, 0, false},
        {{"--headless", "--frames", "3", "--dev-scene", "MapViewer"}, 0, false},
        {{"--headless", "--frames", "3", "--dev-scene", "Nowhere"}, 2, true},
        // The null render device draws nothing: a headless scene runs, screenshots are refused.
        {{"--headless", "--frames", "30", "--dev-scene", "PhysicsSandbox", "--render-device", "null"},
         0,
         false},
        {{"--headless", "--frames", "3", "--render-device=null", "--screenshot", "out.png"}, 2, true},
        {{"--headless", "--frames", "3", "--render-device", "null", "--screenshot-at", "1:out.png"}, 2, true},
        {{"--frames", "3", "--render-device", "null"}, 2, true},
        {{"--headless", "--render-device", "vulkan"}, 2, true},
        {{"--dev-scene"}, 2, true},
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
    const RunResult run =
        RunKorvo({"--headless", "--frames", "3", "--dev-scene", "Welcome", "--screenshot", path});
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
    // The emblem of the common atlas above the panel: its white middle inside a gold ring.
    const auto rgb = [&](int x, int y) {
        const std::uint8_t* p = image->pixel(x, y);
        return std::vector<int>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(rgb(270, 270), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(rgb(228, 270), (std::vector<int>{240, 170, 40}));
    EXPECT_EQ(rgb(270, 228), (std::vector<int>{240, 170, 40}));
    // The log names what was loaded and under which label.
    EXPECT_NE(run.err.find(
                  "Welcome screen from \"Assets/ProjectAssets/OutGame/UI/DemoScreen.prefab\" with the sprite "
                  "\"Emblem\" of \"Assets/ProjectAssets/Images/Atlas/OutGameCommon.spriteatlas\", loaded "
                  "under the label \"GameMain\""),
              std::string::npos)
        << run.err;
}

// Every catalogue kind is lent from the built-in content (stand-in templates where a kind has no
// template yet) and returned; beyond the application's own lines the sweep logs its count, and the
// clear panel and the HUD root, lent without a player, one warning each.
TEST(KorvoBinaryTest, TheCatalogueSweepLendsAndReturnsEveryKindAndLogsOnlyItsCount) {
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "CatalogueSweep", "--frames", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines;
    std::istringstream all(run.out + run.err);
    for (std::string line; std::getline(all, line);)
        if (line.find("[App]") == std::string::npos) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[Log] [CatalogueSweep] 700 kinds lent and returned",
                         "[Warning] [GameClearPanel] No figure: no current player or asset manager",
                         "[Warning] [IngameUIObject] No current player; the HUD is not refreshed"}))
        << run.out << run.err;
}

// The sample deck's quest start on the built-in content and the sample master data: the preloading
// brings every kind of the demand, the pools and the player sounds follow; nothing else is logged.
TEST(KorvoBinaryTest, TheQuestPreloadLogsTheTemplatesPoolsAndPlayerSoundsOfTheQuest) {
    for (const char* quest : {"10002", "10001"}) {
        const RunResult run =
            RunKorvo({"--headless", "--dev-scene", "QuestPreload", "--dev-quest", quest, "--frames", "120"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::string> lines;
        std::istringstream all(run.out + run.err);
        for (std::string line; std::getline(all, line);)
            if (line.find("[App]") == std::string::npos) lines.push_back(line);
        ASSERT_EQ(lines.size(), 1u) << run.out << run.err;
        int templates = 0, pools = 0, sounds = 0;
        const std::string format = std::string("[Log] [IngameManager] Preloaded quest ") + quest +
                                   ": %d templates, %d attack pools, %d player sounds";
        ASSERT_EQ(std::sscanf(lines[0].c_str(), format.c_str(), &templates, &pools, &sounds), 3) << lines[0];
        EXPECT_GT(templates, 300) << "the two label groups and the skill objects";
        EXPECT_GT(pools, 2) << "more than the burst's two";
        EXPECT_GT(sounds, 0);
    }
}

// The maps of the developer quests with enemies off: two timed areas one after the other, and an
// area lost by time.
TEST(KorvoBinaryTest, TheQuestMapsPlayTheAreasOfTheDeveloperQuests) {
    const RunResult trial =
        RunKorvo({"--headless", "--dev-scene", "QuestMaps", "--dev-quest", "90001", "--frames", "480"});
    ASSERT_EQ(trial.exitCode, 0) << trial.err;
    for (const char* line : {"[MapManager] Map 1 stable", "[MapObject] Map 1 wave 1 started at frame ",
                             "[MapObject] Map 1 wave 1 cleared at frame ", "[MapManager] Map 2 stable",
                             "[MapObject] Map 2 wave 1 cleared at frame "})
        EXPECT_NE((trial.out + trial.err).find(line), std::string::npos) << line << "\n"
                                                                         << trial.out << trial.err;
    EXPECT_EQ(trial.err.find("[Error]"), std::string::npos) << trial.err;
    const RunResult timeOut =
        RunKorvo({"--headless", "--dev-scene", "QuestMaps", "--dev-quest", "90002", "--frames", "1000"});
    ASSERT_EQ(timeOut.exitCode, 0) << timeOut.err;
    const std::string timeOutLog = timeOut.out + timeOut.err;
    EXPECT_NE(timeOutLog.find("[MapObject] Map 1 wave 1 cannot clear with enemies off"), std::string::npos)
        << timeOutLog;
    EXPECT_NE(timeOutLog.find("[MapObject] Map 1 game over by time at frame "), std::string::npos)
        << timeOutLog;
    const RunResult refused =
        RunKorvo({"--headless", "--dev-scene", "QuestMaps", "--dev-quest", "424242", "--frames", "10"});
    EXPECT_NE((refused.out + refused.err).find("[QuestMaps]"), std::string::npos)
        << refused.out << refused.err;
}

// The picture of a quest's map: the map's floor and walls across the width, the map whole and in
// the middle (as much room left of it as right of it), and where the area has one, the fog's line,
// a full row in the line's colour below the map.
namespace {

// The pixels of Map00001's floor and walls in a picture, the columns and rows they span, and where
// the fog's line starts.
struct MapPixels {
    int floor = 0;
    int wall = 0;
    int firstLineRow = -1;
    int lowestMapRow = -1;
    int firstMapColumn = -1;
    int lastMapColumn = -1;
};

MapPixels CountMapPixels(const engine::PixelBuffer& image) {
    MapPixels counts;
    for (int y = 0; y < image.height; ++y) {
        int line = 0;
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.pixel(x, y);
            // The floor and wall colours of Map00001 and their shaded cells.
            const bool isFloor = NearColour(p, 77, 133, 77) || NearColour(p, 69, 119, 69);
            const bool isWall = NearColour(p, 140, 148, 168) || NearColour(p, 126, 133, 151);
            counts.floor += isFloor ? 1 : 0;
            counts.wall += isWall ? 1 : 0;
            if (isFloor || isWall) {
                counts.lowestMapRow = y;
                if (counts.firstMapColumn < 0 || x < counts.firstMapColumn) counts.firstMapColumn = x;
                counts.lastMapColumn = std::max(counts.lastMapColumn, x);
            }
            line += NearColour(p, 217, 89, 255) ? 1 : 0;
        }
        if (line == image.width && counts.firstLineRow < 0) counts.firstLineRow = y;
    }
    return counts;
}

}  // namespace

TEST(KorvoBinaryTest, TheQuestMapsPictureShowsTheWholeMapInTheMiddleAndTheFogLine) {
    struct Case {
        const char* quest;
        const char* frames;
        bool fogLine;
    };
    // 10002's first area has a fog; 90001 has none, and its second area's map stays in view once
    // the quest is over (frame 430).
    const std::vector<Case> cases = {{"10002", "300", true}, {"90001", "480", false}};
    testsupport::TempDirectory folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        const std::string path = folder / (std::string(c.quest) + ".png");
        const RunResult run = RunKorvo({"--headless", "--dev-scene", "QuestMaps", "--dev-quest", c.quest,
                                        "--frames", c.frames, "--screenshot", path});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
        const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
        ASSERT_TRUE(image.has_value());
        const MapPixels map = CountMapPixels(*image);
        EXPECT_GT(map.floor, image->width * image->width / 4) << "the floor of a map as wide as the picture";
        EXPECT_GT(map.wall, image->width * 4) << "at least the walls around it";
        // The camera shows the map's width and one cell more on each side.
        ASSERT_GE(map.firstMapColumn, 0);
        const int leftMargin = map.firstMapColumn;
        const int rightMargin = image->width - 1 - map.lastMapColumn;
        EXPECT_GT(leftMargin, 0) << "room left of the map";
        EXPECT_GT(rightMargin, 0) << "room right of the map: it is cut off";
        EXPECT_LE(std::abs(leftMargin - rightMargin), 2)
            << "left " << leftMargin << ", right " << rightMargin;
        EXPECT_LT(leftMargin + rightMargin, image->width / 10) << "the map fills the width";
        if (c.fogLine) {
            ASSERT_GE(map.firstLineRow, 0) << "the fog's line across the picture";
            EXPECT_GT(map.firstLineRow, map.lowestMapRow) << "the fog starts below the map";
        } else {
            EXPECT_LT(map.firstLineRow, 0) << "no fog in this area";
        }
    }
}

// The developer start into the in-game scene: the quest runs; a quest without area rows takes the
// critical path naming it.
TEST(KorvoBinaryTest, TheDeveloperStartRunsTheQuestInTheIngameScene) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "quest.png";
    // The map is pictured during the first area's wave, after the opening's party presentation and
    // captions; the quest ends after its clear panel and the result panel's close (the script's back
    // key).
    const RunResult run =
        RunKorvo({"--headless", "--dev-quest", "90001", "--seed", "7", "--frames", "3000", "--input",
                  KORVO_RESULT_CLOSE_INPUT, "--data-dir", folder.Path(), "--screenshot-at", "600:" + path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    for (const char* line : {"[SceneLoader] Changed the scene from None to Ingame",
                             "[IngameManager] Quest 90001 start 0.5: the players",
                             "[IngameManager] Quest 90001 running at frame "})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    const MapPixels map = CountMapPixels(*image);
    EXPECT_GT(map.floor, image->width * image->width / 4) << "the floor of the first area's map";
    EXPECT_GT(map.wall, image->width * 4) << "at least the walls around it";
    // A refused quest never ends: its frames run out first.
    const RunResult refused =
        RunKorvo({"--headless", "--dev-quest", "99999", "--frames", "120", "--data-dir", folder / "refused"});
    ASSERT_EQ(refused.exitCode, 3) << refused.err;
    EXPECT_NE((refused.out + refused.err)
                  .find("[IngameManager] Quest 99999 not started: quest 99999 has no area rows"),
              std::string::npos)
        << refused.out << refused.err;
    EXPECT_NE((refused.out + refused.err).find("CriticalErrorPopup"), std::string::npos) << refused.err;
}

// The developer start runs the quest flow to its end: the two timed areas of 90001 to the quest
// clear, 90002's area that cannot clear with enemies off to the area timer's game over, each with
// its result (not sent: no login), its result panel closed by the back key, and the run's finish; a
// run whose frames end first exits with 3.
TEST(KorvoBinaryTest, TheDeveloperQuestRunsItsFlowToTheEndAndExits) {
    testsupport::TempDirectory folder;
    struct Case {
        const char* quest;
        std::vector<std::string> lines;
        const char* result;
    };
    const std::vector<Case> cases = {
        {"90001",
         {"[InGameQuestFlow] Opening area 1", "[InGameQuestFlow] Wave 1 started",
          "[InGameQuestFlow] Area 1 clear", "[InGameQuestFlow] Opening area 2",
          "[InGameQuestFlow] Wave 1 started", "[InGameQuestFlow] Quest clear",
          "[InGameQuestFlow] Result closed (win)"},
         "[Result] Clear, quest 90001: kills 0, team level 1 -> 1, experience +0, tap items picked 0, used "
         "0; "
         "not sent (developer start)"},
        {"90002",
         {"[InGameQuestFlow] Opening area 1", "[InGameQuestFlow] Wave 1 started",
          "[InGameQuestFlow] Game over (AreaTimerOver)", "[InGameQuestFlow] Result closed (lose)"},
         "[Result] Lose, quest 90002: kills 0, team level 1 -> 1, experience +0, tap items picked 0, used 0; "
         "not sent (developer start)"},
    };
    for (const Case& c : cases) {
        // The back key closes the result panel once it waits.
        const RunResult run =
            RunKorvo({"--headless", "--dev-quest", c.quest, "--seed", "3", "--frames", "3000", "--input",
                      KORVO_RESULT_CLOSE_INPUT, "--data-dir", folder / c.quest});
        ASSERT_EQ(run.exitCode, 0) << c.quest << "\n" << run.err;
        std::vector<std::string> flow;
        std::istringstream all(run.out + run.err);
        for (std::string line; std::getline(all, line);)
            if (const std::size_t at = line.find("[InGameQuestFlow] "); at != std::string::npos)
                flow.push_back(line.substr(at));
        EXPECT_EQ(flow, c.lines) << c.quest;
        EXPECT_NE((run.out + run.err).find(c.result), std::string::npos) << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(std::string("[IngameManager] Finished, quest ") + c.quest),
                  std::string::npos)
            << c.quest;
        EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    }
    const RunResult shortRun =
        RunKorvo({"--headless", "--dev-quest", "90001", "--frames", "60", "--data-dir", folder / "short"});
    EXPECT_EQ(shortRun.exitCode, 3) << shortRun.err;
}

// The time-driven quests to their result panels, closed by the scripts' taps on the finish button:
// 90001 twice with one seed (the same flow and result lines) to its win panel, 90002 to the area
// timer's lose panel with no 120-frame wait after the game over; each exits 0 once finished. The
// panels are pictured while they wait (frames 1310 and 1408), the end picture after the close and
// the result's fade-out, black.
TEST(KorvoBinaryTest, TheTimedQuestsShowTheirResultPanelsUntilTheScriptsTapsCloseThem) {
    testsupport::TempDirectory folder;
    struct Case {
        const char* quest;
        const char* input;
        const char* name;
        int panelFrame;
    };
    const std::vector<Case> cases = {{"90001", KORVO_QUEST_TIME_WIN_INPUT, "win", 1310},
                                     {"90001", KORVO_QUEST_TIME_WIN_INPUT, "win-again", 1310},
                                     {"90002", KORVO_QUEST_TIME_LOSE_INPUT, "lose", 1408}};
    std::vector<std::unique_ptr<testsupport::ChildProcess>> runs;
    for (const Case& c : cases)
        runs.push_back(std::make_unique<testsupport::ChildProcess>(
            KORVO_BINARY,
            std::vector<std::string>{"--headless", "--dev-quest", c.quest, "--seed", "3", "--input", c.input,
                                     "--frames", "3000", "--data-dir", folder / c.name, "--screenshot-at",
                                     std::to_string(c.panelFrame) + ":" + (folder / c.name) + "-panel.png",
                                     "--screenshot", folder / c.name + ".png"}));
    std::vector<std::string> logs;
    for (const auto& run : runs) {
        EXPECT_EQ(run->Wait(), 0) << run->Error();
        logs.push_back(run->Output() + run->Error());
    }
    const auto flowLines = [](const std::string& log) {
        std::vector<std::string> lines;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);)
            for (const char* tag : {"[InGameQuestFlow] ", "[Result] "})
                if (const std::size_t at = line.find(tag); at != std::string::npos)
                    lines.push_back(line.substr(at));
        return lines;
    };
    EXPECT_EQ(flowLines(logs[0]), flowLines(logs[1]));
    const auto inOrder = [](const std::string& log, const std::vector<std::string>& lines) {
        std::size_t at = 0;
        for (const std::string& line : lines) {
            at = log.find(line, at);
            EXPECT_NE(at, std::string::npos) << line << "\n" << log;
            if (at == std::string::npos) return;
            at += line.size();
        }
    };
    inOrder(logs[0], {"[InGameQuestFlow] Opening area 1", "[InGameQuestFlow] Wave 1 started",
                      "[InGameQuestFlow] Area 1 clear", "[InGameQuestFlow] Opening area 2",
                      "[InGameQuestFlow] Quest clear",
                      "[Result] Clear, quest 90001: ", "[IngameManager] Finished, quest 90001"});
    inOrder(logs[2], {"[InGameQuestFlow] Game over (AreaTimerOver)",
                      "[Result] Lose, quest 90002: ", "[IngameManager] Finished, quest 90002"});
    EXPECT_EQ(logs[2].find("[InGameQuestFlow] Quest clear"), std::string::npos) << logs[2];
    // The area timer's game over goes to its result at once: the whole sequence to the finish takes
    // less than the 120 frames of the death's wait.
    int overAt = 0, finishedAt = 0;
    const std::size_t over = logs[2].find("[MapObject] Map 1 game over by time at frame ");
    const std::size_t finished = logs[2].find("[IngameManager] Finished, quest 90002 at frame ");
    ASSERT_NE(over, std::string::npos) << logs[2];
    ASSERT_NE(finished, std::string::npos) << logs[2];
    ASSERT_EQ(std::sscanf(logs[2].c_str() + over, "[MapObject] Map 1 game over by time at frame %d", &overAt),
              1);
    ASSERT_EQ(std::sscanf(logs[2].c_str() + finished, "[IngameManager] Finished, quest 90002 at frame %d",
                          &finishedAt),
              1);
    EXPECT_LT(finishedAt - overAt, 120);
    for (const std::string& log : logs)
        EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<engine::PixelBuffer> panel =
            engine::PngFile::Read(folder / c.name + "-panel.png");
        ASSERT_TRUE(panel.has_value());
        const std::uint8_t* header = panel->pixel(150, 190);
        if (std::string(c.quest) == "90001")
            EXPECT_GT(header[0], header[2] + 100) << "the clear's orange header";
        else
            EXPECT_LT(std::abs(header[0] - header[2]), 60) << "the failure's grey header";
        const std::uint8_t* button = panel->pixel(200, 905);
        EXPECT_GT(button[1], button[0] + 40) << "the green finish button";
        // The panel's navy body around its reward grid; closed and faded, the end picture has none.
        const auto navy = [](const std::uint8_t* p) { return p[2] > p[0] + 10 && p[2] > p[1] && p[0] < 60; };
        EXPECT_TRUE(navy(panel->pixel(270, 750)));
        const std::optional<engine::PixelBuffer> end = engine::PngFile::Read(folder / c.name + ".png");
        ASSERT_TRUE(end.has_value());
        EXPECT_FALSE(navy(end->pixel(270, 750))) << "no panel after the close";
        // The fade panel covers the whole screen at the finish.
        for (const auto& [x, y] : {std::pair{270, 750}, std::pair{10, 10}, std::pair{530, 1090}}) {
            const std::uint8_t* p = end->pixel(x, y);
            EXPECT_EQ(p[0] + p[1] + p[2], 0) << x << ", " << y;
        }
    }
}

// The developer battle refuses a preset it cannot use with one line naming file and fault, and
// reports the quest flow's last state when its frames run out first.
TEST(KorvoBinaryTest, TheDeveloperBattleRefusesBadPresetsAndReportsAnUnfinishedQuest) {
    testsupport::TempDirectory folder;
    const std::optional<std::string> stored = engine::FileUtil::ReadAllBytes(KORVO_BATTLE_SOLO_PRESET);
    ASSERT_TRUE(stored.has_value());
    const std::string preset = *stored;
    const auto replaced = [&preset](const std::string& from, const std::string& to) {
        std::string text = preset;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"broken.json", preset.substr(0, preset.size() / 2), "not a debug preset"},
        {"version.json", replaced("\"0.0.2\"", "\"0.0.1\""), "version \"0.0.1\", expected \"0.0.2\""},
        {"quest.json", replaced("\"questId\":10003", "\"questId\":424242"),
         "quest 424242 is not in master_quests"},
        {"character.json", replaced("\"CharacterId\":1,", "\"CharacterId\":987654,"),
         "the character 987654 of row 1 is not in master_characters"},
    };
    for (const Case& c : cases) {
        const std::string path = folder / c.name;
        ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(path, c.text));
        const RunResult run = RunKorvo({"--headless", "--dev-battle", path, "--frames", "60", "--data-dir",
                                        folder / (std::string(c.name) + ".data")});
        EXPECT_EQ(run.exitCode, 2) << c.name << "\n" << run.err;
        EXPECT_NE(run.err.find("korvo: --dev-battle " + path + ": " + c.fault), std::string::npos)
            << c.name << "\n"
            << run.err;
    }
    const RunResult missing = RunKorvo(
        {"--headless", "--dev-battle", folder / "none.json", "--frames", "60", "--data-dir", folder / "m"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("none.json: cannot be read"), std::string::npos) << missing.err;

    const RunResult shortRun = RunKorvo({"--headless", "--dev-battle", KORVO_BATTLE_SOLO_PRESET, "--seed",
                                         "1", "--frames", "600", "--data-dir", folder / "short"});
    EXPECT_EQ(shortRun.exitCode, 3) << shortRun.err;
    const std::string log = shortRun.out + shortRun.err;
    for (const char* line :
         {"[DevBattle] Preset ", "[NetworkManagerUI] Solo start: quest 10003 area 1 wave 1",
          "[InGameQuestFlow] Wave 1 started",
          "[DevBattle] The quest has not finished within 600 frames; last quest-flow state "
          "Gaming; exit 3"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(shortRun.err.find("[Error]"), std::string::npos) << shortRun.err;
}

// The solo battle with the active moves: the HUD's TAP casts the Shout, BURST bursts in the
// second wave, and the quest is won; the frame just after the first cast shows the shockwave's
// orange-yellow fan.
TEST(KorvoBinaryTest, TheSoloBattleWithTheActiveMovesCastsBurstsAndWins) {
    testsupport::TempDirectory folder;
    const std::string cast = folder / "cast.png";
    const RunResult run = RunKorvo({"--headless", "--dev-battle", KORVO_BATTLE_SOLO_PRESET, "--seed",
                                    "20240601", "--frames", "36000", "--input", KORVO_BATTLE_MOVES_INPUT,
                                    "--data-dir", folder / "data", "--screenshot-at", "1510:" + cast});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    EXPECT_NE(log.find("[DevBattle] Quest 10003 finished at frame "), std::string::npos) << log;
    EXPECT_NE(log.find(": Clear"), std::string::npos) << log;
    const std::size_t first = log.find("[TapSkill] Player 1 cast TapSkillShout 84 at frame 1500");
    EXPECT_NE(first, std::string::npos) << "the long push's release at frame 1440, 60 frames later\n" << log;
    const std::size_t burst = log.find("[BurstAttack] Player 1 burst at frame ");
    ASSERT_NE(burst, std::string::npos) << log;
    EXPECT_LT(first, burst);
    EXPECT_NE(log.find(": hits ", burst), std::string::npos);
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(cast);
    ASSERT_TRUE(image.has_value());
    int fan = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const std::uint8_t* p = image->pixel(x, y);
            if (p[0] > 180 && p[1] > 140 && p[1] < 215 && p[2] < 110) ++fan;
        }
    EXPECT_GT(fan, 5000) << "the Shout's shockwave";
}

// The scripted solo battle twice with one seed and the losing preset beside them, all three at
// once: the two wins log the same flow, map and result lines; the loss ends in the player's death
// and its lose panel.
TEST(KorvoBinaryTest, TheScriptedSoloBattleRepeatsWithItsSeedAndTheWeakPlayerLoses) {
    testsupport::TempDirectory folder;
    const auto battle = [&folder](const char* preset, const std::string& name) {
        return std::make_unique<testsupport::ChildProcess>(
            KORVO_BINARY,
            std::vector<std::string>{"--headless", "--dev-battle", preset, "--seed", "7", "--frames", "30000",
                                     "--input", KORVO_BATTLE_SOLO_INPUT, "--data-dir", folder / name,
                                     "--screenshot", folder / (name + ".png")});
    };
    std::vector<std::unique_ptr<testsupport::ChildProcess>> runs;
    runs.push_back(battle(KORVO_BATTLE_SOLO_PRESET, "first"));
    runs.push_back(battle(KORVO_BATTLE_SOLO_PRESET, "second"));
    runs.push_back(battle(KORVO_BATTLE_SOLO_LOSE_PRESET, "lose"));
    std::vector<std::string> logs;
    for (const auto& run : runs) {
        EXPECT_EQ(run->Wait(), 0) << run->Error();
        logs.push_back(run->Output() + run->Error());
    }
    const auto battleLines = [](const std::string& log) {
        std::vector<std::string> lines;
        std::istringstream in(log);
        for (std::string line; std::getline(in, line);)
            for (const char* tag : {"[InGameQuestFlow] ", "[MapObject] ", "[Result] "})
                if (const std::size_t at = line.find(tag); at != std::string::npos)
                    lines.push_back(line.substr(at));
        return lines;
    };
    const std::vector<std::string> first = battleLines(logs[0]);
    EXPECT_EQ(first, battleLines(logs[1]));
    for (const char* line :
         {"[IngameManager] Quest 10003 loaded: map 1, enemy kinds FireSlime", "[InGameQuestFlow] Quest clear",
          "[MapObject] Map 1 wave 1 cleared at frame ", "; player 1 HP ",
          "[Result] Clear, quest 10003: kills ", "[DevBattle] Quest 10003 finished at frame ", ": Clear",
          "[DevBattle] Result picture "})
        EXPECT_NE(logs[0].find(line), std::string::npos) << line << "\n" << logs[0];
    for (const char* line : {"[InGameQuestFlow] Game over (PlayerDead)", "[Result] Lose, quest 10003: kills ",
                             ": Lose", "[DevBattle] Result picture "})
        EXPECT_NE(logs[2].find(line), std::string::npos) << line << "\n" << logs[2];
    EXPECT_EQ(logs[2].find("[InGameQuestFlow] Quest clear"), std::string::npos) << logs[2];
    // A wave's summary counts the enemies that appeared, so never fewer than it killed.
    int summaries = 0;
    for (const std::string& line : first) {
        int spawned = 0, killed = 0;
        const std::size_t at = line.find("): spawned ");
        if (line.find(" cleared at frame ") == std::string::npos || at == std::string::npos) continue;
        ASSERT_EQ(std::sscanf(line.c_str() + at, "): spawned %d, killed %d", &spawned, &killed), 2) << line;
        EXPECT_GE(spawned, killed) << line;
        ++summaries;
    }
    EXPECT_EQ(summaries, 2);
    for (const std::string& log : logs)
        EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
    for (const char* name : {"first.png", "lose.png"})
        EXPECT_TRUE(engine::PngFile::Read(folder / name).has_value()) << name;
}

TEST(KorvoBinaryTest, ThePhysicsSandboxDrawsWallsBallsAndTheTriggerZoneWithItsCount) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "sandbox.png";
    const RunResult run =
        RunKorvo({"--headless", "--frames", "60", "--dev-scene", "PhysicsSandbox", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Running in scene \"PhysicsSandbox\""), std::string::npos) << run.err;
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 540);
    ASSERT_EQ(image->height, 1100);
    // 100 pixels a world unit around the centre: walls 0.3 thick just inside the edges, the
    // zone 2.4 x 2.0 in the middle.
    const auto grey = [&](int x, int y) {
        const std::uint8_t* p = image->pixel(x, y);
        return p[0] > 120 && std::abs(p[0] - p[2]) < 40 && std::abs(p[0] - p[1]) < 40;
    };
    EXPECT_TRUE(grey(15, 550)) << "left wall";
    EXPECT_TRUE(grey(525, 550)) << "right wall";
    EXPECT_TRUE(grey(270, 95)) << "top wall";
    EXPECT_TRUE(grey(270, 1005)) << "bottom wall";
    int zoneGreen = 0, coloured = 0, labelBright = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const std::uint8_t* p = image->pixel(x, y);
            const bool inZone = x > 150 && x < 390 && y > 450 && y < 650;
            // Green over the background whether a ball is inside (lit) or not (dim).
            if (inZone && p[1] > p[0] + 20 && p[1] > p[2] + 10) ++zoneGreen;
            if (!inZone && y > 110 && y < 990 && x > 30 && x < 510 &&
                (p[0] > 150 || p[1] > 150 || p[2] > 150))
                ++coloured;
            if (y < 80 && p[0] > 200 && p[1] > 200 && p[2] > 200) ++labelBright;
        }
    EXPECT_GT(zoneGreen, 20000) << "the zone covers 240 x 200 pixels";
    EXPECT_GT(coloured, 1500) << "balls of 50 pixels across";
    EXPECT_GT(labelBright, 200) << "the count at the top";
}

TEST(KorvoBinaryTest, TheMapViewerDrawsTheSampleMapsWallsDitchesGroundAndARoute) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "map.png";
    const RunResult run =
        RunKorvo({"--headless", "--frames", "3", "--dev-scene", "MapViewer", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("\"InGameMap/Map00001\" has 870 cells players walk on"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("the route from (12.5, 4.5) to (30, 20) has 18 cells"), std::string::npos)
        << run.err;
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 540);
    ASSERT_EQ(image->height, 1100);
    // The map's 36 cells and half a cell each side fill the width; its middle, (17, 15) of the
    // map at (0, 100), is the middle of the screen.
    const float pixelsPerCell = 540.0f / 37.0f;
    const auto pixel = [&](float x, float y) {
        const int column = static_cast<int>(270.0f + (x - 17.0f) * pixelsPerCell);
        const int row = static_cast<int>(550.0f - (y - 15.0f) * pixelsPerCell);
        return image->pixel(column, row);
    };
    const auto grey = [&](float x, float y) {
        const std::uint8_t* p = pixel(x, y);
        return p[0] > 120 && std::abs(p[0] - p[2]) < 40 && std::abs(p[0] - p[1]) < 40;
    };
    const auto blue = [&](float x, float y) {
        const std::uint8_t* p = pixel(x, y);
        return p[2] > 180 && p[2] > p[0] + 80;
    };
    const auto green = [&](float x, float y) {
        const std::uint8_t* p = pixel(x, y);
        return p[1] > p[0] + 60 && p[1] > p[2] + 60;
    };
    const auto dark = [&](float x, float y) {
        const std::uint8_t* p = pixel(x, y);
        return p[0] < 90 && p[1] < 90 && p[2] < 90 && p[0] > 20;
    };
    EXPECT_TRUE(grey(-0.5f, 15.5f)) << "the west wall";
    EXPECT_TRUE(grey(24.5f, 4.5f)) << "the wall down the east";
    EXPECT_TRUE(blue(28.5f, 7.5f)) << "the pond";
    EXPECT_TRUE(blue(5.5f, 17.5f)) << "the river";
    EXPECT_TRUE(green(3.5f, 3.5f)) << "open ground";
    EXPECT_TRUE(green(12.5f, 17.5f)) << "the bridge";
    EXPECT_TRUE(dark(29.5f, 25.5f)) << "the walled-off floor";
    int yellow = 0, orange = 0, white = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const std::uint8_t* p = image->pixel(x, y);
            if (p[0] > 230 && p[1] > 190 && p[1] < 240 && p[2] < 60) ++yellow;
            if (p[0] > 230 && p[1] > 80 && p[1] < 150 && p[2] < 60) ++orange;
            if (p[0] > 240 && p[1] > 240 && p[2] > 240) ++white;
        }
    EXPECT_GT(yellow, 18 * 30) << "18 route dots of about 7 x 7 pixels";
    EXPECT_GT(orange, 80) << "the start";
    EXPECT_GT(white, 80) << "the goal";
}

// The stand-in character (a blue square 1 unit across at (0, -0.5), 183 pixels a unit) stands on
// its shadow; the second heal number has risen to about 2.9 above it; a coin is in the air.
TEST(KorvoBinaryTest, TheSupportObjectsShowAHealNumberOverAShadowedCharacterAndACoinHop) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "support.png";
    const RunResult run =
        RunKorvo({"--headless", "--dev-scene", "SupportObjects", "--frames", "240", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE((run.out + run.err).find("[Log] [SupportObjects] heal 1234: 4 digits returned"),
              std::string::npos)
        << run.out << run.err;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 540);
    ASSERT_EQ(image->height, 1100);
    int digitWhite = 0, shadowDark = 0, coinYellow = 0, body = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const std::uint8_t* p = image->pixel(x, y);
            if (y < 400 && p[0] > 240 && p[1] > 240 && p[2] > 240) ++digitWhite;
            if (y > 825 && y < 880 && p[0] < 35 && p[1] < 40 && p[2] < 35) ++shadowDark;
            if (p[0] > 240 && p[1] > 190 && p[2] < 60) ++coinYellow;
            if (p[2] > 200 && p[0] < 120) ++body;
        }
    EXPECT_GT(digitWhite, 4 * 150) << "four digits of about 50 x 30 pixels";
    EXPECT_GT(shadowDark, 3000) << "the shadow under the character";
    EXPECT_GT(coinYellow, 1000) << "the coin, 55 pixels across";
    EXPECT_GT(body, 20000) << "the character";
}

namespace {

// The pixels of the HP gauge's bar at full HP near the middle of the view, where the camera keeps
// the player: the palette's normal green (0.3, 0.9, 0.4), which the map's floor colours are not.
int GaugeGreenAroundTheMiddle(const engine::PixelBuffer& image) {
    int gauge = 0;
    for (int py = image.height / 2 - 150; py < image.height / 2 + 100; ++py)
        for (int px = image.width / 2 - 150; px < image.width / 2 + 150; ++px) {
            const std::uint8_t* p = image.pixel(px, py);
            if (NearColour(p, 77, 230, 102, 13)) ++gauge;
        }
    return gauge;
}

}  // namespace

// Player 1 of the sample deck walks the script's route on map 1 of quest 10002 and the camera
// follows it; the stand-in character (blue bone squares) is drawn at the middle of the last frame,
// with its HP gauge over it.
TEST(KorvoBinaryTest, ThePlayerWalksTheScriptedRouteInsideTheMapAndTheCameraFollows) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "walk.png";
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "PlayerWalk", "--frames", "600", "--input",
                                    KORVO_PLAYER_WALK_INPUT, "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    for (const char* line :
         {"[PlayerWalk] Player 1: Idle -> Appear", "[PlayerWalk] Player 1: Appear -> Control"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    const std::size_t end = log.find("[PlayerWalk] End: ");
    ASSERT_NE(end, std::string::npos) << log;
    float x = 0, y = 0, cx = 0, cy = 0;
    int walked = 0;
    char where[16] = {};
    ASSERT_EQ(
        std::sscanf(log.c_str() + end,
                    "[PlayerWalk] End: player 1 at (%f, %f) after %d walked frames, camera (%f, %f), %15s",
                    &x, &y, &walked, &cx, &cy, where),
        6)
        << log.substr(end);
    EXPECT_STREQ(where, "inside") << log.substr(end);
    EXPECT_GT(walked, 30) << "the script pushes the stick for about a second";
    EXPECT_LT(walked, 120);
    EXPECT_NEAR(cx, x, 0.5f) << "the camera has caught up with the player";
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    int body = 0;
    for (int py = 400; py < 620; ++py)
        for (int px = 200; px < 340; ++px) {
            const std::uint8_t* p = image->pixel(px, py);
            if (p[2] > 220 && p[0] > 100 && p[0] < 180) ++body;
        }
    EXPECT_GT(body, 40) << "the character's bone squares at the middle of the view";
    EXPECT_GT(GaugeGreenAroundTheMiddle(*image), 1000) << "the HP gauge's bar over the player";
}

// A contact dummy fells partner 2 of the sample deck, which revives with player 1's support, fells
// it again and then player 1, which ends the solo game; the last frame shows the fallen partner's
// revive gauge (a dark bar) below and right of player 1 at the middle.
TEST(KorvoBinaryTest, TheDummyFellsThePartnerThatRevivesWithSupportThenThePlayerAndTheGameIsOver) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "damage.png";
    const RunResult run =
        RunKorvo({"--headless", "--dev-scene", "PlayerDamage", "--frames", "2400", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    std::size_t at = 0;
    for (const char* line :
         {"[PlayerDamage] Player 2 down at frame ",
          "[PlayerDamage] Player 2 revived (AutomaticRevive, supported) at frame ",
          "[PlayerDamage] Player 2 down at frame ", "[PlayerDamage] Game status PlayerDead at frame "}) {
        at = log.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << "\n" << log;
        ++at;
    }
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    int gauge = 0;
    for (int py = image->height / 2; py < image->height; ++py)
        for (int px = image->width / 2; px < image->width; ++px) {
            const std::uint8_t* p = image->pixel(px, py);
            if (p[0] < 50 && p[1] < 50 && p[2] < 50) ++gauge;
        }
    EXPECT_GT(gauge, 400) << "the revive gauge's dark bar over the fallen partner";
}

TEST(KorvoBinaryTest, HelpListsEveryOption) {
    const RunResult run = RunKorvo({"--help"});
    for (const char* option :
         {"--headless", "--frames", "--data-dir", "--help", "--screenshot", "--font", "--dev-scene",
          "--dev-quest", "--input", "--backend-url", "--dev-account-login", "--render-device"})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    // Every developer scene the executable knows is named in the help.
    const std::vector<std::string> scenes = apptest::RegisteredDevScenes();
    for (const std::string& scene : scenes)
        EXPECT_NE(run.out.find(scene), std::string::npos) << scene;
    EXPECT_EQ(scenes.size(), 28u);
}

TEST(KorvoBinaryTest, TheDeviceIdOfTheDataFolderIsSetAndPrinted) {
    testsupport::TempDirectory folder;
    const std::string data = folder / "data";
    RunResult run = RunKorvo({"--data-dir", data, "--dev-print-device-id"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "korvo: the data folder holds no device id\n");
    run = RunKorvo({"--data-dir", data, "--dev-device-id", "seeded-device_01"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "seeded-device_01\n");
    run = RunKorvo({"--data-dir", data, "--dev-print-device-id"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "seeded-device_01\n");
    for (const char* bad : {"", "has space", "../x"}) {
        run = RunKorvo({"--data-dir", data, "--dev-device-id", bad});
        EXPECT_EQ(run.exitCode, 2) << bad;
    }
    run = RunKorvo({"--data-dir", data, "--dev-print-device-id"});
    EXPECT_EQ(run.out, "seeded-device_01\n") << "a refused id changes nothing";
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

TEST(KorvoBinaryTest, AHeadlessRunOnTheDiskAudioDriverWritesTheTitleMusicAtItsVolumeRate) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "sound.raw";
    const RunResult run = RunKorvo({"--headless", "--frames", "240", "--dev-scene", "Welcome"},
                                   {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("\"disk\" audio driver"), std::string::npos) << run.err;

    // The raw output: stereo float at 48 kHz, four seconds for 240 frames at 60 a second (more on a
    // loaded machine, where the disk driver keeps writing while frames run late: how much more is
    // bench_headless_run's figure).
    const std::optional<std::string> bytes = engine::FileUtil::ReadAllBytes(path);
    ASSERT_TRUE(bytes.has_value());
    std::vector<float> samples(bytes->size() / sizeof(float));
    std::memcpy(samples.data(), bytes->data(), samples.size() * sizeof(float));
    const double seconds = static_cast<double>(samples.size()) / 2 / engine::AudioClip::kFrequency;
    EXPECT_GT(seconds, 3.0);
    float peak = 0.0f;
    double sum = 0.0;
    for (float s : samples) {
        ASSERT_TRUE(std::isfinite(s));
        peak = std::max(peak, std::fabs(s));
        sum += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(sum / static_cast<double>(samples.size()));
    // Not silent: the title music, whose loop of four seconds is heard once, at 0.3 of its level.
    const auto title = engine::AudioClip::Load("BuiltIn/TitleBgm");
    float titlePeak = 0.0f;
    for (int i = 0; i < title->frames() * 2; ++i)
        titlePeak = std::max(titlePeak, std::fabs(title->data()[i]));
    EXPECT_NEAR(peak, 0.3f * titlePeak, 0.02f);
    EXPECT_GT(rms, 0.01);
}

TEST(KorvoBinaryTest, TheSoundBanksSceneLoadsTheOutGameListsAndPlaysHomeAfterItsFadeOnTheDiskDriver) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "sound.raw";
    const RunResult run = RunKorvo({"--headless", "--frames", "240", "--dev-scene", "SoundBanks"},
                                   {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The enumerated kinds without a sample row, the lists loaded, and Home recorded after its fade.
    for (const char* line :
         {"Kinds skipped for want of master rows: OutGameBGM: DamageRankingTop AssistGacha; "
          "OutGameSound: RelaseNewCharacter",
          "Loaded 2 BGM, 1 jingles, 5 sounds and 3 voices", "BGM Home plays after its fade-in"})
        EXPECT_NE(run.err.find(line), std::string::npos) << line << "\n" << run.err;

    const std::optional<std::string> bytes = engine::FileUtil::ReadAllBytes(path);
    ASSERT_TRUE(bytes.has_value());
    std::vector<float> samples(bytes->size() / sizeof(float));
    std::memcpy(samples.data(), bytes->data(), samples.size() * sizeof(float));
    const std::size_t second = 2 * engine::AudioClip::kFrequency;
    ASSERT_GT(samples.size(), 3 * second);
    const auto rms = [&](std::size_t from, std::size_t count) {
        double sum = 0.0;
        for (std::size_t i = from; i < from + count; ++i)
            sum += static_cast<double>(samples[i]) * samples[i];
        return std::sqrt(sum / static_cast<double>(count));
    };
    // The fade-in rises from silence; the last second, long after it, carries the music.
    const double start = rms(0, second / 10);
    const double end = rms(samples.size() - second, second);
    EXPECT_GT(end, 0.03);
    EXPECT_GT(end, 2 * start);
}

TEST(KorvoBinaryTest, TheDemoInputScriptHoldsAButtonTapsTwiceAndShowsTheGauge) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "kit.png";
    const RunResult run = RunKorvo({"--headless", "--frames", "90", "--dev-scene", "Welcome", "--input",
                                    KORVO_DEMO_INPUT, "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The first tap clicks, the second comes within the tap interval; the hold repeats.
    EXPECT_NE(run.err.find("[Demo] TAP clicked"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[Demo] TAP clicked"), run.err.rfind("[Demo] TAP clicked")) << run.err;
    EXPECT_NE(run.err.find("[TouchInterval] Tap refused"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[Demo] HOLD long press"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[Demo] HOLD long-press repeat 3"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[Demo] HOLD released"), std::string::npos) << run.err;

    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    const auto near = [&](int x, int y, int r, int g, int b) {
        return NearColour(image->pixel(x, y), r, g, b, 4);
    };
    // TAP at rest in its own colour; HOLD pressed: at 0.8 of its size around its centre
    // (360, 760) and tinted by half.
    EXPECT_TRUE(near(60, 740, 242, 158, 56));
    EXPECT_TRUE(near(300, 745, 121, 79, 28));
    const std::uint8_t* background = image->pixel(10, 300);
    EXPECT_TRUE(near(270, 733, background[0], background[1], background[2]));
    // The gauge's bar is half full: green up to x 270 of its track from 40 to 500.
    EXPECT_GT(image->pixel(250, 968)[1], 150);
    EXPECT_LT(image->pixel(290, 968)[1], 40);
}

TEST(KorvoBinaryTest, ABadInputScriptIsRefusedWithTheLineAtFault) {
    testsupport::TempDirectory folder;
    const std::string script = folder / "bad.txt";
    ASSERT_NO_FATAL_FAILURE(testsupport::WriteRaw(script, "10 down 0 1 1\n11 hop 0 1 1\n"));
    const RunResult run = RunKorvo({"--headless", "--frames", "3", "--input", script});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(CountLines(run.err), 1) << run.err;
    EXPECT_NE(run.err.find("line 2: unknown event 'hop'"), std::string::npos) << run.err;
}

TEST(KorvoBinaryTest, TheDeveloperLoginLogsAnAccountLoginAgainstTheLocalBackEndWithoutAnyToken) {
    testsupport::LocalServerProcess server(KORVO_SERVER_BINARY);
    ASSERT_GT(server.BackendPort(), 0);
    testsupport::TempDirectory data;
    const RunResult run = RunKorvo({"--headless", "--frames", "1200", "--data-dir", data.Path(),
                                    "--dev-account-login", "--backend-url", server.BackendUrl()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[Dev] Account login: ok, newly created"), std::string::npos) << run.err;
    const std::string serverLog = server.WaitForLog("[backend] AccountLogin -> 200");
    EXPECT_NE(serverLog.find("[backend] AccountLogin -> 200"), std::string::npos) << serverLog;
    EXPECT_FALSE(HoldsSecretLikeRun(run.err)) << run.err;
    EXPECT_FALSE(HoldsSecretLikeRun(run.out)) << run.out;
    EXPECT_FALSE(HoldsSecretLikeRun(serverLog)) << serverLog;
    EXPECT_TRUE(HoldsSecretLikeRun("token 3f786850e387550fdab836ed7e6dc881de23001b"));
}

namespace {

// The preference of that key in the prefs file of a data folder; empty when there is none.
std::string StoredPreference(const std::string& dataDir, const std::string& key) {
    const std::optional<std::string> text = engine::FileUtil::ReadAllBytes(dataDir + "/prefs.json");
    if (!text) return {};
    const nlohmann::json prefs = nlohmann::json::parse(*text, nullptr, false);
    if (!prefs.is_object() || !prefs.contains("entries")) return {};
    for (const nlohmann::json& entry : prefs["entries"])
        if (entry.value("key", "") == key) return entry.value("string", "");
    return {};
}

}  // namespace

TEST(KorvoBinaryTest, TwoDeveloperLoginsRegisterThePlayerOnceAndThenLogInAsThatPlayer) {
    testsupport::LocalServerProcess server(KORVO_SERVER_BINARY);
    ASSERT_GT(server.BackendPort(), 0);
    testsupport::TempDirectory data;
    const std::vector<std::string> arguments = {"--headless",    "--frames",         "1200",
                                                "--data-dir",    data.Path(),        "--dev-account-login",
                                                "--backend-url", server.BackendUrl()};
    const RunResult first = RunKorvo(arguments);
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.err.find("[Dev] login: ok, new player"), std::string::npos) << first.err;
    const std::string userId = StoredPreference(data.Path(), "LastUserId");
    EXPECT_FALSE(userId.empty());
    EXPECT_TRUE(server.Player(userId)["registered"]);
    // The device id is stored enciphered under a hashed key.
    const std::optional<std::string> prefs = engine::FileUtil::ReadAllBytes(data.Path() + "/prefs.json");
    ASSERT_TRUE(prefs.has_value());
    bool deviceStored = false;
    const nlohmann::json stored = nlohmann::json::parse(*prefs);
    for (const nlohmann::json& entry : stored["entries"]) {
        const std::string key = entry.value("key", "");
        if (key.size() == 64 && key.find_first_not_of("0123456789abcdef") == std::string::npos)
            deviceStored = entry.value("string", "").size() > 64;
    }
    EXPECT_TRUE(deviceStored) << *prefs;

    const RunResult second = RunKorvo(arguments);
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.err.find("[Dev] Account login: ok, existing account"), std::string::npos) << second.err;
    EXPECT_NE(second.err.find("[Dev] login: ok, known player"), std::string::npos) << second.err;
    EXPECT_EQ(StoredPreference(data.Path(), "LastUserId"), userId);
    const std::string serverLog = server.Log();
    EXPECT_EQ(serverLog.find("RegisterPlayer -> 200"), serverLog.rfind("RegisterPlayer -> 200")) << serverLog;
    EXPECT_NE(serverLog.find("[backend] LoginPlayer -> 200"), std::string::npos) << serverLog;
    for (const RunResult* run : {&first, &second}) {
        EXPECT_FALSE(HoldsSecretLikeRun(run->err)) << run->err;
        EXPECT_EQ(run->err.find(userId), std::string::npos) << run->err;
    }
}

// The back end's network-error prompt is the connection-error popup (79): the login waits for the
// user, and OK sends the call again, which asks once more while nothing answers.
TEST(KorvoBinaryTest, TheDeveloperLoginAgainstAnUnreachableBackEndAsksThroughTheNetworkErrorPopup) {
    testsupport::TempDirectory data;
    const std::string script = data / "ok.txt";
    // OK of the popup, long after it has opened.
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomically(script, "240 down 0 270 665\n241 up 0 270 665\n"));
    const std::string shot = data / "prompt.png";
    const RunResult run =
        RunKorvo({"--headless", "--frames", "540", "--data-dir", data / "data", "--dev-account-login",
                  "--backend-url", "http://127.0.0.1:9/api/", "--input", script, "--screenshot", shot});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::string ask =
        "[AuthAccessManager] AccountLogin: no answer (ConnectionError); asking whether to send it again";
    const std::size_t first = run.err.find(ask);
    ASSERT_NE(first, std::string::npos) << run.err;
    const std::size_t second = run.err.find(ask, first + 1);
    ASSERT_NE(second, std::string::npos) << "OK sends the call again: " << run.err;
    EXPECT_EQ(run.err.find(ask, second + 1), std::string::npos) << run.err;
    // The login waits for the user: it neither succeeded nor gave up.
    EXPECT_EQ(run.err.find("[Dev] Account login:"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;

    // The popup of the second ask, in front of the busy indicator of the call: its cream frame with
    // the orange OK button over the title.
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(shot);
    ASSERT_TRUE(image.has_value());
    const auto near = [&](int x, int y, int r, int g, int b) {
        return NearColour(image->pixel(x, y), r, g, b, 5);
    };
    EXPECT_TRUE(near(60, 390, 247, 245, 235));
    EXPECT_TRUE(near(480, 710, 247, 245, 235));
    EXPECT_TRUE(near(180, 665, 242, 158, 56));
    EXPECT_FALSE(near(20, 300, 247, 245, 235));
}

namespace {

// The gallery's end line of a behaviour kind: the monsters left and their mean distance to player 1
// at the end and at the start; false when the log has none.
bool ReadGalleryDistances(const std::string& log, const std::string& kind, int& monsters, float& end,
                          float& start) {
    const std::string head = "[EnemyGallery] End: " + kind + " ";
    const std::size_t at = log.find(head);
    return at != std::string::npos &&
           std::sscanf(log.c_str() + at + head.size(),
                       "%d monsters, mean distance to player 1 %f (%f at the start)", &monsters, &end,
                       &start) == 3;
}

// Stand-in bodies of the gallery in a frame: slimes orange, rabbits green, birds blue; the fire
// cobras pink, the tinted one crimson.
struct GalleryBodies {
    int orange = 0, green = 0, blue = 0, pink = 0, crimson = 0;
};
GalleryBodies CountGalleryBodies(const engine::PixelBuffer& image) {
    GalleryBodies bodies;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.pixel(x, y);
            if (p[0] > 230 && p[1] > 90 && p[1] < 130 && p[2] < 90) ++bodies.orange;
            if (p[1] > 200 && p[0] < 140 && p[2] < 120) ++bodies.green;
            if (p[2] > 240 && p[0] < 110 && p[1] > 130) ++bodies.blue;
            if (p[0] > 200 && p[1] > 70 && p[1] < 110 && p[2] > 115 && p[2] < 165) ++bodies.pink;
            if (p[0] > 200 && p[1] < 60 && p[2] > 85 && p[2] < 140) ++bodies.crimson;
        }
    return bodies;
}

// A drill of the gallery: quest's rows about the standing player for 3600 frames, a picture at
// shotFrame; the run ends well and logs neither errors nor warnings.
void RunGalleryDrill(int quest, int shotFrame, const std::string& picture, std::string& log) {
    const RunResult run =
        RunKorvo({"--headless", "--dev-scene", "EnemyGallery", "--dev-quest", std::to_string(quest), "--seed",
                  "7", "--frames", "3600", "--screenshot-at", std::to_string(shotFrame) + ":" + picture});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    log = run.out + run.err;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[Warning]"), std::string::npos) << run.err;
}

// The frame of each kind's one "first act" line with its first object (or act), in kinds' order.
std::map<std::string, int> GalleryFirstActs(const std::string& log,
                                            const std::vector<std::pair<const char*, const char*>>& kinds) {
    int lines = 0;
    for (std::size_t at = log.find(" first act at frame "); at != std::string::npos;
         at = log.find(" first act at frame ", at + 1))
        ++lines;
    EXPECT_EQ(lines, static_cast<int>(kinds.size())) << "one line per kind\n" << log;
    std::map<std::string, int> frames;
    for (const auto& [kind, what] : kinds) {
        const std::regex line(std::string("\\[EnemyGallery\\] ") + kind +
                              " first act at frame (\\d+): " + what);
        std::smatch m;
        if (std::regex_search(log, m, line))
            frames[kind] = std::stoi(m[1]);
        else
            ADD_FAILURE() << kind << " has no first act with " << what << "\n" << log;
    }
    return frames;
}

// Every attack object lent in the run (more than minLent) has ended by frame 3600.
void ExpectGalleryObjectsEnded(const std::string& log, int minLent) {
    int lent = 0, ended = -1;
    const std::size_t end = log.find("[EnemyGallery] Frame 3600: attack objects lent ");
    ASSERT_NE(end, std::string::npos) << log;
    ASSERT_EQ(std::sscanf(log.c_str() + end, "[EnemyGallery] Frame 3600: attack objects lent %d, ended %d",
                          &lent, &ended),
              2);
    EXPECT_GT(lent, minLent);
    EXPECT_EQ(ended, lent);
}

}  // namespace

// Map00001 with player 1 of the sample deck standing (no input): one line per enemy row of the
// gallery and one per behaviour kind in use; the slimes and rabbits close in on the player, the
// birds come at it; the last frame shows the stand-in bodies (about 38 pixels across).
// Two fire cobras (104) come at the player too, one turned to the left, one tinted.
TEST(KorvoBinaryTest, TheEnemyGalleryShowsTheSampleMonstersChasingThePlayer) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "enemies.png";
    const RunResult run =
        RunKorvo({"--headless", "--dev-scene", "EnemyGallery", "--frames", "240", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    for (const char* line : {"[EnemyGallery] Enemy 101 FireSlime lv 1: HP 120, attack 15",
                             "[EnemyGallery] Enemy 102 WaterBird lv 1: HP 80, attack 12",
                             "[EnemyGallery] Enemy 103 WoodRabbit lv 1: HP 150, attack 18",
                             "[EnemyGallery] Enemy 104 FirePoisonCobra lv 1: HP 400, attack 25",
                             "[EnemyGallery] Behaviour MoveToPlayer: 6 monsters",
                             "[EnemyGallery] Behaviour MoveStraight: 4 monsters"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[Warning]"), std::string::npos) << run.err;
    int monsters = 0;
    float end = 0, start = 0;
    ASSERT_TRUE(ReadGalleryDistances(log, "MoveToPlayer", monsters, end, start)) << log;
    EXPECT_EQ(monsters, 6);
    EXPECT_LT(end, start - 1.5f) << "the chasers close in";
    ASSERT_TRUE(ReadGalleryDistances(log, "MoveStraight", monsters, end, start)) << log;
    EXPECT_EQ(monsters, 4);
    EXPECT_LT(end, start) << "the birds come at the player";
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    const GalleryBodies bodies = CountGalleryBodies(*image);
    for (int count : {bodies.orange, bodies.green, bodies.blue})
        EXPECT_GT(count, 1500) << "about three bodies of each";
    // The cobra is an elite: its entrance fades it in over 150 frames where it appears, so by frame
    // 240 it has walked only part of the way and stands half in view.
    EXPECT_GT(bodies.pink, 500) << "the fire cobra turned left";
    EXPECT_GT(bodies.crimson, 1000) << "the tinted fire cobra";
}

// Quest 90021 in the gallery: two of each of its fourteen monster rows about the standing player;
// each behaviour kind's first act is logged once with its first object (the arrivals' landing, the
// boar's dust), the boomers' pools when the developer hit kills them all at 2400, and every attack
// object lent has ended by 3600. The frame at 1800 shows their shots in flight.
TEST(KorvoBinaryTest, TheEnemyGalleryOfMonsterDrillTwoShowsEachKindAct) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "monsters.png";
    std::string log;
    ASSERT_NO_FATAL_FAILURE(RunGalleryDrill(90021, 1800, path, log));
    const std::map<std::string, int> acts =
        GalleryFirstActs(log, {
                                  {"Boomer", "EnemyPoison"},
                                  {"Archer", "EnemyArrow"},
                                  {"Lizardman", "EnemyLizardManFire"},
                                  {"Hedgehoge", "EnemyAttackHedgehogNeedle"},
                                  {"Treant", "EnemyAttackTreantLocus"},
                                  {"StoneGolem", "landed"},
                                  {"Drake", "EnemyAttackDrakeBullet"},
                                  {"FrostPiranha", "landed"},
                                  {"WildBoar", "EnemyBoarDashEffect"},
                                  {"KillerAnt", "EnemyAttackKillerAntBombAlarm"},
                                  {"LesserArmor", "EnemyAttackSimpleBulletBaseObject"},
                                  {"HellHound", "EnemyAttackHellHoundBullet"},
                                  {"GrimReaper", "EnemyAttackGrimReaperBullet"},
                                  {"GrandDragon", "EnemyAttackGrandDragonBullet"},
                              });
    for (const auto& [kind, frame] : acts)
        if (kind == "Boomer")
            EXPECT_EQ(frame, 2400) << "its pool comes with its death";
        else
            EXPECT_LT(frame, 600) << kind << " acts early";
    ExpectGalleryObjectsEnded(log, 100);
    // The shots' colours: the dragon's and the drake's fireballs, the hound's bullet, the lizardman's
    // flame, the arrows and the reaper's bullets.
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    const int shotColours[][3] = {{242, 51, 26},  {255, 140, 38},  {255, 102, 13},
                                  {255, 115, 26}, {217, 191, 140}, {140, 51, 191}};
    int shots = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            for (const auto& c : shotColours)
                if (NearColour(image->pixel(x, y), c[0], c[1], c[2], 8)) {
                    ++shots;
                    break;
                }
    EXPECT_GT(shots, 100) << "shots in flight at frame 1800";
}

// Quest 90022 in the gallery: two of each of its ten monster rows about the standing player; each
// behaviour kind's first act is logged once (the mummy's first dash, the evil star's first charge,
// the anemone's landing, the others' first object), each pudding splits after the kill into the
// same one to three slimes of its split spawner, every attack object lent has ended by 3600.
// The frame at 1800 shows the sphinxes' beams in flight.
TEST(KorvoBinaryTest, TheEnemyGalleryOfMonsterDrillThreeShowsEachKindAct) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "monsters.png";
    std::string log;
    ASSERT_NO_FATAL_FAILURE(RunGalleryDrill(90022, 1800, path, log));
    const std::map<std::string, int> acts =
        GalleryFirstActs(log, {
                                  {"Jackalope", "EnemyAttackSimpleBulletBaseObject"},
                                  {"Minotaur", "EnemyAttackBoomerangBullet"},
                                  {"Cactus", "EnemyAttackStraightBullet"},
                                  {"Sphinx", "EnemyAttackWallBoundableBullet"},
                                  {"Seahorse", "EnemyAttackStraightBullet"},
                                  {"TerriblePhysalia", "EnemyAttackSimpleBulletBaseObject"},
                                  {"EvilStar", "charge"},
                                  {"GiantMummy", "dash"},
                                  {"Anemone", "landed"},
                                  {"ViciousPudding", "EnemyAttackViciousPuddingBullet"},
                              });
    const std::regex split("\\[EnemyGallery\\] ViciousPudding 133 split into (\\d+) at frame (\\d+)");
    std::vector<int> children;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), split); it != std::sregex_iterator(); ++it) {
        children.push_back(std::stoi((*it)[1]));
        EXPECT_GT(std::stoi((*it)[2]), 2400) << "after the kill";
    }
    ASSERT_EQ(children.size(), 2u) << "each pudding splits once\n" << log;
    EXPECT_GE(children[0], 1);
    EXPECT_LE(children[0], 3);
    EXPECT_EQ(children[1], children[0]) << "every split draws from the same seed";
    for (const auto& [kind, frame] : acts)
        EXPECT_LT(frame, 600) << kind << " acts early";
    ExpectGalleryObjectsEnded(log, 100);
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    // The sphinx's beam.
    EXPECT_GT(CountNearColour(*image, 255, 217, 77, 8), 30) << "beams in flight at frame 1800";
}

// Quest 90023 in the gallery: two of each of its six elite rows about the standing player; each
// elite kind's first act is logged once with its first object, every attack object lent has ended
// by 3600. The frame at 1350 shows elites around the player.
TEST(KorvoBinaryTest, TheEnemyGalleryOfTheEliteDrillShowsEachKindAct) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "elites.png";
    std::string log;
    ASSERT_NO_FATAL_FAILURE(RunGalleryDrill(90023, 1350, path, log));
    const std::map<std::string, int> acts =
        GalleryFirstActs(log, {
                                  {"EliteMerman", "EnemyAttackSimpleBulletBaseObject"},
                                  {"EliteSpider", "EnemyAttackEliteSpiderBullet"},
                                  {"EliteScorpion", "EnemyAttackEliteScorpionNeedle"},
                                  {"EliteYeti", "EnemyAttackStraightBullet"},
                                  {"EliteHammer", "EnemyAttackBoomerangBullet"},
                                  {"EliteCoelacanth", "EnemyAttackStraightBullet"},
                                  {"LuckyMonster", "escape"},
                              });
    // The lucky slime escapes once its 900 action frames after its entrance are out.
    for (const auto& [kind, frame] : acts)
        EXPECT_LT(frame, kind == "LuckyMonster" ? 1200 : 900) << kind << " acts early";
    // Both lucky slimes run off the map undefeated, before the kill at frame 2400.
    std::smatch escape;
    int escapes = 0;
    for (auto it = log.cbegin();
         std::regex_search(it, log.cend(), escape,
                           std::regex("\\[EnemyGallery\\] LuckyMonster 147 escaped at frame (\\d+)"));
         it = escape.suffix().first) {
        ++escapes;
        EXPECT_GT(std::stoi(escape[1]), 1050);
        EXPECT_LT(std::stoi(escape[1]), 2400);
    }
    EXPECT_EQ(escapes, 2) << log;
    // The dog buff's 300 frames, then 0.5 s for the costume to go back.
    std::smatch dog;
    ASSERT_TRUE(std::regex_search(
        log, dog, std::regex("\\[EnemyGallery\\] Dog costume on enemy 141 from frame 1200 to (\\d+)")))
        << log;
    EXPECT_NEAR(std::stoi(dog[1]), 1530, 2);
    ExpectGalleryObjectsEnded(log, 20);
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    // The coelacanth's body colour.
    EXPECT_GT(CountNearColour(*image, 77, 102, 179), 30)
        << "the coelacanths stand about the player at frame 1350";
    // The dog costume's colour, over the merman.
    EXPECT_GT(CountNearColour(*image, 217, 166, 102), 30)
        << "the costume stands among the elites at frame 1350";
}

// The water cobras (106) walk up to the walking player and lob their shots, each ending in its
// explosion (attack row 7): one log line per shot with where it ended.
TEST(KorvoBinaryTest, TheEnemyGalleryCobrasLobShotsThatEndInTheirExplosion) {
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "EnemyGallery", "--frames", "900", "--input",
                                    KORVO_GALLERY_WALK_INPUT});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[Warning]"), std::string::npos) << run.err;
    EXPECT_NE(log.find("[EnemyGallery] Behaviour PoisonCobra: 5 monsters"), std::string::npos) << log;
    int shots = 0;
    for (std::size_t at = log.find("[EnemyGallery] Cobra 106 shot landed at ("); at != std::string::npos;
         at = log.find("[EnemyGallery] Cobra 106 shot landed at (", at + 1)) {
        float x = 0, y = 0;
        int row = 0;
        ASSERT_EQ(
            std::sscanf(log.c_str() + at,
                        "[EnemyGallery] Cobra 106 shot landed at (%f, %f): explosion row %d", &x, &y, &row),
            3);
        EXPECT_EQ(row, 7);
        ++shots;
    }
    EXPECT_GE(shots, 3) << log;
}

// The sample player walks a square by stick (content/demo/gallery-walk.txt) while the slimes and
// rabbits chase it and end about it, and the birds, which flew at where it stood, cross on: they
// fly over the walls, so by the end they have left the view.
TEST(KorvoBinaryTest, TheEnemyGalleryChasersFollowThePlayersSquareByStick) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "walk.png";
    const std::string early = folder / "early.png";
    const RunResult run =
        RunKorvo({"--headless", "--dev-scene", "EnemyGallery", "--frames", "600", "--input",
                  KORVO_GALLERY_WALK_INPUT, "--screenshot-at", "120:" + early, "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[Warning]"), std::string::npos) << run.err;
    int walked = 0;
    const std::size_t at = log.find("[EnemyGallery] End: player 1 walked ");
    ASSERT_NE(at, std::string::npos) << log;
    ASSERT_EQ(std::sscanf(log.c_str() + at, "[EnemyGallery] End: player 1 walked %d frames", &walked), 1);
    EXPECT_GE(walked, 12) << "four pushes of 4 frames";
    EXPECT_LE(walked, 20);
    int monsters = 0;
    float end = 0, start = 0;
    ASSERT_TRUE(ReadGalleryDistances(log, "MoveToPlayer", monsters, end, start)) << log;
    EXPECT_EQ(monsters, 6);
    EXPECT_LT(end, 3.0f) << "the chasers end about the player";
    ASSERT_TRUE(ReadGalleryDistances(log, "MoveStraight", monsters, end, start)) << log;
    EXPECT_EQ(monsters, 4) << "the birds' life (600 frames) outlasts the run";
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    const GalleryBodies bodies = CountGalleryBodies(*image);
    EXPECT_GT(bodies.orange, 1500);
    EXPECT_GT(bodies.green, 1500);
    const std::optional<engine::PixelBuffer> earlyImage = engine::PngFile::Read(early);
    ASSERT_TRUE(earlyImage.has_value());
    EXPECT_GT(CountGalleryBodies(*earlyImage).blue, 500) << "a bird at least, on its way";
}

// Quest 10003's wave-1 spawners around the first player: one activation line per spawner, the end
// lines (the kept rabbits still behind their signs), and in the last frame the slimes of both
// groups (the sector and the crowd), most of them walked down to the player, and the line of birds. The signs
// flash, so the picture may catch them clear: the log counts them.
TEST(KorvoBinaryTest, TheSpawnerFieldShowsTheWaveOneSpawnersAroundThePlayer) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "spawners.png";
    const RunResult run =
        RunKorvo({"--headless", "--dev-scene", "SpawnerField", "--frames", "900", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    // Every activation line whole, by spawner: (uid, frame, planned).
    const std::regex activeLine(
        R"(\[Log\] \[EnemySpawner\] Spawner (\d+) \(uid (\d+)\) active at frame (\d+); planned (\d+))");
    const std::regex endLine(R"(\[Log\] \[SpawnerField\] Frame 900: registered (\d+), alive (\d+))");
    std::map<int, std::vector<std::array<int, 3>>> active;
    int endLines = 0, registered = 0, alive = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, activeLine)) {
            active[std::stoi(match[1])].push_back(
                {std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4])});
        } else if (std::regex_match(line, match, endLine)) {
            ++endLines;
            registered = std::stoi(match[1]);
            alive = std::stoi(match[2]);
        } else {
            EXPECT_EQ(line.find("[EnemySpawner] Spawner "), std::string::npos) << "malformed: " << line;
            EXPECT_EQ(line.find("[SpawnerField] Frame 900: registered"), std::string::npos)
                << "malformed: " << line;
        }
    }
    // Spawner id, uid and planned count of the wave-1 rows that activate at the start; uid 5 waits
    // for the birds to be cleared.
    const std::map<int, std::array<int, 2>> expected = {{2, {1, 7}}, {3, {2, 12}}, {4, {3, 5}}, {5, {4, 5}}};
    EXPECT_EQ(active.size(), expected.size()) << log;
    for (const auto& [spawner, uidAndPlanned] : expected) {
        SCOPED_TRACE("spawner " + std::to_string(spawner));
        const auto found = active.find(spawner);
        ASSERT_NE(found, active.end()) << log;
        ASSERT_EQ(found->second.size(), 1u) << "one activation line per spawner";
        const auto& [uid, frame, planned] = found->second.front();
        EXPECT_EQ(uid, uidAndPlanned[0]);
        EXPECT_EQ(planned, uidAndPlanned[1]);
        EXPECT_GT(frame, 0);
        EXPECT_LT(frame, 900);
    }
    EXPECT_EQ(active.count(6), 0u) << "the birds are still there";
    ASSERT_EQ(endLines, 1) << log;
    EXPECT_GT(registered, 0);
    EXPECT_LE(alive, registered);
    EXPECT_NE(log.find("[SpawnerField] Frame 900: appear signs 5"), std::string::npos) << log;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    int slimes = 0, slimesLowerHalf = 0, birds = 0, player = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const std::uint8_t* p = image->pixel(x, y);
            if (NearColour(p, 255, 115, 77)) {
                ++slimes;
                if (y > image->height / 2) ++slimesLowerHalf;
            }
            if (NearColour(p, 89, 153, 255)) ++birds;
            if (NearColour(p, 255, 217, 51)) ++player;
        }
    EXPECT_GT(player, 600) << "the player's body";
    EXPECT_GT(slimes, 6 * 1000) << "the sector's slimes and the crowd";
    EXPECT_GT(slimesLowerHalf, 3 * 1000) << "walked down to the player";
    EXPECT_GT(birds, 5 * 1000) << "the line of birds";
}

// The skill arena: the fire wand's fireballs and the rock's rocks on the ring of monsters, their
// tallies and the pools' balance close the log; frame 300 shows a fireball on its way, the last
// frame the next rocks.
TEST(KorvoBinaryTest, TheSkillArenaRaisesRocksAndGivesEveryObjectBack) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "arena.png";
    const std::string early = folder / "arena-300.png";
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "SkillArena", "--frames", "1800",
                                    "--screenshot-at", "300:" + early, "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    const std::size_t wand = log.find("[SkillArena] FireWand 74: lent ");
    ASSERT_NE(wand, std::string::npos) << log;
    int shots = 0, burns = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + wand, "[SkillArena] FireWand 74: lent %d, hits %d", &shots, &burns),
              2);
    EXPECT_GT(shots, 10) << "fireballs and their explosions";
    EXPECT_GT(burns, 10);
    const std::size_t rock = log.find("[SkillArena] Rock 30: lent ");
    ASSERT_NE(rock, std::string::npos) << log;
    EXPECT_LT(wand, rock);
    int lent = 0, hits = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + rock, "[SkillArena] Rock 30: lent %d, hits %d", &lent, &hits), 2);
    EXPECT_GT(lent, 10);
    EXPECT_GE(hits, lent);
    apptest::ExpectTheArenaEndsBalanced(run, rock);
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_GT(CountNearColour(*image, 140, 115, 89), 1000) << "a rock";
    const std::optional<engine::PixelBuffer> flight = engine::PngFile::Read(early);
    ASSERT_TRUE(flight.has_value());
    int fireball = 0;
    for (int y = 0; y < flight->height; ++y)
        for (int x = 0; x < flight->width; ++x) {
            const std::uint8_t* p = flight->pixel(x, y);
            if (NearColour(p, 255, 166, 0)) ++fireball;
        }
    EXPECT_GT(fireball, 3000) << "a fireball";
}

// --dev-arena-skills: the arena runs the kinds named beside its weapon's fire wand, each with its
// tally line in the order given; an unknown kind exits with 2 before anything runs, naming it.
TEST(KorvoBinaryTest, TheSkillArenaRunsTheKindsItIsGivenAndRefusesAnUnknownOne) {
    const RunResult refused = RunKorvo({"--headless", "--dev-scene", "SkillArena", "--dev-arena-skills",
                                        "Thunder:3,Rokc:2", "--frames", "10"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("korvo: option '--dev-arena-skills': unknown skill kind 'Rokc'"),
              std::string::npos)
        << refused.err;
    EXPECT_EQ(refused.out.find("[App] Running"), std::string::npos) << refused.out;

    const RunResult run = RunKorvo({"--headless", "--render-device", "null", "--dev-scene", "SkillArena",
                                    "--dev-arena-skills", "Thunder:3", "--frames", "1800"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    const std::size_t wand = log.find("[SkillArena] FireWand 74: lent ");
    const std::size_t thunder = log.find("[SkillArena] Thunder 5: lent ");
    ASSERT_NE(wand, std::string::npos) << log;
    ASSERT_NE(thunder, std::string::npos) << log;
    EXPECT_LT(wand, thunder);
    int lent = 0, hits = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + thunder, "[SkillArena] Thunder 5: lent %d, hits %d", &lent, &hits),
              2);
    EXPECT_GT(lent, 0);
    EXPECT_GT(hits, 0);
    EXPECT_EQ(log.find("[SkillArena] Rock 30"), std::string::npos) << "Rock is not among the kinds given";
    EXPECT_NE(log.find("[SkillArena] Pools balanced", thunder), std::string::npos) << log;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
}

// --dev-arena-weapon and --dev-arena-buffs: the arena's weapon is the one given, its skill first
// at the level named, and the gods-rare buff given to the character makes the evolved weapons'
// buffed objects (the sacred leaves, the great balls and their sparks, the whale, the water roads); each kind
// hits the ring and every object lent is back at the end. A resonance kind named runs as the character's
// resonance.
TEST(KorvoBinaryTest, TheSkillArenaRunsTheWeaponAndTheBuffsItIsGiven) {
    struct Case {
        const char* weapon;
        const char* skills;
        const char* buffs;
        std::vector<std::string> tallies;
    };
    const Case cases[] = {
        {"10008",
         "WoodBattleAxe:5,EvolvedWoodBattleAxe:1",
         "1362",
         {"[SkillArena] WoodBattleAxe 78: lent ", "[SkillArena] EvolvedWoodBattleAxe 79: lent "}},
        {"10009",
         "WoodThunderRod:5,EvolvedWoodThunderRod:1",
         "1372",
         {"[SkillArena] WoodThunderRod 80: lent ", "[SkillArena] EvolvedWoodThunderRod 81: lent "}},
        {"10010",
         "WaterCrossbow:5,EvolvedWaterCrossbow:1",
         "1382",
         {"[SkillArena] WaterCrossbow 76: lent ", "[SkillArena] EvolvedWaterCrossbow 77: lent "}},
        {"10013",
         "ExWaterGodsChakram:5,EvolvedExWaterGodsChakram:1",
         "1391",
         {"[SkillArena] ExWaterGodsChakram 123: lent ", "[SkillArena] EvolvedExWaterGodsChakram 124: lent "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        testsupport::TempDirectory folder;
        const std::string path = folder / "weapon.png";
        const RunResult run = RunKorvo({"--headless", "--dev-scene", "SkillArena", "--dev-arena-weapon",
                                        c.weapon, "--dev-arena-skills", c.skills, "--dev-arena-buffs",
                                        c.buffs, "--frames", "1800", "--screenshot", path});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string log = run.out + run.err;
        std::size_t previous = 0;
        for (const std::string& head : c.tallies) {
            const std::size_t at = log.find(head);
            ASSERT_NE(at, std::string::npos) << head << "\n" << log;
            EXPECT_GT(at, previous) << "in the order given";
            previous = at;
            int lent = 0, hits = 0;
            ASSERT_EQ(std::sscanf(log.c_str() + at + head.size(), "%d, hits %d", &lent, &hits), 2) << head;
            EXPECT_GT(lent, 0) << head;
            EXPECT_GT(hits, 0) << head;
        }
        EXPECT_EQ(log.find("[SkillArena] FireWand 74"), std::string::npos)
            << "the weapon given replaces the wand";
        EXPECT_NE(log.find("[SkillArena] Pools balanced", previous), std::string::npos) << log;
        EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    // A resonance kind runs from the resonance list beside the fire wand.
    const RunResult resonance =
        RunKorvo({"--headless", "--render-device", "null", "--dev-scene", "SkillArena", "--dev-arena-skills",
                  "ResonanceSkillExPenetratingArrow:1", "--frames", "1800"});
    ASSERT_EQ(resonance.exitCode, 0) << resonance.err;
    const std::string rains = resonance.out + resonance.err;
    const std::size_t line = rains.find("[SkillArena] ResonanceSkillExPenetratingArrow 162: lent ");
    ASSERT_NE(line, std::string::npos) << rains;
    int lent = 0;
    ASSERT_EQ(std::sscanf(rains.c_str() + line, "[SkillArena] ResonanceSkillExPenetratingArrow 162: lent %d",
                          &lent),
              1);
    EXPECT_GT(lent, 0) << "its rains";
    EXPECT_NE(rains.find("[SkillArena] Pools balanced", line), std::string::npos) << rains;
    const RunResult noWeapon = RunKorvo({"--headless", "--render-device", "null", "--dev-scene", "SkillArena",
                                         "--dev-arena-weapon", "20001", "--frames", "30"});
    EXPECT_NE((noWeapon.out + noWeapon.err).find("[SkillArena] equipment 20001 is no weapon"),
              std::string::npos)
        << noWeapon.out << noWeapon.err;
    const RunResult badBuffs = RunKorvo(
        {"--headless", "--dev-scene", "SkillArena", "--dev-arena-buffs", "1362,x", "--frames", "10"});
    EXPECT_EQ(badBuffs.exitCode, 2);
    EXPECT_NE(badBuffs.err.find("korvo: option '--dev-arena-buffs': 'x' is not a buff skill id"),
              std::string::npos)
        << badBuffs.err;
}

// The friendly-fire arena: the shield takes the hits of the monster standing on the player, the fire
// arrows and mines hit the ring; the tallies in the order given and the pools' balance close the
// log, and the last frame shows the shield on the player and a road of fire patches.
TEST(KorvoBinaryTest, TheSkillArenaRunsTheShieldTheFireArrowAndTheMines) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "friendly-fire.png";
    const RunResult run =
        RunKorvo({"--headless", "--dev-scene", "SkillArena", "--dev-arena-skills",
                  "MitigationShield:5,FireArrow:5,Landmine:5", "--frames", "1800", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    struct Tally {
        const char* format;
        int lent = 0;
        int effect = 0;
        std::size_t at = std::string::npos;
    };
    Tally tallies[] = {{"[SkillArena] MitigationShield 129: lent %d, absorbed %d"},
                       {"[SkillArena] FireArrow 139: lent %d, hits %d"},
                       {"[SkillArena] Landmine 36: lent %d, hits %d"}};
    std::size_t previous = 0;
    for (Tally& tally : tallies) {
        SCOPED_TRACE(tally.format);
        const std::string head(tally.format, std::strchr(tally.format, ':') + 1);
        tally.at = log.find(head);
        ASSERT_NE(tally.at, std::string::npos) << log;
        EXPECT_GT(tally.at, previous) << "in the order given";
        previous = tally.at;
        ASSERT_EQ(std::sscanf(log.c_str() + tally.at, tally.format, &tally.lent, &tally.effect), 2);
        EXPECT_GT(tally.lent, 0);
        EXPECT_GT(tally.effect, 0);
    }
    EXPECT_GT(tallies[1].lent, 30) << "charges, arrows and their patches";
    apptest::ExpectTheArenaEndsBalanced(run, previous);
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    int shield = 0, road = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const std::uint8_t* p = image->pixel(x, y);
            if (NearColour(p, 77, 151, 152, 8) || NearColour(p, 81, 159, 156, 8)) ++shield;
            if (NearColour(p, 207, 85, 24, 8)) ++road;
        }
    EXPECT_GT(shield, 5000) << "the shield's bubble on the player";
    EXPECT_GT(road, 10000) << "patches of a fire road";
}

// The buff floors: player 1 with the battle-timing buffs walks a square among slimes; the log names
// each floor kind's first placement, the first heal floor's heal and, after the area clear, the
// pools' balance; the last frame shows the electric floors and the iced ones around them.
TEST(KorvoBinaryTest, TheBuffFloorsSceneLaysItsFloorsHealsAndGivesEveryFloorBack) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "floors.png";
    const RunResult run =
        RunKorvo({"--headless", "--dev-scene", "BuffFloors", "--frames", "1200", "--input",
                  std::string(KORVO_SOURCE_DIR) + "/content/demo/buff-floors.txt", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    for (const char* kind : {"IcedFloor", "ElectricFloor", "HealHpFloor", "SlowDownFloor", "SlowDownFields"})
        EXPECT_NE(log.find(std::string("[BuffFloors] Player 1 placed ") + kind), std::string::npos)
            << kind << log;
    const std::size_t heal = log.find("[BuffFloors] Heal floor 1 healed player 1 +");
    ASSERT_NE(heal, std::string::npos) << log;
    int healed = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + heal, "[BuffFloors] Heal floor 1 healed player 1 +%d", &healed), 1);
    EXPECT_EQ(healed, 63) << "5 % of the sample character's 1260 HP";
    const std::size_t clear = log.find("[BuffFloors] Area clear at frame 1050: floors lent ");
    ASSERT_NE(clear, std::string::npos) << log;
    EXPECT_LT(heal, clear);
    EXPECT_NE(log.find("[BuffFloors] Pools balanced", clear), std::string::npos) << log;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    int electric = 0, iced = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const std::uint8_t* p = image->pixel(x, y);
            if (NearColour(p, 212, 229, 110)) ++electric;
            if (NearColour(p, 131, 205, 211)) ++iced;
        }
    EXPECT_GT(electric, 2000) << "the electric floors";
    EXPECT_GT(iced, 300) << "the rims of the iced floors";
}

// The spear arena: the spear's fire balls circle the player and the thunder strikes the ring; the
// spear's tally comes before the thunder's, the pools' balance closes the log, and the last frame
// shows balls and strikes.
TEST(KorvoBinaryTest, TheSpearArenaCirclesFireBallsStrikesThunderAndGivesEveryObjectBack) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "spear.png";
    const RunResult run =
        RunKorvo({"--headless", "--dev-scene", "SpearArena", "--frames", "1800", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    struct Tally {
        const char* line;
        int lent = 0, hits = 0;
        std::size_t at = std::string::npos;
    };
    Tally tallies[] = {{"[SkillArena] ExSpear 32: lent %d, hits %d"},
                       {"[SkillArena] Thunder 5: lent %d, hits %d"}};
    for (Tally& tally : tallies) {
        const std::string prefix(tally.line, std::string_view(tally.line).find(" lent") + 5);
        tally.at = log.find(prefix);
        ASSERT_NE(tally.at, std::string::npos) << prefix << "\n" << log;
        ASSERT_EQ(std::sscanf(log.c_str() + tally.at, tally.line, &tally.lent, &tally.hits), 2);
        EXPECT_GT(tally.lent, 10) << tally.line;
        EXPECT_GT(tally.hits, tally.lent) << tally.line;
    }
    EXPECT_LT(tallies[0].at, tallies[1].at);
    apptest::ExpectTheArenaEndsBalanced(run, tallies[1].at);
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    int balls = 0, strikes = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const std::uint8_t* p = image->pixel(x, y);
            if (NearColour(p, 255, 153, 25)) ++balls;
            if (NearColour(p, 255, 242, 102)) ++strikes;
        }
    EXPECT_GT(balls, 3 * 1000) << "the circling fire balls";
    EXPECT_GT(strikes, 1000) << "a thunder strike";
}

// Quest 90011's five middle bosses with --dev-boss-attacks all: each runs every action of its rows
// once, in action order, one line each (the lich's two straight-bullet rows both), and stands;
// every object is back in its pool at the end.
TEST(KorvoBinaryTest, TheMiddleBossDrillRunsEveryActionOnceAndGivesEverythingBack) {
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "BossArena", "--dev-quest", "90011",
                                    "--dev-boss-attacks", "all", "--frames", "7200"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    const std::map<int, std::vector<std::string>> kinds = {
        {311, {"SwordSlash", "SwordCircleSlash", "DashAttack"}},
        {312, {"MowingDownBeam", "StraightBeam", "WarpAndBeam"}},
        {313, {"TargetHealMagic", "SurroundArea"}},
        {314, {"MultiArrows", "RapidArrows"}},
        {302, {"StraightBullet", "StraightBullet", "LichSickleSlash", "WarpToMapCorner"}}};
    std::map<int, std::vector<std::string>> ran;
    const std::regex line(
        R"(\[BossArena\] Boss (\d+) attack (\w+) \(row \d+, action (\d+)\) from frame (\d+) to (\d+))");
    int lines = 0;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
        std::vector<std::string>& seen = ran[std::stoi((*it)[1])];
        seen.push_back((*it)[2]);
        EXPECT_EQ(std::stoi((*it)[3]), static_cast<int>(seen.size())) << "in action order: " << it->str();
        EXPECT_LT(std::stoi((*it)[4]), 6000) << it->str();
        ++lines;
    }
    for (const auto& [boss, expected] : kinds) {
        SCOPED_TRACE(boss);
        EXPECT_EQ(ran[boss], expected);
    }
    EXPECT_EQ(ran.size(), kinds.size()) << log;
    const std::size_t end = log.find("[BossArena] Frame 7200: attacks " + std::to_string(lines) + ", ");
    ASSERT_NE(end, std::string::npos) << log;
    EXPECT_NE(log.find("; pools balanced", end), std::string::npos) << log.substr(end);
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
}

// Quest 90030 with --dev-boss-attacks all for 9000 frames: the snow mountain boss 321 runs each of
// its eight kinds once, the crystals and geysers it summons run theirs (the yellow crystal has
// none), a geyser dies after its eruption, and the developer kill at 8400 kills every crystal that
// came and every geyser still standing; every object is back in its pool at the end.
TEST(KorvoBinaryTest, TheSnowSummitDrillRunsEveryKindAndTheBossesDeathKillsItsSummons) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "snow.png";
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "BossArena", "--dev-quest", "90030",
                                    "--dev-boss-attacks", "all", "--frames", "9000", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    const std::set<std::string> bossKinds = {"SnowMtBossSummonCrystal", "SnowMtBossTimeStop",
                                             "SnowMtBossSummonGeyser",  "SnowMtBossCrystalBomb",
                                             "SnowMtBossSnowBall",      "SnowMtBossIceMachinegun",
                                             "SnowMtBossSpecialAttack", "SnowMtBossFlyingRush"};
    const std::map<int, std::string> summonKinds = {
        {322, "StraightBeam"}, {323, "HealMagic"}, {325, "GeyserEruption"}};
    std::map<int, std::vector<std::string>> ran;
    const std::regex line(
        R"(\[BossArena\] Boss (\d+) attack (\w+) \(row \d+, action \d+\) from frame (\d+) to (\d+))");
    int lines = 0;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
        ran[std::stoi((*it)[1])].push_back((*it)[2]);
        EXPECT_LT(std::stoi((*it)[3]), 6000) << it->str();
        ++lines;
    }
    const std::vector<std::string>& boss = ran[321];
    EXPECT_EQ(std::set<std::string>(boss.begin(), boss.end()), bossKinds);
    EXPECT_EQ(boss.size(), bossKinds.size()) << "one line per kind";
    for (const auto& [row, kind] : summonKinds) {
        SCOPED_TRACE(row);
        const std::vector<std::string>& seen = ran[row];
        EXPECT_FALSE(seen.empty()) << log;
        EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()), std::set<std::string>{kind});
    }
    EXPECT_FALSE(ran.contains(324)) << "the yellow crystal has no attack rows";
    const auto found = [&log](int row) {
        const std::regex came("\\[BossArena\\] Boss " + std::to_string(row) +
                              " \\w+ \\(MiddleBoss\\) on map 1");
        return static_cast<int>(
            std::distance(std::sregex_iterator(log.begin(), log.end(), came), std::sregex_iterator()));
    };
    const int crystals = found(322) + found(323) + found(324);
    const int geysers = found(325);
    ASSERT_GT(crystals, 0) << log;
    ASSERT_GT(geysers, 0) << log;
    const int erupted = static_cast<int>(ran[325].size());
    std::smatch died;
    ASSERT_TRUE(std::regex_search(
        log, died,
        std::regex(
            R"(\[BossArena\] Boss 321 died at frame 8400: crystals killed (\d+), geysers killed (\d+))")))
        << log;
    EXPECT_EQ(std::stoi(died[1]), crystals);
    EXPECT_EQ(std::stoi(died[2]), geysers - erupted) << "each geyser that erupted is gone already";
    const std::size_t end = log.find("[BossArena] Frame 9000: attacks " + std::to_string(lines) + ", ");
    ASSERT_NE(end, std::string::npos) << log;
    EXPECT_GT(static_cast<std::size_t>(end), static_cast<std::size_t>(died.position(0)));
    EXPECT_NE(log.find("; pools balanced", end), std::string::npos) << log.substr(end);
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
}

// Quest 90035's water city boss 331 with --dev-boss-attacks all: each of its seven attack kinds
// once, one line each; its pools lend and get back the same number of bullets over the jobs that
// moved them, and nothing is left out at the end. Frame 3000 shows the boss's bones in its blue.
TEST(KorvoBinaryTest, TheCityDrillRunsTheSevenPooledAttacksAndGetsEveryBulletBack) {
    testsupport::TempDirectory folder;
    const std::string during = folder / "city-3000.png";
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "BossArena", "--dev-quest", "90035",
                                    "--dev-boss-attacks", "all", "--frames", "9000", "--screenshot-at",
                                    "3000:" + during, "--screenshot", folder / "city.png"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    const std::set<std::string> kinds = {"CityBossOmniDirectionBullet", "CityBossSimultaneousFiring",
                                         "CityBossStarBitAttack",       "CityBossTargetBullet",
                                         "CityBossRandomBullet",        "CityBossSpTargetBullet",
                                         "CityBossSpecialAttack"};
    std::vector<std::string> ran;
    const std::regex line(
        R"(\[BossArena\] Boss 331 attack (\w+) \(row \d+, action \d+\) from frame \d+ to \d+)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
        ran.push_back((*it)[1]);
    EXPECT_EQ(std::set<std::string>(ran.begin(), ran.end()), kinds) << log;
    EXPECT_EQ(ran.size(), kinds.size()) << "one line per kind";
    const std::size_t pooled = log.find("[BossArena] Pooled bullets: taken ");
    ASSERT_NE(pooled, std::string::npos) << log;
    int taken = 0, returned = 0, jobs = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + pooled, "[BossArena] Pooled bullets: taken %d, returned %d, jobs %d",
                          &taken, &returned, &jobs),
              3);
    EXPECT_GT(taken, 100) << "rings, barrages, stars, bursts and volleys";
    EXPECT_EQ(returned, taken);
    EXPECT_GE(jobs, static_cast<int>(kinds.size()) - 1) << "every attack but the special moves its own";
    const std::size_t end = log.find("[BossArena] Frame 9000: attacks " + std::to_string(ran.size()) + ", ");
    ASSERT_NE(end, std::string::npos) << log;
    EXPECT_LT(pooled, end);
    EXPECT_NE(log.find("; pools balanced", end), std::string::npos) << log.substr(end);
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("[Warning]"), std::string::npos) << run.err;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(during);
    ASSERT_TRUE(image.has_value());
    EXPECT_GT(CountNearColour(*image, 89, 153, 255), 1000) << "the boss";
}

// The boss arena: quest 90010's map boss enters, draws its straight-bullet attacks one after the
// other, runs its special attack after the developer hit of frame 1800 and gives every bullet back;
// its entrance walks the cut-in statuses in order (1 s of warning, 1 s and its 1.5 s "entry", the
// cut-in a frame later for 1 s); frame 1020 shows its rectangle sign across the player, frame
// 3500 no sign. The middle boss 302 shows the lich's five bars and lies down after the developer
// burst of frame 1200 for its burst row's times; the map boss killed at frame 3600 ends its
// explosion before the run does.
TEST(KorvoBinaryTest, TheBossArenaAttacksWithSignsRunsItsSpecialAndGivesEveryBulletBack) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "boss.png";
    const std::string sign = folder / "boss-1020.png";
    const std::string calledOff = folder / "boss-3500.png";
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "BossArena", "--dev-quest", "90010",
                                    "--frames", "4800", "--screenshot-at", "1020:" + sign, "--screenshot-at",
                                    "3500:" + calledOff, "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    const std::size_t boss = log.find("[BossArena] Boss 301 BossFireGunner (MapBoss) on map 1: HP 60000");
    ASSERT_NE(boss, std::string::npos) << log;
    std::smatch entrance;
    ASSERT_TRUE(
        std::regex_search(log, entrance,
                          std::regex(R"(\[BossArena\] Boss 301 entrance: Danger (\d+), BossAppear (\d+), )"
                                     R"(FinishedBossAppear (\d+), CutIn (\d+), FinishedCutIn (\d+))")))
        << log;
    const int danger = std::stoi(entrance[1]), appear = std::stoi(entrance[2]),
              finished = std::stoi(entrance[3]), cutIn = std::stoi(entrance[4]),
              cutInEnd = std::stoi(entrance[5]);
    EXPECT_EQ(appear - danger, 60);
    EXPECT_NEAR(finished - appear, 150, 1);
    EXPECT_EQ(cutIn - finished, 1);
    EXPECT_EQ(cutInEnd - cutIn, 60);
    const std::regex attackLine(
        R"(\[BossArena\] Boss 301 (special )?attack StraightBullet \(row (\d+), action (\d+)\) from frame (\d+) to (\d+))");
    int attacks = 0, specials = 0, lastEnd = 0;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), attackLine); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        const int row = std::stoi(m[2]), action = std::stoi(m[3]), from = std::stoi(m[4]),
                  to = std::stoi(m[5]);
        EXPECT_EQ(row, 100 + action) << m.str();
        EXPECT_GE(from, lastEnd) << "one attack after the other: " << m.str();
        EXPECT_GT(to, from) << m.str();
        EXPECT_GT(static_cast<std::size_t>(m.position()), boss);
        if (m[1].matched) {
            ++specials;
            EXPECT_EQ(action, 5) << m.str();
            EXPECT_GE(from, 1800) << "after the developer hit";
        } else {
            EXPECT_NE(action, 2) << "action 2 weighs 0";
        }
        lastEnd = to;
        ++attacks;
    }
    EXPECT_GE(attacks, 5);
    EXPECT_EQ(specials, 1) << "40 % of its HP passes the first threshold (70 %) only";
    EXPECT_NE(log.find("[BossArena] Boss 302 BossFireLich (MiddleBoss) on map 1: HP 20000"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("[BossArena] Boss 302 BossFireLich (MiddleBoss) gauge: 5 bars"), std::string::npos)
        << log;
    std::smatch down;
    ASSERT_TRUE(std::regex_search(
        log, down, std::regex(R"(\[BossArena\] Boss 302 burst down from frame (\d+) to (\d+))")))
        << log;
    const int downFrom = std::stoi(down[1]), downTo = std::stoi(down[2]);
    EXPECT_GE(downFrom, 1200);
    EXPECT_LE(downFrom, 1202);
    // The sample deck's first player is a tank (burst row 1): its 0.2 s hit stop (12 frames), the
    // rest of the 0.5 s "down_start" (30), then boss_down_second 3 s: "down_loop" for all of it but
    // the 1 s "down_end" (120) and "down_end" (60).
    EXPECT_NEAR(downTo - downFrom, 12 + 30 + 120 + 60, 2) << down.str();
    std::smatch died;
    ASSERT_TRUE(std::regex_search(
        log, died,
        std::regex(R"(\[BossArena\] Boss 301 died at frame (\d+): explosion ended at frame (\d+))")))
        << log;
    EXPECT_EQ(std::stoi(died[1]), 3600);
    EXPECT_GT(std::stoi(died[2]), 3600);
    EXPECT_LT(std::stoi(died[2]), 4800);
    int counted = 0, lent = 0, returned = 0;
    const std::size_t end = log.find("[BossArena] Frame 4800: attacks ");
    ASSERT_NE(end, std::string::npos) << log;
    ASSERT_EQ(std::sscanf(log.c_str() + end, "[BossArena] Frame 4800: attacks %d, lent %d, returned %d",
                          &counted, &lent, &returned),
              3);
    EXPECT_EQ(counted, attacks);
    EXPECT_GE(lent, attacks - 1) << "each attack but one called off in its sign lends a bullet";
    EXPECT_EQ(returned, lent);
    EXPECT_NE(log.find("; pools balanced", end), std::string::npos) << log.substr(end);
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    // The sign's fill over the two greens of the ground, and the boss's bones.
    const auto count = [](const engine::PixelBuffer& image, auto match) {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                n += match(image.pixel(x, y)) ? 1 : 0;
        return n;
    };
    const auto signFill = [](const std::uint8_t* p) {
        return NearColour(p, 183, 74, 56) || NearColour(p, 186, 80, 58);
    };
    const auto bone = [](const std::uint8_t* p) { return NearColour(p, 255, 115, 51); };
    const std::optional<engine::PixelBuffer> during = engine::PngFile::Read(sign);
    ASSERT_TRUE(during.has_value());
    EXPECT_GT(count(*during, signFill), 5000) << "the rectangle sign";
    EXPECT_GT(count(*during, bone), 500) << "the boss";
    const std::optional<engine::PixelBuffer> off = engine::PngFile::Read(calledOff);
    ASSERT_TRUE(off.has_value());
    EXPECT_LT(count(*off, signFill), 100) << "no sign once the boss is called off";
    EXPECT_TRUE(std::filesystem::exists(path));
}

namespace {

// The log's "[ItemSkillProcesser] Player 1 used <Kind> K at frame N" from `from`: K and N, or
// none.
std::optional<std::pair<int, int>> UsedTapItem(const std::string& log, std::size_t from) {
    const std::size_t used = log.find("[ItemSkillProcesser] Player 1 used ", from);
    if (used == std::string::npos) return std::nullopt;
    char name[64] = {};
    int kind = 0, frame = 0;
    if (std::sscanf(log.c_str() + used, "[ItemSkillProcesser] Player 1 used %63s %d at frame %d", name, &kind,
                    &frame) != 3)
        return std::nullopt;
    return std::pair(kind, frame);
}

}  // namespace

// The tap items' scene: the box beside the player flies in, slot 1 settles after its roulette, the
// script's press and drag on it uses the item, and the area clear takes its objects back.
TEST(KorvoBinaryTest, TheTapItemsSceneFillsSlotOneAndTheScriptUsesIt) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "tap-items.png";
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "TapItems", "--frames", "600", "--input",
                                    KORVO_TAP_ITEMS_INPUT, "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    const std::size_t dropped = log.find("[TapItems] A box dropped beside player 1");
    ASSERT_NE(dropped, std::string::npos) << log;
    const std::size_t settled = log.find("[TapItemButton] Slot 1 settled: kind ", dropped);
    ASSERT_NE(settled, std::string::npos) << log;
    int kind = 0, count = 0;
    ASSERT_EQ(
        std::sscanf(log.c_str() + settled, "[TapItemButton] Slot 1 settled: kind %d x %d", &kind, &count), 2);
    EXPECT_GE(kind, 93);
    EXPECT_LE(kind, 97);
    EXPECT_GE(count, 1);
    const std::optional<std::pair<int, int>> used = UsedTapItem(log, settled);
    ASSERT_TRUE(used.has_value()) << log;
    EXPECT_EQ(used->first, kind);
    const std::size_t balanced = log.find("[TapItems] Pools balanced", settled);
    ASSERT_NE(balanced, std::string::npos) << log;
    EXPECT_FALSE(UsedTapItem(log, balanced).has_value()) << "the second press finds slot 1 empty";
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(path));
}

namespace {

// Pixels of the field (above the item buttons) that differ between two pictures of a scene.
int ChangedFieldPixels(const engine::PixelBuffer& before, const engine::PixelBuffer& after) {
    int changed = 0;
    for (int y = 0; y < std::min(before.height, 900); ++y)
        for (int x = 0; x < before.width; ++x) {
            const std::uint8_t* p = after.pixel(x, y);
            changed += !NearColour(before.pixel(x, y), p[0], p[1], p[2], 8);
        }
    return changed;
}

}  // namespace

// Every tap item put into slot 1 by --dev-tap-item: it settles after its roulette, the script uses
// it, the picture 70 frames after the use shows its object on the field (the drink only buffs its
// player), the area clear takes every object back, and the item given again is used by the second
// press and shows in the last picture.
TEST(KorvoBinaryTest, EachTapItemGivenToSlotOneIsUsedShownAndTakenBack) {
    testsupport::TempDirectory folder;
    for (const int kind : {93, 94, 95, 96, 97, 154}) {
        SCOPED_TRACE(kind);
        const std::string before = folder / ("before-" + std::to_string(kind) + ".png");
        const std::string after = folder / ("after-" + std::to_string(kind) + ".png");
        const std::string last = folder / ("last-" + std::to_string(kind) + ".png");
        const RunResult run =
            RunKorvo({"--headless", "--dev-scene", "TapItems", "--dev-tap-item", std::to_string(kind),
                      "--frames", "600", "--input", KORVO_TAP_ITEMS_INPUT, "--screenshot-at", "240:" + before,
                      "--screenshot-at", "330:" + after, "--screenshot", last});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string log = run.out + run.err;
        const std::size_t given = log.find("[TapItems] Slot 1 given ");
        ASSERT_NE(given, std::string::npos) << log;
        EXPECT_EQ(log.find("[TapItems] A box dropped"), std::string::npos);
        const std::size_t settled =
            log.find("[TapItemButton] Slot 1 settled: kind " + std::to_string(kind) + " x 1", given);
        ASSERT_NE(settled, std::string::npos) << log;
        const std::optional<std::pair<int, int>> used = UsedTapItem(log, settled);
        ASSERT_TRUE(used.has_value()) << log;
        EXPECT_EQ(used->first, kind);
        EXPECT_GE(used->second, 250);
        EXPECT_LE(used->second, 270);
        const std::size_t balanced = log.find("[TapItems] Pools balanced", settled);
        ASSERT_NE(balanced, std::string::npos) << log;
        EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
        // Given again and used by the second press, its object is in the last picture.
        const std::size_t givenAgain = log.find("[TapItems] Slot 1 given ", balanced);
        ASSERT_NE(givenAgain, std::string::npos) << log;
        const std::optional<std::pair<int, int>> usedAgain = UsedTapItem(log, givenAgain);
        ASSERT_TRUE(usedAgain.has_value()) << log;
        EXPECT_EQ(usedAgain->first, kind);
        EXPECT_GE(usedAgain->second, 575);
        EXPECT_LE(usedAgain->second, 590);
        const std::optional<engine::PixelBuffer> still = engine::PngFile::Read(before);
        const std::optional<engine::PixelBuffer> shown = engine::PngFile::Read(after);
        const std::optional<engine::PixelBuffer> lastShown = engine::PngFile::Read(last);
        ASSERT_TRUE(still.has_value() && shown.has_value() && lastShown.has_value());
        if (kind != 154) {
            EXPECT_GT(ChangedFieldPixels(*still, *shown), 1000) << "the object shows";
            EXPECT_GT(ChangedFieldPixels(*still, *lastShown), 1000) << "the last picture shows it too";
        }
    }
}

TEST(KorvoBinaryTest, ATapItemThatIsNoItemStopsTheTapItemsScene) {
    const RunResult run =
        RunKorvo({"--headless", "--dev-scene", "TapItems", "--dev-tap-item", "30", "--frames", "3"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("korvo: option '--dev-tap-item': 30 is no tap item (known: 93"), std::string::npos)
        << run.err;
}

// The level-up arena: the team's level 2 opens the selector panel with the action held, the
// script's tap on the left button takes its skill, which then runs on the ring until the area
// clears with its tally and the pools' balance.
TEST(KorvoBinaryTest, TheLevelUpArenaOpensThePanelAndTheTappedSkillRunsOnTheRing) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "level-up.png";
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "LevelUpArena", "--frames", "2400",
                                    "--input", KORVO_LEVEL_UP_INPUT, "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    const std::size_t opened = log.find("[SkillArena] Selector opened for player 1 at frame ");
    ASSERT_NE(opened, std::string::npos) << log;
    int openFrame = 0;
    ASSERT_EQ(
        std::sscanf(log.c_str() + opened,
                    "[SkillArena] Selector opened for player 1 at frame %d (action paused)", &openFrame),
        1);
    EXPECT_NE(log.find(" (action paused)", opened), std::string::npos);
    EXPECT_GE(openFrame, 300);
    const std::size_t took = log.find("[SkillArena] Player 1 took ", opened);
    ASSERT_NE(took, std::string::npos) << log;
    char name[64] = {};
    int kind = 0, level = 0, tookFrame = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + took, "[SkillArena] Player 1 took %63s %d (level %d) at frame %d",
                          name, &kind, &level, &tookFrame),
              4);
    EXPECT_EQ(level, 1);
    EXPECT_GT(tookFrame, openFrame + 36) << "after the panel's input lock";
    EXPECT_EQ(log.find("[SkillArena] Player 1 took ", took + 1), std::string::npos) << "one skill taken";
    const std::string tally = "[SkillArena] " + std::string(name) + " " + std::to_string(kind) + ": lent ";
    const std::size_t tallied = log.find(tally, took);
    ASSERT_NE(tallied, std::string::npos) << tally << "\n" << log;
    int lent = 0, hits = 0;
    ASSERT_EQ(std::sscanf(log.c_str() + tallied + tally.size(), "%d, hits %d", &lent, &hits), 2);
    EXPECT_GT(lent, 0);
    EXPECT_GT(hits, 0);
    const std::size_t balanced = log.find("[SkillArena] Pools balanced", tallied);
    EXPECT_NE(balanced, std::string::npos) << log;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_GT(GaugeGreenAroundTheMiddle(*image), 1000) << "the HP gauge's bar over the player";
}

// The quest end's panels: the clear panel over its dark back until its 3.2 s timeline counts as
// finished, then the continue popup offering the revival item (two held), its yellow pay button
// below the screen's middle over the grey fader.
TEST(KorvoBinaryTest, TheQuestEndPanelsShowTheClearThenOfferTheContinue) {
    testsupport::TempDirectory folder;
    const std::string early = folder / "clear.png";
    const std::string path = folder / "continue.png";
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "QuestEndPanels", "--frames", "300",
                                    "--screenshot-at", "120:" + early, "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    const std::size_t finished = log.find("[QuestEndPanels] Clear finished");
    ASSERT_NE(finished, std::string::npos) << log;
    EXPECT_NE(log.find("[QuestEndPanels] Continue offered", finished), std::string::npos) << log;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    const std::optional<engine::PixelBuffer> clear = engine::PngFile::Read(early);
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(clear.has_value() && image.has_value());
    const auto yellow = [](const engine::PixelBuffer& picture, double fx, double fy) {
        const std::uint8_t* p =
            picture.pixel(static_cast<int>(picture.width * fx), static_cast<int>(picture.height * fy));
        return p[0] > 200 && p[1] > 180 && p[2] < 140;
    };
    // The caption's letters near the top; the pay button at 63 % of the height, the fader's grey
    // at the top.
    bool caption = false;
    for (int x = 0; x < clear->width && !caption; ++x)
        caption = yellow(*clear, static_cast<double>(x) / clear->width, 0.23);
    EXPECT_TRUE(caption);
    EXPECT_TRUE(yellow(*image, 0.3, 0.63));
    const std::uint8_t* grey = image->pixel(image->width / 2, image->height / 10);
    EXPECT_NEAR(grey[0], 69, 12);
}

// The battle HUD over map 1 of quest 10003: the header shows level 1, wave 1 of 2 and the wave's
// time from its start, the scripted finger pushes the HUD's stick full right (its head drawn 70
// canvas units, 35 pixels at the half-size window, right of the base at the finger's first point)
// and the header's dark strip tops the picture.
TEST(KorvoBinaryTest, TheBattleHudShowsTheHeaderAndTheStickSteersUnderTheScriptedFinger) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "hud.png";
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "BattleHud", "--frames", "240", "--input",
                                    KORVO_HUD_STICK_INPUT, "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    EXPECT_NE(log.find("[BattleHud] Header LV.1 :1/2 01'29\""), std::string::npos) << log;
    EXPECT_NE(log.find("[BattleHud] Stick h 1.00 v 0.00"), std::string::npos) << log;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    auto brightness = [&](int x, int y) {
        const std::uint8_t* p = image->pixel(x, y);
        return p[0] + p[1] + p[2];
    };
    // The head (white at 0.6) over the base where the finger went down, brighter than the map above.
    EXPECT_GT(brightness(235, 860), brightness(235, 700) + 150);
    // The header's strip: dark.
    EXPECT_LT(brightness(450, 125), 150);
}

// The battle HUD's pause menu under the scripted finger: the menu button opens it with the
// action paused, the sound settings mute the BGM, the back key closes only them and the menu's
// close button ends the menu, in that order and without an error; the dimmed backdrop is gone
// from the last picture.
TEST(KorvoBinaryTest, TheBattleHudMenuPausesMutesTheBgmAndClosesUnderTheScriptedFinger) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "menu.png";
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "BattleHud", "--frames", "600", "--input",
                                    KORVO_HUD_MENU_INPUT, "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    const std::size_t opened = log.find("[BattleHud] Menu opened (action paused)");
    const std::size_t muted = log.find("[BattleHud] BGM muted");
    const std::size_t closed = log.find("[BattleHud] Menu closed");
    ASSERT_NE(opened, std::string::npos) << log;
    ASSERT_NE(muted, std::string::npos) << log;
    ASSERT_NE(closed, std::string::npos) << log;
    EXPECT_LT(opened, muted);
    EXPECT_LT(muted, closed);
    EXPECT_EQ(log.find("[BattleHud] Menu opened", opened + 1), std::string::npos) << "one opening";
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    // The map's green at the middle, no longer under the grey backdrop.
    const std::uint8_t* map = image->pixel(image->width / 2, image->height / 4);
    EXPECT_GT(map[1], map[0] + 40);
}

// The test source's spear hits on the gallery's monsters: the slime, the bird and the rabbit die,
// one line each naming what their death dropped: a blue piece and a tap-item box. The boxes
// (yellow discs) fly to the player (outside a wave battle they do not wait) and are gone by the
// last frame; the three pieces (blue discs) still lie where the monsters died; the cobra lives.
TEST(KorvoBinaryTest, TheEnemyHitsSceneKillsThreeMonstersThatLeaveTheirDrops) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "hits.png";
    const std::string flying = folder / "hits-234.png";
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "EnemyHits", "--frames", "600",
                                    "--screenshot-at", "234:" + flying, "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    // Every line of the scene, whole: the bird and the rabbit after 7 hits, the slime after 8.
    const std::regex death(
        R"((?:\[Log\] )?\[EnemyHits\] Enemy (\d+) #(\d+) died at frame (\d+) after (\d+) hits: drops Blue, tap item box)");
    std::map<std::string, int> hitsOf;
    std::istringstream lines(log);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("[EnemyHits] Enemy ") == std::string::npos) continue;
        ++count;
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, death)) << line;
        EXPECT_GT(std::stoi(match[3]), 0) << line;
        hitsOf[match[1].str() + " #" + match[2].str()] = std::stoi(match[4]);
    }
    EXPECT_EQ(count, 3) << log;
    EXPECT_EQ(hitsOf, (std::map<std::string, int>{{"101 #1", 8}, {"102 #2", 7}, {"103 #3", 7}})) << log;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    const auto pixelsOf = [](const std::string& file, std::array<int, 3> colour) {
        const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(file);
        EXPECT_TRUE(image.has_value()) << file;
        std::vector<int> rows;
        for (int y = 0; image && y < image->height; ++y) {
            int count = 0;
            for (int x = 0; x < image->width; ++x)
                count += NearColour(image->pixel(x, y), colour[0], colour[1], colour[2], 14) ? 1 : 0;
            rows.push_back(count);
        }
        return rows;
    };
    const auto total = [](const std::vector<int>& rows) {
        return std::accumulate(rows.begin(), rows.end(), 0);
    };
    constexpr std::array<int, 3> box = {242, 204, 51};
    constexpr std::array<int, 3> piece = {77, 140, 255};
    EXPECT_GT(total(pixelsOf(flying, box)), 2 * 4000) << "the two boxes of frame 228 on their way";
    EXPECT_EQ(total(pixelsOf(path, box)), 0) << "delivered";
    // The pieces: three discs one above the other, each a band of rows with the piece's blue.
    const std::vector<int> pieceRows = pixelsOf(path, piece);
    int bands = 0;
    for (std::size_t y = 0; y < pieceRows.size(); ++y)
        bands += pieceRows[y] >= 20 && (y == 0 || pieceRows[y - 1] < 20);
    EXPECT_EQ(bands, 3);
    EXPECT_GT(total(pieceRows), 3 * 3000);
}

// The test source's and the test tornado's hits on the gallery's monsters: every reaction starts
// and ends as often as its group has monsters (the flash's blow-up throws three of four and the
// fourth only waits, counted too), and at the end every monster holds its one damage history and
// none reacts any more. At frame 370 the water barrier's two slimes float above where they rest at
// the end; the end picture shows every monster on the ground.
TEST(KorvoBinaryTest, TheEnemyReactionsSceneStartsAndEndsEveryReaction) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "reactions.png";
    const std::string floating = folder / "reactions-370.png";
    const RunResult run = RunKorvo({"--headless", "--dev-scene", "EnemyReactions", "--frames", "1800",
                                    "--screenshot-at", "370:" + floating, "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    const std::vector<std::pair<std::string, int>> expected = {
        {"BlowUp", 4},     {"PushUp", 2}, {"Capture", 2},        {"Bitten", 3},
        {"Attraction", 2}, {"Fear", 2},   {"TatsumakiInhale", 3}};
    for (const auto& [reaction, count] : expected) {
        const std::string line = "[EnemyReactions] " + reaction + ": started " + std::to_string(count) +
                                 ", ended " + std::to_string(count);
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
    EXPECT_NE(log.find("[EnemyReactions] Frame 1800: histories balanced, reactions running 0"),
              std::string::npos)
        << log;
    EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    // Pixels of a colour inside a box of the picture.
    const auto pixelsOf = [](const std::string& file, std::array<int, 3> colour, int x0, int x1, int y0,
                             int y1) {
        const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(file);
        EXPECT_TRUE(image.has_value()) << file;
        int count = 0;
        for (int y = y0; image && y < std::min(y1, image->height); ++y)
            for (int x = x0; x < std::min(x1, image->width); ++x)
                count += NearColour(image->pixel(x, y), colour[0], colour[1], colour[2], 14) ? 1 : 0;
        return count;
    };
    constexpr std::array<int, 3> slime = {255, 115, 77};
    constexpr std::array<int, 3> rabbit = {115, 217, 89};
    constexpr std::array<int, 3> waterCobra = {89, 115, 230};
    constexpr std::array<int, 3> fireCobra = {230, 89, 140};
    constexpr int kAll = 100000;
    EXPECT_GT(pixelsOf(path, slime, 0, kAll, 0, kAll), 11 * 600) << "eleven slimes";
    EXPECT_GT(pixelsOf(path, rabbit, 0, kAll, 0, kAll), 3 * 600) << "three rabbits";
    EXPECT_GT(pixelsOf(path, waterCobra, 0, kAll, 0, kAll), 3 * 600) << "three water cobras";
    EXPECT_GT(pixelsOf(path, fireCobra, 0, kAll, 0, kAll), 600) << "the elite";
    // The captured pair, to the player's lower right: floating in the band above their spots.
    const int floatingBand = pixelsOf(floating, slime, 420, 500, 610, 660);
    const int restingBand = pixelsOf(path, slime, 420, 500, 610, 660);
    EXPECT_GT(floatingBand, 2 * 400);
    EXPECT_GT(floatingBand, restingBand + 600);
}

// The result panel of a developer start's record of quest 10003 after a scripted battle (31
// kills, 152 team experience): the flow's [Result] line, the panel ready after its initialisation,
// the win's orange or the lose's grey header, the solo participant's profile icon and the empty
// reward grid.
TEST(KorvoBinaryTest, TheResultPanelScenesShowTheDeveloperStartRecordOfAWinAndALoss) {
    struct Case {
        const char* scene;
        const char* line;
        bool win;
    };
    const Case cases[] = {
        {"ResultPanel",
         "[Result] Clear, quest 10003: kills 31 (FireSlime 20, WaterBird 11), team level 1 -> 6, experience "
         "+152, "
         "tap items picked 0, used 0; not sent (developer start)",
         true},
        {"ResultPanelLose",
         "[Result] Lose, quest 10003: kills 31 (FireSlime 20, WaterBird 11), team level 1 -> 6, experience "
         "+152, "
         "tap items picked 0, used 0; not sent (developer start)",
         false},
    };
    for (const Case& c : cases) {
        testsupport::TempDirectory folder;
        const std::string path = folder / "result.png";
        const RunResult run =
            RunKorvo({"--headless", "--dev-scene", c.scene, "--frames", "240", "--screenshot", path});
        ASSERT_EQ(run.exitCode, 0) << c.scene << run.err;
        const std::string log = run.out + run.err;
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_NE(log.find("[ResultPanel] Ready after "), std::string::npos) << log;
        EXPECT_EQ(run.err.find("[Error]"), std::string::npos) << run.err;
        EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
        const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
        ASSERT_TRUE(image.has_value());
        const std::uint8_t* header = image->pixel(60, 150);
        if (c.win)
            EXPECT_GT(header[0], header[2] + 100) << c.scene << ": the clear's orange header";
        else
            EXPECT_LT(std::abs(header[0] - header[2]), 60) << c.scene << ": the failure's grey header";
        const std::uint8_t* icon = image->pixel(95, 552);
        EXPECT_GT(icon[0], 180) << c.scene << ": the solo participant's profile icon";
        const std::uint8_t* grid = image->pixel(270, 780);
        EXPECT_LT(grid[0] + grid[1] + grid[2], 150) << c.scene << ": the empty reward grid";
    }
}

// Quest 90020's breakables: the barrels and pots the player walks against, the drums at the wall,
// the drops taken; the picture holds the standing barrel's brown, a sign's fading white square and
// the drops' white at the wall.
TEST(KorvoBinaryTest, TheFieldObjectsBreakTheirBreakablesAndGiveTheirDrops) {
    testsupport::TempDirectory folder;
    const std::string path = folder / "field.png";
    const RunResult run = RunKorvo(
        {"--headless", "--dev-scene", "FieldObjects", "--dev-quest", "90020", "--frames", "2400", "--input",
         std::string(KORVO_SOURCE_DIR) + "/content/demo/field-objects.txt", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    const std::regex brokenLine(
        R"(\[Log\] \[FieldObjects\] Map 1 spawner (\d+) (Barrel|Drum|Pot) \((Fixed|Movable)\) #(\d+) broken at frame (\d+) by (player 1|a wall): drop (\d+), lottery row (\d+))");
    const std::regex dropLine(
        R"(\[Log\] \[FieldObjects\] Map 1 drop (\d+) (\w+) to player 1 at frame (\d+))");
    std::map<std::string, int> brokenBy;
    std::set<int> dropIds;
    int healingMeats = 0, drops = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, brokenLine)) {
            ++brokenBy[match[2].str() + " by " + match[6].str()];
            EXPECT_EQ(match[6] == "a wall", match[2] == "Drum") << line;
            EXPECT_TRUE(dropIds.insert(std::stoi(match[7])).second) << "a drop id once: " << line;
        } else if (std::regex_match(line, match, dropLine)) {
            ++drops;
            healingMeats += match[2] == "HealingMeat" ? 1 : 0;
            EXPECT_TRUE(dropIds.contains(std::stoi(match[1]))) << "dropped before: " << line;
        }
    }
    EXPECT_GE(brokenBy["Barrel by player 1"], 3);
    EXPECT_GE(brokenBy["Pot by player 1"], 5);
    EXPECT_GE(brokenBy["Drum by a wall"], 5);
    EXPECT_EQ(healingMeats, 1);
    EXPECT_GE(drops, 10);
    EXPECT_NE(log.find("[FieldObjects] Frame 2400: spawned "), std::string::npos) << log;
    const std::optional<engine::PixelBuffer> image = engine::PngFile::Read(path);
    ASSERT_TRUE(image.has_value());
    int barrel = 0, white = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const std::uint8_t* p = image->pixel(x, y);
            if (p[0] > 140 && p[0] < 175 && p[1] > 95 && p[1] < 120 && p[2] < 70) ++barrel;
            if (p[0] > 240 && p[1] > 240 && p[2] > 240) ++white;
        }
    EXPECT_GT(barrel, 100) << "a standing barrel";
    EXPECT_GT(white, 100) << "the drops at the wall";
}

// scripts/coop-battle.sh on the build folder: two headless korvo clients against the real
// korvo-server and room service on loopback. The guest of battle-coop-guest-quits.txt quits a
// fixed number of frames after every player is in the battle, however late the host's battle
// starts (the host starts it once the guest has joined its room); the host's device takes its
// player over as an NPC and clears the quest. An event counted from a mark no run reports is
// refused before anything starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "KorvoRun.h"
#include "TempDirectory.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first frame number the log's line matching `pattern` (one group of digits) holds, or -1.
long FrameOf(const std::string& log, const std::string& pattern) {
    std::smatch match;
    if (!std::regex_search(log, match, std::regex(pattern))) return -1;
    return std::stol(match[1].str());
}

TEST(CoopBattleBinary, TheGuestQuitsInTheBattleAndTheHostDrivesItsPlayerToTheClear) {
    testsupport::TempDirectory out;
    testsupport::ChildProcess battle(
        "/bin/bash",
        std::vector<std::string>{KORVO_SOURCE_DIR "/scripts/coop-battle.sh", KORVO_BUILD_DIR, out.Path(),
                                 "--input-2", KORVO_SOURCE_DIR "/content/demo/battle-coop-guest-quits.txt"});
    const int exitCode = battle.Wait();
    const std::string host = ReadFile(fs::path(out.Path()) / "host.log");
    const std::string guest = ReadFile(fs::path(out.Path()) / "guest.log");
    ASSERT_EQ(exitCode, 0) << battle.Output() << battle.Error() << "--- host\n"
                           << host << "--- guest\n"
                           << guest;
    // The host starts once the guest has joined: both play the room's battle.
    for (const std::string* log : {&host, &guest})
        ASSERT_NE(log->find("[GameManager] Network play: actors 1, 2"), std::string::npos) << *log;
    EXPECT_GT(FrameOf(host, R"(\[InputScript\] Mark 'joined' reached at frame (\d+))"), 0) << host;

    // The guest's quit: 1500 frames after the host's player first reached it from the host's battle.
    const long inBattle = FrameOf(guest, R"(\[InputScript\] Mark 'battle' reached at frame (\d+))");
    const long quit = FrameOf(guest, R"(\[InputScript\] The script quits before frame (\d+))");
    ASSERT_GT(inBattle, 0) << guest;
    EXPECT_EQ(quit, inBattle + 1500) << guest;

    const std::size_t takeOver =
        host.find("[PlayerManager] Actor 2 left the room: player 2 is NPC-driven by this device");
    ASSERT_NE(takeOver, std::string::npos) << host;
    EXPECT_NE(host.find("[InGameQuestFlow] Quest clear", takeOver), std::string::npos) << host;
    EXPECT_EQ(guest.find("[InGameQuestFlow] Quest clear"), std::string::npos) << guest;
}

TEST(CoopBattleBinary, AQuitAfterAMarkTheRunDoesNotReportIsRefused) {
    testsupport::TempDirectory dir;
    const std::string script = dir.Path() + "/quit.txt";
    const struct {
        std::vector<std::string> arguments;
        const char* text;
    } cases[] = {
        // A developer battle reports "battle" and "joined" only.
        {{"--dev-battle", KORVO_SOURCE_DIR "/content/demo/battle-solo.json"}, "3 key Escape after arena\n"},
        // Outside a developer battle no mark is reported.
        {{}, "3 quit after battle\n"},
    };
    for (const auto& c : cases) {
        testsupport::WriteRaw(script, c.text);
        std::vector<std::string> arguments = {"--headless", "--frames", "10", "--input", script};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const apptest::RunResult run = apptest::RunKorvo(arguments);
        EXPECT_EQ(run.exitCode, 2) << c.text << run.err;
        EXPECT_NE(run.err.find("quit.txt\", line 1: the mark '"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("is not one this run reports (battle and joined, in a developer battle)"),
                  std::string::npos)
            << run.err;
    }
}

}  // namespace

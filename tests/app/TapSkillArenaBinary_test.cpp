// The tap-skill arena with each tap skill given by --dev-tap-skill: the script's long push, drag and
// release cast it, the area clear takes every object back, and the second cast shows on the field
// of the last frame (against the frame before it starts); without the script nothing changes there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "KorvoRun.h"
#include "TempDirectory.h"
#include "engine/render/PngFile.h"

using apptest::RunKorvo;

namespace {

// One case of the suite: the name goes to --dev-tap-skill, is looked for in the log and becomes
// the test's name; the value is the number the log prints behind that name.
struct ArenaTapSkill {
    const char* name;
    int value;
};

// The names must stay unique and free of characters other than letters, digits and underscores,
// because gtest takes them as the names of the instances.
const ArenaTapSkill kTapSkills[] = {
    {"TapSkillSpredSake", 85},       {"TapSkillHammerShockwave", 86},
    {"TapSkillPoisonBogBullet", 89}, {"TapSkillBuffForIvret", 90},
    {"TapSkillDecoy", 92},           {"TapSkillTimeStopBomb", 125},
    {"TapSkillRegenerateRain", 126}, {"TapSkillPetRify", 127},
    {"TapSkillRevolvingSlash", 128}, {"TapSkillHealingFollowBarrier", 147},
    {"TapSkillChargingHorse", 149},  {"TapSkillHealingBomb", 150},
    {"TapSkillRagingDemon", 151},
};

// The second cast starts at frame 572 (the press lets go at 512, the start takes 60 frames).
constexpr const char* kBeforeSecondCast = "571";

// Pixels of the field (below the header, beside the HUD's buttons) that differ between the pictures.
int ChangedFieldPixels(const engine::PixelBuffer& before, const engine::PixelBuffer& after) {
    // Loops over the size of the first picture alone, so the second must be at least as large.
    int changed = 0;
    for (int y = 150; y < std::min(before.height, 1020); ++y)
        for (int x = 0; x < before.width; ++x) {
            // Leaves out the lower right block: (404, 750) still counts, (405, 750) does not.
            if (x >= 405 && y >= 750) continue;
            const std::uint8_t* p = before.pixel(x, y);
            const std::uint8_t* q = after.pixel(x, y);
            // A pixel counts once, however many of its channels moved: 8 in a single channel is
            // enough, 7 in all three is not. The bytes are promoted to int, so the differences may
            // be negative before abs.
            changed += std::abs(p[0] - q[0]) >= 8 || std::abs(p[1] - q[1]) >= 8 || std::abs(p[2] - q[2]) >= 8;
        }
    return changed;
}

// A picture is empty when its file could not be read, so the tests check both before they
// dereference them.
struct ArenaPictures {
    apptest::RunResult run;
    std::optional<engine::PixelBuffer> before;
    std::optional<engine::PixelBuffer> last;
};

ArenaPictures RunArena(const std::string& kind, bool script) {
    testsupport::TempDirectory folder;
    const std::string before = folder / "before.png";
    const std::string last = folder / "last.png";
    std::vector<std::string> arguments = {"--headless",
                                          "--dev-scene",
                                          "TapSkillArena",
                                          "--dev-tap-skill",
                                          kind,
                                          "--frames",
                                          "600",
                                          "--screenshot-at",
                                          std::string(kBeforeSecondCast) + ":" + before,
                                          "--screenshot",
                                          last};
    if (script) {
        arguments.push_back("--input");
        arguments.push_back(KORVO_TAP_SKILL_INPUT);
    }
    // Braces evaluate their initialisers from left to right, so the run has ended before its two
    // files are read. Both are read into memory here, while the folder still exists.
    ArenaPictures pictures{RunKorvo(arguments), engine::PngFile::Read(before), engine::PngFile::Read(last)};
    return pictures;
}

class TapSkillArenaTest : public testing::TestWithParam<ArenaTapSkill> {};

}  // namespace

// Each search starts at the place of the line before it, which proves the order: skill held, first
// cast, pools balanced, second cast.
TEST_P(TapSkillArenaTest, TheScriptCastsTheSkillTwiceThePoolsBalanceAndTheLastFrameShowsIt) {
    const ArenaTapSkill& skill = GetParam();
    const ArenaPictures arena = RunArena(skill.name, true);
    ASSERT_EQ(arena.run.exitCode, 0) << arena.run.err;
    // Standard output comes first in the joined text, so positions tell the order in time only
    // between lines of the same stream.
    const std::string log = arena.run.out + arena.run.err;
    // For TapSkillDecoy this gives "[TapSkill] Player 1 cast TapSkillDecoy 92 at frame ", to which
    // the searches below add 172 and 572.
    const std::string cast = std::string("[TapSkill] Player 1 cast ") + skill.name + " " +
                             std::to_string(skill.value) + " at frame ";
    const std::size_t held = log.find("[TapSkillArena] Player 1 holds " + std::string(skill.name));
    ASSERT_NE(held, std::string::npos) << log;
    EXPECT_NE(log.find("partner 2 at HP 552/920", held), std::string::npos) << "60 % of its HP";
    const std::size_t first = log.find(cast + "172", held);
    ASSERT_NE(first, std::string::npos) << log;
    const std::size_t balanced = log.find("[TapSkillArena] Pools balanced", first);
    ASSERT_NE(balanced, std::string::npos) << log;
    EXPECT_NE(log.find(cast + "572", balanced), std::string::npos) << log;
    EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[Exception]"), std::string::npos) << log;
    ASSERT_TRUE(arena.before.has_value() && arena.last.has_value());
    // The bound lies well above the 50 pixels that the control test below allows for a field
    // without a cast.
    EXPECT_GT(ChangedFieldPixels(*arena.before, *arena.last), 400) << "the skill shows";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TapSkillArenaTest, testing::ValuesIn(kTapSkills),
                         [](const testing::TestParamInfo<ArenaTapSkill>& info) {
                             return std::string(info.param.name);
                         });

// The control of the pictures' check: without the script nothing is cast and the field stays.
TEST(TapSkillArenaControlTest, WithoutTheScriptNothingIsCastAndTheFieldStays) {
    // The arguments are those of a cast run except for the input script, so the same two frames
    // are compared.
    const ArenaPictures arena = RunArena("TapSkillRegenerateRain", false);
    ASSERT_EQ(arena.run.exitCode, 0) << arena.run.err;
    const std::string log = arena.run.out + arena.run.err;
    EXPECT_EQ(log.find("[TapSkill] Player 1 cast"), std::string::npos) << log;
    EXPECT_NE(log.find("[TapSkillArena] Pools balanced"), std::string::npos) << log;
    ASSERT_TRUE(arena.before.has_value() && arena.last.has_value());
    EXPECT_LT(ChangedFieldPixels(*arena.before, *arena.last), 50);
}

TEST(TapSkillArenaControlTest, ANameThatIsNoTapSkillStopsTheScene) {
    for (const char* name : {"Rock", "TapSkillNone", "84"}) {
        // The checks in the loop do not end the test, so the trace tells which name failed.
        SCOPED_TRACE(name);
        const apptest::RunResult run = RunKorvo(
            {"--headless", "--dev-scene", "TapSkillArena", "--dev-tap-skill", name, "--frames", "3"});
        EXPECT_EQ(run.exitCode, 2);
        // The refused name is quoted in the message, as in 'Rock', and a bare number such as 84 is
        // refused like an unknown name.
        EXPECT_NE(run.err.find(std::string("korvo: option '--dev-tap-skill': '") + name +
                               "' is no tap skill (known: TapSkillShout"),
                  std::string::npos)
            << run.err;
    }
}

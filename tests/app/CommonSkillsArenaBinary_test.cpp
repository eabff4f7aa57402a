// The common skills of shots, rings, stones, hammers, whips, breath and force fields, of the
// volleys, of the kettles, of the magnetic devices, lock-ons, flashes and focus beams (the heals
// beside a hurt player 2) and of the scratches, in the skill arena, at most four kinds a run beside
// the weapon's fire wand (the normal kinds at their top level, then the evolved and assist-evolved
// at 1): every kind lends and hits, in the order given, and every object is back in its pool at
// the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "ArenaLog.h"
#include "KorvoRun.h"
#include "TempDirectory.h"
#include "engine/render/PngFile.h"

using apptest::RunKorvo;

namespace {

struct ArenaKind {
    const char* name;
    int value;
    // What the kind's line counts after its lends: a heal counts its heals of player 2.
    const char* effect = "hits";
};

struct ArenaRun {
    const char* option;
    std::vector<ArenaKind> kinds;
};

const ArenaRun kRuns[] = {
    {"Shotgun:5,ForceField:5,Stone:5,Whip:5",
     {{"Shotgun", 10}, {"ForceField", 17}, {"Stone", 18}, {"Whip", 19}}},
    {"ThunderHammer:5,SpreadAim:5,Hadou:5,ZenhouiKakusan:5",
     {{"ThunderHammer", 44}, {"SpreadAim", 46}, {"Hadou", 52}, {"ZenhouiKakusan", 58}}},
    {"WaterBreath:5,Stun:5", {{"WaterBreath", 64}, {"Stun", 111}}},
    {"EvolvedGatlinggun:1,EvolvedDField:1,WindWhip:1,EvolvedMeteor:1",
     {{"EvolvedGatlinggun", 13}, {"EvolvedDField", 23}, {"WindWhip", 24}, {"EvolvedMeteor", 25}}},
    {"EvolvedThunderHammer:1,EvolvedSpreadAim:1,EvolvedHadou:1,EvolvedZenhouiKakusan:1",
     {{"EvolvedThunderHammer", 45},
      {"EvolvedSpreadAim", 47},
      {"EvolvedHadou", 53},
      {"EvolvedZenhouiKakusan", 59}}},
    {"EvolvedWaterBreath:1,EvolvedStun:1,AssistEvolvedStone:1,AssistEvolvedWaterBreath:1",
     {{"EvolvedWaterBreath", 65},
      {"EvolvedStun", 112},
      {"AssistEvolvedStone", 173},
      {"AssistEvolvedWaterBreath", 174}}},
    {"AssistEvolvedZenhouiKakusan:1", {{"AssistEvolvedZenhouiKakusan", 178}}},
    {"Blaze:5,BoundBubble:5", {{"Blaze", 3}, {"BoundBubble", 50}}},
    {"HellFire:1,EvolvedBoundBubble:1,AssistEvolvedBoundBubble:1",
     {{"HellFire", 22}, {"EvolvedBoundBubble", 51}, {"AssistEvolvedBoundBubble", 180}}},
    {"Balloon:5,Egg:5,Firework:5,Salamander:5",
     {{"Balloon", 40}, {"Egg", 48}, {"Firework", 42}, {"Salamander", 70}}},
    {"EvolvedBalloon:1,EvolvedEgg:1,AssistEvolvedEgg:1,EvolvedFirework:1",
     {{"EvolvedBalloon", 41}, {"EvolvedEgg", 49}, {"AssistEvolvedEgg", 182}, {"EvolvedFirework", 43}}},
    {"EvolvedSalamander:1,AssistEvolvedSalamander:1",
     {{"EvolvedSalamander", 71}, {"AssistEvolvedSalamander", 181}}},
    {"Kettle:5,EvolvedKettle:1", {{"Kettle", 38}, {"EvolvedKettle", 39}}},
    {"MagneticDevice:5,LockonMissile:5,Flash:5,FocusLaser:5",
     {{"MagneticDevice", 135}, {"LockonMissile", 137}, {"Flash", 66}, {"FocusLaser", 109}}},
    {"EvolvedMagneticDevice:1,EvolvedLockonMissile:1,EvolvedFlash:1,EvolvedFocusLaser:1",
     {{"EvolvedMagneticDevice", 136},
      {"EvolvedLockonMissile", 138},
      {"EvolvedFlash", 67},
      {"EvolvedFocusLaser", 110}}},
    {"FocusHeal:5,EvolvedFocusHeal:1", {{"FocusHeal", 133, "heals"}, {"EvolvedFocusHeal", 134, "heals"}}},
    {"Scratch:5,EvolvedScratch:1", {{"Scratch", 131}, {"EvolvedScratch", 132}}},
};

class CommonSkillsArenaTest : public testing::TestWithParam<ArenaRun> {};

}  // namespace

TEST_P(CommonSkillsArenaTest, EveryKindLendsAndHitsAndThePoolsBalance) {
    const ArenaRun& arena = GetParam();
    testsupport::TempDirectory folder;
    const std::string path = folder / "arena.png";
    const apptest::RunResult run = RunKorvo({"--headless", "--dev-scene", "SkillArena", "--dev-arena-skills",
                                             arena.option, "--frames", "1800", "--screenshot", path});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    std::size_t previous = log.find("[SkillArena] FireWand 74: lent ");
    ASSERT_NE(previous, std::string::npos) << log;
    for (const ArenaKind& kind : arena.kinds) {
        SCOPED_TRACE(kind.name);
        const std::string head =
            std::string("[SkillArena] ") + kind.name + " " + std::to_string(kind.value) + ":";
        const std::size_t at = log.find(head);
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_GT(at, previous) << "in the order given";
        previous = at;
        int lent = 0, count = 0;
        const std::string line = std::string(" lent %d, ") + kind.effect + " %d";
        ASSERT_EQ(std::sscanf(log.c_str() + at + head.size(), line.c_str(), &lent, &count), 2) << log;
        EXPECT_GT(lent, 0);
        EXPECT_GT(count, 0) << kind.effect;
    }
    apptest::ExpectTheArenaEndsBalanced(run, previous);
    EXPECT_TRUE(engine::PngFile::Read(path).has_value()) << path;
}

INSTANTIATE_TEST_SUITE_P(NormalThenEvolved, CommonSkillsArenaTest, testing::ValuesIn(kRuns));

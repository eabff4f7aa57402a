// The skill list of --dev-arena-skills as the skill arena reads it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/SkillArena.h"

namespace {

using Kind = SkillDefs::Kind;

// One option string with either the skills it must give or a part of the error it must raise.
struct ListCase {
    const char* option;
    // The arena's list on success (the weapon's FireWand first).
    std::vector<ArenaSkill> skills;
    // A part of the error; empty for a list that parses.
    const char* error = "";
};

// The weapon's FireWand comes first wherever the list names it, and at level 1 when it is not
// named: "Thunder:2,FireWand:4" gives FireWand 4, then Thunder 2. It does not count towards the
// limit of four, so four other kinds with FireWand:5 parse, while a fifth other kind is refused.
TEST(SkillArenaSkillsTest, ParsesKindsOfKindsEnumsAtTheirLevelsBesideTheWeaponAndNamesTheFirstBadEntry) {
    const std::vector<ListCase> cases = {
        {"Rock:3", {{Kind::FireWand, 1, true}, {Kind::Rock, 3, false}}},
        {"MitigationShield:5,FireArrow:5,Landmine:5",
         {{Kind::FireWand, 1, true},
          {Kind::MitigationShield, 5, false},
          {Kind::FireArrow, 5, false},
          {Kind::Landmine, 5, false}}},
        {"Thunder:2,FireWand:4", {{Kind::FireWand, 4, true}, {Kind::Thunder, 2, false}}},
        {"Rock:1,Thunder:1,Blaze:1,Cutter:1,FireWand:5",
         {{Kind::FireWand, 5, true},
          {Kind::Rock, 1, false},
          {Kind::Thunder, 1, false},
          {Kind::Blaze, 1, false},
          {Kind::Cutter, 1, false}}},
        {"Rockk:3", {}, "unknown skill kind 'Rockk'"},
        {"Rock:3,Bogus:1", {}, "unknown skill kind 'Bogus'"},
        {"rock:3", {}, "unknown skill kind 'rock'"},
        {"None:1", {}, "unknown skill kind 'None'"},
        {"Nothing:1", {}, "unknown skill kind 'Nothing'"},
        {"Rock", {}, "not 'Rock'"},
        {":3", {}, "not ':3'"},
        {"Rock:3,", {}, "not ''"},
        {"Rock:0", {}, "the level of 'Rock:0'"},
        {"Rock:-1", {}, "the level of 'Rock:-1'"},
        {"Rock:x", {}, "the level of 'Rock:x'"},
        {"Rock:3x", {}, "the level of 'Rock:3x'"},
        {"Rock:", {}, "the level of 'Rock:'"},
        {"Rock:3,Rock:4", {}, "'Rock' is named twice"},
        {"Rock:1,Thunder:1,Blaze:1,Cutter:1,Stone:1", {}, "more than 4 kinds beside the weapon's FireWand"},
        {"", {}, "needs Kind:level entries"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.option);
        std::vector<ArenaSkill> skills;
        const std::string error = ParseArenaSkills(c.option, skills);
        // A non-empty expected error marks a refusal. Only a part of the message is matched, and
        // what the list holds after a refusal is left unchecked.
        if (*c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(error, "");
        // The loop below indexes both lists, so a differing size has to end the test here.
        ASSERT_EQ(skills.size(), c.skills.size());
        for (std::size_t i = 0; i < skills.size(); ++i) {
            EXPECT_EQ(skills[i].kind, c.skills[i].kind) << i;
            EXPECT_EQ(skills[i].level, c.skills[i].level) << i;
            EXPECT_EQ(skills[i].weapon, c.skills[i].weapon) << i;
        }
    }
}

TEST(SkillArenaSkillsTest, AnErrorShowsControlBytesOfTheNameEscaped) {
    std::vector<ArenaSkill> skills;
    // The byte 0x1B must come out as the four characters \x1B, with upper-case digits, while the
    // printable ] after it stays as it is.
    const std::string error = ParseArenaSkills("Ro\x1b]ck:1", skills);
    EXPECT_NE(error.find("'Ro\\x1B]ck'"), std::string::npos) << error;
}

// Ids keep the order of the option: 1361,1362,1018 is not sorted. Zero is refused although it is a
// number, and the gap in "1361,,1362" counts as an entry with an empty name.
TEST(SkillArenaSkillsTest, TheBuffListTakesWholeIdsOnceEachAndNamesTheFirstBadOne) {
    struct BuffCase {
        const char* option;
        std::vector<int> ids;
        const char* error = "";
    };
    const std::vector<BuffCase> cases = {
        {"1362", {1362}},
        {"1361,1362,1018", {1361, 1362, 1018}},
        {"1361,x", {}, "'x' is not a buff skill id"},
        {"0", {}, "'0' is not a buff skill id"},
        {"1361,,1362", {}, "'' is not a buff skill id"},
        {"12a", {}, "'12a' is not a buff skill id"},
        {"1361,1361", {}, "'1361' is named twice"},
        {"", {}, "needs buff skill ids"},
    };
    for (const BuffCase& c : cases) {
        SCOPED_TRACE(c.option);
        std::vector<int> ids;
        const std::string error = ParseArenaBuffs(c.option, ids);
        if (*c.error) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(error, "");
        // Comparing whole vectors checks count and order at once.
        EXPECT_EQ(ids, c.ids);
    }
}

}  // namespace

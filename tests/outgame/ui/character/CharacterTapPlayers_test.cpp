// The stand's reaction and idle names: the exact name first, then the first name (in the data's
// order) of each prefix in turn, else a random one of the list; none for an empty list.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "outgame/ui/character/CharacterTapPlayers.h"

namespace {

using Names = std::vector<std::string>;

std::string Reaction(const Names& names) {
    return CharacterTapAnimationPlayer::FindAnimationOrFallback(names, "00_action1", "00_a", "00_");
}
std::string Idle(const Names& names) {
    return CharacterTapAnimationPlayer::FindAnimationOrFallback(names, "01_normal_lp", "00_n", "00_");
}

}  // namespace

TEST(CharacterTapAnimationNames, TheExactNameThenEachPrefixsFirstInTheDatasOrder) {
    const struct {
        const char* name;
        Names animations;
        const char* reaction;
        const char* idle;
    } cases[] = {
        {"both exact", {"00_a2", "01_normal_lp", "00_action1"}, "00_action1", "01_normal_lp"},
        {"the first of 00_a", {"02_x", "00_attack", "00_a9", "01_normal_lp"}, "00_attack", "01_normal_lp"},
        {"00_n for the idle", {"00_zz", "00_nap", "00_name"}, "00_zz", "00_nap"},
        {"00_ for both", {"10_x", "00_wave", "00_yawn"}, "00_wave", "00_wave"},
        {"nothing to play", {}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Reaction(c.animations), c.reaction);
        EXPECT_EQ(Idle(c.animations), c.idle);
    }
}

// Without a name of the prefixes each pick is a name of the list, every one of them in time.
TEST(CharacterTapAnimationNames, WithoutAPrefixedNameEachPickIsOneOfTheListAtRandom) {
    const Names names = {"idle", "jump", "wave"};
    std::set<std::string> picked;
    for (int pick = 0; pick < 200; ++pick) {
        const std::string reaction = Reaction(names);
        EXPECT_NE(std::find(names.begin(), names.end(), reaction), names.end()) << reaction;
        picked.insert(reaction);
        picked.insert(Idle(names));
    }
    EXPECT_EQ(picked, (std::set<std::string>(names.begin(), names.end())));
}

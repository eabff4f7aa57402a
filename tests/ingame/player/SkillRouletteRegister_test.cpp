// The register of picked skill roulettes and its "sr" array: pairs in the order picked, each uid
// once, the first unfinished roulette, and the refusal of malformed peer arrays.
#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "ingame/player/SkillRouletteRegister.h"

namespace {

using Values = std::vector<std::int32_t>;

TEST(SkillRouletteRegister, EachPickWritesTheWholeArrayInPickingOrder) {
    SkillRouletteRegister picks;
    EXPECT_TRUE(picks.ToPropertyArray().empty());
    EXPECT_TRUE(picks.AddSkillRouletteInfo(7, 3));
    EXPECT_EQ(picks.ToPropertyArray(), (Values{7, 3}));
    EXPECT_TRUE(picks.AddSkillRouletteInfo(9, 1));
    EXPECT_EQ(picks.ToPropertyArray(), (Values{7, 3, 9, 1}));
    // The second number differs on purpose: the refused pick must not overwrite the stored 3 with
    // 2.
    EXPECT_FALSE(picks.AddSkillRouletteInfo(7, 2)) << "a known uid changes nothing";
    EXPECT_EQ(picks.ToPropertyArray(), (Values{7, 3, 9, 1}));
    EXPECT_TRUE(picks.IsExistSkillRouletteInfo(9));
    EXPECT_FALSE(picks.IsExistSkillRouletteInfo(8));
}

TEST(SkillRouletteRegister, TheUidsThirtyTwoBitsTravelInASignedInteger) {
    SkillRouletteRegister picks;
    // The top bit is set, so the same 32 bits read as a signed integer are negative. Reading them
    // back on the peer has to give the same uid again.
    const std::uint32_t uid = 0xFF010203u;
    picks.AddSkillRouletteInfo(uid, 2);
    const Values written = picks.ToPropertyArray();
    EXPECT_LT(written[0], 0);
    SkillRouletteRegister peer;
    ASSERT_TRUE(peer.AddFromPropertyArray(written));
    EXPECT_TRUE(peer.IsExistSkillRouletteInfo(uid));
}

TEST(SkillRouletteRegister, TheFirstUnfinishedRouletteInInsertionOrder) {
    SkillRouletteRegister team;
    int numSkill = -1;
    // A uid of 0 means that nothing is left to process. The count starts at -1 to show that it is
    // set to 0 in that case too, not left as it was.
    EXPECT_EQ(team.GetUnprocessedSkillRouletteUid({}, numSkill), 0u);
    EXPECT_EQ(numSkill, 0);
    team.AddSkillRouletteInfo(9, 1);
    team.AddSkillRouletteInfo(7, 3);
    // Uid 9 was added first and comes first although 7 is smaller; the set of finished uids only
    // skips entries and does not order them.
    EXPECT_EQ(team.GetUnprocessedSkillRouletteUid({}, numSkill), 9u);
    EXPECT_EQ(numSkill, 1);
    EXPECT_EQ(team.GetUnprocessedSkillRouletteUid({9}, numSkill), 7u);
    EXPECT_EQ(numSkill, 3);
    EXPECT_EQ(team.GetUnprocessedSkillRouletteUid({7, 9}, numSkill), 0u);
    EXPECT_EQ(numSkill, 0);
}

TEST(SkillRouletteRegister, APeersArrayAddsItsNewPairsOrIsRefusedWhole) {
    SkillRouletteRegister team;
    team.AddSkillRouletteInfo(7, 3);
    EXPECT_TRUE(team.AddFromPropertyArray(Values{7, 3, 9, 1}));
    EXPECT_EQ(team.ToPropertyArray(), (Values{7, 3, 9, 1})) << "the picked uid is registered once";
    // In turn: an odd length, a count of 0, a count of 4, a uid of 0, and a good pair followed by
    // a bad one. The last shows that the whole array is checked before the first pair is added.
    const Values malformed[] = {{5, 1, 6}, {5, 0}, {5, 4}, {0, 1}, {6, 2, 5, -1}};
    for (const Values& values : malformed) {
        EXPECT_FALSE(team.AddFromPropertyArray(values));
        EXPECT_EQ(team.ToPropertyArray(), (Values{7, 3, 9, 1})) << "nothing of a refused array is added";
    }
    // An empty array is valid and adds nothing, so it returns true, unlike the malformed ones.
    EXPECT_TRUE(team.AddFromPropertyArray(Values{}));
    team.Clear();
    EXPECT_TRUE(team.Entries().empty());
}

}  // namespace

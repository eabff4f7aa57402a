// The refusals of the skill index that the master-data load already makes itself (a repeated
// effect id, two main effects of one kind and level): the index holds them too, on rows in memory.
#include "ingame/player/skills/SkillMasterIndex.h"

#include <gtest/gtest.h>

#include <string>

#include "masterdata/tables/SkillTables.h"

using namespace KorvoMasterData;

namespace {

// Every row is enabled and its id is the skill kind, so id 5 comes back as "Thunder" in the
// refusal texts.
MasterSkill SkillRow(int id, int type, int maxLevel) {
    MasterSkill row;
    row.id = id;
    row.enable = 1;
    row.type = type;
    row.max_level = maxLevel;
    return row;
}

// isSub stays 0 unless a test passes 1, so a row is a main effect by default.
MasterSkillEffect EffectRow(int id, int skillId, int level, int isSub = 0) {
    MasterSkillEffect row;
    row.id = id;
    row.enable = 1;
    row.skill_id = skillId;
    row.level = level;
    row.is_sub_effect = isSub;
    return row;
}

// Turns the outcome of a build into text, so accepted and refused tables go through the same
// comparison. Only SkillMasterDataException is caught: an exception of another type still fails
// the test.
std::string RefusalOf(const MasterList<MasterSkill>& skills, const MasterList<MasterSkillEffect>& effects) {
    try {
        SkillMasterIndex::Build({&skills, &effects});
    } catch (const SkillMasterDataException& e) {
        return e.what();
    }
    return "(no refusal)";
}

}  // namespace

TEST(SkillMasterIndex, RefusesRepeatedEffectIdsAndTwoMainEffectsOfOneLevel) {
    const MasterList<MasterSkill> skills = {SkillRow(5, 1, 2)};
    EXPECT_EQ(RefusalOf(skills, {EffectRow(501, 5, 1), EffectRow(502, 5, 2)}), "(no refusal)");
    // The two rows differ in level, so nothing but the repeated id 501 can cause this refusal; the
    // text names the level of the second row.
    EXPECT_EQ(RefusalOf(skills, {EffectRow(501, 5, 1), EffectRow(501, 5, 2)}),
              "master_skill_effects: effect id 501 repeated (skill Thunder level 2)");
    EXPECT_EQ(RefusalOf(skills, {EffectRow(501, 5, 1), EffectRow(502, 5, 2), EffectRow(503, 5, 2)}),
              "master_skill_effects: skill Thunder level 2 has two main effects (502, 503)");
    EXPECT_EQ(RefusalOf(skills, {EffectRow(501, 5, 1), EffectRow(502, 5, 2), EffectRow(503, 5, 2, 1)}),
              "(no refusal)")
        << "a sub-effect of the same kind and level is no second main effect";
    // The effects are the pair accepted above, which leaves the doubled skill row as the cause.
    EXPECT_EQ(RefusalOf({SkillRow(5, 1, 2), SkillRow(5, 1, 2)}, {EffectRow(501, 5, 1), EffectRow(502, 5, 2)}),
              "master_skills: skill Thunder has two rows");
}

TEST(SkillMasterIndex, TablesThatWereNotReadCountAsEmpty) {
    // No table is handed over at all, and the build must answer with empty collections instead of
    // throwing.
    const SkillMasterIndex index = SkillMasterIndex::Build({});
    EXPECT_TRUE(index.skillsInOrder.empty());
    EXPECT_TRUE(index.skillEffectMastersById.empty());
    EXPECT_TRUE(index.inGameBuffDictionary.empty());
}

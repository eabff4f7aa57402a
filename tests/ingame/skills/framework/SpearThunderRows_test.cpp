// The master-load refusals of the spear's and thunder's rows: each case breaks one sample row and
// names the row, the class and the position the check must report.
#include "AttackFixture.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/framework/SkillProcessTable.h"

namespace attacktest {
namespace {

struct RowCase {
    // Becomes part of the test's name, so it has to be unique in the list and made of letters,
    // digits or underscores.
    const char* name;
    // Not owned. It points to a literal or, for the flame wheel, into kFlameWheel, and both last
    // for the whole run.
    const char* patch;
    // Empty: the rows pass.
    const char* refusal;
};

// A copy of sample row 3353 as row `id` with the versatile text.
std::string CopyOfExplosionRow(int id, const std::string& versatile) {
    // Goes through a temporary table so that the id can change before the row is inserted;
    // inserting it straight back would repeat id 3353. Dropping the table at the end lets the same
    // patch use this helper twice.
    return "CREATE TEMP TABLE copied AS SELECT * FROM master_skill_effects WHERE id = 3353; "
           "UPDATE copied SET id = " +
           std::to_string(id) + ", versatile_string_value = '" + versatile +
           "'; INSERT INTO master_skill_effects SELECT * FROM copied; DROP TABLE copied; ";
}

// Has to stand before kRowCases, which takes its c_str() during start-up, and must not change
// afterwards. Row 3354 holds only position 0, so position 1 is the gap the refusal names.
const std::string kFlameWheel = CopyOfExplosionRow(3354, "5000") + CopyOfExplosionRow(3355, "") +
                                "UPDATE master_skill_effects SET sub_effect_ids = "
                                "'3350:3351:3352:3353:3354:3355' WHERE id = 3301;";

// A broken sub-effect is reported under the skill row that lists it, so emptying 3253 names row
// 3203 first. The last two cases expect no refusal: their sub-effects may be left out of the list,
// but once listed they must be complete.
const RowCase kRowCases[] = {
    {"SpearRowWithoutItsFourPositions",
     "UPDATE master_skill_effects SET versatile_string_value = '10000:0:0' WHERE id = 3202;",
     "master_skill_effects row 3202 (PlayerSkillProcessSpear): versatile position 3 PlayerBoostSec is "
     "missing"},
    {"BallRowWithoutPosition0",
     "UPDATE master_skill_effects SET versatile_string_value = '' WHERE id = 3253;",
     "master_skill_effects row 3203 (PlayerSkillProcessSpear): sub-effect Ball row 3253: versatile position "
     "0 "
     "RotateDirection is missing"},
    {"ExplosionRowWithoutPosition0",
     "UPDATE master_skill_effects SET versatile_string_value = '' WHERE id = 3353;",
     "master_skill_effects row 3301 (PlayerSkillProcessSpear): sub-effect BeamExplosion row 3353: versatile "
     "position 0 LandedDamageRate is missing"},
    {"FlameWheelRowWithoutPosition1", kFlameWheel.c_str(),
     "master_skill_effects row 3301 (PlayerSkillProcessSpear): sub-effect FlameWheelRotating row 3354: "
     "versatile position 1 RotationSpeedRate is missing"},
    {"ThunderRowWithoutYDistance",
     "UPDATE master_skill_effects SET versatile_string_value = '35000' WHERE id = 503;",
     "master_skill_effects row 503 (PlayerSkillProcessThunder): versatile position 1 yDistance is missing"},
    {"SmallStrikeRowWithoutItsDelay",
     "UPDATE master_skill_effects SET versatile_string_value = '0:0' WHERE id = 17252;",
     "master_skill_effects row 17201 (PlayerSkillProcessThunder): sub-effect MiniThunder row 17252: "
     "versatile "
     "position 2 AppearStartDelaySecond is missing"},
    {"AssistThunderWithoutSmallStrikes",
     "UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 17201;", ""},
    {"SpearWithoutItsExplosionRow",
     "UPDATE master_skill_effects SET sub_effect_ids = '3350:3351:3352' WHERE id = 3301;", ""},
};

class SpearThunderRowsTest : public AttackTest, public testing::WithParamInterface<RowCase> {
  protected:
    std::string Patch() const override { return GetParam().patch; }
};

TEST_P(SpearThunderRowsTest, TheMasterLoadCheckRefusesTheBrokenRowNamingRowClassAndPosition) {
    std::string refusal;
    try {
        SkillProcessTable::Default().CheckMasterRows(*skills);
    } catch (const SkillProcessTableError& error) {
        refusal = error.what();
    }
    // The empty case needs its own branch. Searching for an empty text succeeds in any string, so
    // the other branch would accept every refusal.
    if (std::string(GetParam().refusal).empty()) {
        EXPECT_EQ(refusal, "");
    } else {
        EXPECT_NE(refusal.find(GetParam().refusal), std::string::npos) << refusal;
    }
    // The attack objects have a row check of their own. It has to accept the patched rows too,
    // which shows that these faults are for the process table to report.
    EXPECT_NO_THROW(AttackObjectTable::Default().CheckMasterRows(*skills));
}

INSTANTIATE_TEST_SUITE_P(SampleRows, SpearThunderRowsTest, testing::ValuesIn(kRowCases),
                         [](const testing::TestParamInfo<RowCase>& info) {
                             // Replaces the running number with the case's name, so adding a case
                             // does not rename the others.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace attacktest

// The battle start's refusals of the friendly-fire skills' rows: each names the row, the class and
// the position its class reads and the row lacks.
#include "AttackFixture.h"
#include "ingame/skills/framework/SkillProcessTable.h"

namespace attacktest {
namespace {

// Breaks one master row at a time and checks that the skill process table refuses it with the
// expected text. Each case carries a SQL patch, which the fixture hands to its base class, and a
// piece of the refusal. The single test body then runs the default table's check over the rows and
// searches the caught message for that piece. A new case needs just another entry in the array.
struct FriendlyFireRowCase {
    const char* name;
    const char* patch;
    const char* refusal;
};

class FriendlyFireRowsTest : public AttackTest, public testing::WithParamInterface<FriendlyFireRowCase> {
  protected:
    std::string Patch() const override { return GetParam().patch; }
};

TEST_P(FriendlyFireRowsTest, ARowWithoutWhatItsClassReadsIsRefusedNamingRowClassAndPosition) {
    // Stays empty when the check throws nothing. The search below then finds nothing, so a row
    // that is wrongly accepted fails the same expectation as a wrong message.
    std::string refusal;
    try {
        SkillProcessTable::Default().CheckMasterRows(*skills);
    } catch (const SkillProcessTableError& error) {
        refusal = error.what();
    }
    EXPECT_NE(refusal.find(GetParam().refusal), std::string::npos) << refusal;
}

// Both patched columns are colon-separated lists with positions counted from 0:
// '13050:13051:13052:13053' fills 0 to 3, so position 4 is the first one missing, and '1:5000'
// lacks position 2. The FireRoad case patches row 13951, but its refusal opens with row 13901,
// which refers to it.
const FriendlyFireRowCase kFriendlyFireRowCases[] = {
    {"FireArrowWithoutFireRoad", "UPDATE master_skill_effects SET sub_effect_ids = '13950' WHERE id = 13903;",
     "master_skill_effects row 13903 (PlayerSkillProcessFireArrow): sub-effect 1 FireRoad is missing"},
    {"EvolvedFireArrowWithoutSubEffects",
     "UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 14001;",
     "master_skill_effects row 14001 (PlayerSkillProcessFireArrow): sub-effect 0 Bullet is missing"},
    {"FireRoadWithoutItsInterval",
     "UPDATE master_skill_effects SET versatile_string_value = '' WHERE id = 13951;",
     "master_skill_effects row 13901 (PlayerSkillProcessFireArrow): sub-effect FireRoad row 13951: versatile "
     "position 0 DamageRoadIntervalDistance is missing"},
    {"ShieldWithoutItsCopy", "UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 12902;",
     "master_skill_effects row 12902 (PlayerSkillProcessMitigationShield): sub-effect 0 CopiedShield is "
     "missing"},
    {"EvolvedShieldWithoutItsCopysBurst",
     "UPDATE master_skill_effects SET sub_effect_ids = '13050:13051:13052:13053' WHERE id = 13001;",
     "master_skill_effects row 13001 (PlayerSkillProcessMitigationShield): sub-effect 4 "
     "CopiedShieldDestroyExplosion is missing"},
    {"ShieldWithoutItsRedThreshold",
     "UPDATE master_skill_effects SET versatile_string_value = '1:5000' WHERE id = 12904;",
     "master_skill_effects row 12904 (PlayerSkillProcessMitigationShield): versatile position 2 "
     "RedConditionRate "
     "is missing"},
    {"MineWithoutHittableNumPerSec",
     "UPDATE master_skill_effects SET versatile_string_value = '3:15000' WHERE id = 3602;",
     "master_skill_effects row 3602 (PlayerSkillProcessLandmine): versatile position 2 HittableNumPerSec is "
     "missing"},
    {"ShellsWithTheMinesPositionsOnly",
     "UPDATE master_skill_effects SET versatile_string_value = '5:15000:2' WHERE id = 17701;",
     "master_skill_effects row 17701 (PlayerSkillProcessLandmine): versatile position 3 HittableNumPerSec is "
     "missing"},
    {"ShellsWithoutThePearl", "UPDATE master_skill_effects SET sub_effect_ids = '17750' WHERE id = 17701;",
     "master_skill_effects row 17701 (PlayerSkillProcessLandmine): sub-effect 1 Pearl is missing"},
};

INSTANTIATE_TEST_SUITE_P(Rows, FriendlyFireRowsTest, testing::ValuesIn(kFriendlyFireRowCases),
                         [](const testing::TestParamInfo<FriendlyFireRowCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique within the suite.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace attacktest

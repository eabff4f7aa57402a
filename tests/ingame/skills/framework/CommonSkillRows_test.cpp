// The master-load refusals of the common skills' rows (shots, rings, stones, hammers, whips,
// breath and force fields): each case breaks one sample row and names the row, the class and the
// position each table's check must report (empty: the rows pass).
#include "AttackFixture.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/framework/SkillProcessTable.h"

namespace attacktest {
namespace {

// Runs the master-row checks of SkillProcessTable and AttackObjectTable against sample data in
// which one row has been altered by SQL. The case hands its SQL to the fixture through Patch(),
// the test body turns a thrown table error into its text, and a helper compares that text with the
// case's expected message. The two tables are judged separately, because a broken row may be
// refused by one and accepted by the other.
struct CommonRowCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // nothing but letters, digits and underscores.
    const char* name;
    const char* patch;
    // Matched as a part of the error text, not as the whole of it.
    const char* processRefusal;
    const char* objectRefusal;
};

// Versatile positions count from 0 between the colons. In '2:1000:1500 / x:2000:...' position 0 is
// 2, position 1 is 1000 and position 2 is "1500 / x", the text the message quotes. Likewise '4:50'
// fills positions 0 and 1, so position 2 is reported missing. Sub-effects count from 0 too: with
// '4550' alone, index 0 is present and index 1 is the missing one.
const CommonRowCase kCommonRowCases[] = {
    {"ShotgunOffsetThatIsNoInteger",
     "UPDATE master_skill_effects SET versatile_string_value = '2:1000:1500 / x:2000:1:20:500:3000 / "
     "2000:-20:167:0' "
     "WHERE id = 1002;",
     "master_skill_effects row 1002 (PlayerSkillProcessShotgun): versatile position 2 ShotOffset \"1500 / "
     "x\" is not two "
     "integers around \"/\"",
     ""},
    {"ShotgunStreamOffsetOfThreeParts",
     "UPDATE master_skill_effects SET versatile_string_value = '2:1000:0:2000:1:20:500:3000 / 2000 / "
     "1:-20:167:0' "
     "WHERE id = 1003;",
     "master_skill_effects row 1003 (PlayerSkillProcessShotgun): versatile position 7 AddtionalShotOffset1 "
     "\"3000 / "
     "2000 / 1\" is not two integers around \"/\"",
     ""},
    {"ShotgunRowWithoutItsLastPosition",
     "UPDATE master_skill_effects SET versatile_string_value = '2:1000:0:2000:1:20:500:0:-20:167' WHERE id = "
     "1004;",
     "master_skill_effects row 1004 (PlayerSkillProcessShotgun): versatile position 10 AddtionalShotOffset2 "
     "is missing",
     ""},
    {"ShotgunOffsetsWithoutASlash",
     "UPDATE master_skill_effects SET versatile_string_value = '2:1000:0:2000:2:20:500:5000:-20:167:' WHERE "
     "id = 1005;",
     "", ""},
    {"SpreadAimRowWithoutItsOffset",
     "UPDATE master_skill_effects SET versatile_string_value = '4:50' WHERE id = 4603;",
     "master_skill_effects row 4603 (PlayerSkillProcessSpreadAim): versatile position 2 ShotOffset is "
     "missing",
     ""},
    {"EvolvedSpreadAimRowWithoutItsSpeedAfterTheFocus",
     "UPDATE master_skill_effects SET versatile_string_value = '5:100:10000:500:3000' WHERE id = 4701;",
     "master_skill_effects row 4701 (PlayerSkillProcessEvolvedSpreadAim): versatile position 5 "
     "AfterFocuseSpeed is "
     "missing",
     "master_skill_effects row 4701 (AttackSkillEvolvedSpreadAimBullet): versatile position 5 "
     "AfterFocuseSpeed is "
     "missing"},
    {"ThunderHammerRowWithoutItsShake",
     "UPDATE master_skill_effects SET versatile_string_value = '15000:20000:30:5000:2500' WHERE id = 4403;",
     "master_skill_effects row 4403 (PlayerSkillProcessThunderHammer): versatile position 5 ShakePower is "
     "missing",
     "master_skill_effects row 4403 (AttackSkillThunderHammer): versatile position 5 ShakePower is missing"},
    {"ThunderHammerWithoutItsShockwave",
     "UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 4402;",
     "master_skill_effects row 4402 (PlayerSkillProcessThunderHammer): sub-effect 0 Shockwave is missing",
     "master_skill_effects row 4402 (AttackSkillCommonStational): sub-effect 0 Shockwave is missing"},
    {"EvolvedThunderHammerWithoutItsCrash",
     "UPDATE master_skill_effects SET sub_effect_ids = '4550' WHERE id = 4501;",
     "master_skill_effects row 4501 (PlayerSkillProcessThunderHammer): sub-effect 1 Crash is missing",
     "master_skill_effects row 4501 (AttackSkillEvolvedThunderHammerCrash): sub-effect 1 Crash is missing"},
    {"WindWhipWithoutItsBlast", "UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 2401;",
     "master_skill_effects row 2401 (PlayerSkillProcessWindWhip): sub-effect 0 Finish is missing",
     "master_skill_effects row 2401 (AttackSkillCommonStational): sub-effect 0 Finish is missing"},
    {"DiffusionRowWhoseBulletCountIsNoInteger",
     "UPDATE master_skill_effects SET versatile_string_value = 'four' WHERE id = 5803;",
     "master_skill_effects row 5803 (PlayerSkillProcessZenhouiKakusan): versatile position 0 BulletCount is "
     "missing",
     ""},
    {"EvolvedDiffusionWithoutItsExplosion",
     "UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 5901;", "", ""},
    {"StunRowWithoutItsRadius",
     "UPDATE master_skill_effects SET versatile_string_value = '' WHERE id = 11102;",
     "master_skill_effects row 11102 (PlayerSkillProcessStun): versatile position 0 AttackRadius is missing",
     ""},
    {"EvolvedStunWithoutItsExplosion",
     "UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 11201;", "", ""},
};

class CommonSkillRowsTest : public AttackTest, public testing::WithParamInterface<CommonRowCase> {
  protected:
    std::string Patch() const override { return GetParam().patch; }
};

// Error is named by the caller and Check is deduced. An exception of an unrelated type is not
// caught here, so it fails the test instead of passing for a refusal.
template <class Error, class Check>
std::string CommonRowRefusalOf(Check check) {
    try {
        check();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

// An empty expectation needs its own branch: find("") succeeds at index 0 of any text, so the
// substring test would accept an unexpected refusal.
void ExpectCommonRowRefusal(const std::string& refusal, const char* expected) {
    if (std::string(expected).empty()) {
        EXPECT_EQ(refusal, "");
    } else {
        EXPECT_NE(refusal.find(expected), std::string::npos) << refusal;
    }
}

// Both comparisons use EXPECT macros, so the attack object check still runs and reports when the
// process check has already failed. Both read the same patched rows.
TEST_P(CommonSkillRowsTest, TheMasterLoadChecksRefuseTheBrokenRowNamingRowClassAndPosition) {
    ExpectCommonRowRefusal(CommonRowRefusalOf<SkillProcessTableError>(
                               [&] { SkillProcessTable::Default().CheckMasterRows(*skills); }),
                           GetParam().processRefusal);
    ExpectCommonRowRefusal(CommonRowRefusalOf<AttackObjectTableError>(
                               [&] { AttackObjectTable::Default().CheckMasterRows(*skills); }),
                           GetParam().objectRefusal);
}

// Without this generator the tests would be numbered; with it a failure shows the case's own name.
INSTANTIATE_TEST_SUITE_P(SampleRows, CommonSkillRowsTest, testing::ValuesIn(kCommonRowCases),
                         [](const testing::TestParamInfo<CommonRowCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace attacktest

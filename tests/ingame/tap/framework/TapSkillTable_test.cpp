// The tap-skill table's refusals on the sample master data: a kind registered without the replay
// of a peer's cast, a deck slot whose character's tap skill has no row or no class, and a tap
// skill's effect row without a versatile position its class reads (the laser's, and one table
// case a kind for the rows cut short).
#include <gtest/gtest.h>

#include "MovesFixture.h"
#include "ingame/tap/skills/Shout/TapSkillShoutProcess.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"
#include "support/Refusal.h"

namespace {

// Runs one check and returns the text of the TapSkillTableError it throws, or "(no refusal)" when
// it returns normally. A test can so compare one string for both outcomes, and a check that
// unexpectedly passes shows up as a readable mismatch.
std::string RefusalOf(const std::function<void()>& run) {
    return testsupport::RefusalOf<TapSkillTableError>(run);
}

// Fennic (3) carries the falling barrel (85), which has no master_tap_skills row; the laser's
// effect row 9101 loses its versatile text.
class TapSkillTableTest : public movestest::MovesTest {
  protected:
    // Both edits share one patch because different checks meet them: CheckQuestKinds fails on the
    // deleted row 85 once character 3 is in the party, and CheckMasterRows reports effect row
    // 9101.
    std::string Patch() const override {
        return "UPDATE master_characters SET tap_skill_id = 85 WHERE id = 3;"
               "DELETE FROM master_tap_skills WHERE id = 85;"
               "UPDATE master_skill_effects SET versatile_string_value = '' WHERE id = 9101;";
    }
};

TEST_F(TapSkillTableTest, AKindRegisteredWithoutAReplayIsRefusedAtStart) {
    // The full table must pass against the same registry first, so that the refusal below can be
    // put down to the hand-built table.
    EXPECT_EQ(RefusalOf([&] { TapSkillTable::Default().CheckAtStart(registry_); }), "(no refusal)");
    // TableEntry() is used here as it comes, with no replay added, which is the state CheckAtStart
    // has to refuse.
    const TapSkillTable withoutReplay({TapSkillShoutProcess::TableEntry()});
    EXPECT_EQ(RefusalOf([&] { withoutReplay.CheckAtStart(registry_); }),
              "[TapSkillTable] TapSkillShoutProcess has no replay of a peer's cast: give its line one");
}

TEST_F(TapSkillTableTest, ADeckSlotsTapSkillWithoutARowOrAClassIsRefusedNamingSlotCharacterAndKind) {
    const MasterDataManager& master = *MasterDataManager::Instance();
    // The first two arguments of Slot are the slot and the character, the pair the refusals below
    // name.
    const std::vector<InitialPlayerParamNetworkObject> party = {playertest::Slot(1, 1, 10000),
                                                                playertest::Slot(2, 2, 10002)};
    // This party passes although the patch is in force, since neither slot holds character 3: the
    // check follows the party and not the whole character table.
    EXPECT_EQ(RefusalOf([&] { TapSkillTable::Default().CheckQuestKinds(master, party); }), "(no refusal)");
    // With the Shout line alone, slot 2's laser has no class. The exact match also shows that slot
    // 1 is not complained of.
    const TapSkillTable shoutOnly({TapSkillShoutProcess::TableEntry()});
    EXPECT_EQ(RefusalOf([&] { shoutOnly.CheckQuestKinds(master, party); }),
              "[TapSkillTable] slot 2, character 2: tap skill TapSkillLaser has no registered class");
    // Slot 2 now holds character 3, whose kind has a class in the default table but no row. The
    // message still gives the kind's name, so that name does not depend on the deleted row.
    const std::vector<InitialPlayerParamNetworkObject> withFennic = {playertest::Slot(1, 1, 10000),
                                                                     playertest::Slot(2, 3, 10000)};
    EXPECT_EQ(
        RefusalOf([&] { TapSkillTable::Default().CheckQuestKinds(master, withFennic); }),
        "[TapSkillTable] slot 2, character 3: tap skill TapSkillSpredSake has no master_tap_skills row");
}

TEST_F(TapSkillTableTest, AnEffectRowWithoutAVersatilePositionItsClassReadsIsRefusedAtMasterLoad) {
    // The text is searched for a part, so other words around it do not matter. Without a refusal
    // the string is "(no refusal)", the search fails and the text is printed.
    const std::string refusal = RefusalOf([&] { TapSkillTable::Default().CheckMasterRows(*skills); });
    EXPECT_NE(refusal.find("master_skill_effects row 9101 (TapSkillLaserProcess): versatile position 0 "
                           "MaxBeamLength is missing"),
              std::string::npos)
        << refusal;
}

// One sample row cut short, and the refusal that names it.
struct RowRefusalCase {
    // Becomes the end of the generated test's name, so it must be unique among the cases and hold
    // only letters and digits.
    const char* name;
    // SQL applied to the sample data before the case's test body runs.
    const char* patch;
    // The part of the message that must appear, naming row, class, position and field.
    const char* refusal;
};

class TapSkillRowRefusalTest : public movestest::MovesTest,
                               public ::testing::WithParamInterface<RowRefusalCase> {
  protected:
    // googletest sets the parameter before it builds the fixture, so set-up can already read it
    // here and each case gets its own patched data.
    std::string Patch() const override { return GetParam().patch; }
};

TEST_P(TapSkillRowRefusalTest, ARowWithoutWhatItsClassesReadIsRefusedAtMasterLoad) {
    const std::string refusal = RefusalOf([&] { TapSkillTable::Default().CheckMasterRows(*skills); });
    EXPECT_NE(refusal.find(GetParam().refusal), std::string::npos) << refusal;
}

// Positions count from 0. The decoy's '10000:60000:20000' fills positions 0 to 2, so position 3 is
// the first one missing; sub-effect ids '15150' fill index 0, so index 1, the explosion, is
// missing.
INSTANTIATE_TEST_SUITE_P(
    Rows, TapSkillRowRefusalTest,
    ::testing::Values(
        RowRefusalCase{"Decoy",
                       "UPDATE master_skill_effects SET versatile_string_value = "
                       "'10000:60000:20000' WHERE id = 9201;",
                       "master_skill_effects row 9201 (TapSkillDecoyProcess): versatile "
                       "position 3 NoSignDistance is missing"},
        RowRefusalCase{"TimeStopBomb",
                       "UPDATE master_skill_effects SET versatile_string_value = "
                       "'60000:20000:40000' WHERE id = 12501;",
                       "master_skill_effects row 12501 (TapSkillTimeStopBombProcess): "
                       "versatile position 3 MaximumRabbitScale is missing"},
        RowRefusalCase{"RagingDemonWithoutSubEffects",
                       "UPDATE master_skill_effects SET sub_effect_ids = '' WHERE id = 15101;",
                       "master_skill_effects row 15101 (TapSkillRagingDemonProcess): sub-effect 0 "
                       "RushAttack is missing"},
        RowRefusalCase{"RagingDemonWithoutExplosion",
                       "UPDATE master_skill_effects SET sub_effect_ids = '15150' WHERE id = 15101;",
                       "master_skill_effects row 15101 (TapSkillRagingDemonProcess): sub-effect 1 "
                       "Explosion is missing"}),
    [](const ::testing::TestParamInfo<RowRefusalCase>& info) { return std::string(info.param.name); });

}  // namespace

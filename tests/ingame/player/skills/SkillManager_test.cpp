// SkillManager on the sample master data: its life cycle, each query with its default or its
// failure, the attack id counters, the sorting offsets, the timers and the damage totals; the
// refusals of master data it cannot run on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Refusal.h"
#include "engine/render/Sprite.h"
#include "ingame/player/support/SkillFixture.h"
#include "masterdata/tables/BuffTables.h"
#include "masterdata/tables/SkillTables.h"
#include "stats/StatErrors.h"
#include "support/LogCapture.h"

using skilltest::SkillMasterData;
using Kind = Skill::Kind;

namespace {}  // namespace

// Follows the life cycle: the manager stays in its waiting state frame after frame while the
// resources are not loaded, then sets itself up within one frame once they are.
TEST_F(SkillMasterData, TheManagerWaitsForTheCommonResourcesThenBecomesStable) {
    ASSERT_TRUE(skills->IsStable());
    // The fixture's manager is already stable, so it is removed to watch a new one start. The last
    // check can then only be met if the new manager has registered itself in the holder.
    engine::Destroy(skills->gameObject());
    RunFrames(1);
    // Must be false before the new manager gets its first frame, or it would set itself up at once
    // and the waiting state could not be seen.
    resources.loaded = false;
    SkillManager* later = engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
    RunFrames(3);
    EXPECT_EQ(later->GetStatus(), SkillManager::Status::WaitMasterData);
    EXPECT_FALSE(later->IsExistSkillData(Kind::Thunder)) << "nothing is indexed before the set-up";
    resources.loaded = true;
    RunFrames(1);
    EXPECT_TRUE(later->IsStable());
    EXPECT_TRUE(later->IsExistSkillData(Kind::Thunder));
    EXPECT_EQ(ManagerHolder().SkillManager(), later);
}

// These queries have no sensible default, so a missing row throws. The text gives the table and
// the key that was searched: the kind's name for skills, the number for the other tables.
TEST_F(SkillMasterData, LookupsWithoutADefaultNameTableAndKey) {
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>(
                  [&] { skills->GetSkillData(Kind::TapSkillHealingFollowBarrier); }),
              "master_skills: no row for kind TapSkillHealingFollowBarrier");
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>([&] { skills->GetSkillEffectMaster(4242); }),
              "master_skill_effects: no row for id 4242");
    // The cast brings a raw id into the enum type, so that an id without a row can be asked for.
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>(
                  [&] { skills->GetInGameBuff(static_cast<InGameBuffDefs::Kind>(2)); }),
              "master_in_game_buffs: no row for id 2");
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>([&] { skills->GetInGameBuffEffectList(2); }),
              "master_in_game_buff_effect_sets: no row for in_game_buff_id 2");
    EXPECT_EQ(testsupport::RefusalOf<MasterRowMissingException>(
                  [&] { skills->GetInGameBuffKind(static_cast<InGameBuffEffectDetailDefs::Kind>(99)); }),
              "master_in_game_buff_effect_details: no row for id 99");
}

TEST_F(SkillMasterData, LookupsAnswerTheirRows) {
    EXPECT_EQ(skills->GetSkillData(Kind::ThunderStorm).max_level, 1);
    EXPECT_TRUE(skills->IsExistSkillData(Kind::ExEvolvedSpear));
    EXPECT_FALSE(skills->IsExistSkillData(Kind::ExShadowHandAxeSpear));
    EXPECT_EQ(skills->GetSkillEffectMaster(3150).skill_id, 31);
    EXPECT_EQ(skills->GetInGameBuff(static_cast<InGameBuffDefs::Kind>(37)).name_label, "Power Up");
    // One buff may own several effect sets. They are expected in the order 6, 7, and the size is
    // asserted first because both elements are read by index.
    const auto& sets = skills->GetInGameBuffEffectList(37);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0]->id, 6);
    EXPECT_EQ(sets[1]->id, 7);
    EXPECT_EQ(skills->GetInGameBuffKind(static_cast<InGameBuffEffectDetailDefs::Kind>(5)).key, "Poison");
}

// The counterpart to the throwing lookups: an unknown kind or a level outside the table gives a
// default or a null pointer, which the caller has to handle.
TEST_F(SkillMasterData, LookupsWithADefaultAnswerIt) {
    EXPECT_EQ(skills->GetSkillMaxLevel(Kind::Thunder), 5);
    // A kind without a row counts as having a maximum level of 1, so this query gives no hint that
    // the row is missing. IsExistSkillData is the one to ask for that.
    EXPECT_EQ(skills->GetSkillMaxLevel(Kind::ExShadowHandAxeSpear), 1);
    ASSERT_NE(skills->GetSkillEffectData(Kind::Thunder, 5), nullptr);
    EXPECT_EQ(skills->GetSkillEffectData(Kind::Thunder, 5)->id, 505);
    EXPECT_EQ(skills->GetSkillEffectData(Kind::Thunder, 6), nullptr);
    EXPECT_EQ(skills->GetSkillEffectData(Kind::ExShadowHandAxeSpear, 1), nullptr);
    EXPECT_EQ(skills->GetSkillLevelParams(&owner, Kind::Thunder, 6), nullptr);
    EXPECT_EQ(skills->GetSkillLevelParams(&owner, Kind::Thunder, 3)->Master().id, 503);

    EXPECT_FLOAT_EQ(skills->GetSupportSkillEffectRate(Kind::SupportSkillAttackPowerUp, 3, 1.0f), 1.15f);
    // Levels 0 and 6 lie outside the skill's levels 1 to 5, and Thunder is no support skill. The
    // defaults passed in differ, 1, 0 and 7, to show that the caller's own value comes back and
    // not a fixed one.
    EXPECT_FLOAT_EQ(skills->GetSupportSkillEffectRate(Kind::SupportSkillAttackPowerUp, 0, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(skills->GetSupportSkillEffectRate(Kind::SupportSkillAttackPowerUp, 6, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(skills->GetSupportSkillEffectRate(Kind::Thunder, 1, 7.0f), 7.0f);

    // Vectors are compared element by element, so the order of the kinds is part of the
    // expectation and not only which kinds are in the list.
    EXPECT_EQ(skills->GetEvolveAttackSkillListBySupportSkill(Kind::SupportSkillAttackPowerUp),
              (std::vector<Kind>{Kind::Thunder,
                                 Kind::Rock,
                                 Kind::Shotgun,
                                 Kind::Stone,
                                 Kind::ThunderHammer,
                                 Kind::Hadou,
                                 Kind::Stun,
                                 Kind::FireArrow,
                                 Kind::Landmine,
                                 Kind::BoundBubble,
                                 Kind::Egg,
                                 Kind::Salamander,
                                 Kind::LightningChain,
                                 Kind::MiddleRangeParabola,
                                 Kind::MagneticDevice,
                                 Kind::LockonMissile,
                                 Kind::Flash,
                                 Kind::FocusLaser,
                                 Kind::WoodBattleAxe,
                                 Kind::WoodThunderRod,
                                 Kind::Scratch,
                                 Kind::WaterCrossbow}));
    EXPECT_EQ(skills->GetEvolveAttackSkillListBySupportSkill(Kind::SupportSkillMaxHPUp),
              (std::vector<Kind>{Kind::ExSpear,
                                 Kind::FireWand,
                                 Kind::ForceField,
                                 Kind::Whip,
                                 Kind::SpreadAim,
                                 Kind::ZenhouiKakusan,
                                 Kind::WaterBreath,
                                 Kind::MitigationShield,
                                 Kind::Blaze,
                                 Kind::Balloon,
                                 Kind::Firework,
                                 Kind::Cutter,
                                 Kind::Kamaitachi,
                                 Kind::Kettle,
                                 Kind::PineappleWand,
                                 Kind::FlameScythe,
                                 Kind::ExPenetratingArrow,
                                 Kind::WaterSword,
                                 Kind::FocusHeal,
                                 Kind::ExWaterGodsChakram}));
    EXPECT_TRUE(skills->GetEvolveAttackSkillListBySupportSkill(Kind::Thunder).empty());
    // The result is a reference, so even a kind without entries needs a list that outlives the
    // call. Comparing addresses shows that no list is created per kind.
    EXPECT_EQ(&skills->GetEvolveAttackSkillListBySupportSkill(Kind::Thunder),
              &skills->GetEvolveAttackSkillListBySupportSkill(Kind::Cutter))
        << "one shared empty list";
    // The reverse direction of the list query: Thunder stands in the attack power list above and
    // names that support skill here. An evolved skill and a kind without a row both give None,
    // without an exception.
    EXPECT_EQ(skills->GetRequiredSupportSkill(Kind::Thunder), Kind::SupportSkillAttackPowerUp);
    EXPECT_EQ(skills->GetRequiredSupportSkill(Kind::ThunderStorm), Kind::None);
    EXPECT_EQ(skills->GetRequiredSupportSkill(Kind::ExShadowHandAxeSpear), Kind::None);
}

TEST_F(SkillMasterData, IconsComeFromTheInstalledHolderOnly) {
    EXPECT_EQ(skills->GetIconSkillTexture(Kind::Thunder), nullptr);
    struct Icons : ISkillIconHolder {
        std::shared_ptr<const engine::Sprite> thunder = std::make_shared<engine::Sprite>();
        std::shared_ptr<const engine::Sprite> GetSkillIcon(Kind kind) const override {
            return kind == Kind::Thunder ? thunder : nullptr;
        }
    } icons;
    // The scope installs the holder for its own lifetime. It is declared after icons and so is
    // destroyed first, which keeps the installed reference valid to the end.
    Installed<ISkillIconHolder>::Scope scope{icons};
    EXPECT_EQ(skills->GetIconSkillTexture(Kind::Thunder), icons.thunder);
    EXPECT_EQ(skills->GetIconSkillTexture(Kind::Rock), nullptr);
}

TEST_F(SkillMasterData, SortingOffsetsFollowTheTablePositionAndTheExtraOffset) {
    // Table order: Thunder 5, ThunderStorm 20, 172, Rock 30, 31, 6, 8, Spear 32, 33.
    EXPECT_EQ(skills->GetSkillSortingOrderOffset(Kind::Thunder), 0);
    // The offset is 20 times the position in the table, counted from 0: Rock is fourth, so 3 * 20
    // = 60, and the evolved spear is ninth, so 8 * 20 = 160.
    EXPECT_EQ(skills->GetSkillSortingOrderOffset(Kind::Rock), 60);
    EXPECT_EQ(skills->GetSkillSortingOrderOffset(Kind::ExEvolvedSpear), 160);
    // A kind without a row has the position -1, which gives -1 * 20 = -20 and places it below the
    // first row.
    EXPECT_EQ(skills->GetSkillSortingOrderOffset(Kind::ExShadowHandAxeSpear), -20);
    // This kind has no row either, but an extra offset of 20000 is added: -20 + 20000 = 19980.
    EXPECT_EQ(skills->GetSkillSortingOrderOffset(Kind::TapSkillHealingFollowBarrier), 19980);
}

TEST_F(SkillMasterData, TimersAndTheRouletteChanceComeFromTheInGameCommons) {
    // The times are held in frames. At 60 frames a second these are 15, 5 and 10 seconds.
    EXPECT_FLOAT_EQ(skills->SkillSelectInitialAndMaxTime, 900.0f);
    EXPECT_FLOAT_EQ(skills->SkillSelectRepeatExtraTime, 300.0f);
    EXPECT_FLOAT_EQ(skills->SkillSelectTimerFrameForVariableNpc, 600.0f);
    EXPECT_FLOAT_EQ(skills->SkillRouletteAttackSkillChance, 0.6f);
}

TEST_F(SkillMasterData, TheShortAttackIdSkipsZero) {
    std::vector<int> ids;
    // The id runs from 1 to 255 and 0 is left out, so 257 calls are enough to cover the wrap and
    // one step after it: index 254 holds 255, index 255 holds 1 and index 256 holds 2.
    for (int i = 0; i < 257; ++i)
        ids.push_back(skills->GetAttackUid());
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[254], 255);
    EXPECT_EQ(ids[255], 1) << "the 256th call";
    EXPECT_EQ(ids[256], 2);
}

TEST_F(SkillMasterData, TheAttackInstanceIdCarriesThePlayerAndACounterThatSkipsZero) {
    // The counter is shared by the players: these two calls use up 1 and 2 although they name
    // different ones.
    skills->GetAttackInstanceUID(0);
    skills->GetAttackInstanceUID(1);
    // The counter sits above the lower 16 bits and the player id within them. The third call gives
    // 3 * 65536 + 2 = 196610.
    EXPECT_EQ(skills->GetAttackInstanceUID(2), 196610);
    // Three ids are already used, so starting at 4 makes the last round hand out 65535. The next
    // call would reach 0, skips it and takes 1, which with player 3 gives 65536 + 3 = 65539.
    for (int i = 4; i <= 65535; ++i)
        skills->GetAttackInstanceUID(0);
    EXPECT_EQ(skills->GetAttackInstanceUID(3), static_cast<int>(1u << 16 | 3u))
        << "after 65535 the counter is 1";
}

// Checks the totals through the manager first and then on a calculator of its own, which starts
// empty and can be used without a manager.
TEST_F(SkillMasterData, DamageTotalsAddUpPerKind) {
    skills->AccumulateSkillDamage(Kind::Thunder, 10);
    skills->AccumulateSkillDamage(Kind::Thunder, 5);
    skills->AccumulateSkillDamage(Kind::Rock, 7);
    skills->AccumulateSkillDamage(Kind::Rock, -3);
    EXPECT_EQ(skills->GetSkillDamageTotal(Kind::Thunder), 15u);
    EXPECT_EQ(skills->GetSkillDamageTotal(Kind::Rock), 7u) << "a negative damage adds nothing";
    EXPECT_EQ(skills->GetSkillDamageTotal(Kind::ExSpear), 0u);

    SkillManager::TotalDamageCalculator calculator;
    EXPECT_EQ(calculator.CalcTotalDamage(), 0u);
    // Each amount fits an int, but their sum of 4000000000 is above the signed 32-bit maximum of
    // 2147483647, so the total needs a wider type than the single damage.
    calculator.AccumulateSkillDamage(Kind::Thunder, 2000000000);
    calculator.AccumulateSkillDamage(Kind::Thunder, 2000000000);
    calculator.AccumulateSkillDamage(Kind::Rock, 1);
    EXPECT_EQ(calculator.GetSkillDamageTotal(Kind::Thunder), 4000000000u) << "totals do not wrap at 32 bits";
    EXPECT_EQ(calculator.CalcTotalDamage(), 4000000001u);
    // Clears the totals per kind as well as the sum, so one calculator can be used again for a new
    // count.
    calculator.Initialize();
    EXPECT_EQ(calculator.CalcTotalDamage(), 0u);
    EXPECT_EQ(calculator.GetSkillDamageTotal(Kind::Thunder), 0u);
}

// Master data the manager refuses: it logs the refusal once and stays unstable.
struct RefusedCase {
    // Becomes the last part of the generated test's name, so it has to be unique in the list and
    // made of letters, digits or underscores.
    const char* name;
    // SQL applied to the sample data through Patch() to break one thing in it.
    const char* patch;
    // The complete text expected from SetupRefusal(), compared as a whole.
    const char* refusal;
};

// Joins the skill fixture with a parameter, so each case starts a manager on its own broken copy
// of the sample data.
class RefusedSkillMasterData : public SkillMasterData, public testing::WithParamInterface<RefusedCase> {
  protected:
    // A virtual call made in the base class's constructor would not reach this override, so the
    // base has to ask for the patch after construction.
    std::string Patch() const override { return GetParam().patch; }
    // As a member it exists before SetUp() runs, so a refusal logged while the fixture is being
    // set up is captured as well.
    testsupport::LogCapture log{{"The skill master data is refused"}};
};

TEST_P(RefusedSkillMasterData, StaysUnstableNamingTableKindAndLevel) {
    // More than one frame is run so that a manager trying its set-up again on each frame would log
    // a second error and fail the count below.
    RunFrames(2);
    EXPECT_FALSE(skills->IsStable());
    EXPECT_EQ(skills->SetupRefusal(), GetParam().refusal);
    EXPECT_EQ(log.OfType(engine::LogType::Error).size(), 1u) << "refused once, not every frame";
    // Thunder has a row in all of these cases, so a "no" shows that a refused set-up leaves
    // nothing half indexed behind.
    EXPECT_FALSE(skills->IsExistSkillData(Kind::Thunder));
}

// Deleting effect 503 leaves a gap among Thunder's levels, and deleting 805 takes away a support
// skill's last level, so each level from 1 to max_level is checked and not just the ends. The two
// inserts repeat an id that the sample data already uses. The function at the end turns the case's
// name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSkillMasterData,
    testing::Values(
        RefusedCase{"MissingLevel", "DELETE FROM master_skill_effects WHERE id = 503;",
                    "master_skill_effects: skill Thunder level 3 has no main effect (max_level 5)"},
        RefusedCase{
            "MissingSupportLevel", "DELETE FROM master_skill_effects WHERE id = 805;",
            "master_skill_effects: skill SupportSkillAttackPowerUp level 5 has no main effect (max_level 5)"},
        RefusedCase{"MaxLevelZero", "UPDATE master_skills SET max_level = 0 WHERE id = 6;",
                    "master_skills: skill SupportSkillMaxHPUp has max_level 0, below 1"},
        RefusedCase{
            "RepeatedBuff",
            "INSERT INTO master_in_game_buffs (id, enable, name_label) VALUES (7, 1, 'Burned again');",
            "master_in_game_buffs: id 7 repeated"},
        RefusedCase{
            "RepeatedEffectDetail",
            "INSERT INTO master_in_game_buff_effect_details (id, key, name, enable) VALUES (5, 'P', 'P', 1);",
            "master_in_game_buff_effect_details: id 5 repeated"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// The same sample data with two common settings changed, which shows that the timer and the chance
// are read from the table and converted, not fixed in code.
class LongSkillSelect : public SkillMasterData {
  protected:
    std::string Patch() const override {
        // The two literals join into one string, so each statement keeps its own semicolon. Both
        // values are in ten-thousandths: 300000 is 30 seconds, times 60 frames gives 1800, and
        // 7000 is a rate of 0.7.
        return "UPDATE master_in_game_commons SET parameter = '300000:1' WHERE id = 1;"
               "UPDATE master_in_game_commons SET parameter = '7000' WHERE id = 28;";
    }
};

TEST_F(LongSkillSelect, ThirtySecondsOfSelectorAreEighteenHundredFramesAndTheChanceIsARate) {
    // Asserted first, because the timers mean nothing if the patched data had been refused.
    ASSERT_TRUE(skills->IsStable());
    EXPECT_FLOAT_EQ(skills->SkillSelectInitialAndMaxTime, 1800.0f) << "the first value of the list";
    EXPECT_FLOAT_EQ(skills->SkillRouletteAttackSkillChance, 0.7f);
}

/*
 * Checks the buff tables in two stages: hand-made rows for the conversions and choices, then the
 * sample tables for links between rows. Some getters convert a column on each call, while effect
 * sets, effect details and buff skills fill fields in Initialize, which must run before those
 * fields are read. A buff skill also needs an index of effect modes by id for that step.
 */
#include <optional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "SampleTableReader.h"

#include "core/errors/StandardErrors.h"
#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/tables/BuffTables.h"

using namespace KorvoMasterData;

namespace {

// The index says which of a buff skill's three value formats belongs to the effect.
MasterBuffSkillEffectMode Mode(int id, int effectParamIndex) {
    MasterBuffSkillEffectMode row;
    row.id = id;
    row.effect_param_index = effectParamIndex;
    return row;
}

}  // namespace

TEST(MasterInGameBuff, ConvertsSecondsToFramesAndTellsBuffsFromDebuffs) {
    MasterInGameBuff row;
    row.id = 9;
    // Times are in ten-thousandths of a second: 15000 is 1.5 seconds, or 90 frames at 60 frames
    // per second.
    row.duration_time = 15000;
    row.cooltime_second = 30000;
    row.override_interval_time = 5000;
    EXPECT_FLOAT_EQ(row.DurationFrame(), 90.0f);
    EXPECT_FLOAT_EQ(row.CoolTimeFrame(), 180.0f);
    EXPECT_FLOAT_EQ(row.OverrideIntervalTime(), 30.0f);
    EXPECT_EQ(row.ID(), InGameBuffDefs::Kind::Stun);
    // With 0 or 3 a row is neither buff nor debuff, so one test is not the opposite of the other.
    for (int value : {0, 1, 2, 3}) {
        row.buff_debuff = value;
        row.enable_popup_on_override = value;
        EXPECT_EQ(row.IsBuff(), value == 1) << value;
        EXPECT_EQ(row.IsDebuff(), value == 2) << value;
        EXPECT_EQ(row.EnablePopupOnOverride(), value == 1) << value;
    }
}

TEST(MasterInGameBuff, TakesHoldAlwaysAtFullChanceElseBelowThePercentage) {
    struct Case {
        int percentage;
        int draw;
        bool holds;
    };
    // The chance is in ten-thousandths and the comparison is strict: 2500 holds for a draw of 2499
    // but not for 2500. That is also why a chance of 0 fails even on the lowest draw, 0.
    for (Case c : {Case{10000, 9999, true}, Case{10000, 0, true}, Case{12000, 9999, true},
                   Case{2500, 2499, true}, Case{2500, 2500, false}, Case{2500, 0, true}, Case{0, 0, false}}) {
        MasterInGameBuff row;
        row.percentage = c.percentage;
        EXPECT_EQ(row.TakesHold(c.draw), c.holds) << c.percentage << " " << c.draw;
    }
}

TEST(MasterInGameBuffEffectSet, InitializeStoresRatesAndTheIntervalInFrames) {
    struct Case {
        int interval;
        bool enabled;
        float frames;
    };
    // An interval of 5000 is half a second, so 30 frames. The value -1 is converted as well, to
    // -0.006 frames, although the interval action is off; whether it is on must be asked of
    // EnableIntervalAction().
    for (Case c : {Case{0, false, 0.0f}, Case{5000, true, 30.0f}, Case{-1, false, -0.006f},
                   Case{10000, true, 60.0f}}) {
        MasterInGameBuffEffectSet row;
        // The two columns are read as different enums, one for the buff and one for the kind of
        // effect, which both have Poison at 5.
        row.in_game_buff_id = 5;
        row.buff_kind = 5;
        row.effect_value = 13000;
        // The sign is kept, so an effect can have a negative rate.
        row.effect_value2 = -2500;
        row.interval_time = c.interval;
        row.Initialize();
        EXPECT_EQ(row.EnableIntervalAction(), c.enabled) << c.interval;
        EXPECT_FLOAT_EQ(row.IntervalActionFrame, c.frames) << c.interval;
        EXPECT_FLOAT_EQ(row.EffectiveRate, 1.3f);
        EXPECT_FLOAT_EQ(row.EffectiveRate2, -0.25f);
        EXPECT_EQ(row.InGameBuffKind(), InGameBuffDefs::Kind::Poison);
        EXPECT_EQ(row.InGameBuffDetailKind(), InGameBuffEffectDetailDefs::Kind::Poison);
    }
}

TEST(MasterInGameBuffEffectDetail, InitializeStoresTheTintWithFullAlpha) {
    MasterInGameBuffEffectDetail row;
    row.id = 6;
    row.buff_debuff = 2;
    row.use_debuff_color = 1;
    // The channels are stored in ten-thousandths too, so 5000 becomes 0.5. The row sets no alpha;
    // Initialize supplies 1.
    row.debuff_color_r = 10000;
    row.debuff_color_g = 5000;
    row.debuff_color_b = 0;
    row.Initialize();
    EXPECT_FLOAT_EQ(row.DebuffColor.r, 1.0f);
    EXPECT_FLOAT_EQ(row.DebuffColor.g, 0.5f);
    EXPECT_FLOAT_EQ(row.DebuffColor.b, 0.0f);
    EXPECT_FLOAT_EQ(row.DebuffColor.a, 1.0f);
    EXPECT_EQ(row.Kind(), InGameBuffEffectDetailDefs::Kind::Burn);
    EXPECT_EQ(row.ColorChangeType(), MasterInGameBuffEffectDetail::DebuffColorChangeType::TimeBaseSwitch);
    EXPECT_TRUE(row.IsDebuff());
    EXPECT_FALSE(row.IsBuff());
    row.DebuffColor = engine::Color(0.1f, 0.2f, 0.3f, 0.4f);  // a plain field with a setter
    EXPECT_FLOAT_EQ(row.DebuffColor.a, 0.4f);
}

TEST(MasterBuffSkill, EffectGainTypeIsTheFormatOfTheValueThatCarriesTheEffect) {
    // Modes 1 to 3 point at the first, second and third format, which are set below to percent,
    // actual value and none. The indexes 0 and 7 name no format, and the result is then Percent,
    // the same as for the first.
    const MasterList<MasterBuffSkillEffectMode> modes = {Mode(1, 1), Mode(2, 2), Mode(3, 3), Mode(4, 0),
                                                         Mode(5, 7)};
    const auto index = masterdatatest::IndexById(modes);
    struct Case {
        int effectMode;
        BuffSkillGainType expected;
    };
    for (Case c : {Case{1, BuffSkillGainType::Percent}, Case{2, BuffSkillGainType::ActualValue},
                   Case{3, BuffSkillGainType::None}, Case{4, BuffSkillGainType::Percent},
                   Case{5, BuffSkillGainType::Percent}}) {
        MasterBuffSkill row;
        row.effect_mode = c.effectMode;
        row.value_format1 = 1;
        row.value_format2 = 2;
        row.value_format3 = 0;
        row.target = 9;
        row.Initialize(index);
        // The row must hold the index's own entry for the mode, not merely an equal one.
        EXPECT_EQ(row.EffectMode(), index.at(c.effectMode));
        EXPECT_EQ(row.EffectGainType(), c.expected) << c.effectMode;
        EXPECT_EQ(static_cast<int>(row.Target()), 9);  // kept even when it names no target
    }
}

TEST(MasterBuffSkill, AnEffectModeThatNamesNoModeFailsTheInitialize) {
    const MasterList<MasterBuffSkillEffectMode> modes = {Mode(1, 1)};
    MasterBuffSkill row;
    row.effect_mode = 2;
    // The missing mode is reported by an exception and the row keeps a null mode, so code that
    // catches it must not go on to use the mode.
    EXPECT_THROW(row.Initialize(masterdatatest::IndexById(modes)), KeyNotFoundException);
    EXPECT_EQ(row.EffectMode(), nullptr);
}

// Every sample buff skill finds its effect mode, every in-game buff has effects whose effect
// kinds have detail rows, and every effect belongs to a buff.
TEST(SampleBuffs, ReferToRowsThatExist) {
    const auto modes =
        masterdatatest::ReadSampleTable<MasterBuffSkillEffectMode>("master_buff_skill_effect_modes");
    const auto modeIndex = masterdatatest::IndexById(modes);
    MasterList<MasterBuffSkill> skills =
        masterdatatest::ReadSampleTable<MasterBuffSkill>("master_buff_skills");
    ASSERT_FALSE(skills.empty());
    // Initialize throws for an unknown effect mode, so a call that returns proves that the link is
    // good; the message names the skill.
    for (MasterBuffSkill& skill : skills)
        EXPECT_NO_THROW(skill.Initialize(modeIndex)) << skill.id;

    const auto buffs = masterdatatest::ReadSampleTable<MasterInGameBuff>("master_in_game_buffs");
    MasterList<MasterInGameBuffEffectSet> sets =
        masterdatatest::ReadSampleTable<MasterInGameBuffEffectSet>("master_in_game_buff_effect_sets");
    MasterList<MasterInGameBuffEffectDetail> details =
        masterdatatest::ReadSampleTable<MasterInGameBuffEffectDetail>("master_in_game_buff_effect_details");
    std::set<int> buffIds, detailIds, buffsWithEffects;
    for (const MasterInGameBuff& buff : buffs)
        buffIds.insert(buff.id);
    // The details come before the effect sets because their ids must be complete when the sets are
    // checked against them.
    for (MasterInGameBuffEffectDetail& detail : details) {
        detail.Initialize();
        detailIds.insert(detail.id);
    }
    for (MasterInGameBuffEffectSet& set : sets) {
        set.Initialize();
        // An effect set has two links to check: the buff it belongs to and the detail row of its
        // effect kind.
        EXPECT_TRUE(buffIds.count(set.in_game_buff_id)) << "effect set " << set.id;
        EXPECT_TRUE(detailIds.count(set.buff_kind)) << "effect set " << set.id;
        buffsWithEffects.insert(set.in_game_buff_id);
    }
    // The loop has shown that each effect points at a known buff; equality adds the other
    // direction, that no buff is left without an effect.
    EXPECT_EQ(buffsWithEffects, buffIds);
}

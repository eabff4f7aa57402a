/*
 * Checks how the in-game constants, party levels and tap skills are read from their tables. A
 * constant holds its values as colon-separated text, which Initialize parses once; the typed
 * readers then give the first value as a rate, a whole number or frames. The constant lookups go
 * through an index from kind to row, which ByKind builds from a list that must stay alive and
 * unmoved as long as the index is used. The last test runs the same steps on the sample tables.
 */
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SampleTableReader.h"

#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/tables/InGameConstantTables.h"

using namespace KorvoMasterData;
using CommonParameter = MasterInGameCommon::CommonParameter;

namespace {

// Initialize comes after the parameter is set, because it stores the parser for the text present
// at that moment.
MasterInGameCommon Common(CommonParameter kind, std::string parameter) {
    MasterInGameCommon row;
    row.id = static_cast<int>(kind);
    row.enable = 1;
    row.parameter = std::move(parameter);
    row.Initialize();
    return row;
}

// The index holds pointers into rows, so the list must outlive it. A second row of the same kind
// fails the test, and the first one stays in the index.
MasterInGameCommon::Dictionary ByKind(const MasterList<MasterInGameCommon>& rows) {
    MasterInGameCommon::Dictionary index;
    for (const MasterInGameCommon& row : rows)
        EXPECT_TRUE(index.emplace(row.Kind(), &row).second) << row.id;
    return index;
}

MasterList<MasterInGamePlayerLevel> Levels(std::vector<int> totalExps) {
    MasterList<MasterInGamePlayerLevel> rows;
    for (std::size_t i = 0; i < totalExps.size(); ++i) {
        MasterInGamePlayerLevel& row = rows.emplace_back();
        // Ids serve as level numbers and start at 1, so the first experience value belongs to
        // level 1.
        row.id = static_cast<int>(i) + 1;
        row.total_exp = totalExps[i];
    }
    return rows;
}

}  // namespace

TEST(MasterInGameCommon, ReadsTheFirstValueAsRateWholeNumberOrFrames) {
    struct Case {
        std::string parameter;
        float rate;
        int whole;
        float frames;
    };
    // A rate is the value divided by 10000, and frames are that rate in seconds at 60 per second:
    // 150000 gives 15.0 and 900 frames, 200 gives 0.02 and 1.2 frames. ReadWhole leaves the value
    // unscaled. Spaces around a number are ignored and the sign is kept.
    for (const Case& c : {
             Case{"150000", 15.0f, 150000, 900.0f},  // SkillSelectInitialAndMaxSecond: 900 frames
             Case{"5000:9999", 0.5f, 5000, 30.0f},   // only the first value counts
             Case{"200", 0.02f, 200, 1.2f},
             Case{"abc:5000", 0.0f, 0, 0.0f},  // not a number: 0
             Case{" -2500 ", -0.25f, -2500, -15.0f},
         }) {
        const MasterInGameCommon row = Common(CommonParameter::SkillSelectInitialAndMaxSecond, c.parameter);
        EXPECT_FLOAT_EQ(row.ReadRate(), c.rate) << c.parameter;
        EXPECT_EQ(row.ReadWhole(), c.whole) << c.parameter;
        EXPECT_FLOAT_EQ(row.ReadFrames(), c.frames) << c.parameter;
        EXPECT_EQ(row.Kind(), CommonParameter::SkillSelectInitialAndMaxSecond);
    }
}

TEST(MasterInGameCommon, ParserIsStoredAndGetParserBuildsANewOne) {
    MasterInGameCommon row = Common(CommonParameter::BossSpecialAttackHpRate, "7000:3000");
    EXPECT_EQ(row.Parser().Count, 2);
    row.parameter = "1";  // GetParser reads the column again; the stored parser stays
    EXPECT_EQ(row.GetParser().Count, 1);
    EXPECT_EQ(row.Parser().Count, 2);

    const MasterInGameCommon empty = Common(CommonParameter::PlayerScale, "");
    EXPECT_EQ(empty.Parser().Count, 0);
    // An unreadable text gives 0, but a row with no value at all throws, which is why the required
    // constants are checked for empty rows as well as missing ones.
    EXPECT_THROW(empty.ReadRate(), std::out_of_range);
}

TEST(MasterInGameCommon, RequiredConstantsAreEveryOneButTheOnesReadWithAPresenceTest) {
    std::vector<int> required;
    for (CommonParameter kind : MasterInGameCommon::RequiredParameters())
        required.push_back(static_cast<int>(kind));
    // Ids 3, 23 and 24 are left out, which leaves 25 of the 28. The comparison of whole vectors
    // also fixes the ascending order.
    std::vector<int> expected = {1, 2};
    for (int id = 4; id <= 22; ++id)
        expected.push_back(id);
    for (int id = 25; id <= 28; ++id)
        expected.push_back(id);
    EXPECT_EQ(required, expected);
}

TEST(MasterInGameCommon, FindsTheRequiredConstantsThatAreMissingOrEmpty) {
    MasterList<MasterInGameCommon> complete;
    for (int id = 1; id <= 28; ++id)
        complete.push_back(Common(static_cast<CommonParameter>(id), "10000"));
    EXPECT_TRUE(MasterInGameCommon::FindMissingRequiredParameters(complete).empty());

    struct Case {
        std::vector<int> removed;
        std::vector<int> emptied;
        std::vector<int> missing;
    };
    // In the third case rows 1 and 28 are removed and row 14 is emptied, and the result lists 1,
    // 14 and 28 in id order, whatever the reason. In the last case row 3 is empty too, but it is
    // not a required one, so only 6 is reported.
    for (const Case& c : {
             Case{{3, 23, 24}, {}, {}},  // read only with a presence test, or not at all
             Case{{4}, {}, {4}},
             Case{{1, 28}, {14}, {1, 14, 28}},
             Case{{}, {6, 3}, {6}},
         }) {
        MasterList<MasterInGameCommon> rows;
        for (const MasterInGameCommon& row : complete) {
            if (std::find(c.removed.begin(), c.removed.end(), row.id) != c.removed.end()) continue;
            const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), row.id) != c.emptied.end();
            // The row is built anew so that Initialize parses the changed text; a copy with only
            // its parameter replaced would still carry the old parser.
            rows.push_back(Common(row.Kind(), emptied ? "" : "abc"));  // a text that is no number reads as 0
        }
        std::vector<int> missing;
        for (CommonParameter kind : MasterInGameCommon::FindMissingRequiredParameters(rows))
            missing.push_back(static_cast<int>(kind));
        EXPECT_EQ(missing, c.missing);
    }
    // An empty table reports the full required list.
    EXPECT_EQ(MasterInGameCommon::FindMissingRequiredParameters({}).size(),
              MasterInGameCommon::RequiredParameters().size());
}

TEST(MasterInGameCommon, BossHardModeUsesTheRateOfTheMaximumHpTruncated) {
    const MasterList<MasterInGameCommon> rows = {Common(CommonParameter::BossHardModeHpRate, "5000:9999")};
    const auto index = ByKind(rows);
    // 5000 is a rate of 0.5, so 12345 gives 6172.5 and the fraction is dropped. By the same rule a
    // maximum of 1 ends at 0, so the result can be 0 for a positive maximum.
    EXPECT_EQ(MasterInGameCommon::BossHardModeHp(index, 12345), 6172);
    EXPECT_EQ(MasterInGameCommon::BossHardModeHp(index, 10000), 5000);
    EXPECT_EQ(MasterInGameCommon::BossHardModeHp(index, 1), 0);
}

TEST(MasterInGameCommon, NpcAttackRangeIsPickedByClassPlusNineteen) {
    const MasterList<MasterInGameCommon> rows = {
        Common(CommonParameter::NpcMainSkillAttackRangeForTankClass, "20000"),
        Common(CommonParameter::NpcMainSkillAttackRangeForAttackerClass, "50000"),
        Common(CommonParameter::NpcMainSkillAttackRangeForSupportClass, "40000")};
    const auto index = ByKind(rows);
    struct Case {
        ClassType classType;
        float range;
    };
    // The pairing follows the class number plus 19, not the names of the constants: Support reads
    // the row of 50000 and gets 5.0, Attacker reads the one of 40000 and gets 4.0. Common and the
    // class number 0 have no range and give 0.
    for (Case c :
         {Case{ClassType::Tank, 2.0f}, Case{ClassType::Support, 5.0f}, Case{ClassType::Attacker, 4.0f},
          Case{ClassType::Common, 0.0f}, Case{static_cast<ClassType>(0), 0.0f}})
        EXPECT_FLOAT_EQ(MasterInGameCommon::NpcMainSkillAttackRange(index, c.classType), c.range)
            << static_cast<int>(c.classType);
    // Class 99 is answered without a lookup, so an empty table does not fail it.
    EXPECT_FLOAT_EQ(MasterInGameCommon::NpcMainSkillAttackRange({}, ClassType::Common), 0.0f);
}

TEST(MasterInGameCommon, LowImageQualityThresholdNeedsItsRow) {
    const MasterList<MasterInGameCommon> rows = {Common(CommonParameter::LowImageQualityThresholdFps, "30")};
    const std::optional<float> threshold =
        MasterInGameCommon::LowImageQualityThresholdFrameTime(ByKind(rows));
    ASSERT_TRUE(threshold.has_value());
    // The threshold is kept as the time of one frame, so 30 frames per second become 1/30 of a
    // second.
    EXPECT_FLOAT_EQ(*threshold, 1.0f / 30.0f);
    EXPECT_FALSE(MasterInGameCommon::LowImageQualityThresholdFrameTime({}).has_value());
    // A row of 0 counts as having no threshold, since 1 / 0 gives no usable frame time.
    const MasterList<MasterInGameCommon> zero = {Common(CommonParameter::LowImageQualityThresholdFps, "0")};
    EXPECT_FALSE(MasterInGameCommon::LowImageQualityThresholdFrameTime(ByKind(zero)).has_value());
}

TEST(MasterInGamePlayerLevel, LevelIsTheHighestWhoseTotalExperienceIsReached) {
    const MasterList<MasterInGamePlayerLevel> levels = Levels({0, 100, 250});
    struct Case {
        int exp;
        int level;
    };
    // A level begins exactly at its total: 99 is still level 1 and 100 is level 2. Experience
    // beyond the last row stays at the highest level, here 3.
    for (Case c : {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{249, 2}, Case{250, 3}, Case{100000, 3}})
        EXPECT_EQ(MasterInGamePlayerLevel::GetLevel(levels, c.exp), c.level) << c.exp;
    // The result never drops below 1 here: 5 is less than the 10 that the first row asks for, and
    // an empty table also gives 1.
    EXPECT_EQ(MasterInGamePlayerLevel::GetLevel(Levels({10, 20}), 5), 1);  // below every level
    EXPECT_EQ(MasterInGamePlayerLevel::GetLevel({}, 5), 1);
    EXPECT_EQ(MasterInGamePlayerLevel::GetMaxLevel(levels), 3);
}

TEST(MasterTapSkill, ChargeIsInWholeSecondsAndSlowMotionInTenThousandths) {
    MasterTapSkill row;
    row.id = 84;
    row.charge_second = 12;
    row.slow_time = 5000;
    row.slow_speed = 3000;
    row.initial_fixed_damage_value = 300;
    row.prohibit_duplicate_launch = 1;
    // The value 2 has to read as false, so this flag is not a plain test for non-zero.
    row.npc_activate_immediately = 2;
    // The two times use different units: 12 whole seconds at 60 frames give 720, while a slow time
    // of 5000 is 0.5 seconds and gives 30 frames.
    EXPECT_FLOAT_EQ(row.ChargeFrame(), 720.0f);
    EXPECT_FLOAT_EQ(row.SlowFrame(), 30.0f);
    EXPECT_FLOAT_EQ(row.SlowSpeedRate(), 0.3f);
    EXPECT_EQ(row.InitalFixedDamageValue(), 300);
    EXPECT_TRUE(row.ProhibitDuplicateLaunch());
    EXPECT_FALSE(row.NpcActivateImmediately());
    EXPECT_EQ(row.Id(), SkillDefs::Kind::TapSkillShout);
}

// The sample holds every constant the battles read, and its party levels rise with experience.
TEST(SampleInGameConstants, HoldEveryRequiredConstant) {
    MasterList<MasterInGameCommon> commons =
        masterdatatest::ReadSampleTable<MasterInGameCommon>("master_in_game_commons");
    // Rows read from the sample have not been through Common, so they are initialized here before
    // a constant is looked up.
    for (MasterInGameCommon& row : commons)
        row.Initialize();
    EXPECT_TRUE(MasterInGameCommon::FindMissingRequiredParameters(commons).empty());
    const auto index = ByKind(commons);
    EXPECT_TRUE(MasterInGameCommon::LowImageQualityThresholdFrameTime(index).has_value());

    const MasterList<MasterInGamePlayerLevel> levels =
        masterdatatest::ReadSampleTable<MasterInGamePlayerLevel>("master_in_game_player_levels");
    ASSERT_FALSE(levels.empty());
    // The rows are compared in the order they were read and must rise strictly, so two levels with
    // the same total would fail.
    for (std::size_t i = 1; i < levels.size(); ++i)
        EXPECT_GT(levels[i].total_exp, levels[i - 1].total_exp);
    // Zero experience must give level 1, so no higher level may have a total of 0.
    EXPECT_EQ(MasterInGamePlayerLevel::GetLevel(levels, 0), 1);
}

/*
 * Runs quest area rows through the parsing of their text columns and checks what the query methods
 * then return. Initialize turns the texts into lists, curves and lottery weights, using a map of
 * player levels to translate levels into experience; the queries answer for a wave number, counted
 * from 1, and often a second within the wave. Columns differ in strictness: some read a bad entry
 * as 0, while others reject the whole row. CheckTextColumns reports such a row without throwing,
 * with the same message that Initialize throws.
 */
#include "masterdata/tables/QuestAreaTables.h"

#include <gtest/gtest.h>

#include "SampleTableReader.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "masterdata/LocalDatabaseManager.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "masterdata/tables/QuestTables.h"

using namespace KorvoMasterData;
using Area = MasterQuestAreaResource;
using Direction = Area::CameraClipDirection;
using Piece = EnemyManagerDefs::ExpPieceKind;

namespace {

// Player levels 1..12 and 30, each level's total experience 100 x level.
class PlayerLevelTable {
  public:
    PlayerLevelTable() {
        // Only these ten levels have rows, so a text that names level 99 has nothing to look up.
        // The tests for malformed texts depend on that gap.
        for (int level : {1, 2, 3, 7, 10, 11, 12, 22, 26, 30}) {
            MasterInGamePlayerLevel row;
            row.id = level;
            row.enable = 1;
            // Level 7 breaks the pattern on purpose: a tenth of 5999 is 599.9, a fraction that
            // shows whether a comparison truncates or rounds.
            row.total_exp = level == 7 ? 5999 : 100 * level;
            rows_.push_back(row);
        }
        // The pointers are taken in a second pass, once the list is complete, because adding rows
        // could move those already stored.
        for (const MasterInGamePlayerLevel& row : rows_)
            byLevel_[row.id] = &row;
    }
    const Area::PlayerLevels& ByLevel() const { return byLevel_; }

  private:
    MasterList<MasterInGamePlayerLevel> rows_;
    // Points into rows_, so the map can be used only while this object is alive.
    Area::PlayerLevels byLevel_;
};

// Takes the row by value, so the caller's row stays uninitialized and the returned one must be
// used. The default level table is a temporary that lives until the end of the calling expression,
// long enough for Initialize to read it.
Area Initialized(Area row, const PlayerLevelTable& levels = PlayerLevelTable()) {
    row.Initialize(levels.ByLevel());
    return row;
}

Area WithWaves(int numWave, std::string hpRates, std::string apRates) {
    Area row;
    row.id = 1;
    row.num_wave = numWave;
    row.hp_adjust_rate_for_waves = std::move(hpRates);
    row.ap_adjust_rate_for_waves = std::move(apRates);
    return row;
}

// The in-game lottery by weights: walks the weights with a draw r from 0 to their sum.
Area::WeightLottery WalkWith(float r, std::vector<float>* seen = nullptr) {
    // The lambda lowers its own r while it walks, so each WalkWith result is meant for a single
    // draw. With weights 2 and 6, a draw of 1 gives index 0; a draw of 7 is reduced to 5 and gives
    // index 1. An entry of weight 0 is passed over even when r is 0. If seen is given, it receives
    // a copy of the weights and must outlive the call.
    return [r, seen](const std::vector<float>& weights) mutable {
        if (seen != nullptr) *seen = weights;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (r < weights[i]) return static_cast<int>(i);
            r -= weights[i];
        }
        // Reached when r equals or exceeds the sum, and then the last entry is taken. An empty
        // list would give -1.
        return static_cast<int>(weights.size()) - 1;
    };
}

// Builds a wave's curve directly, without parsing. Points are keyed by their second, and emplace
// keeps the first of two points with the same second. previousExp is the experience from which the
// curve starts.
Area::ExpRegurationOfWave Wave(int previousExp, std::vector<Area::ExpRegurationPart> inWave, int waveEndExp) {
    std::map<int, Area::ExpRegurationPart> points;
    for (const Area::ExpRegurationPart& point : inWave)
        points.emplace(point.sec, point);
    // INT_MAX sorts after any real second, so the wave's end is the last point of the map. The
    // level 99 is a filler here: the curve tests that use this helper compare experience only.
    points.emplace(INT_MAX, Area::GetWeveEndReguration(99, waveEndExp));
    Area::ExpRegurationOfWave wave(std::move(points));
    wave.PreviousWaveExp = previousExp;
    return wave;
}

}  // namespace

// The row is read before Initialize has run, so these values come from construction alone.
TEST(MasterQuestAreaResource, ANewRowHasEmptyListsAndTheDefaultCameraMargins) {
    const Area row;
    EXPECT_TRUE(row.LichAppearSecondAtLastWaveList().empty());
    EXPECT_TRUE(row.WaveHpAdjusterRateList().empty());
    EXPECT_TRUE(row.WaveAttackAdjusterRateList().empty());
    EXPECT_EQ(row.CameraClipValue(Direction::Up), 8);
    EXPECT_FALSE(row.HasExpReguration());
    EXPECT_FALSE(row.HasAutoExpLotoSetting());
}

// Rates are stored in ten-thousandths, so 12000 is 1.2. A missing entry counts as 1, but an entry
// that is present and unreadable or blank counts as 0, as the part after the colon in the fourth
// case shows. Entries beyond num_wave are dropped.
TEST(MasterQuestAreaResource, WaveRatesHaveOneEntryPerWaveWithOneForAMissingEntry) {
    struct Case {
        int numWave;
        std::string text;
        std::vector<float> rates;
    };
    const Case cases[] = {
        {3, "12000:abc", {1.2f, 0.0f, 1.0f}},
        {3, "", {1.0f, 1.0f, 1.0f}},
        {3, "5000:5000:5000:9000", {0.5f, 0.5f, 0.5f}},
        {2, " 15000 : ", {1.5f, 0.0f}},
        {0, "12000", {}},
    };
    for (const Case& c : cases) {
        // The same text goes into the HP column of one row and the AP column of another. The
        // column left empty must then give rates of 1, which shows that the two do not mix.
        const Area hp = Initialized(WithWaves(c.numWave, c.text, ""));
        const Area ap = Initialized(WithWaves(c.numWave, "", c.text));
        ASSERT_EQ(hp.WaveHpAdjusterRateList().size(), c.rates.size()) << c.text;
        ASSERT_EQ(ap.WaveAttackAdjusterRateList().size(), c.rates.size()) << c.text;
        for (std::size_t i = 0; i < c.rates.size(); ++i) {
            EXPECT_FLOAT_EQ(hp.WaveHpAdjusterRateList()[i], c.rates[i]) << c.text << " hp " << i;
            EXPECT_FLOAT_EQ(ap.WaveAttackAdjusterRateList()[i], c.rates[i]) << c.text << " ap " << i;
            EXPECT_FLOAT_EQ(hp.WaveAttackAdjusterRateList()[i], 1.0f) << c.text;
        }
    }
}

TEST(MasterQuestAreaResource, AreaRatesLichSecondsAndFlagsComeFromTheirColumns) {
    Area row;
    row.hp_adjust_rate = 12500;
    row.ap_adjust_rate = 8000;
    row.lich_id = 175;
    row.lich_appear_second = "30: x :60";
    row.ground_kind = 2;
    row.enable_wipeout_wave_clear = 1;
    const Area area = Initialized(row);
    EXPECT_FLOAT_EQ(area.AreaHpAdjusterRate, 1.25f);
    EXPECT_FLOAT_EQ(area.AreaAttackAdjusterRate, 0.8f);
    EXPECT_TRUE(area.IsExistLich());
    // An unreadable second stays in the list as 0 instead of being skipped, so later entries keep
    // their positions.
    EXPECT_EQ(area.LichAppearSecondAtLastWaveList(), (std::vector<int>{30, 0, 60}));
    EXPECT_EQ(area.GroundKind(), EnemyDefs::GroundKind::Snow);
    EXPECT_TRUE(area.EnableWipeoutWaveClearCheck());

    const Area plain = Initialized(Area());
    EXPECT_FALSE(plain.IsExistLich());
    EXPECT_TRUE(plain.LichAppearSecondAtLastWaveList().empty());
    EXPECT_FALSE(plain.EnableWipeoutWaveClearCheck());
}

// Four entries replace the defaults in the order up, down, right, left, and a fifth is ignored. An
// unreadable entry becomes 0 and does not fall back to the default. Asking for numDirection, which
// is not a real side, gives 0.
TEST(MasterQuestAreaResource, CameraMarginsAreTheRowsFourOrTheDefaults) {
    struct Case {
        std::string text;
        int up, down, right, left;
    };
    const Case cases[] = {
        {"", 8, 5, 5, 5},
        {"3:4:5:6", 3, 4, 5, 6},
        {"3:4:5:6:9", 3, 4, 5, 6},
        {" 3 : x :5:6", 3, 0, 5, 6},
    };
    for (const Case& c : cases) {
        Area row;
        row.camera_clip_values = c.text;
        const Area area = Initialized(row);
        EXPECT_EQ(area.CameraClipValue(Direction::Up), c.up) << c.text;
        EXPECT_EQ(area.CameraClipValue(Direction::Down), c.down) << c.text;
        EXPECT_EQ(area.CameraClipValue(Direction::Right), c.right) << c.text;
        EXPECT_EQ(area.CameraClipValue(Direction::Left), c.left) << c.text;
        EXPECT_EQ(area.CameraClipValue(Direction::numDirection), 0) << c.text;
    }
}

// A colon separates candidates and a slash separates a quest from its weight. A weight that is
// left out counts as 1, an unreadable one as 0, and a third part is ignored. Each candidate adds
// to both lists, so an index means the same candidate in each.
TEST(MasterQuestAreaResource, RandomAreaCandidatesPairQuestsWithWeights) {
    struct Case {
        std::string text;
        std::vector<int> quests;
        std::vector<int> weights;
    };
    const Case cases[] = {
        {"1001/3:1002", {1001, 1002}, {3, 1}},
        {"1001/x", {1001}, {0}},
        {"", {}, {}},
        {" 1001 / 2 : x/4 :1003/5/9", {1001, 0, 1003}, {2, 4, 5}},
    };
    for (const Case& c : cases) {
        Area row;
        row.random_quest_id = c.text;
        const Area area = Initialized(row);
        EXPECT_EQ(area.RandomAreaQuestIdList, c.quests) << c.text;
        EXPECT_EQ(area.RandomAreaWeightList, c.weights) << c.text;
        EXPECT_EQ(area.IsExistRandomArea(), !c.quests.empty()) << c.text;
    }
}

TEST(MasterQuestAreaResource, ExperienceRegulationHasOneCurvePerWaveChainedByTheWaveEnds) {
    const PlayerLevelTable levels;
    Area row;
    // Waves are separated by > and each starts with the level reached at its end. After the | come
    // the points inside the wave, written as level:second and separated by slashes. Levels are
    // turned into total experience through the table, so 11:30 means 1100 at second 30. Spaces
    // around the parts do not matter.
    row.exp_regurations = " 10>12|11:30/12:60 > 30|22:60/26:120 ";
    const Area area = Initialized(row, levels);
    ASSERT_TRUE(area.HasExpReguration());
    ASSERT_EQ(area.ExpRegurationsByWave->size(), 3u);
    EXPECT_TRUE(area.IsExistExpReguration(3));
    EXPECT_FALSE(area.IsExistExpReguration(4));

    const Area::ExpRegurationOfWave& first = area.ExpRegurationsByWave->at(1);
    ASSERT_EQ(first.RegurationsBySec().size(), 1u);
    EXPECT_EQ(first.WaveEnd().sec, INT_MAX);
    EXPECT_EQ(first.WaveEnd().level, 10);
    EXPECT_EQ(first.WaveEnd().exp, 1000);
    EXPECT_EQ(first.PreviousWaveExp, 0);

    const Area::ExpRegurationOfWave& second = area.ExpRegurationsByWave->at(2);
    // Each point is flattened to its map key and its three fields, so the comparison also catches
    // a key that differs from the point's own second.
    std::vector<std::vector<int>> points;
    for (const auto& [sec, part] : second.RegurationsBySec())
        points.push_back({sec, part.sec, part.level, part.exp});
    EXPECT_EQ(points, (std::vector<std::vector<int>>{
                          {30, 30, 11, 1100}, {60, 60, 12, 1200}, {INT_MAX, INT_MAX, 12, 1200}}));
    // A wave starts from the end experience of the one before it: wave 1 ends at level 10, so wave
    // 2 starts from 1000, and wave 3 from the 1200 of level 12. Wave 1 itself starts from 0.
    EXPECT_EQ(second.PreviousWaveExp, 1000);

    const Area::ExpRegurationOfWave& third = area.ExpRegurationsByWave->at(3);
    EXPECT_EQ(third.RegurationsBySec().size(), 3u);
    EXPECT_EQ(third.RegurationsBySec().at(60).level, 22);
    EXPECT_EQ(third.RegurationsBySec().at(120).exp, 2600);
    EXPECT_EQ(third.PreviousWaveExp, 1200);

    EXPECT_FALSE(Initialized(Area(), levels).HasExpReguration());
    Area blank;
    blank.exp_regurations = "  ";
    blank.auto_exp_loto_settings = " ";
    blank.ap_adjust_rate_by_seconds = " ";
    const Area blankArea = Initialized(blank, levels);
    EXPECT_FALSE(blankArea.HasExpReguration());
    EXPECT_FALSE(blankArea.HasAutoExpLotoSetting());
    EXPECT_TRUE(blankArea.AttackRateTimeAdjustersByWave.empty());
}

// The curve runs from the previous wave's experience through the points to the wave end, which is
// placed at the time limit. With the end only, second 50 of 100 gives 200 + 800 x 0.5 = 600. With
// one point, second 60 lies halfway between 30 and the limit of 90, giving 500 + 300 = 800. From
// the limit onward the end value holds, and with a limit of 0 it applies at once.
TEST(MasterQuestAreaResource, RegulatedExperienceFollowsStraightLinesThroughThePoints) {
    struct Case {
        const char* curve;
        Area::ExpRegurationOfWave wave;
        int timeLimit;
        float second;
        float exp;
    };
    const Area::ExpRegurationOfWave endOnly = Wave(200, {}, 1000);
    const Area::ExpRegurationOfWave onePoint = Wave(0, {{30, 5, 500}}, 1100);
    // Between two in-wave points the curve is the straight line from the earlier to the later.
    const Area::ExpRegurationOfWave twoPoints = Wave(100, {{30, 5, 400}, {60, 8, 1000}}, 1600);
    // A point at second 0 starts the wave at its own experience.
    const Area::ExpRegurationOfWave pointAtZero = Wave(100, {{0, 5, 300}}, 1000);
    const Case cases[] = {
        {"end only", endOnly, 100, 0.0f, 200.0f},       {"end only", endOnly, 100, 50.0f, 600.0f},
        {"end only", endOnly, 100, 100.0f, 1000.0f},    {"end only", endOnly, 100, 150.0f, 1000.0f},
        {"one point", onePoint, 90, 15.0f, 250.0f},     {"one point", onePoint, 90, 30.0f, 500.0f},
        {"one point", onePoint, 90, 60.0f, 800.0f},     {"one point", onePoint, 90, 120.0f, 1100.0f},
        {"two points", twoPoints, 120, 15.0f, 250.0f},  {"two points", twoPoints, 120, 30.0f, 400.0f},
        {"two points", twoPoints, 120, 45.0f, 700.0f},  {"two points", twoPoints, 120, 60.0f, 1000.0f},
        {"two points", twoPoints, 120, 90.0f, 1300.0f}, {"no time limit", endOnly, 0, 50.0f, 1000.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Area::GetCurrentReguratedExp(c.wave, c.second, c.timeLimit), c.exp)
            << c.curve << " at " << c.second;
}

TEST(MasterQuestAreaResource, ExperienceIsOverTheRegulationWhenTheTruncatedValueIsBelowIt) {
    Area row;
    row.exp_regurations = "7>10";  // wave 1 ends at 5999: 599.9 after 1 of 10 seconds
    const Area area = Initialized(row);
    EXPECT_FLOAT_EQ(Area::GetCurrentReguratedExp(area.ExpRegurationsByWave->at(1), 1.0f, 10), 599.9f);
    struct Case {
        int wave;
        int currentExp;
        bool over;
    };
    // The regulated 599.9 is cut to 599 before the comparison, so 600 is over and 599 is not. Wave
    // 3 has no curve and is therefore not over, whatever the experience.
    for (const Case& c : {Case{1, 600, true}, Case{1, 599, false}, Case{1, 0, false}, Case{3, 100000, false}})
        EXPECT_EQ(Area::IsOverReguratedExp(area, c.wave, c.currentExp, 1.0f, 10), c.over)
            << "wave " << c.wave << " with " << c.currentExp;
    EXPECT_FALSE(Area::IsOverReguratedExp(Initialized(Area()), 1, 100000, 1.0f, 10));
}

TEST(MasterQuestAreaResource, ThePieceLotteryDrawsByEachWavesWeightsInTextOrder) {
    Area row;
    // Waves are separated by > and each lists piece:weight pairs. In wave 1 piece 1 has weight 0
    // and can't be drawn, so draws from 0 up to just below the sum of 5 all give piece 3, Purple.
    row.auto_exp_loto_settings = "1:0/3:5 > 5:2/2:6";
    const Area area = Initialized(row);
    ASSERT_TRUE(area.HasAutoExpLotoSetting());
    for (float r : {0.0f, 1.0f, 2.5f, 4.99f})
        EXPECT_EQ(area.LotoExpPieceByAutoSetting(1, WalkWith(r)), Piece::Purple) << r;

    std::vector<float> seen;
    EXPECT_EQ(area.LotoExpPieceByAutoSetting(2, WalkWith(1.0f, &seen)), Piece::Red);
    // Wave 2 names piece 5 before piece 2, and the weights must reach the lottery in that order.
    // Sorting by piece number would pass 6 and 2 instead, and a draw of 1 would then give the
    // wrong piece.
    EXPECT_EQ(seen, (std::vector<float>{2.0f, 6.0f}));
    EXPECT_EQ(area.LotoExpPieceByAutoSetting(2, WalkWith(7.0f)), Piece::BigBlue);
    // A wave without weights drops the smallest piece.
    EXPECT_EQ(area.LotoExpPieceByAutoSetting(3, WalkWith(0.0f)), Piece::Blue);
    EXPECT_EQ(Initialized(Area()).LotoExpPieceByAutoSetting(1, WalkWith(0.0f)), Piece::Blue);
}

TEST(MasterQuestAreaResource, TheTimeAdjusterGrowsStepwiseAndRoundsHalvesToEven) {
    Area row;
    // The four parts are base rate, interval, start and end, all in ten-thousandths: 1200 is 0.12
    // and 100000 is 10 seconds. A colon separates the waves.
    row.ap_adjust_rate_by_seconds = "1200/100000/300000/600000 : 500/100000/0/100000";
    const Area area = Initialized(row);
    ASSERT_EQ(area.AttackRateTimeAdjustersByWave.size(), 2u);
    const Area::AttackAdjusterByTime& adjuster = area.AttackRateTimeAdjustersByWave.at(1);
    EXPECT_FLOAT_EQ(adjuster.baseRate, 0.12f);
    EXPECT_FLOAT_EQ(adjuster.intervalSec, 10.0f);
    EXPECT_FLOAT_EQ(adjuster.beginingWaveSec, 30.0f);
    EXPECT_FLOAT_EQ(adjuster.endingSec, 60.0f);
    struct Case {
        int wave;
        float second;
        bool began;
        float rate;
    };
    // The rate is the base times the number of intervals begun, rounded to tenths. At second 50
    // the third interval has begun, and 0.36 becomes 0.4. Time stops counting at the end second,
    // so second 300 gives the same four steps as second 60: 0.48, rounded to 0.5.
    const Case cases[] = {
        {1, 29.9f, false, 0.0f}, {1, 30.0f, true, 0.1f}, {1, 39.9f, true, 0.1f},
        {1, 40.0f, true, 0.2f},  {1, 50.0f, true, 0.4f}, {1, 60.0f, true, 0.5f},
        {1, 300.0f, true, 0.5f}, {2, 0.0f, true, 0.0f},  // 0.5 rounds to the even 0
        {2, 10.0f, true, 0.1f},
    };
    for (const Case& c : cases) {
        const Area::AttackAdjusterByTime& a = area.AttackRateTimeAdjustersByWave.at(c.wave);
        EXPECT_EQ(Area::IsBeganAttackAdjusterByTime(a, c.second), c.began) << c.wave << " at " << c.second;
        EXPECT_FLOAT_EQ(Area::GetAttackAdjusterRate(a, c.second), c.rate) << c.wave << " at " << c.second;
    }
    EXPECT_TRUE(Initialized(Area()).AttackRateTimeAdjustersByWave.empty());
}

TEST(MasterQuestAreaResource, TheDamageRankingRateAddsTheTimeRateToAreaTimesWaveRate) {
    Area row;
    row.num_wave = 2;
    row.ap_adjust_rate = 15000;
    row.ap_adjust_rate_for_waves = "10000:20000";
    const Area plain = Initialized(row);
    for (float t : {0.0f, 45.0f, 1000.0f}) {
        const Area::AttackRateDetail detail = plain.DamageRankingAttackRateDetail(2, t);
        EXPECT_FLOAT_EQ(detail.actualRate, 3.0f) << t;
        EXPECT_FLOAT_EQ(detail.timeRate, 0.0f) << t;
        EXPECT_FLOAT_EQ(detail.areaRate, 1.5f) << t;
        EXPECT_FLOAT_EQ(detail.waveRate, 2.0f) << t;
    }

    // Both waves get the same adjuster, so the difference between their results comes from the
    // wave rate alone.
    row.ap_adjust_rate_by_seconds = "1200/100000/300000/600000:1200/100000/300000/600000";
    const Area timed = Initialized(row);
    EXPECT_FLOAT_EQ(timed.DamageRankingAttackRateDetail(2, 40.0f).actualRate, 3.2f);
    EXPECT_FLOAT_EQ(timed.DamageRankingAttackRateDetail(1, 40.0f).actualRate, 1.7f);
    // Steps the data does not provide: no time rate beyond the adjusters, wave rate 1 beyond num_wave.
    const Area::AttackRateDetail beyond = timed.DamageRankingAttackRateDetail(3, 40.0f);
    EXPECT_FLOAT_EQ(beyond.timeRate, 0.0f);
    EXPECT_FLOAT_EQ(beyond.waveRate, 1.0f);
    EXPECT_FLOAT_EQ(beyond.actualRate, 1.5f);
}

TEST(MasterQuestAreaResource, MalformedTextsFailTheRowNamingTableRowAndColumn) {
    struct Case {
        const char* column;
        std::string Area::*member;
        std::string text;
    };
    // These columns reject the whole row where others would read 0. Besides unreadable numbers and
    // missing parts, they refuse a level without a row (99), two points at the same second, a
    // piece listed twice, an interval of 0 and an end before the start. A separator with nothing
    // after it fails too.
    const Case cases[] = {
        {"camera_clip_values", &Area::camera_clip_values, "3:4:5"},
        {"exp_regurations", &Area::exp_regurations, "10>x"},
        {"exp_regurations", &Area::exp_regurations, "10|11:y"},
        {"exp_regurations", &Area::exp_regurations, "10|z:30"},
        {"exp_regurations", &Area::exp_regurations, "99"},
        {"exp_regurations", &Area::exp_regurations, "10|99:30"},
        {"exp_regurations", &Area::exp_regurations, "12|10:30/11:30"},
        {"exp_regurations", &Area::exp_regurations, "10>>12"},
        {"exp_regurations", &Area::exp_regurations, "10>"},
        {"exp_regurations", &Area::exp_regurations, "12|11-30"},
        {"exp_regurations", &Area::exp_regurations, "12|"},
        {"auto_exp_loto_settings", &Area::auto_exp_loto_settings, "1:5/3"},
        {"auto_exp_loto_settings", &Area::auto_exp_loto_settings, "1:5/1:3"},
        {"auto_exp_loto_settings", &Area::auto_exp_loto_settings, "1:5>"},
        {"auto_exp_loto_settings", &Area::auto_exp_loto_settings, "1:5/x:3"},
        {"ap_adjust_rate_by_seconds", &Area::ap_adjust_rate_by_seconds, "1200/100000/300000"},
        {"ap_adjust_rate_by_seconds", &Area::ap_adjust_rate_by_seconds, "1200/100000/300000/600000/1"},
        {"ap_adjust_rate_by_seconds", &Area::ap_adjust_rate_by_seconds, "1200-100000"},
        {"ap_adjust_rate_by_seconds", &Area::ap_adjust_rate_by_seconds, "1200/100000/300000/600000:"},
        {"ap_adjust_rate_by_seconds", &Area::ap_adjust_rate_by_seconds, "1200/1e5/300000/600000"},
        {"ap_adjust_rate_by_seconds", &Area::ap_adjust_rate_by_seconds, "1200/0/300000/600000"},
        {"ap_adjust_rate_by_seconds", &Area::ap_adjust_rate_by_seconds, "1200/100000/600000/300000"},
    };
    const PlayerLevelTable levels;
    for (const Case& c : cases) {
        Area row;
        row.id = 42;
        // The member pointer lets one loop fill any of the columns. The other texts stay empty, so
        // the error can come only from the column under test.
        row.*c.member = c.text;
        const std::optional<std::string> error = row.CheckTextColumns(levels.ByLevel());
        ASSERT_TRUE(error.has_value()) << c.column << " " << c.text;
        EXPECT_NE(error->find("master_quest_area_resources id 42"), std::string::npos) << *error;
        // The colons on both sides make the match cover the whole column name, not just a part of
        // a longer one.
        EXPECT_NE(error->find(std::string(": ") + c.column + ": "), std::string::npos) << *error;
        try {
            row.Initialize(levels.ByLevel());
            // Reached only if Initialize returns normally. ADD_FAILURE records the failure and
            // lets the loop go on to the remaining cases.
            ADD_FAILURE() << "Initialize accepted " << c.column << " " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), *error);
        }
    }
}

// Only the first two parts around a | or a colon are read, so a surplus part does no harm even
// when it is not a number, as in 11:30:x. The time adjuster column is stricter and fails on a
// fifth part.
TEST(MasterQuestAreaResource, PartsAfterTheSecondOfASplitAreIgnored) {
    const PlayerLevelTable levels;
    for (const char* text : {"12|11:30:5", "12|11:30|5", "12|11:30:x|y"}) {
        SCOPED_TRACE(text);
        Area row;
        row.exp_regurations = text;
        row.auto_exp_loto_settings = "1:5:9/3:2:x";
        ASSERT_NO_THROW(row = Initialized(row, levels));
        ASSERT_TRUE(row.ExpRegurationsByWave);
        const auto& points = row.ExpRegurationsByWave->at(1).RegurationsBySec();
        // The two points are the one at second 30 and the wave end.
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points.at(30).level, 11);
        EXPECT_EQ(points.at(30).exp, 1100);
        EXPECT_EQ(row.ExpRegurationsByWave->at(1).WaveEnd().level, 12);
        ASSERT_TRUE(row.AutoExpLotoSettingsByWaveNo);
        EXPECT_EQ(row.AutoExpLotoSettingsByWaveNo->at(1),
                  (Area::ExpPieceWeights{{static_cast<Piece>(1), 5}, {static_cast<Piece>(3), 2}}));
    }
}

TEST(MasterQuestAreaResource, AWhiteSpaceOnlyTextIsEmptyInEveryColumn) {
    const PlayerLevelTable levels;
    // Besides ordinary spaces, tabs and line breaks, the blanks include the ideographic space and
    // the no-break space, which a plain ASCII white space test would miss. PrintToString makes
    // these invisible characters readable in a failure message.
    for (const char* blank : {" ", " \t\r\n", "\u3000", "\xC2\xA0 "}) {
        SCOPED_TRACE(testing::PrintToString(std::string(blank)));
        Area row = WithWaves(2, blank, blank);
        for (std::string Area::*column :
             {&Area::random_quest_id, &Area::lich_appear_second, &Area::camera_clip_values,
              &Area::exp_regurations, &Area::auto_exp_loto_settings, &Area::ap_adjust_rate_by_seconds})
            row.*column = blank;
        ASSERT_EQ(row.CheckTextColumns(levels.ByLevel()), std::nullopt);
        row = Initialized(row, levels);
        EXPECT_TRUE(row.RandomAreaQuestIdList.empty());
        EXPECT_TRUE(row.RandomAreaWeightList.empty());
        EXPECT_TRUE(row.LichAppearSecondAtLastWaveList().empty());
        EXPECT_EQ(row.CameraClipValue(Direction::Up), 8);
        // A wholly blank text counts as no entries, so both waves get the rate 1. A blank part
        // beside a real entry is read as 0 instead.
        EXPECT_EQ(row.WaveHpAdjusterRateList(), (std::vector<float>{1.0f, 1.0f}));
        EXPECT_EQ(row.WaveAttackAdjusterRateList(), (std::vector<float>{1.0f, 1.0f}));
        EXPECT_FALSE(row.HasExpReguration());
        EXPECT_FALSE(row.HasAutoExpLotoSetting());
        EXPECT_TRUE(row.AttackRateTimeAdjustersByWave.empty());
    }
}

TEST(MasterQuestAreaResource, WellFormedTextsPassTheCheck) {
    Area row;
    row.camera_clip_values = "3:4:5:6";
    row.exp_regurations = "10 > 12|11:30/12:60";
    row.auto_exp_loto_settings = "1:3/2:1>3:1";
    // The second adjuster marks what is still allowed: a base rate of 0 and an end equal to the
    // start. Only the interval has to be above 0 there.
    row.ap_adjust_rate_by_seconds = "1200/100000/300000/600000:0/50000/0/0";
    const PlayerLevelTable levels;
    EXPECT_EQ(row.CheckTextColumns(levels.ByLevel()), std::nullopt);
    EXPECT_EQ(Area().CheckTextColumns(levels.ByLevel()), std::nullopt);
}

TEST(MasterQuestAreaResource, TheSampleAreasInitializeWithTheSampleLevelsAndBelongToSampleQuests) {
    const MasterList<MasterInGamePlayerLevel> levels =
        masterdatatest::ReadSampleTable<MasterInGamePlayerLevel>("master_in_game_player_levels");
    Area::PlayerLevels byLevel;
    // The map points into levels, which therefore has to stay alive and unchanged while the areas
    // are initialized.
    for (const MasterInGamePlayerLevel& level : levels)
        byLevel[level.id] = &level;
    const MasterList<MasterQuest> quests = masterdatatest::ReadSampleTable<MasterQuest>("master_quests");
    MasterList<Area> areas = masterdatatest::ReadSampleTable<Area>("master_quest_area_resources");
    ASSERT_FALSE(areas.empty());
    // The reference is not const because Initialize fills the parsed members of the row itself,
    // and the checks below read them.
    for (Area& area : areas) {
        EXPECT_EQ(area.CheckTextColumns(byLevel), std::nullopt);
        EXPECT_NO_THROW(area.Initialize(byLevel)) << area.id;
        EXPECT_NE(MasterQuest::Get(quests, area.quest_id), nullptr) << "area " << area.id;
        if (area.HasExpReguration()) {
            // Once an area regulates experience, each of its waves needs a curve, not just the
            // first. The draw of 0 takes the first piece with a positive weight, or Blue for a
            // wave without weights, and must not give None.
            for (int wave = 1; wave <= area.num_wave; ++wave) {
                EXPECT_TRUE(area.IsExistExpReguration(wave)) << "area " << area.id << " wave " << wave;
                EXPECT_NE(area.LotoExpPieceByAutoSetting(wave, WalkWith(0.0f)), Piece::None) << area.id;
            }
        }
    }
    // These two quests must each keep at least one area in the sample data.
    for (int questId : {10001, 10002})
        EXPECT_TRUE(
            std::any_of(areas.begin(), areas.end(), [&](const Area& a) { return a.quest_id == questId; }));
}

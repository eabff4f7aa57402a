/*
 * Checks the rules the login bonus tables apply to their rows: which bonus is the daily one, which
 * page cell a login day lands on, in what order bonuses open and how far the total-login bars
 * fill. Rows are built in memory and run through small case tables; the last test reads the sample
 * tables instead and carries the id of the daily bonus into the detail rows. The daily lookup
 * takes no time argument, so a ManualGameClock must be alive and set before it is called.
 */
#include "masterdata/tables/LoginBonusTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManualGameClock.h"
#include "SampleTableReader.h"

using namespace KorvoMasterData;
using masterdatatest::ManualGameClock;

namespace {

// Start and end are on the same scale as the clock, unix seconds. Fields without a parameter, such
// as ui_type and title, keep the defaults of the row type.
MasterLoginBonus Bonus(int id, int isLoop, long long start, long long end, int displayOrder = 0) {
    MasterLoginBonus bonus;
    bonus.id = id;
    bonus.is_loop = isLoop;
    bonus.start_datetime = start;
    bonus.end_datetime = end;
    bonus.display_order = displayOrder;
    return bonus;
}

MasterLoginBonusCondition Condition(int bonusId, int type) {
    MasterLoginBonusCondition condition;
    condition.login_bonus_id = bonusId;
    condition.condition_type = type;
    return condition;
}

MasterTotalLoginBonus Milestone(int id, int loginDay) {
    MasterTotalLoginBonus milestone;
    milestone.id = id;
    milestone.login_day = loginDay;
    return milestone;
}

}  // namespace

TEST(MasterLoginBonusDetail, ALoginDayFallsOnItsCellOfThePageLoopingOverTheCells) {
    struct Case {
        int loginDay;
        int cells;
        int cellDay;
    };
    // Day 8 on a page of 7 cells starts the page again at cell 1, and day 29 on 14 cells does so
    // after two full pages. Multiples of the page size stay on the last cell: day 14 of 7 is cell
    // 7, not 0.
    const Case cases[] = {
        {1, 7, 1},  {7, 7, 7},   {8, 7, 1}, {14, 7, 7}, {15, 7, 1},
        {3, 14, 3}, {29, 14, 1}, {5, 1, 1}, {0, 7, 0},  // no login day yet: no cell
        {4, 0, 0},                                      // an empty page has no cell
    };
    for (const Case& c : cases)
        EXPECT_EQ(MasterLoginBonusDetail::GetCellLoginDay(c.loginDay, c.cells), c.cellDay)
            << "day " << c.loginDay << " of " << c.cells;
}

TEST(MasterLoginBonusDetail, ACellIsReceivedOnceTheLoginDayReachesIt) {
    MasterLoginBonusDetail cell;
    cell.login_day = 3;
    EXPECT_FALSE(cell.IsReceived(2));
    EXPECT_TRUE(cell.IsReceived(3));
    EXPECT_TRUE(cell.IsReceived(4));
}

TEST(MasterLoginBonus, TheDailyBonusIsTheFirstLoopingBonusInItsPeriod) {
    ManualGameClock clock(1500);
    // Bonus 1 covers all the times below but does not loop, so it is passed over. Bonuses 3 and 4
    // both hold at 1500 and the earlier row wins. A period includes its start and excludes its
    // end: at 2000 bonus 3 is over and bonus 2 has begun, and at 5000 none is left.
    const MasterList<MasterLoginBonus> bonuses = {Bonus(1, 0, 0, 5000), Bonus(2, 1, 2000, 5000),
                                                  Bonus(3, 1, 1000, 2000), Bonus(4, 1, 0, 5000)};
    struct Case {
        long long now;
        int expectedId;  // 0: none
    };
    for (Case c : {Case{1500, 3}, Case{1999, 3}, Case{2000, 2}, Case{5000, 0}}) {
        clock.Set(c.now);
        const MasterLoginBonus* daily = MasterLoginBonus::GetDailyLoginBonus(bonuses);
        EXPECT_EQ(daily ? daily->id : 0, c.expectedId) << c.now;
    }
}

TEST(MasterLoginBonus, LimitedBonusesOpenByDisplayOrderAndChooseTheirPopupByUiType) {
    // Bonuses 1 and 3 share display order 3 and must keep the order they were passed in, which
    // gives 2, 4, 1, 3. An unstable sort could swap them.
    const MasterList<MasterLoginBonus> bonuses = {Bonus(1, 0, 0, 0, 3), Bonus(2, 0, 0, 0, 1),
                                                  Bonus(3, 0, 0, 0, 3), Bonus(4, 0, 0, 0, 2)};
    std::vector<int> ids;
    for (const MasterLoginBonus* bonus :
         MasterLoginBonus::OrderByDisplayOrder({&bonuses[0], &bonuses[1], &bonuses[2], &bonuses[3]}))
        ids.push_back(bonus->id);
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 1, 3}));

    for (auto [uiType, fourteenDay] : {std::pair{1, true}, std::pair{2, false}, std::pair{0, false}}) {
        MasterLoginBonus bonus;
        bonus.ui_type = uiType;
        EXPECT_EQ(bonus.IsFourteenDayPopup(), fourteenDay) << uiType;
    }
}

TEST(MasterLoginBonus, TitleTurnsEachBackslashNIntoALineBreak) {
    struct Case {
        std::string stored;
        std::string shown;
    };
    // In these literals "\\n" is two characters, a backslash and an n, as the table stores it. A
    // backslash at the end or before another letter stays as it is.
    for (const Case& c :
         {Case{"Spring\\nbonus", "Spring\nbonus"}, Case{"a\\n\\nb", "a\n\nb"},
          Case{"ends with \\", "ends with \\"}, Case{"\\t stays", "\\t stays"}, Case{"", ""}}) {
        MasterLoginBonus bonus;
        bonus.title = c.stored;
        EXPECT_EQ(bonus.GetTitleWithLineBreaks(), c.shown) << c.stored;
    }
}

TEST(MasterLoginBonusCondition, ABonusIsAComebackBonusByItsFirstConditionRow) {
    // The rows of a bonus disagree on purpose: bonus 1 has type 1 first and 0 later, bonus 2 the
    // reverse, so row order decides. Bonus 3 has no row and counts as no comeback bonus.
    const MasterList<MasterLoginBonusCondition> conditions = {Condition(1, 1), Condition(2, 0),
                                                              Condition(2, 1), Condition(1, 0)};
    EXPECT_TRUE(MasterLoginBonusCondition::IsComebackBonus(conditions, 1));
    EXPECT_FALSE(MasterLoginBonusCondition::IsComebackBonus(conditions, 2));
    EXPECT_FALSE(MasterLoginBonusCondition::IsComebackBonus(conditions, 3));
}

TEST(MasterTotalLoginBonus, BarsFillFromThePreviousMilestoneClamped) {
    const MasterList<MasterTotalLoginBonus> milestones = {Milestone(3, 60), Milestone(1, 10),
                                                          Milestone(2, 30)};
    const std::vector<const MasterTotalLoginBonus*> ordered = MasterTotalLoginBonus::GetOrdered(milestones);
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0]->id, 1);
    EXPECT_EQ(ordered[1]->id, 2);
    EXPECT_EQ(ordered[2]->id, 3);

    struct Case {
        int total;
        std::vector<float> fills;
    };
    // With a total of 20 the bars give 20/10 clamped to 1, (20 - 10)/(30 - 10) = 0.5, and (20 -
    // 30)/(60 - 30) clamped to 0.
    for (const Case& c : {Case{20, {1.0f, 0.5f, 0.0f}}, Case{0, {0.0f, 0.0f, 0.0f}},
                          Case{5, {0.5f, 0.0f, 0.0f}}, Case{75, {1.0f, 1.0f, 1.0f}}}) {
        // The first bar is measured from zero days, each later one from the login day of the
        // milestone before it, so the loop has to run in ascending order.
        int previous = 0;
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            EXPECT_FLOAT_EQ(ordered[i]->GetBarFill(c.total, previous), c.fills[i])
                << c.total << " milestone " << i;
            previous = ordered[i]->login_day;
        }
    }
    // A milestone no further than the previous one.
    EXPECT_EQ(Milestone(4, 30).GetBarFill(29, 30), 0.0f);
    // The span is 30 - 30 = 0, so there is no fraction to compute: the bar is empty at 29 and full
    // once the total reaches 30.
    EXPECT_EQ(Milestone(4, 30).GetBarFill(30, 30), 1.0f);
}

using masterdatatest::kSampleNow;

TEST(MasterLoginBonus, TheSampleDailyBonusLoopsOverSevenCellsAndTheComebackBonusIsMarked) {
    using masterdatatest::ReadSampleTable;
    const auto bonuses = ReadSampleTable<MasterLoginBonus>("master_login_bonuses");
    const auto details = ReadSampleTable<MasterLoginBonusDetail>("master_login_bonus_details");
    const auto conditions = ReadSampleTable<MasterLoginBonusCondition>("master_login_bonus_conditions");

    // Set inside the sample periods; the daily lookup below reads this clock.
    ManualGameClock clock(kSampleNow);
    const MasterLoginBonus* daily = MasterLoginBonus::GetDailyLoginBonus(bonuses);
    // Fatal on failure, because the row is dereferenced while its cells are counted.
    ASSERT_NE(daily, nullptr);
    int cells = 0;
    for (const MasterLoginBonusDetail& detail : details)
        cells += detail.login_bonus_id == daily->id ? 1 : 0;
    EXPECT_EQ(cells, 7);
    EXPECT_EQ(MasterLoginBonusDetail::GetCellLoginDay(8, cells), 1);

    int comebackBonuses = 0;
    for (const MasterLoginBonus& bonus : bonuses)
        comebackBonuses += MasterLoginBonusCondition::IsComebackBonus(conditions, bonus.id) ? 1 : 0;
    EXPECT_EQ(comebackBonuses, 1);
}

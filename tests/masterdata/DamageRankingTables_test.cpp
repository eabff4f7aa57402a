/*
 * Tests the damage ranking event rows in two parts. Initialize turns colon-separated columns into
 * arrays and throws when a per-slot column is too short for skill_slot_count; the period queries
 * and the static lookups then decide which event applies at the clock's time. The lookups return
 * pointers into the list they are given, or null when nothing matches, so the tests compare
 * addresses and keep the lists alive. The last test runs both parts over the sample tables.
 */
#include "masterdata/tables/DamageRankingTables.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ManualGameClock.h"
#include "SampleTableReader.h"
#include "engine/loop/Time.h"

using namespace KorvoMasterData;
using masterdatatest::ManualGameClock;

namespace {

// The id 7 is what the failure test looks for in the error message. The four strings are the
// per-slot columns, which Initialize measures against the slot count.
MasterEventDamageRanking SlotRow(int slots, std::string attackFlags, std::string supportFlags,
                                 std::string rates, std::string steps) {
    MasterEventDamageRanking row;
    row.id = 7;
    row.skill_slot_count = slots;
    row.attack_skill_slot_input_flags = std::move(attackFlags);
    row.support_skill_slot_input_flags = std::move(supportFlags);
    row.attack_skill_attack_rate = std::move(rates);
    row.battle_step_second = std::move(steps);
    return row;
}

// An event whose event period is [start, end); the other periods are empty unless set.
MasterEventDamageRanking Event(int id, long long start, long long end) {
    MasterEventDamageRanking row;
    row.id = id;
    row.event_start_date = start;
    row.event_end_date = end;
    return row;
}

}  // namespace

TEST(MasterEventDamageRanking, InitializeReadsExactlySkillSlotCountValuesPerSlot) {
    struct Case {
        MasterEventDamageRanking row;
        std::vector<bool> attack;
        std::vector<bool> support;
        std::vector<float> rates;
        std::vector<int> steps;
    };
    // With 3 slots, the fourth flag of "1:0:1:1" is dropped, and the rate 15000 is divided by
    // 10000 to give 1.5. A slot count of 0 accepts empty columns.
    const std::vector<Case> cases = {
        {SlotRow(3, "1:0:1:1", "0:1:0", "10000:15000:20000", "0:30:60"),
         {true, false, true},
         {false, true, false},
         {1.0f, 1.5f, 2.0f},
         {0, 30, 60}},
        // Values past the slot count are ignored; numbers other than 1 and non-numbers are false / 0.
        {SlotRow(2, "2:1:1", "x: 1 :1", "2500:abc:9", "5:y:7"),
         {false, true},
         {false, true},
         {0.25f, 0.0f},
         {5, 0}},
        {SlotRow(0, "", "", "", ""), {}, {}, {}, {}},
    };
    // Each case is copied because Initialize writes the arrays into the row and the list of cases
    // is const.
    for (Case c : cases) {
        c.row.Initialize();
        EXPECT_EQ(c.row.AttackSkillSlotInputFlagArray, c.attack) << c.row.attack_skill_slot_input_flags;
        EXPECT_EQ(c.row.SupportSkillSlotInputFlagArray, c.support) << c.row.support_skill_slot_input_flags;
        // The float vectors are compared exactly, which works because 0.25, 1.0, 1.5 and 2.0 have
        // exact float values. A rate such as 1000 would need a tolerant comparison.
        EXPECT_EQ(c.row.AttackSkillAttackPowerRateArray, c.rates) << c.row.attack_skill_attack_rate;
        EXPECT_EQ(c.row.BattleStepSecondArray, c.steps) << c.row.battle_step_second;
    }
}

TEST(MasterEventDamageRanking, InitializeReadsEveryValueOfTheOtherListsAndTheDamageRate) {
    // With a slot count of 0 the per-slot columns may stay empty, and it also shows that the lists
    // below are read in full whatever the slot count is.
    MasterEventDamageRanking row = SlotRow(0, "", "", "", "");
    row.disable_supprt_skill_kinds = "6:16";
    row.outgame_bgm = "3";
    // The piece that is not a number becomes 0 and keeps its position, so the third id stays
    // third.
    row.ingame_bgm = "12:x:14";
    // An empty column gives an empty list, not a list holding one 0.
    row.boss_status = "";
    row.enemy_damage_adjust_rate = 2500;
    row.Initialize();
    EXPECT_EQ(row.DisabledSupportSkill, (std::vector<int>{6, 16}));
    EXPECT_EQ(row.OutGameBGMIds, (std::vector<int>{3}));
    EXPECT_EQ(row.InGameBGMIds, (std::vector<int>{12, 0, 14}));
    EXPECT_TRUE(row.StatusEffects.empty());
    EXPECT_EQ(row.EnemyDamageAdjustRate, 0.25f);
}

TEST(MasterEventDamageRanking, APerSlotListShorterThanTheSlotCountFailsNamingRowAndColumn) {
    struct Case {
        MasterEventDamageRanking row;
        std::string column;
    };
    // Each of the first four rows has a single column that is too short, so the expected message
    // does not depend on the order in which the columns are checked. An empty column counts as 0
    // values, and a negative slot count is refused even though its lists are empty.
    const std::vector<Case> cases = {
        {SlotRow(3, "1:0", "1:1:1", "1:1:1", "1:1:1"), "attack_skill_slot_input_flags holds 2 values"},
        {SlotRow(3, "1:1:1", "", "1:1:1", "1:1:1"), "support_skill_slot_input_flags holds 0 values"},
        {SlotRow(3, "1:1:1", "1:1:1", "10000", "1:1:1"), "attack_skill_attack_rate holds 1 values"},
        {SlotRow(3, "1:1:1", "1:1:1", "1:1:1", "0:30"), "battle_step_second holds 2 values"},
        {SlotRow(-1, "", "", "", ""), "skill_slot_count -1 is negative"},
    };
    for (Case c : cases) {
        try {
            c.row.Initialize();
            // Reached only when Initialize does not throw; without it, a row that is wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.column;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("master_event_damage_rankings id 7"), std::string::npos) << message;
            EXPECT_NE(message.find(c.column), std::string::npos) << message;
        }
    }
}

TEST(MasterEventDamageRanking, CharacterChangeCoolTimeIsWholeSecondsTimesTheTargetFrameRate) {
    MasterEventDamageRanking row;
    row.character_change_cooltime_second = 5;
    // 5 seconds at the default 60 frames per second are 300 frames; at 30 they are 150. The rate
    // is looked up on each call, so the same row gives a new result after the change.
    EXPECT_EQ(row.CharacterChangeCoolTimeFrame(), 300.0f);
    engine::Time::SetTargetFrameRate(30);
    EXPECT_EQ(row.CharacterChangeCoolTimeFrame(), 150.0f);
    // The target frame rate is shared by the whole process, so it is put back for the tests that
    // run later. The checks above do not abort the test when they fail, so this line is still
    // reached.
    engine::Time::SetTargetFrameRate(engine::Time::kDefaultTargetFrameRate);
}

TEST(MasterEventDamageRanking, EachPeriodHoldsFromItsStartUntilBeforeItsEnd) {
    using Query = bool (MasterEventDamageRanking::*)() const;
    // Pointers to the start and end fields and to the query let one loop test all five periods.
    struct Case {
        const char* name;
        long long MasterEventDamageRanking::*start;
        long long MasterEventDamageRanking::*end;
        Query query;
    };
    const Case cases[] = {
        {"event", &MasterEventDamageRanking::event_start_date, &MasterEventDamageRanking::event_end_date,
         &MasterEventDamageRanking::IsEventPeriod},
        {"collection", &MasterEventDamageRanking::collection_start_date,
         &MasterEventDamageRanking::collection_end_date, &MasterEventDamageRanking::IsEventCollectionPeriod},
        {"result", &MasterEventDamageRanking::result_start_date, &MasterEventDamageRanking::result_end_date,
         &MasterEventDamageRanking::IsResultPeriod},
        {"home button", &MasterEventDamageRanking::home_button_start_date,
         &MasterEventDamageRanking::home_button_end_date, &MasterEventDamageRanking::IsShowHomeButtonPeriod},
        {"promotion", &MasterEventDamageRanking::promo_start_date, &MasterEventDamageRanking::promo_end_date,
         &MasterEventDamageRanking::IsShowPromoPeriod},
    };
    ManualGameClock clock;
    for (const Case& c : cases) {
        // A fresh row has only the period under test set. A query that read another period's
        // columns would find that period empty and fail inside the window.
        MasterEventDamageRanking row;
        row.*c.start = 1'700'000'000;
        row.*c.end = 1'700'086'400;
        // The period is one day long, and the times are the last second before it, its first, its
        // last, and the end itself, which no longer counts.
        for (auto [now, expected] : {std::pair{1'699'999'999LL, false}, std::pair{1'700'000'000LL, true},
                                     std::pair{1'700'086'399LL, true}, std::pair{1'700'086'400LL, false}}) {
            clock.Set(now);
            EXPECT_EQ((row.*c.query)(), expected) << c.name << " at " << now;
        }
    }
}

TEST(MasterEventDamageRanking, CurrentEventIsTheEarliestStartingOfTheEventsInAnyOfTheirPeriods) {
    ManualGameClock clock(1500);
    // Until 1499 event 4 wins, because it started at 500 and its result period follows its event
    // period without a gap. From 1500 events 2 and 3 tie with a start of 1000 and the one listed
    // first is chosen; event 1 also runs but started later, at 1200.
    MasterList<MasterEventDamageRanking> events = {Event(1, 1200, 2000), Event(2, 1000, 2000),
                                                   Event(3, 1000, 2000), Event(4, 500, 1000)};
    // Event 4 is past its battles but in its result period.
    events[3].result_start_date = 1000;
    events[3].result_end_date = 1500;
    struct Case {
        long long now;
        int expectedId;  // 0: none
    };
    for (Case c : {Case{999, 4}, Case{1000, 4}, Case{1499, 4}, Case{1500, 2}, Case{1999, 2}, Case{2000, 0}}) {
        clock.Set(c.now);
        const MasterEventDamageRanking* current = MasterEventDamageRanking::GetCurrentEvent(events);
        // No row here has the id 0, so it can stand for a null result.
        EXPECT_EQ(current ? current->id : 0, c.expectedId) << "at " << c.now;
    }

    // Event 1 alone: in its collection period after its battles.
    MasterList<MasterEventDamageRanking> single = {Event(1, 1200, 1300)};
    single[0].collection_start_date = 1300;
    single[0].collection_end_date = 1400;
    clock.Set(1350);
    EXPECT_EQ(MasterEventDamageRanking::GetCurrentEvent(single), &single[0]);
    EXPECT_EQ(MasterEventDamageRanking::GetCurrentEvent({}), nullptr);
}

TEST(MasterEventDamageRanking, HomeButtonAndPromotionEventsFollowTheirOwnPeriodsByEventStart) {
    ManualGameClock clock(1500);
    // Events 1 and 2 have a home button period, events 1 and 3 a promotion period. Event 1 is in
    // both but starts later, at 3000, so each lookup must skip it and return a different row.
    MasterList<MasterEventDamageRanking> events = {Event(1, 3000, 4000), Event(2, 2000, 4000),
                                                   Event(3, 2000, 4000)};
    events[0].home_button_start_date = events[1].home_button_start_date = 1000;
    events[0].home_button_end_date = events[1].home_button_end_date = 2000;
    events[0].promo_start_date = events[2].promo_start_date = 1000;
    events[0].promo_end_date = events[2].promo_end_date = 2000;
    // Not in their event period: the current event is none, but the button and promotion show.
    EXPECT_EQ(MasterEventDamageRanking::GetCurrentEvent(events), nullptr);
    EXPECT_EQ(MasterEventDamageRanking::GetHomeButtonCurrentEvent(events), &events[1]);
    EXPECT_EQ(MasterEventDamageRanking::GetPromotionCurrentEvent(events), &events[2]);
    // At 2000 both display periods end just as events 2 and 3 begin, so a running event alone does
    // not bring up the button or the promotion.
    clock.Set(2000);
    EXPECT_EQ(MasterEventDamageRanking::GetHomeButtonCurrentEvent(events), nullptr);
    EXPECT_EQ(MasterEventDamageRanking::GetPromotionCurrentEvent(events), nullptr);
}

TEST(MasterEventDamageRanking, GetEventFindsTheFirstRowWithTheId) {
    // The two rows with id 9 have different dates and addresses; comparing the address shows which
    // of them was returned.
    const MasterList<MasterEventDamageRanking> events = {Event(5, 0, 0), Event(9, 0, 0), Event(9, 1, 1)};
    EXPECT_EQ(MasterEventDamageRanking::GetEvent(events, 9), &events[1]);
    EXPECT_EQ(MasterEventDamageRanking::GetEvent(events, 5), &events[0]);
    EXPECT_EQ(MasterEventDamageRanking::GetEvent(events, 6), nullptr);
}

using masterdatatest::kSampleNow;

TEST(MasterEventDamageRanking, TheSampleEventInitializesIsCurrentAndNamesLoadedStatusEffects) {
    MasterList<MasterEventDamageRanking> events =
        masterdatatest::ReadSampleTable<MasterEventDamageRanking>("master_event_damage_rankings");
    ASSERT_FALSE(events.empty());
    // Runs before anything else because it fills the slot flags and status effect ids read below.
    // An error is reported with the event's id and the loop goes on.
    for (MasterEventDamageRanking& event : events)
        EXPECT_NO_THROW(event.Initialize()) << event.id;

    ManualGameClock clock(kSampleNow);
    const MasterEventDamageRanking* current = MasterEventDamageRanking::GetCurrentEvent(events);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(MasterEventDamageRanking::GetHomeButtonCurrentEvent(events), current);
    EXPECT_EQ(MasterEventDamageRanking::GetPromotionCurrentEvent(events), current);
    EXPECT_EQ(current->AttackSkillSlotInputFlagArray.size(),
              static_cast<std::size_t>(current->skill_slot_count));

    const auto effects = masterdatatest::ReadSampleTable<MasterEventDamageRankingStatusEffect>(
        "master_event_damage_ranking_status_effects", false);
    // Every status effect id listed by the current event must match a row of the effects table.
    for (int id : current->StatusEffects) {
        bool found = false;
        for (const MasterEventDamageRankingStatusEffect& effect : effects)
            found = found || effect.id == id;
        EXPECT_TRUE(found) << "status effect " << id;
    }
    // Each reward must name an existing event, which need not be the current one.
    for (const MasterEventDamageRankingReward& reward :
         masterdatatest::ReadSampleTable<MasterEventDamageRankingReward>(
             "master_event_damage_ranking_rewards"))
        EXPECT_NE(MasterEventDamageRanking::GetEvent(events, reward.damage_ranking_id), nullptr) << reward.id;
}

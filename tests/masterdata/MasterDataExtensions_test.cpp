/*
 * Checks the lookups that join several master tables: the unlock text of a locked feature, a quest
 * name with its difficulty, and whether an event quest can be played now. The tables are passed in
 * as plain lists, so each test builds just the rows its cases need. Only the schedule check
 * depends on time; it reads the installed game clock, which its test moves before each call.
 */
#include "masterdata/MasterDataExtensions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ManualGameClock.h"
#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/QuestTables.h"

using namespace KorvoMasterData;
using masterdatatest::ManualGameClock;

namespace {

// A group or difficulty left at 0 means the quest has none.
MasterQuest Quest(int id, std::string name, int questGroup = 0, int difficult = 0) {
    MasterQuest quest;
    quest.id = id;
    quest.name = std::move(name);
    quest.quest_group = questGroup;
    quest.difficult = difficult;
    return quest;
}

MasterFeatureOpenCondition Condition(int featureType, int type, int value) {
    MasterFeatureOpenCondition condition;
    condition.feature_type = featureType;
    condition.condition_type = type;
    condition.condition_value = value;
    return condition;
}

MasterQuestSchedule Schedule(int questId, long long start, long long end) {
    MasterQuestSchedule schedule;
    schedule.quest_id = questId;
    schedule.start_time = start;
    schedule.end_time = end;
    return schedule;
}

}  // namespace

TEST(MasterFeatureTypeExtension, ALockedFeatureNamesTheQuestOfItsFirstQuestCondition) {
    const MasterList<MasterQuest> quests = {Quest(10001, "Meadow"), Quest(10002, "Cave")};
    // Feature 1 takes its first row, quest 10001, and never reaches the one for 10002. Feature 4
    // points at quest 99999, which is not in the list, and so gets no text.
    const MasterList<MasterFeatureOpenCondition> conditions = {
        Condition(1, 1, 10001), Condition(1, 2, 10002),  // only the first row of a feature counts
        Condition(2, 2, 10002), Condition(3, 3, 10001), Condition(4, 1, 99999)};
    struct Case {
        int featureType;
        std::optional<std::string> key;
        std::string questName;
    };
    // The number at the end of the key is the feature id as well as its condition type in both
    // rows that have one, so these cases do not tell the two apart.
    const Case cases[] = {
        {1, "KEY_UNLOCK_FEATURE_TYPE_1", "Meadow"},
        {2, "KEY_UNLOCK_FEATURE_TYPE_2", "Cave"},
        {3, std::nullopt, ""},  // a condition type other than 1 or 2
        {4, std::nullopt, ""},  // the condition quest is not loaded
        {5, std::nullopt, ""},  // no open condition
    };
    for (const Case& c : cases) {
        MasterFeatureType feature;
        feature.id = c.featureType;
        const auto text = MasterFeatureTypeExtension::GetUnlockCondition(feature, conditions, quests);
        // Fatal on a mismatch, so that past the next line both optionals hold a value and can be
        // dereferenced.
        ASSERT_EQ(text.has_value(), c.key.has_value()) << c.featureType;
        if (!text) continue;
        EXPECT_EQ(text->key, *c.key);
        EXPECT_EQ(text->tquestName, c.questName);
    }
}

TEST(MasterQuestExtensions, TheQuestNameCarriesItsDifficultyWhenItHasOne) {
    MasterList<MasterDifficultyLevel> levels(2);
    levels[0].id = 1, levels[0].name = "Normal";
    levels[1].id = 2, levels[1].name = "Hard";
    struct Case {
        int difficult;
        std::string shown;
    };
    // The level is looked up by id and its name follows in brackets without a space. 0, -1 and 3
    // match no level and leave the bare name.
    for (const Case& c :
         {Case{2, "Cave(Hard)"}, Case{1, "Cave(Normal)"}, Case{0, "Cave"}, Case{-1, "Cave"}, Case{3, "Cave"}})
        EXPECT_EQ(MasterQuestExtensions::GetQuestNameWithDifficulty(Quest(1, "Cave", 0, c.difficult), levels),
                  c.shown)
            << c.difficult;
}

TEST(MasterQuestExtensions, AnEventQuestIsOnScheduleOnlyWithAnOpenStageOfItsGroupAndAScheduleNow) {
    ManualGameClock clock(1500);
    const MasterList<MasterQuest> quests = {Quest(500, "Festival"), Quest(501, "Festival 2", 500),
                                            Quest(601, "Orphan", 600)};
    // Quest 500 has two periods and any of them will do: at 1500 the first is over, but 1200 to
    // 1600 holds. Start is included and end is not. At 1800 just quest 501's own row holds, which
    // does not count, because the group quest's schedule decides.
    const MasterList<MasterQuestSchedule> schedules = {Schedule(500, 0, 1000), Schedule(501, 1000, 2000),
                                                       Schedule(500, 1200, 1600)};
    // The record of another quest, 400, is skipped. Among records of the same quest the first
    // decides, so `closed` stays closed despite its second entry.
    const std::vector<EventStageState> open = {{400, false}, {500, true}};
    const std::vector<EventStageState> closed = {{500, false}, {500, true}};  // the first record counts
    const std::vector<EventStageState> missing = {{501, true}};
    struct Case {
        const char* name;
        const MasterQuest* quest;
        const std::vector<EventStageState>* stages;
        long long now;
        bool onSchedule;
    };
    const Case cases[] = {
        {"open stage, schedule of the group quest holds", &quests[1], &open, 1500, true},
        {"at the schedule's start", &quests[1], &open, 1200, true},
        {"at the schedule's end", &quests[1], &open, 1600, false},
        {"only the member quest's own schedule holds", &quests[1], &open, 1800, false},
        {"the group quest itself", &quests[0], &open, 500, false},  // its group 0 names no quest
        {"stage record not open", &quests[1], &closed, 1500, false},
        {"no stage record of the group quest", &quests[1], &missing, 1500, false},
        {"no event stage list", &quests[1], nullptr, 1500, false},
        {"group quest not loaded", &quests[2], &open, 1500, false},
    };
    for (const Case& c : cases) {
        // The check takes no time argument, so the clock has to be moved before the call.
        clock.Set(c.now);
        EXPECT_EQ(MasterQuestExtensions::IsEventQuestIsOnSchedule(*c.quest, quests, schedules, c.stages),
                  c.onSchedule)
            << c.name;
    }
}

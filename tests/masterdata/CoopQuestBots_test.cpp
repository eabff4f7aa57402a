// The load refuses a co-op quest whose bot row names a bot user without a character, or a co-op
// quest without bot rows when quest bots 1 to 3 are missing, naming table, row and column.
#include <gtest/gtest.h>

#include "MasterDataLoadSupport.h"

using masterdatatest::ReferenceCase;

class CoopQuestBotLoad : public masterdatatest::ReferenceLoad {};

TEST_P(CoopQuestBotLoad, ACoopQuestWithoutItsBotsFailsTheLoadNamingTableRowAndColumn) {
    LoadExpectingTheNamedRefusal();
}

INSTANTIATE_TEST_SUITE_P(
    EachRefusal, CoopQuestBotLoad,
    testing::Values(
        // A solo quest's bot rows are not checked.
        ReferenceCase{"INSERT INTO master_quest_bots (id, enable, quest_id, bot_user_id, hp_adjust_rate, "
                      "ap_adjust_rate) VALUES (30, 1, 10003, 77, 8000, 8000);",
                      ""},
        ReferenceCase{"UPDATE master_quest_bots SET bot_user_id = 77 WHERE id = 13;",
                      "master_quest_bots row 13 column bot_user_id: no master_bot_users row for id 77"},
        ReferenceCase{
            "UPDATE master_bot_users SET character_id = 999 WHERE id = 4;",
            "master_quest_bots row 14 column bot_user_id: bot user 4 has no master_characters row for "
            "character 999"},
        // A disabled bot user is no row.
        ReferenceCase{"UPDATE master_bot_users SET enable = 0 WHERE id = 2;",
                      "master_quest_bots row 2 column bot_user_id: no master_bot_users row for id 2"},
        // Meadow Together without rows of its own falls back on quest bots 1 to 3.
        ReferenceCase{"DELETE FROM master_quest_bots WHERE quest_id = 20001;", ""},
        ReferenceCase{"DELETE FROM master_quest_bots WHERE quest_id = 20001 OR id = 3;",
                      "master_quests row 20001 column join_type: a co-op quest without bot rows needs "
                      "master_quest_bots row 3"},
        ReferenceCase{"DELETE FROM master_quest_bots WHERE quest_id = 10002;",
                      "master_quests row 10002 column join_type: a co-op quest without bot rows needs "
                      "master_quest_bots row 1"}));

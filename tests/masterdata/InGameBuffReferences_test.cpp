// The load refuses an in-game buff id that a skill effect or an enemy attack applies without its
// master_in_game_buffs row or without effect-set rows, naming table, row and column.
#include <gtest/gtest.h>

#include <string>

#include "MasterDataLoadSupport.h"

using masterdatatest::ReferenceCase;

class InGameBuffReferenceLoad : public masterdatatest::ReferenceLoad {};

TEST_P(InGameBuffReferenceLoad, AnInGameBuffAppliedWithoutItsRowsFailsTheLoadNamingTableRowAndColumn) {
    LoadExpectingTheNamedRefusal();
}

INSTANTIATE_TEST_SUITE_P(
    EachNamingColumn, InGameBuffReferenceLoad,
    testing::Values(
        ReferenceCase{
            "UPDATE master_skill_effects SET in_game_buff_id = 5, player_in_game_buff_id = 1 WHERE id = 501;",
            ""},
        ReferenceCase{
            "UPDATE master_skill_effects SET in_game_buff_id = 2 WHERE id = 501;",
            "master_skill_effects row 501 column in_game_buff_id: no master_in_game_buffs row for id 2"},
        ReferenceCase{
            "UPDATE master_skill_effects SET player_in_game_buff_id = 4 WHERE id = 502;",
            "master_skill_effects row 502 column player_in_game_buff_id: no master_in_game_buffs row "
            "for id 4"},
        ReferenceCase{
            "UPDATE master_enemy_attacks SET in_game_buff_id = 6 WHERE id = 2;",
            "master_enemy_attacks row 2 column in_game_buff_id: no master_in_game_buffs row for id 6"},
        // The enemy attack as the poison's only user (the skill rows that poison set aside).
        ReferenceCase{
            "DELETE FROM master_in_game_buff_effect_sets WHERE in_game_buff_id = 5;"
            "UPDATE master_skill_effects SET in_game_buff_id = 0 WHERE in_game_buff_id = 5;"
            "UPDATE master_enemy_attacks SET in_game_buff_id = 5 WHERE id = 1;",
            "master_enemy_attacks row 1 column in_game_buff_id: no master_in_game_buff_effect_sets rows "
            "for id 5"},
        // A disabled buff row is no row.
        ReferenceCase{
            "INSERT INTO master_in_game_buffs (id, enable, duration_time, buff_debuff) VALUES (2, 0, 10000, "
            "1);"
            "INSERT INTO master_in_game_buff_effect_sets (id, enable, in_game_buff_id, buff_kind, "
            "effect_value) VALUES (99, 1, 2, 1, 12000);"
            "UPDATE master_skill_effects SET in_game_buff_id = 2 WHERE id = 501;",
            "master_skill_effects row 501 column in_game_buff_id: no master_in_game_buffs row for id 2"}));

// The load refuses a buff skill id that a character, equipment, treasure or assist row names
// without its enabled master_buff_skills row, naming table, row and column.
#include <gtest/gtest.h>

#include <string>

#include "MasterDataLoadSupport.h"

using masterdatatest::ReferenceCase;

// The class adds nothing to its base but gives this suite its own name, to which the test and its
// list of cases are bound. The loading and the comparison with the expected text are inherited.
class BuffSkillReferenceLoad : public masterdatatest::ReferenceLoad {};

TEST_P(BuffSkillReferenceLoad, ABuffSkillNamedWithoutItsRowFailsTheLoadNamingTableRowAndColumn) {
    // The helper returns the text of the refusal, which is inspected further below.
    const std::string message = LoadExpectingTheNamedRefusal();
    if (!message.empty()) {
        // The case's own text mostly names just the place; this adds the reason, which must be the
        // same wording for every table that names a buff skill.
        EXPECT_NE(message.find("no master_buff_skills row for id"), std::string::npos) << message;
    }
}

// Each case pairs the SQL that changes the data with the text expected in the refusal. Setting
// buff_skill_id to 9999 in treasure row 2, for example, must be reported as that table, row 2 and
// that column. When buff skill 1007 is disabled instead, the report still points at the row that
// names it, here row 4 of the character level table, and not at the disabled row.
INSTANTIATE_TEST_SUITE_P(
    EachNamingColumn, BuffSkillReferenceLoad,
    testing::Values(
        ReferenceCase{"", ""},
        ReferenceCase{
            "INSERT INTO master_character_level_buff_skills (id, enable, character_id, level, buff_skill_id, "
            "value) VALUES (9003, 1, 1, 1, 9999, 1);",
            "master_character_level_buff_skills row 9003 column buff_skill_id"},
        ReferenceCase{
            "INSERT INTO master_characters (id, enable, class_type, hp, attack, level_status_type, "
            "nft_buff_skill_id1, nft_buff_skill_value1, nft_buff_skill_id2, nft_buff_skill_value2) VALUES "
            "(9101, 1, 1, 1, 1, 1, 9999, '100', 0, '');",
            "master_characters row 9101 column nft_buff_skill_id1"},
        ReferenceCase{"UPDATE master_character_evolution_buff_skills SET buff_skill_id2 = 9999 WHERE id = 1;",
                      "master_character_evolution_buff_skills row 1 column buff_skill_id2"},
        ReferenceCase{
            "UPDATE master_equipment_rarity_buff_skills SET resonance_buff_skill_id2 = 9999 WHERE id = 3;",
            "master_equipment_rarity_buff_skills row 3 column resonance_buff_skill_id2"},
        ReferenceCase{"UPDATE master_treasure_buff_skills SET buff_skill_id = 9999 WHERE id = 2;",
                      "master_treasure_buff_skills row 2 column buff_skill_id"},
        ReferenceCase{"UPDATE master_assist_characters SET nft_buff_skill_id2 = 9999 WHERE id = 1;",
                      "master_assist_characters row 1 column nft_buff_skill_id2"},
        ReferenceCase{
            "UPDATE master_assist_character_evolution_buff_skills SET buff_skill_id = 9999 WHERE id = 4;",
            "master_assist_character_evolution_buff_skills row 4 column buff_skill_id"},
        // A disabled buff skill row is no row.
        ReferenceCase{
            "UPDATE master_buff_skills SET enable = 0 WHERE id = 1007;",
            "master_character_level_buff_skills row 4 column buff_skill_id: no master_buff_skills row "
            "for id 1007"},
        // A disabled row naming a missing id is not read.
        ReferenceCase{"UPDATE master_treasure_buff_skills SET buff_skill_id = 9999, enable = 0 WHERE id = 2;",
                      ""}));

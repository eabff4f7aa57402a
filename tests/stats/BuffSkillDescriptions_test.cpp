/*
 * Checks the text that buff-skill rows of the master database turn into. The SQL rows are appended
 * to the shared sample rows, the fixture publishes and loads them before each test, and the tests
 * compare BuffSkillUtility's strings with exact expected ones. They go from plain values put into
 * one template, through condition and value pairs, to the evolution, assist, level and NFT data
 * that point at the same skills. The expected strings follow from the literals in the SQL, so the
 * two have to change together.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "StatTestRows.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AssistCharacterTables.h"
#include "masterdata/tables/CharacterTables.h"
#include "stats/BuffSkillUtility.h"

namespace {

// Buff skills with descriptions (ids from 9500): 9501 a Percent value with a sub-description, 9502
// a fixed value after a Percent condition slot (condition mode 5), 9503 a condition count
// (type 3), 9504 a named character (type 2), 9505 three values, 9506 a disabled row, 9507 no text.
const std::string kDescriptionRows = statstest::kBuffRows + R"SQL(
INSERT INTO master_buff_skills (id, enable, condition_mode, type, description, sub_description, effect_mode,
    value_format1, value_format2, value_format3, target, check_timing) VALUES
    (9501, 1, 0, 0, 'HP +{0}%', ' (stacks)', 2, 1, 0, 0, 1, 1),
    (9502, 1, 5, 0, 'Below {0}% HP: attack +{1}', '', 2, 2, 0, 0, 1, 1),
    (9503, 1, 0, 3, 'After {0} hits: <b>{1}</b>', '', 2, 0, 2, 0, 1, 1),
    (9504, 1, 0, 2, '{0} with you: +{1}%', '', 2, 0, 1, 0, 1, 1),
    (9505, 1, 0, 0, '{0}/{1}/{2}', '', 2, 1, 1, 2, 1, 1),
    (9506, 0, 0, 0, 'never', '', 2, 1, 0, 0, 1, 1), (9507, 1, 0, 0, '', '', 2, 1, 0, 0, 1, 1);
INSERT INTO master_characters (id, enable, name, class_type, hp, attack, level_status_type, nft_buff_skill_id1,
    nft_buff_skill_value1, nft_buff_skill_id2, nft_buff_skill_value2) VALUES
    (9510, 1, 'Mira', 1, 1000, 600, 1, 9501, '500/1000/x', 9505, '1/2/3');
INSERT INTO master_character_level_buff_skills (id, enable, character_id, level, buff_skill_id, value) VALUES
    (9510, 1, 9510, 10, 9501, 1500);
INSERT INTO master_character_evolution_buff_skills (id, enable, character_id, level, buff_skill_id,
    buff_skill_value, buff_skill_condition, buff_skill_id2, buff_skill2_value, buff_skill2_condition) VALUES
    (9510, 1, 9510, 1, 9503, 30, 5, 9504, 250, 9510), (9511, 1, 9510, 2, 9507, 1, 0, 9501, 15, 0),
    (9512, 1, 9510, 3, 9501, 100, 0, 0, 0, 0);
INSERT INTO master_assist_character_evolution_buff_skills (id, enable, assist_character_id, awakened,
    buff_skill_id, buff_skill_value, buff_skill_condition, buff_skill_id2, buff_skill2_value, buff_skill2_condition)
    VALUES (9510, 1, 9400, 2, 9501, 1000, 0, 9503, 7, 2);
)SQL";

class BuffSkillDescriptionsTest : public masterdatatest::MasterDataStartup {
  protected:
    void SetUp() override {
        MasterDataStartup::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the rows would be published on a startup that had already failed.
        if (HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(PublishSample(kDescriptionRows));
        // Load hands a failure back as an exception_ptr, null on success. The streamed
        // Message(error) is evaluated only when the assertion fails, so it is not called with a
        // null pointer here.
        const std::exception_ptr error = Load();
        ASSERT_EQ(error, nullptr) << Message(error);
    }

    // Scans the list for the first row with the id and returns a reference into that list, so the
    // result lives no longer than the loaded data. The pointer is dereferenced unchecked and must
    // not be null.
    template <class Row>
    static const Row& RowOf(const KorvoMasterData::MasterList<Row>* rows, int id) {
        for (const Row& row : *rows)
            if (row.id == id) return row;
        // A missing row throws instead of returning null; gtest reports the exception as a failure
        // of the running test.
        throw std::out_of_range("no test row " + std::to_string(id));
    }
};

using DescriptionValues = std::vector<BuffSkillUtility::DescriptionValue>;

TEST_F(BuffSkillDescriptionsTest, ValuesFollowTheirFormatsAndTheFirstValueCallsTheSubDescription) {
    struct Case {
        int id;
        DescriptionValues values;
        std::string expected;
    };
    // Percent values are held in hundredths of a percent: 1500 prints as 15 and 15 as 0.15. A
    // first value of 0, or a string, leaves out " (stacks)". In 9502 the condition mode makes 3000
    // print as 30 although value_format1 is 2, the format that leaves the last 150 of 9505 as it
    // is. Disabled row 9506 gives an empty string despite its text, as does the unknown id 9999.
    const Case cases[] = {
        {9501, {1500}, "HP +15% (stacks)"},
        {9501, {15}, "HP +0.15% (stacks)"},
        {9501, {0}, "HP +0%"},
        {9501, {std::string("many")}, "HP +many%"},
        {9502, {3000, 1500}, "Below 30% HP: attack +1500"},
        {9505, {150, 5, 150}, "1.5/0.05/150"},
        {9506, {1}, ""},
        {9999, {1}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuffSkillUtility::GetBuffSkillDescription(c.id, c.values), c.expected) << c.id;
}

// The second argument is the condition and the third the value. Type 3 puts the condition in {0}
// as a number, type 2 looks it up as a character id and prints the name, so 9510 becomes Mira.
TEST_F(BuffSkillDescriptionsTest, TheRowsTypePutsItsConditionFirst) {
    EXPECT_EQ(BuffSkillUtility::CreateBuffSkillDescription(9503, 5, 30, 0, 0), "After 5 hits: <b>30</b>");
    EXPECT_EQ(BuffSkillUtility::CreateBuffSkillDescription(9504, 9510, 250, 0, 0), "Mira with you: +2.5%");
    // No character 9599 is found, so the name is empty and the rest of the sentence, leading space
    // included, stays.
    EXPECT_EQ(BuffSkillUtility::CreateBuffSkillDescription(9504, 9599, 250, 0, 0), " with you: +2.5%");
    // Row 9501 has type 0, so condition 7 is dropped and 1000 goes to {0} as 10.
    EXPECT_EQ(BuffSkillUtility::CreateBuffSkillDescription(9501, 7, 1000, 0, 0), "HP +10% (stacks)");
    EXPECT_EQ(BuffSkillUtility::CreateBuffSkillDescription(nullptr, 7, 1000, 0, 0), "");
}

TEST_F(BuffSkillDescriptionsTest, RowsWithTwoBuffsJoinThemAndLevelRowsTakeTheirValue) {
    const MasterDataManager& master = *MasterDataManager::Instance();
    const auto* evolutions = master.GetCharacterEvolutionBuffSkill();
    EXPECT_EQ(BuffSkillUtility::GetCharacterEvolutionBuffSkillDescription(RowOf(evolutions, 9510)),
              "After 5 hits: <b>30</b>, Mira with you: +2.5%");
    // An empty first description still leaves the separator.
    EXPECT_EQ(BuffSkillUtility::GetCharacterEvolutionBuffSkillDescription(RowOf(evolutions, 9511)),
              ", HP +0.15% (stacks)");
    // Row 9512 has 0 as its second skill id, so neither a second text nor a separator follows.
    EXPECT_EQ(BuffSkillUtility::GetCharacterEvolutionBuffSkillDescription(RowOf(evolutions, 9512)),
              "HP +1% (stacks)");
    // Assist rows join their two texts with a line break where character rows use a comma and a
    // space.
    EXPECT_EQ(BuffSkillUtility::GetAssistCharacterEvolutionBuffSkillDescription(
                  RowOf(master.GetMasterAssistCharacterEvolutionBuffSkills(), 9510)),
              "HP +10% (stacks)\nAfter 2 hits: <b>7</b>");
    EXPECT_EQ(BuffSkillUtility::GetCharacterLevelBuffSkillDescription(
                  RowOf(master.GetCharacterLevelBuffSkill(), 9510)),
              "HP +15% (stacks)");
}

// The rank picks one part of the slash-separated value: Silver the first, Diamond the third. From
// '500/1000/x' Silver takes 500, printed as 5. Skill 9505 gets just that one value, so its other
// two slots print 0.
TEST_F(BuffSkillDescriptionsTest, NftLinesAreReadAtTheRankAndEmptyOnesDropped) {
    const KorvoMasterData::MasterCharacter& mira = *MasterDataManager::Instance()->GetCharacter(9510);
    EXPECT_EQ(BuffSkillUtility::GetNftCharacterBuffSkillDescriptions(mira, NftRank::Silver),
              (std::vector<std::string>{"HP +5% (stacks)", "0.01/0/0"}));
    // The third part of the first skill is "x", which is no number, so that line is left out of
    // the list and only the 3 of '1/2/3' remains, as 0.03.
    EXPECT_EQ(BuffSkillUtility::GetNftCharacterBuffSkillDescriptions(mira, NftRank::Diamond),
              (std::vector<std::string>{"0.03/0/0"}));
    EXPECT_TRUE(BuffSkillUtility::GetNftCharacterBuffSkillDescriptions(mira, NftRank{0}).empty());
    // "1/2" has no third part for Diamond, and the single-line call answers with an empty string.
    EXPECT_EQ(BuffSkillUtility::GetNftCharacterBuffSkillDescription(9501, "1/2", NftRank::Diamond), "");
}

}  // namespace

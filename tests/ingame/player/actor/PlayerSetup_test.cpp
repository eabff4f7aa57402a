// What a player's set-up gives it beyond its numbers: the weapon's skill at level 1 as its first
// and current equipment skill, and the burst charge rate that follows its support skill 16.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelectorFixture.h"
#include "ingame/core/ChargeStocker.h"
#include "ingame/core/InGameBridgeManager.h"
#include "ingame/player/skills/PlayerSkills.h"

namespace {

// Skill 16 with two levels: the main effect's first versatile position is the burst charge rate
// (1.2, then 1.5), on copies of the sample's support skill 6 rows.
const char* const kSupport16 = R"sql(
INSERT INTO master_skills (id, enable, generation, type, name, description, max_level, evolove_skill_id,
                           evolution, assist_evolove_skill_id)
    SELECT 16, enable, generation, type, 'Burst Charge Up', description, 2, 0, 0, 0 FROM master_skills WHERE id = 6;
CREATE TEMP TABLE burst_rows AS SELECT * FROM master_skill_effects WHERE skill_id = 6 AND level <= 2 AND is_sub_effect = 0;
UPDATE burst_rows SET id = 1600 + level, skill_id = 16,
    versatile_string_value = CASE level WHEN 1 THEN '12000' ELSE '15000' END;
INSERT INTO master_skill_effects SELECT * FROM burst_rows;
)sql";

// The solo party of characters 1 and 2 with a stable skill manager.
using PlayerSetupTest = selectortest::SelectorTest;

TEST_F(PlayerSetupTest, TheWeaponsSkillIsTheFirstAndCurrentEquipmentSkillAtLevelOne) {
    Player* player = Party("");
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->playerSkills, nullptr);
    // Weapon 10000, the guardian spear, fights with skill 32.
    EXPECT_EQ(player->playerSkills->GetCurrentEquipmentSkill(), Skill::Kind::ExSpear);
    EXPECT_EQ(player->playerSkills->GetFirstEquipmentSkill(), Skill::Kind::ExSpear);
    EXPECT_EQ(player->playerSkills->GetSkillLevel(Skill::Kind::ExSpear), 1);
}

TEST_F(PlayerSetupTest, ADamageRankingQuestLeavesTheWeaponsSkillUnlearnt) {
    engine::GameObject::Create("InGameBridgeManager")
        ->AddComponent<InGameBridgeManager>()
        ->IsDamageRankingEvent = true;
    Player* player = Party("");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->playerSkills->GetSkillLevel(Skill::Kind::ExSpear), 0);
    EXPECT_EQ(player->playerSkills->GetCurrentEquipmentSkill(), Skill::Kind::None);
}

TEST_F(PlayerSetupTest, LearningOrLevellingSupportSkill16SetsTheBurstChargeRateOfItsLevel) {
    Player* player = Party(kSupport16);
    ASSERT_NE(player, nullptr);
    ChargeStocker* burst = player->GetBurstChargeStocker();
    ASSERT_NE(burst, nullptr);
    const float before = burst->OuterSpeedRate();
    player->playerSkills->SkillLevelUp(Skill::Kind::SupportSkillItemPickupRangeUp);
    EXPECT_FLOAT_EQ(burst->OuterSpeedRate(), 1.2f) << "was " << before;
    player->playerSkills->SkillLevelUp(Skill::Kind::SupportSkillItemPickupRangeUp);
    EXPECT_FLOAT_EQ(burst->OuterSpeedRate(), 1.5f);
}

}  // namespace

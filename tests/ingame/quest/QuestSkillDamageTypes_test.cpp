// The battle start's check of the damage types of the skills the party can use and of the quest's
// tap items: a row whose damage type has no damage-type row refuses the start, a row nobody can use
// does not.
#include <gtest/gtest.h>

#include <string>

#include "QuestFixture.h"
#include "support/LogCapture.h"

namespace questtest {
namespace {

// One effect row of the sample data given BlowupByChargingHorse (17), its damage-type row removed.
struct BadRow {
    const char* name;
    int effectId;
    bool refused;
};

class QuestSkillDamageTypeTest : public QuestTest, public ::testing::WithParamInterface<BadRow> {
  protected:
    std::string Patch() const override {
        return "DELETE FROM master_enemy_damage_types WHERE id = 17; "
               "UPDATE master_skill_effects SET damage_type = 17 WHERE id = " +
               std::to_string(GetParam().effectId) + ";";
    }
};

TEST_P(QuestSkillDamageTypeTest, ARowWithoutDamageTypeRowRefusesTheStartOnlyWhenTheBattleCanUseIt) {
    const BadRow& row = GetParam();
    const std::string named = "skill effect row " + std::to_string(row.effectId) + " has the damage type 17";
    const testsupport::LogCapture log({named});
    WriteSoloRoom(90001, 7);
    BuildIngameScene();
    ASSERT_TRUE(
        StepUntil([this] { return Manager() && (Manager()->IsRunning() || Manager()->IsStartFailed()); }));
    if (!row.refused) {
        EXPECT_TRUE(Manager()->IsRunning());
        EXPECT_TRUE(CriticalRecorder::Messages().empty());
        EXPECT_TRUE(log.OfType(engine::LogType::Error).empty());
        return;
    }
    EXPECT_TRUE(Manager()->IsStartFailed());
    EXPECT_EQ(Manager()->GetPhase(), IngameManager::Phase::Idle);
    ASSERT_EQ(CriticalRecorder::Messages().size(), 1u);
    EXPECT_NE(CriticalRecorder::Messages()[0].find(named), std::string::npos)
        << CriticalRecorder::Messages()[0];
    const auto errors = log.OfType(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find(named), std::string::npos) << errors[0].message;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, QuestSkillDamageTypeTest,
    ::testing::Values(
        // The fire balls under the spear every slot's weapon thrusts with.
        BadRow{"PartySpearSubEffect", 3251, true},
        // The main row of level 3 of the rock, a roulette skill of the first and second characters.
        BadRow{"PartyRockLevel3", 3003, true},
        // A ball of the flame spear the spear evolves into.
        BadRow{"PartySpearEvolutionSubEffect", 3351, true},
        // The bomb of quest 90001's tap-item lottery.
        BadRow{"QuestTapItem", 9401, true},
        // The fire wand: no slot wields it, neither its main row nor its explosion.
        BadRow{"FireWandMainRow", 7401, false}, BadRow{"FireWandSubEffect", 7450, false},
        // The drink is only in another lottery.
        BadRow{"OtherLotteryTapItem", 15401, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace questtest

// The level-ups of the level-up flow: the partner's automatic choice, one a second, and the
// processers' start-up as the skill manager hands it out.
#include "LevelUpFixture.h"

namespace leveluptest {
namespace {

class LevelUpFlow : public LevelUpTest {};

TEST_F(LevelUpFlow, AProcesserPerPlayerInRegistryOrderWaitsForStartUp) {
    EXPECT_EQ(ProcesserOf(*user).GetPlayer(), user);
    EXPECT_EQ(ProcesserOf(*partner).GetPlayer(), partner);
    EXPECT_FALSE(skills->EnableStartUpSkillUpFlag);
    TeamReaches(3);
    Steps(120);
    EXPECT_EQ(Level(*partner), 1);
    EXPECT_FALSE(ProcesserOf(*partner).NowLevelUpProcessing());
    skills->EnableStartUpSkillUp(true);
    EXPECT_TRUE(skills->EnableStartUpSkillUpFlag);
    EXPECT_TRUE(ProcesserOf(*user).EnableStartSkillUp);
    EXPECT_TRUE(ProcesserOf(*partner).EnableStartSkillUp);
}

TEST_F(LevelUpFlow, APartnerOwedTwoLevelsTakesOneSkillASecond) {
    const int before = OwnedLevelSum(*partner);
    TeamReaches(3);
    PartnerOnly();
    Steps(2);
    ASSERT_TRUE(ProcesserOf(*partner).NowLevelUpProcessing());
    EXPECT_TRUE(partner->IsNowSkillSelect());
    Steps(55);
    EXPECT_EQ(Level(*partner), 1);
    Steps(10);
    EXPECT_EQ(Level(*partner), 2);
    EXPECT_EQ(OwnedLevelSum(*partner), before + 1);
    Steps(50);
    EXPECT_EQ(Level(*partner), 2);
    Steps(10);
    EXPECT_EQ(Level(*partner), 3);
    EXPECT_EQ(OwnedLevelSum(*partner), before + 2);
    Step();
    EXPECT_FALSE(partner->IsNowSkillSelect());
    EXPECT_FALSE(ProcesserOf(*partner).NowLevelUpProcessing());
    // The partner never holds the action.
    EXPECT_FALSE(game->GetActionPauseRequestForFirstProcessManager());
    Steps(120);
    EXPECT_EQ(Level(*partner), 3);
}

TEST_F(LevelUpFlow, AStoppedPartnerLeavesTheSkillSelectState) {
    TeamReaches(3);
    PartnerOnly();
    Steps(70);
    ASSERT_EQ(Level(*partner), 2);
    skills->StopSkillProcessers();
    Steps(2);
    EXPECT_FALSE(partner->IsNowSkillSelect());
    Steps(120);
    EXPECT_EQ(Level(*partner), 2);
    skills->ContinueSkillProcessers();
    skills->EnableStartUpSkillUp(true);
    ProcesserOf(*user).Stop();
    Steps(70);
    EXPECT_EQ(Level(*partner), 3);
}

TEST_F(LevelUpFlow, TheTeamLevelCapEndsTheLevelUps) {
    TeamReaches(players->PlayerMaxLevel());
    user->AddExp(10000);
    PartnerOnly();
    Steps(60 * players->PlayerMaxLevel() + 60);
    EXPECT_EQ(Level(*partner), players->PlayerMaxLevel());
    EXPECT_FALSE(ProcesserOf(*partner).NowLevelUpProcessing());
}

}  // namespace
}  // namespace leveluptest

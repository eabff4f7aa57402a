// The quest's auto-play condition as the players read it: the start installs the in-game manager
// as the battle's IAutoPlayingCondition until the scene goes, a saved partner-AI choice starts
// the user's character under the partner AI only when the quest allows auto play, and the
// player's own switch back saves the user's choice.
#include <gtest/gtest.h>

#include <memory>

#include "QuestFixture.h"
#include "core/save/KorvoLocalSaveKey.h"
#include "ingame/core/GameManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/player/PlayerSeams.h"

namespace questtest {
namespace {

using Condition = GameManager::AutoPlayingCondition;

class QuestAutoPlayTest : public QuestTest {
  protected:
    // Quest 90001 started with a saved control choice; a developer start (a debug setting) makes
    // auto play available.
    bool Start(Condition::ControlType saved, bool developerStart) {
        Condition::SavePreviousControl(saved);
        WriteSoloRoom(90001, 7);
        BuildIngameScene();
        if (developerStart)
            GameManager::Instance()->DebugSetting = std::make_shared<GameManager::IngameDebugSetting>();
        return StepUntil(
                   [this] { return Manager() && (Manager()->IsRunning() || Manager()->IsStartFailed()); }) &&
               Manager()->IsRunning();
    }
    Player* Current() const { return PlayerManager::Instance()->CurrentPlayer(); }
    int Saved() const { return save_->GetInt(KorvoLocalSaveKey::PlayerPreviousControlType, -1); }
};

TEST_F(QuestAutoPlayTest, TheStartInstallsTheConditionUntilTheSceneGoes) {
    EXPECT_EQ(Installed<IAutoPlayingCondition>::Get(), nullptr);
    ASSERT_TRUE(Start(Condition::ControlType::User, true));
    IAutoPlayingCondition* condition = Installed<IAutoPlayingCondition>::Get();
    EXPECT_EQ(condition, static_cast<IAutoPlayingCondition*>(Manager()));
    ASSERT_NE(condition, nullptr);
    EXPECT_TRUE(condition->IsAvailable());
    EXPECT_FALSE(condition->IsActive()) << "the user's saved choice, no loop play";
    EXPECT_EQ(condition->RequiredBattlePower(), 0);
    EXPECT_FALSE(condition->HasBattlePowerSetting());
    DestroyIngameScene();
    EXPECT_EQ(Installed<IAutoPlayingCondition>::Get(), nullptr);
}

TEST_F(QuestAutoPlayTest, ASavedPartnerChoiceStartsThePartnerOnlyWhereAutoPlayIsAvailable) {
    const struct {
        bool developerStart;
        bool partner;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Start(Condition::ControlType::NPC, c.developerStart)) << c.developerStart;
        ASSERT_NE(Current(), nullptr);
        EXPECT_EQ(Installed<IAutoPlayingCondition>::Get()->IsActive(), c.partner);
        EXPECT_EQ(Current()->IsVariableNpc(), c.partner) << c.developerStart;
        EXPECT_EQ(Current()->IsUserControl(), !c.partner);
        DestroyIngameScene();
    }
}

TEST_F(QuestAutoPlayTest, ThePlayersSwitchesSaveTheChoiceThroughTheCondition) {
    ASSERT_TRUE(Start(Condition::ControlType::NPC, true));
    Player* player = Current();
    ASSERT_TRUE(
        StepUntil([player] { return player->GetCurrentStateEventId() == Player::StateEventId::Control; }));
    ASSERT_TRUE(player->IsVariableNpc());
    player->SwitchToUserControl(false);
    EXPECT_TRUE(player->IsUserControl());
    EXPECT_EQ(Saved(), static_cast<int>(Condition::ControlType::User));
    player->SwitchToNpcControl(false);
    EXPECT_TRUE(player->IsVariableNpc());
    EXPECT_EQ(Saved(), static_cast<int>(Condition::ControlType::NPC));
}

}  // namespace
}  // namespace questtest

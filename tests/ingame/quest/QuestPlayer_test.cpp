// The players of a started quest: their deaths in the quest's analysis.
#include <gtest/gtest.h>

#include <optional>

#include "QuestFixture.h"
#include "ingame/field/MapManager.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

namespace questtest {
namespace {

bool Kill(Player& player) {
    return player.Damage(nullptr, 1000000, 1.0f, 1.0f, DamageDefs::Player::Direct, ElementDefs::Type::None, 0,
                         {}, std::nullopt, std::nullopt, false);
}

TEST_F(QuestTest, APlayersDeathInAStartedQuestIsCountedOnTheCurrentMapUntilTheUnload) {
    ASSERT_TRUE(StartQuest(90001, 7));
    IngameManager* manager = Manager();
    ASSERT_EQ(Installed<IAnalysisCollector>::Get(), &manager->AnalysisCollector());
    Player* user = PlayerManager::Instance()->CurrentPlayer();
    ASSERT_NE(user, nullptr);
    const int mapId = MapManager::Instance()->GetCurrentMapID();
    EXPECT_EQ(manager->AnalysisCollector().GetPlayerDeadCount(mapId), 0);
    ASSERT_TRUE(Kill(*user));
    ASSERT_TRUE(user->IsZeroHp());
    EXPECT_EQ(manager->AnalysisCollector().GetPlayerDeadCount(mapId), 1);
    EXPECT_EQ(manager->AnalysisCollector().GetNpcDeadCount(mapId), 0);
    manager->Unload();
    EXPECT_EQ(Installed<IAnalysisCollector>::Get(), nullptr);
}

}  // namespace
}  // namespace questtest

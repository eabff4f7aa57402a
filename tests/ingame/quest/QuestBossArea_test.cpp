// A boss area's wave: quest 90010's players take control only once its map boss 301 has ended its
// entrance (the warning, its appearance and the cut-in), not at the wave's start; the quest cleared
// by the boss's death shows its clear panel only when the boss's death explosion has ended.
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "engine/object/ObjectFind.h"
#include "ingame/enemies/bosses/framework/EnemySpineBigBossBase.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerManager.h"

namespace questtest {
namespace {

TEST_F(QuestTest, InTheBossDrillControlComesOnlyAfterTheMapBossEntrance) {
    ASSERT_TRUE(StartQuest(90010, 7, 1));
    MapObject* map = nullptr;
    ASSERT_TRUE(StepUntil(
        [&map] {
            map = MapManager::Instance() ? MapManager::Instance()->GetCurrentMapObject() : nullptr;
            return map && map->IsNowWaveBattle();
        },
        1200));
    const Player* player = PlayerManager::Instance()->CurrentPlayer();
    ASSERT_NE(player, nullptr);
    int frames = 0;
    bool controlled = false;
    while (!map->IsFinishedBossAppearing && frames < 1800) {
        controlled = controlled || player->IsControlState();
        Step();
        ++frames;
    }
    ASSERT_TRUE(map->IsFinishedBossAppearing);
    EXPECT_FALSE(controlled) << "control before the boss's entrance ended";
    EXPECT_EQ(map->BossCutinStatus(), MapBossCutInStatus::FinishedCutIn) << "the map boss's entrance";
    EXPECT_GT(frames, 120);
    EXPECT_TRUE(StepUntil([player] { return player->IsControlState(); }, 3));

    EnemySpineBigBossBase* boss = engine::FindFirstObjectByType<EnemySpineBigBossBase>();
    ASSERT_NE(boss, nullptr);
    InGameQuestFlow* flow = Manager()->QuestFlow();
    boss->ReduceHpByDamage(static_cast<int>(boss->GetHp()), 0.0f, false);
    // The clear comes while the boss plays its death; the panel waits for the explosion's end.
    ASSERT_TRUE(StepUntil([flow] { return flow->IsGameCleared(); }, 120));
    int dying = 0;
    bool early = false;
    while (!boss->IsReleased() && dying < 900) {
        early = early || flow->ClearPanel() != nullptr;
        Step();
        ++dying;
    }
    ASSERT_TRUE(boss->IsReleased());
    EXPECT_FALSE(early) << "the clear panel before the boss's explosion ended";
    EXPECT_GT(dying, 60) << "the map boss's death explosion";
    EXPECT_NE(flow->ClearPanel(), nullptr) << "the panel when the boss's death completes";
}

}  // namespace
}  // namespace questtest

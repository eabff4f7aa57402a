// A boss's wall spacer on a monster of the sample rows: its scale by the master scale, its switch
// and its grow-in on the enemy clock.
#include <gtest/gtest.h>

#include "ZakoKindFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "ingame/enemies/core/WallSpacerController.h"
#include "masterdata/tables/EnemyTables.h"

namespace zakokinds {
namespace {

TEST_F(ZakoKindTest, TheWallSpacerAddsThreeUnitsAndGrowsInOnTheEnemyClock) {
    EnemySpriteSmallObject* boss = Spawn(106, start() + engine::Vector3(6, 6, 0));
    ASSERT_NE(boss, nullptr);
    engine::GameObject* wallObject = engine::GameObject::Create("Wall", boss->transform());
    auto* wall = wallObject->AddComponent<engine::CircleCollider2D>();
    wall->SetRadius(0.5f);
    WallSpacerController spacer;
    spacer.RegisterOwner(*boss, *wall);
    const float scale = boss->EnemyData()->Scale();
    EXPECT_FLOAT_EQ(spacer.TargetScale().x, WallSpacerController::SpaceTickness / scale + 1.0f);
    EXPECT_FLOAT_EQ(wallObject->transform()->localScale().x, spacer.TargetScale().x);
    spacer.SetActive(false);
    EXPECT_FALSE(spacer.IsActive());
    // The two edge cases of the rule: scale 1 gives 4, scale 3 gives 2 (world 6).
    EXPECT_FLOAT_EQ(WallSpacerController::SpaceTickness / 1.0f + 1.0f, 4.0f);
    EXPECT_FLOAT_EQ((WallSpacerController::SpaceTickness / 3.0f + 1.0f) * 3.0f, 6.0f);

    engine::Task<void> grow = spacer.ActiveWithAnimationAsync(0.5f, {});
    EXPECT_TRUE(spacer.IsActive());
    EXPECT_FLOAT_EQ(wallObject->transform()->localScale().x, 0.0f);
    Steps(10);
    const float midway = wallObject->transform()->localScale().x;
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, spacer.TargetScale().x);
    GameManager::Instance()->RequestPauseStatus(true);
    Steps(5);
    const float paused = wallObject->transform()->localScale().x;
    Steps(10);
    EXPECT_FLOAT_EQ(wallObject->transform()->localScale().x, paused) << "no growth while the clock stands";
    GameManager::Instance()->RequestPauseStatus(false);
    Steps(60);
    EXPECT_TRUE(grow.IsCompleted());
    EXPECT_NEAR(wallObject->transform()->localScale().x, spacer.TargetScale().x,
                spacer.TargetScale().x / 20.0f);
}

}  // namespace
}  // namespace zakokinds

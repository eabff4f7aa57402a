// A boss's wall spacer on monsters of the sample rows: its scale by the master scale, its switch
// and its grow-in on the enemy clock.
#include <gtest/gtest.h>

#include <cstdint>

#include "ZakoKindFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "ingame/enemies/core/WallSpacerController.h"

namespace zakokinds {
namespace {

// A wall collider of radius 0.5 on the monster.
engine::CircleCollider2D* AddWall(EnemySpriteSmallObject& monster) {
    engine::GameObject* wallObject = engine::GameObject::Create("Wall", monster.transform());
    auto* wall = wallObject->AddComponent<engine::CircleCollider2D>();
    wall->SetRadius(0.5f);
    return wall;
}

// On monsters of master scale 1 (row 101), 1.1 (106) and 1.2 (104) the wall's local scale is
// 3 / scale + 1: in world terms the monster's scale + 3.
TEST_F(ZakoKindTest, TheWallSpacerAddsThreeUnitsToTheMonstersScale) {
    struct ScaleCase {
        int row;
        float local;
        float world;
    };
    const ScaleCase cases[] = {{101, 4.0f, 4.0f}, {106, 3.0f / 1.1f + 1.0f, 4.1f}, {104, 3.5f, 4.2f}};
    std::uint16_t instance = 0;
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.row);
        EnemySpriteSmallObject* monster = Spawn(c.row, start() + engine::Vector3(6, 6, 0), 1, ++instance);
        ASSERT_NE(monster, nullptr);
        engine::CircleCollider2D* wall = AddWall(*monster);
        WallSpacerController spacer;
        spacer.RegisterOwner(*monster, *wall);
        EXPECT_FLOAT_EQ(spacer.TargetScale().x, c.local);
        EXPECT_FLOAT_EQ(wall->transform()->localScale().x, c.local);
        EXPECT_NEAR(wall->transform()->lossyScale().x, c.world, 1e-4f);
    }
}

TEST_F(ZakoKindTest, TheWallSpacerSwitchesAndGrowsInOnTheEnemyClock) {
    EnemySpriteSmallObject* boss = Spawn(106, start() + engine::Vector3(6, 6, 0));
    ASSERT_NE(boss, nullptr);
    engine::CircleCollider2D* wall = AddWall(*boss);
    engine::GameObject* wallObject = wall->gameObject();
    WallSpacerController spacer;
    spacer.RegisterOwner(*boss, *wall);
    EXPECT_TRUE(spacer.IsActive());
    spacer.SetActive(false);
    EXPECT_FALSE(spacer.IsActive());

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

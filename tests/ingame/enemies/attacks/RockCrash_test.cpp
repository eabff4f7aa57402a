// The lava golem's rock crash on a row of 1 s: it hurts through its collider for 30 frames and
// ends with its life, back in its pool.
#include <gtest/gtest.h>

#include "EnemyAttackFixture.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackLavaGolemRockCrash.h"

namespace enemyattacks {
namespace {

using Loaded = IngameManagerDefs::LoadedObjects;

TEST_F(EnemyAttackTest, ARockCrashHurtsThirtyFramesAndEndsWithItsLife) {
    PlacePlayer(player, Ground() + engine::Vector3(0, 8, 0));
    Step();
    KorvoMasterData::MasterEnemyAttack row = ZakoAttack(4);
    row.life_time = 10000;
    row.Initialize({});
    auto* crash = catalogue->LendOrInstantiate<EnemyAttackLavaGolemRockCrash>(
        Loaded::EnemyAttackLavaGolemRockCrash, Ground(), engine::Quaternion::identity, nullptr);
    ASSERT_NE(crash, nullptr);
    crash->Setup(nullptr, row);
    EXPECT_TRUE(crash->ColliderEnabled());
    Steps(29);
    EXPECT_TRUE(crash->ColliderEnabled());
    Steps(2);
    EXPECT_FALSE(crash->ColliderEnabled());
    int steps = 31;
    while (LentAttacks(Loaded::EnemyAttackLavaGolemRockCrash) == 1 && steps < 120) {
        Step();
        ++steps;
    }
    EXPECT_NEAR(steps, 61, 1) << "its life of 60 frames";
}

}  // namespace
}  // namespace enemyattacks

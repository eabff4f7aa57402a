// The boss's bind circle on the regular monsters' test map: the first player hit is told once (a
// queued attack-process record of kind 1 with the player's id and the process's identity), a later
// hit is not; erased toward a point 5 units away it moves 1 unit in its first step of dt 1, is half
// its size after 25 steps and gone to 0 after 50; the end of its use calls its destroy handler once.
#include <gtest/gtest.h>

#include "EnemyAttackFixture.h"
#include "ingame/enemies/attacks/areas/EnemyAttackBindArea.h"
#include "ingame/enemies/core/EnemyPeerRecords.h"
#include "ingame/player/Player.h"

namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Vec = engine::Vector3;

class BindAreaTest : public enemyattacks::EnemyAttackTest {
  protected:
    // A bind area at `at`, set up as the bind attack does (angle 0, a long life, no callbacks), of
    // boss (map 1, spawner 3, enemy 12) in its sequence 7.
    EnemyAttackBindArea* Area(Vec at) {
        auto* area = catalogue->LendOrInstantiate<EnemyAttackBindArea>(Loaded::EnemyAttackBindArea, at,
                                                                       engine::Quaternion::identity, nullptr);
        if (!area) return nullptr;
        area->transform()->SetPosition(at);
        SetupPlain(*area, 0.0f, 0.0f, WallAction::None, true);
        area->SetEnemyProcessInfo(1, 3, 12, 7);
        area->SetDestroyAction([this] { ++destroyed; });
        return area;
    }

    int destroyed = 0;
};

TEST_F(BindAreaTest, OnlyTheFirstPlayerHitIsTold) {
    players->SetMultiPlayFlag(true, true, 0);
    PlacePlayer(player, Ground() + Vec(6.0f, 0.0f, 0.0f));
    Step();
    EnemyAttackBindArea* area = Area(Ground());
    ASSERT_NE(area, nullptr);
    enemies->PulloutRPCEnemyAttackProcessInfos();
    const int full = player->statuses.MaxHp;
    player->statuses.SetCurrentHp(full);
    PlacePlayer(player, Ground());
    Steps(3);
    ASSERT_LT(player->statuses.CurrentHp(), full) << "caught";
    EXPECT_TRUE(area->HitPlayer());
    const std::vector<EnemyAttackProcessInfo> told = enemies->PulloutRPCEnemyAttackProcessInfos();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].mapId, 1);
    EXPECT_EQ(told[0].spawnerId, 3);
    EXPECT_EQ(told[0].enemyId, 12);
    EXPECT_EQ(told[0].sequenceId, 7);
    EXPECT_EQ(told[0].kind, EnemyAttackBindArea::CaughtPlayerKind);
    EXPECT_EQ(told[0].versatileId, player->PlayerId);
    // Out, its invincibility over, and in again: hurt again, not told again.
    PlacePlayer(player, Ground() + Vec(6.0f, 0.0f, 0.0f));
    Steps(300);
    const int before = player->statuses.CurrentHp();
    PlacePlayer(player, Ground());
    Steps(3);
    EXPECT_LT(player->statuses.CurrentHp(), before) << "hurt again";
    EXPECT_TRUE(enemies->PulloutRPCEnemyAttackProcessInfos().empty());
    players->SetMultiPlayFlag(false, false, 0);
}

TEST_F(BindAreaTest, AnErasedAreaShrinksOntoItsTargetInFiftySteps) {
    EnemyAttackBindArea* area = Area(Ground());
    ASSERT_NE(area, nullptr);
    Step();
    area->transform()->SetLocalScale(Vec(2.0f, 2.0f, 2.0f));
    const Vec target = Ground() + Vec(5.0f, 0.0f, 0.0f);
    area->EraseArea(target);
    ASSERT_NE(area->myCollider, nullptr);
    EXPECT_FALSE(area->myCollider->enabled());
    // The first step is taken at once, the others one a fixed step.
    EXPECT_NEAR(area->transform()->position().x, Ground().x + 1.0f, 1e-4f);
    EXPECT_NEAR(area->transform()->localScale().x, 2.0f * 0.98f, 1e-4f);
    Steps(24);
    EXPECT_NEAR(area->transform()->localScale().x, 1.0f, 1e-3f) << "half after 25 steps";
    Steps(24);
    EXPECT_GT(area->transform()->localScale().x, 0.0f);
    Step();
    EXPECT_NEAR(area->transform()->localScale().x, 0.0f, 1e-4f) << "0 after 50 steps";
    EXPECT_NEAR(area->transform()->position().x, target.x, 1e-3f);
    EXPECT_EQ(destroyed, 0) << "the attack ends it";
    area->OnRequestDestroyObject();
    area->OnRequestDestroyObject();
    EXPECT_EQ(destroyed, 1);
    Step();
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackBindArea), 0);
}

}  // namespace

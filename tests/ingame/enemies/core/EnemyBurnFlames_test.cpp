// The flames of a burning enemy on the current map: they spread the fire to a neighbour after
// their 3.25-frame delay, set it burning once, hit one that cannot burn again at each end of the
// burning skill's re-hit interval, only show when a peer's burn made them, hide their flame when
// their enemy dies, go at once when their enemy is not on the current map, and stand still with
// their life held during the action pause.
#include <gtest/gtest.h>

#include <list>
#include <utility>

#include "EnemyHitFixture.h"
#include "engine/object/ObjectFind.h"
#include "ingame/core/GameManager.h"
#include "ingame/enemies/core/EnemyStatusEffects.h"
#include "masterdata/tables/EnemyTables.h"

namespace {

class BurnFlamesTest : public enemytest::EnemyHitTest {
  protected:
    // Open ground of the map.
    engine::Vector3 Ground() const {
        return maps->GetMapStartPosition(map->GetMapId()) + engine::Vector3(2.0f, 2.0f, 0.0f);
    }
    // A slime on open ground set burning by the player's fire (0: a peer's) beside a monster of the
    // row touching it, three steps after they were placed.
    std::pair<EnemyObject*, EnemyObject*> BurningBeside(int neighbourRow, int playerId) {
        EnemyObject* burning = OnMap(101, Ground(), 1);
        EnemyObject* neighbour = OnMap(neighbourRow, Ground() + engine::Vector3(0.6f, 0.0f, 0.0f), 2);
        if (!burning || !neighbour) return {nullptr, nullptr};
        Steps(3);
        burning->Burn(playerId);
        return {burning, neighbour};
    }
    // The flames of the enemy, or none.
    static EnemyBurnFlames* FlamesOf(const EnemyObject& enemy) {
        for (EnemyBurnFlames* flames : engine::FindObjectsByType<EnemyBurnFlames>())
            if (flames->enemyId == enemy.GetEnemyId() && flames->spawnerId == enemy.GetSpawnerId())
                return flames;
        return nullptr;
    }
};

// Two slimes side by side: the one set burning by the local player spreads it to the other at the
// fourth fixed step (its 3.25 frames counted off), not earlier; the other burns once, with flames
// of its own.
TEST_F(BurnFlamesTest, ANeighbourIsSetBurningOnceAfterTheDelay) {
    const auto [burning, neighbour] = BurningBeside(101, 1);
    ASSERT_NE(burning, nullptr);
    int steps = 0;
    while (!neighbour->IsBurning() && steps < 20) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 4) << "the first fixed step after the 3.25 frames";
    ASSERT_NE(FlamesOf(*neighbour), nullptr) << "its own flames";
    EXPECT_EQ(engine::FindObjectsByType<EnemyBurnFlames>().size(), 2u);
    Steps(5);
    EXPECT_EQ(engine::FindObjectsByType<EnemyBurnFlames>().size(), 2u) << "set burning once";
}

// A rabbit whose row lets no torch burn it is hit by the flames (their uid in its history for the
// burning skill's 30 frames) and never burns; taken out of them it takes the uid again once those
// frames are counted off, and put back it is hit again at once.
TEST_F(BurnFlamesTest, ANeighbourThatCannotBurnIsHitAgainWhenItsHistoryTakesTheUidAgain) {
    static std::list<fieldtest::WrittenTables> kept;
    fieldtest::WrittenTables& tables = kept.emplace_back();
    CopySampleEnemyTables(tables);
    for (auto& row : *tables.lists.masterDataEnemies)
        if (row.id == 103) row.burn_by_torch = 0;
    enemies->SetupMasterTables(tables);
    const auto [burning, rabbit] = BurningBeside(103, 1);
    ASSERT_NE(burning, nullptr);
    Step();
    EnemyBurnFlames* flames = FlamesOf(*burning);
    ASSERT_NE(flames, nullptr);
    const std::uint8_t uid = flames->AttackUid();
    ASSERT_TRUE(StepUntil([&] { return !rabbit->IsPossibleDamage(uid); }, 10)) << "hit";
    EXPECT_FALSE(rabbit->IsBurning());
    const engine::Vector3 beside = rabbit->transform()->position();
    Steps(5);
    rabbit->transform()->SetPosition(beside + engine::Vector3(4.0f, 0.0f, 0.0f));
    int frames = 5;
    while (!rabbit->IsPossibleDamage(uid) && frames < 60) {
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 29);
    EXPECT_LE(frames, 31) << "the burning skill's 30 frames";
    rabbit->transform()->SetPosition(beside);
    Steps(2);
    EXPECT_FALSE(rabbit->IsPossibleDamage(uid)) << "hit again";
    EXPECT_FALSE(rabbit->IsBurning());
}

// Flames of a peer's burn (player 0) follow their enemy and hide their flame when it dies, but never
// hit; flames of an enemy that is not on the current map go at once.
TEST_F(BurnFlamesTest, APeersFlamesNeverHitAndFlamesOfAnEnemyOffTheMapGo) {
    const auto [burning, neighbour] = BurningBeside(101, 0);
    ASSERT_NE(burning, nullptr);
    Step();
    EnemyBurnFlames* flames = FlamesOf(*burning);
    ASSERT_NE(flames, nullptr);
    burning->transform()->SetPosition(Ground() + engine::Vector3(-1.0f, 0.2f, 0.0f));
    Steps(2);
    EXPECT_NEAR((flames->transform()->position() - burning->GetCenterPosition()).magnitude(), 0.0f, 1e-4f)
        << "it follows";
    ASSERT_TRUE(StepUntil([&] { return burning->isDead; }, 40));
    Step();
    ASSERT_NE(flames->flameSpriteObject.Get(), nullptr);
    EXPECT_FALSE(flames->flameSpriteObject.Get()->activeSelf()) << "the flame hides";
    EXPECT_FALSE(neighbour->IsBurning());
    Steps(20);
    EXPECT_FALSE(neighbour->IsBurning()) << "never hit";
    EXPECT_EQ(FlamesOf(*burning), flames) << "the flames stay";

    EnemyObject* loose = Enemy(101, 4, {3.0f, 0.0f, 0.0f}, 7);
    ASSERT_NE(loose, nullptr);
    loose->Burn(1);
    Steps(2);
    EXPECT_EQ(FlamesOf(*loose), nullptr) << "not registered on the current map";
}

// During the action pause the flames neither follow their enemy nor count down their life: 400
// paused frames later they are still there, follow again at once when the pause ends and go after
// the rest of their 300 frames.
TEST_F(BurnFlamesTest, TheActionPauseHoldsTheFlamesInPlaceAndTheirLife) {
    EnemyObject* burning = OnMap(101, Ground(), 1);
    ASSERT_NE(burning, nullptr);
    Steps(3);
    burning->Burn(0);
    Steps(10);
    EnemyBurnFlames* flames = FlamesOf(*burning);
    ASSERT_NE(flames, nullptr);
    const engine::Vector3 before = flames->transform()->position();
    GameManager::Instance()->RequestPauseStatus(true);
    burning->transform()->SetPosition(Ground() + engine::Vector3(-1.0f, 0.5f, 0.0f));
    Steps(400);
    ASSERT_EQ(FlamesOf(*burning), flames) << "their life held";
    EXPECT_NEAR((flames->transform()->position() - before).magnitude(), 0.0f, 1e-5f) << "not followed";
    GameManager::Instance()->RequestPauseStatus(false);
    Step();
    EXPECT_NEAR((flames->transform()->position() - burning->GetCenterPosition()).magnitude(), 0.0f, 1e-4f)
        << "followed again";
    int frames = 11;
    while (FlamesOf(*burning) && frames < 400) {
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 299);
    EXPECT_LE(frames, 302) << "300 unpaused frames in all";
}

}  // namespace

// The dungeon boss's random bombs on the sample boss 301 with attack row 134 (three, 0.5 s apart,
// each warned 0.5 s, a blast of 0.2 s): signs at frames 0, 30 and 60, each explosion 30 frames after its sign
// at the map position plus its offset, the spawner gone at frame 90; a row asking more bombs than it has
// offsets drops one per offset.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "BossFixture.h"
#include "engine/object/ObjectFind.h"
#include "ingame/catalogue/signs/SignPool.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackDungeonBossRandomBomb.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

namespace bosstest {
namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Vec = engine::Vector3;

class BossRandomBombsTest : public BossTest {
  protected:
    struct Run {
        // Per step from the set-up: the boss's circles out.
        std::vector<int> circles;
        std::vector<int> explosions;
        std::vector<Vec> explodedAt;
        int gone = -1;
    };

    // The spawner of action 14 over the offsets, 150 steps.
    Run Drop(EnemySpineMiddleBossObject& boss, const std::vector<Vec>& offsets) {
        Run run;
        auto* spawner = EnemyZakoProcessBase::LendAttack<EnemyAttackDungeonBossRandomBomb>(
            Loaded::EnemyAttackDungeonBossRandomBombSpawner, boss.transform()->position());
        if (!spawner) return run;
        spawner->Setup(&boss, 14, Above(0.0f), offsets);
        const engine::ObjectRef<EnemyAttackDungeonBossRandomBomb> live(spawner);
        std::set<int> seen;
        for (int step = 0; step < 150; ++step) {
            Step();
            player->statuses.SetCurrentHp(player->statuses.MaxHp);
            run.circles.push_back(boss.GetSignPool()->CircleCount());
            for (auto* blast : engine::FindObjectsByType<EnemyAttackSimpleBulletBaseObject>())
                if (!blast->IsReleased() && blast->LoadedObjects() == Loaded::EnemyAttackJackalopeShockwave &&
                    seen.insert(blast->EnemyAttackId()).second) {
                    run.explosions.push_back(step);
                    run.explodedAt.push_back(blast->transform()->position());
                }
            if (!live.Get() && run.gone < 0) run.gone = step;
        }
        return run;
    }
};

// One circle out from the start to the last explosion, each explosion 30 frames after the one
// before at its offset, the spawner gone 30 frames after the last.
TEST_F(BossRandomBombsTest, ThreeBombsHalfASecondApart) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f));
    ASSERT_NE(boss, nullptr);
    PlacePlayer(player, Above(14.0f));
    const std::vector<Vec> offsets = {Vec(1, 0, 0), Vec(0, 2, 0), Vec(-1, 1, 0)};
    const Run run = Drop(*boss, offsets);
    ASSERT_EQ(run.explosions.size(), 3u) << testing::PrintToString(run.explosions) << " gone " << run.gone
                                         << " circles " << testing::PrintToString(run.circles);
    EXPECT_EQ(run.explosions[1] - run.explosions[0], 30);
    EXPECT_EQ(run.explosions[2] - run.explosions[0], 60);
    // The first sign goes out with the spawner's start, 30 frames before the first explosion; one
    // circle is out until the last explosion.
    EXPECT_EQ(run.explosions[0], 29);
    for (int step = 0; step < run.explosions[2]; ++step)
        EXPECT_EQ(run.circles[static_cast<std::size_t>(step)], 1) << step;
    EXPECT_EQ(run.circles[static_cast<std::size_t>(run.explosions[2])], 0);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR((run.explodedAt[i] - (Above(0.0f) + offsets[i])).magnitude(), 0.0f, 1e-3f) << i;
    // 90 frames from the start: the interval after the third start and the third explosion end
    // together.
    EXPECT_EQ(run.gone, run.explosions[2]);
    EXPECT_EQ(boss->GetSignPool()->CircleCount(), 0);
}

TEST_F(BossRandomBombsTest, MoreBombsThanOffsetsDropOnePerOffset) {
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f));
    ASSERT_NE(boss, nullptr);
    PlacePlayer(player, Above(14.0f));
    const Run run = Drop(*boss, {Vec(1, 0, 0), Vec(0, 2, 0)});
    EXPECT_EQ(run.explosions.size(), 2u);
    EXPECT_GE(run.gone, 0);
}

}  // namespace
}  // namespace bosstest

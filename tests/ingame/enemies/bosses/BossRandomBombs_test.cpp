// The dungeon boss's random bombs on the sample boss 301 with attack row 134 (three, 0.5 s apart,
// each warned 0.5 s): the signs start at frames 0, 30 and 60 at the map position plus each offset,
// the explosions come 30 frames after their signs, the spawner goes at frame 90; a row asking more
// bombs than it has offsets drops one per offset.
#include <gtest/gtest.h>

#include <vector>

#include "BossFixture.h"
#include "ingame/catalogue/signs/SignPool.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackBombExplosion.h"
#include "ingame/enemies/attacks/bombs/EnemyAttackDungeonBossRandomBomb.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

namespace bosstest {
namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Vec = engine::Vector3;

class BossRandomBombsTest : public BossTest {
  protected:
    struct Run {
        std::vector<int> signs;
        std::vector<int> explosions;
        std::vector<Vec> explodedAt;
        int gone = -1;
    };

    // The spawner of action 14 over the offsets, stepped until it is gone (at most 200 steps).
    Run Drop(EnemySpineMiddleBossObject& boss, const std::vector<Vec>& offsets) {
        Run run;
        auto* spawner = EnemyZakoProcessBase::LendAttack<EnemyAttackDungeonBossRandomBomb>(
            Loaded::EnemyAttackDungeonBossRandomBombSpawner, boss.transform()->position());
        if (!spawner) return run;
        spawner->Setup(&boss, 14, Above(0.0f), offsets);
        const engine::ObjectRef<EnemyAttackDungeonBossRandomBomb> live(spawner);
        int circles = boss.GetSignPool()->CircleCount();
        int lent = LentAttacks(Loaded::EnemyAttackBomberBombExplosion);
        for (int step = 0; step < 200 && run.gone < 0; ++step) {
            Step();
            player->statuses.SetCurrentHp(player->statuses.MaxHp);
            const int nowCircles = boss.GetSignPool()->CircleCount();
            if (nowCircles > circles) run.signs.push_back(step);
            circles = nowCircles;
            const int nowLent = LentAttacks(Loaded::EnemyAttackBomberBombExplosion);
            if (nowLent > lent) {
                run.explosions.push_back(step);
                for (auto* blast : enemyattacks::Live<EnemyAttackBombExplosion>())
                    if (blast->Timer() <= 1.0f) run.explodedAt.push_back(blast->transform()->position());
            }
            lent = nowLent;
            if (!live.Get()) run.gone = step;
        }
        return run;
    }
};

TEST_F(BossRandomBombsTest, ThreeBombsHalfASecondApart) {
    LoadEffectTemplates({Loaded::EnemyAttackDungeonBossRandomBombSpawner});
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f));
    ASSERT_NE(boss, nullptr);
    PlacePlayer(player, Above(14.0f));
    const std::vector<Vec> offsets = {Vec(1, 0, 0), Vec(0, 2, 0), Vec(-1, 1, 0)};
    const Run run = Drop(*boss, offsets);
    ASSERT_EQ(run.signs.size(), 3u);
    EXPECT_EQ(run.signs[1] - run.signs[0], 30);
    EXPECT_EQ(run.signs[2] - run.signs[0], 60);
    ASSERT_EQ(run.explosions.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(run.explosions[i] - run.signs[i], 30, 1) << i;
    ASSERT_EQ(run.explodedAt.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR((run.explodedAt[i] - (Above(0.0f) + offsets[i])).magnitude(), 0.0f, 1e-3f) << i;
    EXPECT_NEAR(run.gone - run.signs[0], 90, 1);
    EXPECT_EQ(boss->GetSignPool()->CircleCount(), 0);
}

TEST_F(BossRandomBombsTest, MoreBombsThanOffsetsDropOnePerOffset) {
    LoadEffectTemplates({Loaded::EnemyAttackDungeonBossRandomBombSpawner});
    EnemySpineMiddleBossObject* boss = BossInAIMove(Above(9.0f));
    ASSERT_NE(boss, nullptr);
    PlacePlayer(player, Above(14.0f));
    const Run run = Drop(*boss, {Vec(1, 0, 0), Vec(0, 2, 0)});
    EXPECT_EQ(run.signs.size(), 2u);
    EXPECT_EQ(run.explosions.size(), 2u);
    EXPECT_GE(run.gone, 0);
}

}  // namespace
}  // namespace bosstest

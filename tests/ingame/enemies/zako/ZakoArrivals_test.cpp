// The falling arrivals (stone golem, frost piranha) on their rows against the sample player: the
// raise, the warning circle, the fall with its shadow on the landing point, the landing, a fall
// from the ground, a release mid-fall, and the rows they refuse.
#include <gtest/gtest.h>

#include <functional>

#include "ZakoKindFixture.h"
#include "ingame/catalogue/effects/CharacterShadow.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/catalogue/signs/SignPool.h"
#include "ingame/enemies/zako/FrostPiranha/EnemyZakoProcessFrostPiranha.h"
#include "ingame/enemies/zako/StoneGolem/EnemyZakoProcessStoneGolem.h"
#include "masterdata/tables/EnemyTables.h"

namespace zakokinds {
namespace {

using Vec = engine::Vector3;

class ZakoArrivalTest : public ZakoKindTest {
  protected:
    // Spawned 3 units right of the player and stepped to its first entry, its arrival kept; none
    // when it is no falling arrival or does not enter.
    EnemySpriteSmallObject* Entered(int row) {
        PlacePlayer(player, start() + Vec(4, 5, 0));
        Step();
        EnemySpriteSmallObject* monster = Spawn(row, player->GetCenterPosition() + Vec(3, 0, 0));
        if (!monster) return nullptr;
        spawnedAt = monster->transform()->position();
        EXPECT_FALSE(monster->GetColliderStatus()) << "no colliders before it enters";
        if (!StepUntil([&] { return monster->ActionProcesser()->IsProcessing; }, 60)) return nullptr;
        const auto* falling = BehaviourOf<EnemyZakoProcessFallingBase>(monster);
        arrival = falling ? &falling->Arrival() : nullptr;
        return arrival ? monster : nullptr;
    }

    Vec spawnedAt;
    const EnemyZakoFallingArrival* arrival = nullptr;
};

// Height 3 at 0.1 a frame: raised by 3, a circle of half its width with a time limit of 30 frames on
// the landing point, no collider and no shadow while it falls with its shadow kept on the landing
// point; landing within sqrt(0.05), in the 28th fall step, 0.2 above it: colliders, shadow, the
// circle back.
TEST_F(ZakoArrivalTest, AFallOfThreeUnitsLandsInItsTwentyEighthStep) {
    for (int row : {256, 258}) {
        SCOPED_TRACE(row);
        EnemySpriteSmallObject* monster = Entered(row);
        ASSERT_NE(monster, nullptr);
        EXPECT_FLOAT_EQ(arrival->EntrySpeed(), 0.1f);
        EXPECT_EQ(arrival->SpawnPos(), spawnedAt);
        EnemyAttackAreaCircle* circle = arrival->SignCircle();
        ASSERT_NE(circle, nullptr);
        EXPECT_NEAR(circle->timeLimit, 30.0f, 1e-3f);
        EXPECT_FLOAT_EQ(circle->maxRadius, monster->transform()->localScale().x * 0.5f);
        EXPECT_NEAR((circle->transform()->position() - (spawnedAt + monster->GetShadowOffset())).magnitude(),
                    0.0f, 1e-4f);
        EXPECT_EQ(monster->GetSignPool()->CircleCount(), 1);
        float lastY = monster->transform()->position().y;
        EXPECT_GT(lastY, spawnedAt.y + 2.8f) << "raised by its height";
        // The golem's first fall step comes in the step of its entry.
        int fallSteps = lastY < spawnedAt.y + 3.0f - 1e-4f ? 1 : 0;
        for (int step = 0; step < 60 && arrival->Falling(); ++step) {
            EXPECT_FALSE(monster->GetColliderStatus());
            // The fixture's catalogue may have no shadow template.
            if (const CharacterShadow* shadow = monster->Shadow()) {
                EXPECT_FALSE(shadow->IsVisibleShadow());
            }
            EXPECT_NEAR(monster->GetShadowJumpOffset(), lastY - spawnedAt.y, 1e-4f)
                << "the shadow on the ground";
            Step();
            const float y = monster->transform()->position().y;
            if (y < lastY) ++fallSteps;
            lastY = y;
        }
        EXPECT_FALSE(arrival->Falling());
        EXPECT_EQ(fallSteps, 28);
        EXPECT_NEAR(monster->transform()->position().y - spawnedAt.y, 0.2f, 1e-3f);
        EXPECT_TRUE(monster->GetColliderStatus());
        if (const CharacterShadow* shadow = monster->Shadow()) {
            EXPECT_TRUE(shadow->IsVisibleShadow());
        }
        EXPECT_FLOAT_EQ(monster->GetShadowJumpOffset(), 0.0f);
        EXPECT_EQ(arrival->SignCircle(), nullptr);
        EXPECT_EQ(monster->GetSignPool()->CircleCount(), 0) << "the circle back";
        map->DisappearEnemy(kSpawnerId, 1);
        Steps(2);
    }
}

// Height 0: it lands at once, its circle set up with time limit 0 and back; the golem then walks,
// the piranha stays.
TEST_F(ZakoArrivalTest, AFallFromTheGroundLandsAtOnce) {
    struct Case {
        int row;
        bool walks;
    };
    for (const Case& c : {Case{257, true}, Case{259, false}}) {
        SCOPED_TRACE(c.row);
        EnemySpriteSmallObject* monster = Entered(c.row);
        ASSERT_NE(monster, nullptr);
        Step();
        EXPECT_FALSE(arrival->Falling());
        EXPECT_EQ(monster->GetSignPool()->CircleCount(), 0);
        EXPECT_TRUE(monster->GetColliderStatus());
        const Vec landed = monster->GetCenterPosition();
        Steps(30);
        EXPECT_EQ((monster->GetCenterPosition() - landed).magnitude() > 0.1f, c.walks);
        map->DisappearEnemy(kSpawnerId, 1);
        Steps(2);
    }
}

// Taken off the map mid-fall, the monster gives its circle back.
TEST_F(ZakoArrivalTest, AMonsterReleasedMidFallReturnsItsCircle) {
    for (int row : {256, 258}) {
        SCOPED_TRACE(row);
        EnemySpriteSmallObject* monster = Entered(row);
        ASSERT_NE(monster, nullptr);
        Steps(5);
        ASSERT_TRUE(arrival->Falling());
        const engine::ObjectRef<engine::GameObject> circle(arrival->SignCircle()->gameObject());
        map->DisappearEnemy(kSpawnerId, 1);
        Steps(2);
        EXPECT_TRUE(!circle.Get() || !circle.Get()->activeSelf()) << "back (a made one destroyed)";
        EXPECT_EQ(Lent(monster->EnemyData()->EnemyKind()), 0);
    }
}

TEST_F(ZakoArrivalTest, AFallThatNeverEndsIsRefused) {
    struct Case {
        int row;
        int speed;
        int height;
        const char* expected;
    };
    const Case cases[] = {
        {256, 0, 30000, "enemy 256 (StoneGolem): versatile_value1 0 is outside [1, "},
        {258, 0, 0, "enemy 258 (FrostPiranha): versatile_value1 0 is outside [1, "},
        {256, 1000, -1, "enemy 256 (StoneGolem): versatile_value2 -1 is outside [0, "},
        {258, 1000, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        KorvoMasterData::MasterEnemy row = enemies->GetEnemyData(c.row);
        row.versatile_value1 = c.speed;
        row.versatile_value2 = c.height;
        zakokinds::ExpectUnmet(EnemyZakoProcess::Check(row, nullptr), c.expected);
    }
}

}  // namespace
}  // namespace zakokinds

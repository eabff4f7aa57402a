// A meteor's shock wave on its row against the sample player: the ring's radii and those of its
// warning sign, its collider band and particle circle at the row's scale, whom it hurts, and its
// end; the core's collider and particle circles.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EnemyAttackFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/enemies/attacks/areas/EnemyAttackMeteorShock.h"

namespace enemyattacks {
namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;
using Ring = EnemyAttackMeteorShockAround;

class MeteorShockTest : public EnemyAttackTest {
  protected:
    // The treant's row at this scale (x 10000) with a life of 1 s, passing through the players it
    // hurts as an area does.
    KorvoMasterData::MasterEnemyAttack Row(int scale) const {
        KorvoMasterData::MasterEnemyAttack row = ZakoAttack(13);
        row.scale = scale;
        row.life_time = 10000;
        row.bullet_penetration = 1;
        row.Initialize({});
        return row;
    }

    // The world distances from the centre of the particles alive.
    static std::vector<float> ParticleDistances(const engine::ParticleSystem& particles, Vec centre) {
        std::vector<float> distances;
        for (const engine::ParticleSystem::ParticleView& particle : particles.Particles())
            distances.push_back((particle.position - centre).magnitude());
        return distances;
    }
};

TEST_F(MeteorShockTest, TheRingsRadiiAndItsSignsFollowTheRangeAndScaleWhicheverSide) {
    struct Case {
        float range;
        float scale;
        Ring::Radiuses own;
        Ring::Radiuses sign;
    };
    const Case cases[] = {
        {10.0f, 2.0f, {2.5f, 1.5f, 2.0f}, {5.0f, 3.0f, 4.0f}},
        {6.0f, 1.0f, {3.0f, 2.0f, 2.5f}, {3.0f, 2.0f, 2.5f}},
        {8.0f, 0.5f, {8.0f, 7.0f, 7.5f}, {4.0f, 3.5f, 3.75f}},
    };
    for (const Case& c : cases)
        for (bool outer : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.range << " " << c.scale << " " << outer);
            const Ring::Radiuses own = Ring::GetRadiuses(outer, c.range, c.scale);
            const Ring::Radiuses sign = Ring::GetRadiusesForSign(outer, c.range, c.scale);
            EXPECT_FLOAT_EQ(own.outer, c.own.outer);
            EXPECT_FLOAT_EQ(own.inner, c.own.inner);
            EXPECT_FLOAT_EQ(own.middle, c.own.middle);
            EXPECT_FLOAT_EQ(sign.outer, c.sign.outer);
            EXPECT_FLOAT_EQ(sign.inner, c.sign.inner);
            EXPECT_FLOAT_EQ(sign.middle, c.sign.middle);
            EXPECT_FLOAT_EQ(Ring::GetBaseRadius(outer, c.range, c.scale), c.own.outer);
            EXPECT_FLOAT_EQ(Ring::GetBaseRadiusForSign(outer, c.range), c.sign.outer);
        }
}

// Range 10 at scale 2: the band lies 3 to 5 units from the centre, its particles start 4 from it; a
// player on the band is hurt, one at the centre is not; the ring ends with its life.
TEST_F(MeteorShockTest, ARingOfRange10AtScale2HurtsOnItsBandBetween3And5) {
    const KorvoMasterData::MasterEnemyAttack row = Row(20000);
    for (Loaded kind : {Loaded::EnemyAttackMeteorShockInner, Loaded::EnemyAttackMeteorShockOuter})
        for (float playerDistance : {4.0f, 0.0f}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " " << playerDistance);
            const Vec centre = Ground();
            PlacePlayer(player, centre + Vec(0, 8, 0));
            Step();
            auto* ring =
                catalogue->LendOrInstantiate<Ring>(kind, centre, engine::Quaternion::identity, nullptr);
            ASSERT_NE(ring, nullptr);
            ring->transform()->SetPosition(centre);
            ring->Setup(kind == Loaded::EnemyAttackMeteorShockOuter, 10.0f, nullptr, row);
            ring->SetAttackPower(40);
            ASSERT_NE(ring->Collider(), nullptr);
            float nearest = 1e9f, farthest = 0.0f;
            for (engine::Vector2 point : ring->Collider()->points()) {
                const float world = point.magnitude() * ring->transform()->lossyScale().x;
                nearest = std::min(nearest, world);
                farthest = std::max(farthest, world);
            }
            EXPECT_NEAR(nearest, 3.0f, 1e-4f);
            EXPECT_NEAR(farthest, 5.0f, 1e-4f);
            ASSERT_EQ(ring->outerParticles.size(), 1u);
            EXPECT_FLOAT_EQ(ring->outerParticles[0]->shape.radius, 2.0f);

            const int full = player->statuses.MaxHp;
            player->statuses.SetCurrentHp(full);
            PlacePlayer(player, centre + Vec(playerDistance, 0, 0));
            Steps(3);
            if (playerDistance > 0.0f) {
                // The first use of the pooled ring: all its particles are of this set-up.
                const std::vector<float> distances = ParticleDistances(*ring->outerParticles[0], centre);
                ASSERT_FALSE(distances.empty());
                for (float distance : distances)
                    EXPECT_NEAR(distance, 4.0f, 0.05f) << "started on the middle circle";
                EXPECT_LT(player->statuses.CurrentHp(), full) << "on the band: hurt";
            } else {
                EXPECT_EQ(player->statuses.CurrentHp(), full) << "inside the inner edge: unhurt";
            }
            EXPECT_TRUE(StepUntil([&] { return LentAttacks(kind) == 0; }, 90)) << "ended with its life";
            Steps(40);  // past the player's re-hit protection
        }
}

TEST_F(MeteorShockTest, ACoreOfRadius1HasACollider25AndParticleCirclesAt25_23And13) {
    const KorvoMasterData::MasterEnemyAttack row = Row(10000);
    struct Case {
        float radius;
        float collider;
        float outer, middle, inner;
    };
    for (const Case& c : {Case{1.0f, 2.5f, 2.5f, 2.3f, 1.3f}, Case{0.4f, 1.0f, 1.0f, 0.92f, 0.52f}}) {
        SCOPED_TRACE(c.radius);
        auto* core = catalogue->LendOrInstantiate<EnemyAttackMeteorShockCore>(
            Loaded::EnemyAttackMeteorShockCore, Ground(), engine::Quaternion::identity, nullptr);
        ASSERT_NE(core, nullptr);
        core->transform()->SetPosition(Ground());
        core->Setup(c.radius, 30.0f, nullptr, row);
        EXPECT_FLOAT_EQ(core->Angle(), 30.0f);
        ASSERT_NE(core->circleCollider, nullptr);
        EXPECT_NEAR(core->circleCollider->radius(), c.collider, 1e-5f);
        ASSERT_EQ(core->outerParticles.size(), 1u);
        ASSERT_EQ(core->middleParticles.size(), 1u);
        ASSERT_EQ(core->innerParticles.size(), 1u);
        EXPECT_NEAR(core->outerParticles[0]->shape.radius, c.outer, 1e-5f);
        EXPECT_NEAR(core->middleParticles[0]->shape.radius, c.middle, 1e-5f);
        EXPECT_NEAR(core->innerParticles[0]->shape.radius, c.inner, 1e-5f);
        Steps(2);
        if (c.radius == 1.0f) {
            // The first use of the pooled core: all its particles are of this set-up.
            const std::vector<float> distances = ParticleDistances(*core->innerParticles[0], Ground());
            ASSERT_FALSE(distances.empty());
            for (float distance : distances)
                EXPECT_NEAR(distance, c.inner, 0.05f);
        }
        EXPECT_TRUE(StepUntil([&] { return LentAttacks(Loaded::EnemyAttackMeteorShockCore) == 0; }, 90));
    }
}

// A ring's radii are divided by its row's scale: a row of scale 0 is refused at the battle start.
TEST_F(MeteorShockTest, ARingRowWithoutScaleOrLifeIsRefusedNamingTheField) {
    struct Case {
        int scale;
        int life;
        const char* field;
    };
    for (const Case& c : {Case{0, 10000, "scale 0"}, Case{10000, 0, "life_time 0"}}) {
        SCOPED_TRACE(c.field);
        KorvoMasterData::MasterEnemyAttack row = Row(c.scale);
        row.life_time = c.life;
        row.attack_asset_id = "EnemyAttackMeteorShockOuter";
        row.Initialize({});
        const std::optional<std::string> unmet = EnemyAttackObjectTable::Check(row);
        ASSERT_TRUE(unmet.has_value());
        EXPECT_NE(unmet->find("(EnemyAttackMeteorShockAround): " + std::string(c.field)), std::string::npos)
            << *unmet;
    }
    KorvoMasterData::MasterEnemyAttack fit = Row(20000);
    fit.attack_asset_id = "EnemyAttackMeteorShockInner";
    fit.Initialize({});
    EXPECT_EQ(EnemyAttackObjectTable::Check(fit), std::nullopt);
}

}  // namespace
}  // namespace enemyattacks

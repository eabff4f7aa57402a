// The combo's stab and the fire pieces that go with their owner, on the real pools: the stab's
// collider slides from the spear's base to its tip over the row's life (none for a row speed of 0),
// and releasing the owner removes each of its fire pieces at once through its own destroy request.
#include <gtest/gtest.h>

#include <vector>

#include "EnemyAttackFixture.h"
#include "engine/object/Transform.h"
#include "ingame/enemies/attacks/slashes/EnemyAttackOwnerBoundFire.h"
#include "ingame/enemies/attacks/slashes/EnemyAttackSlashes.h"

namespace enemyattacks {
namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Vec = engine::Vector3;

class StabAndFireTest : public ZakoShooterTest {
  protected:
    void SetUp() override {
        ZakoShooterTest::SetUp();
        if (HasFatalFailure()) return;
        owner = Standing(101, Vec(0, 6, 0));
        ASSERT_NE(owner, nullptr);
    }
    EnemySpriteSmallObject* owner = nullptr;
};

// Row 19 (the lesser armor's): a reach of 3 over 12 frames. The collider moves a quarter of the way
// in 3 frames and stands at the tip at frame 12; a copy of speed 0 stays at the base.
TEST_F(StabAndFireTest, TheStabSlidesFromTheBaseToTheTipOverItsLife) {
    struct Case {
        const char* name;
        int speed;
        float reach;
    };
    for (const Case& c : {Case{"reach 3", 30000, 3.0f}, Case{"speed 0", 0, 0.0f}}) {
        SCOPED_TRACE(c.name);
        KorvoMasterData::MasterEnemyAttack row = ZakoAttack(24);
        row.speed = c.speed;
        row.Initialize({});
        auto* stab = catalogue->LendOrInstantiate<EnemyAttackSpearStub>(
            Loaded::EnemyAttackSpearStub, Ground(), engine::Quaternion::identity, nullptr);
        ASSERT_NE(stab, nullptr);
        ASSERT_NE(stab->targetCollider, nullptr);
        stab->Setup(0.0f, owner, row, true);
        // The set-up puts the collider back at the template's base (a lent stab may come at its tip).
        const Vec base = stab->targetCollider->localPosition();
        EXPECT_NEAR(base.y, 0.0f, 1e-4f);
        Steps(3);
        EXPECT_NEAR(stab->targetCollider->localPosition().y - base.y, c.reach * 3.0f / 12.0f, 1e-3f);
        Steps(9);
        EXPECT_NEAR(stab->targetCollider->localPosition().y - base.y, c.reach, 1e-3f) << "at the tip";
        EXPECT_FLOAT_EQ(stab->targetCollider->localPosition().x, base.x);
        Steps(5);
        EXPECT_EQ(LentAttacks(Loaded::EnemyAttackSpearStub), 0) << "the life's end takes it";
    }
    // A stab lent again starts from the base.
    auto* again = catalogue->LendOrInstantiate<EnemyAttackSpearStub>(Loaded::EnemyAttackSpearStub, Ground(),
                                                                     engine::Quaternion::identity, nullptr);
    ASSERT_NE(again, nullptr);
    again->Setup(0.0f, owner, ZakoAttack(24), true);
    EXPECT_NEAR(again->targetCollider->localPosition().y, 0.0f, 1e-4f);
    again->Release();
    Step();
}

// Three fire pieces of the owner (two of the lava golem's, one of the crystal's) and one of another
// enemy: releasing the owner takes its three at once, each calling its destroy callback once; the
// other stays, and a piece whose owner goes after the piece has gone is not touched.
TEST_F(StabAndFireTest, ReleasingTheOwnerRemovesAllOfItsFirePieces) {
    EnemySpriteSmallObject* other = Standing(101, Vec(3, 6, 0));
    ASSERT_NE(other, nullptr);
    int destroyed = 0;
    const auto lend = [&](Loaded kind, EnemyObject* by) {
        auto* fire = catalogue->LendOrInstantiate<EnemyAttackOwnerBoundFire>(
            kind, Ground() + Vec(0, 3, 0), engine::Quaternion::identity, nullptr);
        if (fire) fire->Setup(0.0f, by, ZakoAttack(24), false, [&destroyed](Vec) { ++destroyed; });
        return fire;
    };
    ASSERT_NE(lend(Loaded::EnemyAttackLavaGolemRollingFire, owner), nullptr);
    ASSERT_NE(lend(Loaded::EnemyAttackLavaGolemRollingFire, owner), nullptr);
    ASSERT_NE(lend(Loaded::EnemyYellowCrystalRollingFireBar, owner), nullptr);
    EnemyAttackOwnerBoundFire* kept = lend(Loaded::EnemyAttackLavaGolemRollingFire, other);
    ASSERT_NE(kept, nullptr);
    Steps(30);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackLavaGolemRollingFire), 3) << "no life end of their own";
    owner->Release();
    EXPECT_EQ(destroyed, 3);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackLavaGolemRollingFire), 1);
    EXPECT_EQ(LentAttacks(Loaded::EnemyYellowCrystalRollingFireBar), 0);
    Step();
    kept->OnRequestDestroyObject();
    EXPECT_EQ(destroyed, 4);
    other->Release();
    Step();
    EXPECT_EQ(destroyed, 4) << "a piece already gone is not destroyed again";
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackLavaGolemRollingFire), 0);
}

}  // namespace
}  // namespace enemyattacks

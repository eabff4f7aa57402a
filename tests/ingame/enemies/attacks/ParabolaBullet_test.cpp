// The parabola shot on the real parts: its arc, its landing warning (the kind 390 template from
// the battle's pool) and its end at the landing point or on a player.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EnemyAttackFixture.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackParabolaBullet.h"

namespace enemyattacks {
namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;

class ParabolaBulletTest : public EnemyAttackTest {
  protected:
    // A parabola shot as a template would make it: trigger circle, picture child.
    EnemyAttackParabolaBullet* MakeParabola(Vec at) {
        engine::GameObject* object = engine::GameObject::Create("ParabolaBullet");
        object->SetActive(false);
        object->SetLayer(EnemyAttackSimpleBulletBaseObject::EnemyBulletLayer);
        object->SetTag("EnemyBullet");
        object->transform()->SetPosition(at);
        object->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
        auto* collider = object->AddComponent<engine::CircleCollider2D>();
        collider->SetRadius(0.2f);
        collider->SetIsTrigger(true);
        engine::GameObject* image = engine::GameObject::Create("Image", object->transform());
        auto* shot = object->AddComponent<EnemyAttackParabolaBullet>();
        shot->imageObject = image->transform();
        object->SetActive(true);
        return shot;
    }
    int IdleCircles() const {
        return catalogue->Pool()->loadedObjectPools().CountInactive(Loaded::EnemyAttackAreaCircle);
    }
};

// 4 units at 5 units/s: 48 flight frames, a peak of 0.8, a warning of radius 1 at the landing point
// with the flight as its time limit; it ends there once and gives the warning back.
TEST_F(ParabolaBulletTest, ItLandsWhereItsWarningStood) {
    EnemySpriteSmallObject* owner = Spawn(106, Ground() + Vec(0, 9, 0));
    ASSERT_NE(owner, nullptr);
    Step();
    const int idle = IdleCircles();
    EnemyAttackParabolaBullet* shot = MakeParabola(Ground());
    std::vector<Vec> ends;
    shot->Setup(0.0f, 4.0f, 2.0f, owner, CobraAttack(), true, [&](Vec at) { ends.push_back(at); });
    EnemyAttackAreaCircle* warning = shot->AreaCircle();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(IdleCircles(), idle - 1) << "lent from the pool";
    EXPECT_NEAR((warning->transform()->position() - (Ground() + Vec(4, 0, 0))).magnitude(), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(warning->FanShapeRadius(), 1.0f);
    EXPECT_FLOAT_EQ(warning->FanShapeAngle(), 360.0f);
    EXPECT_FLOAT_EQ(warning->timeLimit, 48.0f);
    EXPECT_FALSE(warning->enableInsideLine);
    EXPECT_FLOAT_EQ(shot->Arc().TotalTimer(), 48.0f);
    const engine::ObjectRef<EnemyAttackParabolaBullet> ref(shot);
    float highest = 0.0f;
    int frames = 0;
    for (; frames < 120 && ends.empty(); ++frames) {
        highest = std::max(highest, shot->imageObject->localPosition().y);
        Step();
    }
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(static_cast<float>(frames), 49.0f, 2.0f);
    EXPECT_NEAR((ends[0] - (Ground() + Vec(4, 0, 0))).magnitude(), 0.0f, 0.1f);
    EXPECT_NEAR(highest, 0.8f, 0.01f);
    // A shot made outside a pool is destroyed at its end.
    if (const EnemyAttackParabolaBullet* live = ref.Get()) {
        EXPECT_EQ(live->AreaCircle(), nullptr);
    }
    EXPECT_EQ(IdleCircles(), idle) << "the warning went back";
    Steps(5);
    EXPECT_EQ(ends.size(), 1u) << "once";
    if (ref.Get()) engine::Destroy(shot->gameObject());
    Step();
}

// On a player the base's hit: the player is hurt, the shot ends where it touched (its callback
// runs) and the warning goes with it; destroying a shot in flight also takes its warning away.
TEST_F(ParabolaBulletTest, AHitOrADestructionTakesTheWarningAway) {
    EnemySpriteSmallObject* owner = Spawn(106, Ground() + Vec(0, 9, 0));
    ASSERT_NE(owner, nullptr);
    PlacePlayer(player, Ground());
    Steps(2);
    const int idle = IdleCircles();
    const int hp = player->statuses.CurrentHp();
    EnemyAttackParabolaBullet* shot = MakeParabola(player->GetCenterPosition() + Vec(-1.5f, 0, 0));
    const engine::ObjectRef<EnemyAttackParabolaBullet> ref(shot);
    std::vector<Vec> ends;
    shot->Setup(0.0f, 4.0f, 2.0f, owner, CobraAttack(), true, [&](Vec at) { ends.push_back(at); });
    for (int step = 0; step < 40 && ends.empty(); ++step)
        Step();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_LT((ends[0] - player->GetCenterPosition()).magnitude(), 1.0f) << "where it touched";
    EXPECT_LT(player->statuses.CurrentHp(), hp);
    EXPECT_EQ(IdleCircles(), idle);

    EnemyAttackParabolaBullet* other = MakeParabola(Ground() + Vec(0, 4, 0));
    other->Setup(90.0f, 4.0f, 2.0f, owner, CobraAttack(), true, {});
    Steps(2);
    EXPECT_EQ(IdleCircles(), idle - 1);
    engine::Destroy(other->gameObject());
    Steps(2);
    EXPECT_EQ(IdleCircles(), idle);
    if (ref.Get()) engine::Destroy(ref.Get()->gameObject());
    Step();
}

}  // namespace
}  // namespace enemyattacks

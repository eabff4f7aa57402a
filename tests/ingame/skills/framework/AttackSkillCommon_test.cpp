// The common attack-object bases: the double collider, bullets, stationary objects, effects.
#include <cmath>

#include "AttackFixture.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/framework/AttackSkillCommonEffect.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"

namespace attacktest {
namespace {

// Drives the common bullet, stationary and effect objects through real fixed steps and reads back
// their movement, size, hits and release. Each test lends an object from the pool, sets it up from
// a sample row with a few columns replaced, steps the world and compares the result. Objects that
// do not end by themselves are ended by the test, so that a later loan can reuse the instance.
class AttackSkillCommonTest : public AttackTest {
  protected:
    // Speed, scale and wall size are rates in ten-thousandths: 60000 is a speed of 6, 20000 a
    // scale of 2 and 5000 a half. The defaults of 10000 leave the sizes unchanged.
    KorvoMasterData::MasterSkillEffect Row(int speedRate, int scaleRate = 10000,
                                           int wallHitSizeRate = 10000) const {
        KorvoMasterData::MasterSkillEffect row = SampleRow();
        row.speed_rate = speedRate;
        row.scale_rate = scaleRate;
        row.wall_hit_size_rate = wallHitSizeRate;
        row.penetration_count = 0;
        return row;
    }
};

TEST_F(AttackSkillCommonTest, ABulletAtSpeedSixAndNinetyDegreesFliesStraightUpUnturned) {
    auto* bullet = Lend<AttackSkillCommonBullet>(kBulletKind, engine::Vector3(5.0f, 5.0f, 0.0f));
    bullet->Setup(1, &RowParams(Row(60000)), 10.0f, 1.0f, 90.0f, false, false, false, true, nullptr, nullptr,
                  false);
    Step();
    // An angle of 90 degrees has cosine 0 and sine 1, so a speed of 6 gives the velocity (0, 6).
    // The angle steers the flight only; the transform keeps its rotation of 0.
    const engine::Vector2 velocity = bullet->rig->velocity();
    EXPECT_NEAR(velocity.x, 0.0f, 1e-5f);
    EXPECT_NEAR(velocity.y, 6.0f, 1e-5f);
    EXPECT_NEAR(bullet->transform()->localEulerAngles().z, 0.0f, 1e-3f);
    // Taken after the first step, so the distance covers exactly the next 60. At 6 units a second
    // that is 6 units, and the tolerance allows for one step of 0.1 more or less.
    const float y = bullet->transform()->position().y;
    Steps(60);
    EXPECT_NEAR(bullet->transform()->position().y - y, 6.0f, 0.11f) << "60 steps, one of 0.1 units";
    EXPECT_NEAR(bullet->transform()->position().x, 5.0f, 1e-4f);
    bullet->Disappear();
}

TEST_F(AttackSkillCommonTest, AStationaryObjectShowsTurnedToItsAngle) {
    auto* object = Lend<AttackSkillCommonStational>(kStationalKind, engine::Vector3(5.0f, 5.0f, 0.0f));
    object->Setup(1, &RowParams(Row(0)), 10.0f, 1.0f, 30.0f, false, false, false, false, nullptr, nullptr,
                  false);
    Step();
    // The angle turns the object itself here, unlike the bullet above, which kept its rotation.
    EXPECT_NEAR(object->transform()->localEulerAngles().z, 30.0f, 1e-3f);
    object->Disappear();
}

TEST_F(AttackSkillCommonTest, TheWallColliderOfTheDoubleFormEndsAtItsRateOfTheTemplateSizeWhateverTheScale) {
    auto* bullet = Lend<AttackSkillCommonBullet>(kDoubleKind, engine::Vector3(5.0f, 5.0f, 0.0f));
    ASSERT_TRUE(bullet->UseDoubleCollider());
    bullet->Setup(1, &RowParams(Row(0, 20000, 5000)), 10.0f, 1.0f, 0.0f, false, false, false, false, nullptr,
                  nullptr, false);
    ASSERT_FLOAT_EQ(bullet->scale, 2.0f);
    // The wall collider inherits the object's scale, so the setup divides it out: a rate of 0.5
    // over a scale of 2 gives a local 0.25. The world scale checked after the step is then 0.25 *
    // 2 = 0.5, the wall rate alone.
    EXPECT_FLOAT_EQ(bullet->wallHitCollider->transform()->localScale().x, 0.25f);
    Step();
    EXPECT_FLOAT_EQ(bullet->wallHitCollider->transform()->lossyScale().x, 0.5f);
    bullet->Disappear();
}

TEST_F(AttackSkillCommonTest, TheDamageColliderOfTheDoubleFormHitsAStayingEnemyAgainAfterItsWindow) {
    MakeEnemy(engine::Vector3(6.0f, 6.0f, 0.0f), 1);
    auto* bullet = Lend<AttackSkillCommonBullet>(kDoubleKind, engine::Vector3(6.0f, 6.0f, 0.0f));
    KorvoMasterData::MasterSkillEffect row = Row(0);
    row.hit_repeat_sec = 1000;  // 6 frames
    bullet->Setup(1, &RowParams(row), 10.0f, 1.0f, 0.0f, false, false, false, false, nullptr, nullptr, false);
    int hits = 0;
    bullet->onDamage = [&hits](AttackSkillObject&, EnemyObject&) { ++hits; };
    // The first hit falls within these 2 steps. With a window of 6 steps the second falls within
    // the next 10, while a third would need 12 steps after the first and stays outside the 12 run
    // in all.
    Steps(2);
    EXPECT_EQ(hits, 1);
    Steps(10);
    EXPECT_EQ(hits, 2) << "useStayingHit is off, the damage collider reports every contact step";
    bullet->Disappear();
}

TEST_F(AttackSkillCommonTest, ASingleColliderObjectWithoutStayingHitsHitsAStayingEnemyOnce) {
    MakeEnemy(engine::Vector3(6.0f, 6.0f, 0.0f), 1);
    auto* bullet = Lend<AttackSkillCommonBullet>(kBulletKind, engine::Vector3(6.0f, 6.0f, 0.0f));
    KorvoMasterData::MasterSkillEffect row = Row(0);
    row.hit_repeat_sec = 1000;
    bullet->Setup(1, &RowParams(row), 10.0f, 1.0f, 0.0f, false, false, false, false, nullptr, nullptr, false);
    int hits = 0;
    bullet->onDamage = [&hits](AttackSkillObject&, EnemyObject&) { ++hits; };
    // Same row and overlap as in the test before, but with the single collider. The 20 steps hold
    // three windows of 6, so a repeated hit would have shown.
    Steps(20);
    EXPECT_EQ(hits, 1);
    bullet->Disappear();
}

TEST_F(AttackSkillCommonTest, ASelfDestroyingObjectEndsAfterItsLifeAndOneThatIsNotStays) {
    for (bool selfDestroy : {true, false}) {
        auto* object = Lend<AttackSkillCommonStational>(kStationalKind, engine::Vector3(5.0f, 5.0f, 0.0f));
        object->Setup(1, &RowParams(Row(0)), 10.0f, 1.0f, 0.0f, false, false, false, selfDestroy, nullptr,
                      nullptr, false);
        ASSERT_FLOAT_EQ(object->lifeTime, 60.0f);
        // The life is 60 steps. The object must still be there after the 60th, and the 2 steps
        // that follow leave room for the release.
        Steps(60);
        EXPECT_FALSE(object->IsReleased()) << selfDestroy;
        Steps(2);
        EXPECT_EQ(object->IsReleased(), selfDestroy);
        // The object that does not end itself would otherwise stay out after the test.
        if (!object->IsReleased()) object->Disappear();
    }
}

TEST_F(AttackSkillCommonTest, AnEffectLivesItsOwnLifeTimeAndNeverHits) {
    EnemyObject* enemy = MakeEnemy(engine::Vector3(7.0f, 7.0f, 0.0f), 1);
    // Read before the effect is lent on top of the enemy, so any damage during its life would show
    // at the end.
    const std::int64_t hp = enemy->GetHp();
    auto* effect = Lend<AttackSkillCommonEffect>(kEffectKind, engine::Vector3(7.0f, 7.0f, 0.0f));
    effect->Setup(1, &RowParams(Row(0)), 1.5f, 30.0f, true, false);
    Step();
    EXPECT_FLOAT_EQ(effect->transform()->localScale().x, 1.5f);
    // With the step above this makes 30, the whole life given to the setup, and the effect is
    // still in use. It is released within the next 2.
    Steps(29);
    EXPECT_FALSE(effect->IsReleased());
    Steps(2);
    EXPECT_TRUE(effect->IsReleased());
    EXPECT_EQ(enemy->GetHp(), hp);
}

// Supplies the place a tracked object is put at: one unit to the right of the player's centre.
struct Follow : AttackSkillCommonBase::IPlayerPositionTrackable {
    engine::Vector3 GetAttackPosition(const Player& player) override {
        return player.GetCenterPosition() + engine::Vector3(1.0f, 0.0f, 0.0f);
    }
};

TEST_F(AttackSkillCommonTest, ATrackedObjectFollowsItsOwnerEachFixedStep) {
    auto* object = Lend<AttackSkillCommonStational>(kStationalKind);
    object->positionTrackable = std::make_shared<Follow>();
    object->Setup(1, &RowParams(Row(0)), 10.0f, 1.0f, 0.0f, false, false, false, false, nullptr, nullptr,
                  false);
    Steps(2);
    Player* owner = players->GetPlayerById(1);
    owner->transform()->SetPosition(engine::Vector3(9.0f, 4.0f, 0.0f));
    Steps(2);
    // Worked out from the owner's centre after the move, so the test holds whatever the offset
    // between the player's position and centre.
    const engine::Vector3 expected = owner->GetCenterPosition() + engine::Vector3(1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(object->transform()->position().x, expected.x, 1e-4f);
    EXPECT_NEAR(object->transform()->position().y, expected.y, 1e-4f);
    object->Disappear();
    // The next use of the instance follows nobody.
    auto* again = Lend<AttackSkillCommonStational>(kStationalKind, engine::Vector3(2.0f, 2.0f, 0.0f));
    // The pool must hand back the same instance, or the rest proves nothing: a fresh object would
    // never have had a tracker to forget. A tracker left over would pull it to the owner's side
    // instead of leaving it at x = 2.
    ASSERT_EQ(again, object);
    again->Setup(1, &RowParams(Row(0)), 10.0f, 1.0f, 0.0f, false, false, false, false, nullptr, nullptr,
                 false);
    Steps(3);
    EXPECT_NEAR(again->transform()->position().x, 2.0f, 1e-4f);
    again->Disappear();
}

}  // namespace
}  // namespace attacktest

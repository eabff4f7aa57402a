// The wall-bound ball (its kept speed across rebounds, the action pause, its life end, its hits),
// the sphinx of attack row 35 (code row 276: its fan from its unmirrored nose, the dog tests, its
// motion of 125.99999237060547 frames), the evil star of row 38 (sample row 131: its aim, its
// charge's speed, its rebound, its pause) and the anemone of row 42 (code row 278: its fall, its
// circle, a fall cut short, its poison blood), beside the sample player.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "EnemyAttackFixture.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/attacks/bodies/EnemyAttackEvilStarWallBouns.h"
#include "ingame/enemies/attacks/shots/EnemyPoison.h"
#include "ingame/enemies/attacks/straight/EnemyAttackWallBoundableBullet.h"
#include "ingame/enemies/zako/Anemone/EnemyZakoProcessAnemone.h"
#include "ingame/enemies/zako/EvilStar/EnemyZakoProcessEvilStar.h"
#include "ingame/enemies/zako/Sphinx/EnemyZakoProcessSphinx.h"
#include "masterdata/tables/EnemyTables.h"

namespace enemyattacks {
namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;
using Detail = ZakoShooterTest::Detail;

class ZakoBouncersTest : public ZakoShooterTest {
  protected:
    // The sphinx's row with a bounciness, a speed (units x 10000 a second) and a life (s x 10000).
    KorvoMasterData::MasterEnemyAttack BallRow(int bounciness, int speed, int life,
                                               bool penetrate = false) const {
        KorvoMasterData::MasterEnemyAttack row = ZakoAttack(33);
        row.versatile_value2 = bounciness;
        row.speed = speed;
        row.life_time = life;
        row.bullet_penetration = penetrate ? 1 : 0;
        row.Initialize({});
        return row;
    }

    EnemyAttackWallBoundableBullet* LendBall(Vec at) {
        auto* ball = catalogue->LendOrInstantiate<EnemyAttackWallBoundableBullet>(
            Loaded::EnemyAttackWallBoundableBullet, at, engine::Quaternion::identity, nullptr);
        if (ball) ball->transform()->SetPosition(at);
        return ball;
    }

    static std::string StateOf(const EnemySpriteSmallObject& monster) {
        const engine::SpriteAnimator* animator = monster.SpriteAnimator();
        return animator ? animator->GetCurrentAnimatorStateInfo(0).name : "";
    }

    std::vector<EnemyAttackWallBoundableBullet*> Beams() const {
        std::vector<EnemyAttackWallBoundableBullet*> found;
        for (auto* beam : Live<EnemyAttackWallBoundableBullet>())
            if (beam->LoadedObjects() == Loaded::EnemyAttackSphinxBeamBullet) found.push_back(beam);
        return found;
    }
};

// Bounciness 1 at 6 units a second against a wall 2 units ahead: the ball comes back at 6, its
// angle following; the wall callback has the wall's position; in the pause it stands, after it it
// goes on the way it went.
TEST_F(ZakoBouncersTest, ABallKeepsItsSpeedAcrossARoundTripAndStandsInThePause) {
    PlacePlayer(player, Ground() + Vec(0, 8, 0));
    Step();
    const Vec wallAt = Ground() + Vec(2.5f, 0, 0);
    MakeWall(wallAt, engine::Vector2(0.5f, 6.0f));
    const KorvoMasterData::MasterEnemyAttack row = BallRow(10000, 60000, 100000);
    EnemyAttackWallBoundableBullet* ball = LendBall(Ground());
    ASSERT_NE(ball, nullptr);
    std::vector<Vec> walls;
    ball->Setup(0.0f, nullptr, row, true, {}, [&](Vec at) { walls.push_back(at); });
    engine::Rigidbody2D* body = ball->Rig();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->sharedMaterial()->bounciness, 1.0f);
    EXPECT_FLOAT_EQ(body->sharedMaterial()->friction, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return body->velocity().x < 0.0f; }, 60)) << "back off the wall";
    Step();
    EXPECT_NEAR(body->velocity().magnitude(), 6.0f, 1e-3f);
    EXPECT_NEAR(Wrapped(ball->Angle()), 180.0f, 0.5f);
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_NEAR((walls[0] - wallAt).magnitude(), 0.0f, 1e-4f);
    GameManager::Instance()->RequestPauseStatus(true);
    Steps(3);
    const Vec stood = ball->transform()->position();
    Steps(3);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR((ball->transform()->position() - stood).magnitude(), 0.0f, 1e-5f);
    GameManager::Instance()->RequestPauseStatus(false);
    Steps(3);
    EXPECT_LT(body->velocity().x, 0.0f);
    EXPECT_NEAR(body->velocity().magnitude(), 6.0f, 1e-3f);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackWallBoundableBullet), 1);
}

// A life of 0.5 s ends it at its 30th action frame, without its destroy callback.
TEST_F(ZakoBouncersTest, ABallEndsAtItsLifeWithoutItsDestroyCallback) {
    PlacePlayer(player, Ground() + Vec(0, 8, 0));
    Step();
    const KorvoMasterData::MasterEnemyAttack row = BallRow(10000, 10000, 5000);
    EnemyAttackWallBoundableBullet* ball = LendBall(Ground());
    ASSERT_NE(ball, nullptr);
    int destroyed = 0;
    ball->Setup(90.0f, nullptr, row, false, [&](Vec) { ++destroyed; }, {});
    int steps = 0;
    while (LentAttacks(Loaded::EnemyAttackWallBoundableBullet) == 1 && steps < 60) {
        Step();
        ++steps;
    }
    EXPECT_NEAR(steps, 30, 1);
    EXPECT_EQ(destroyed, 0);
}

// On the player's way it hurts: a plain ball ends there with its destroy callback, a penetrating
// one flies on.
TEST_F(ZakoBouncersTest, ABallHitsThePlayerThroughItsDamageCollider) {
    for (bool penetrate : {false, true}) {
        SCOPED_TRACE(penetrate);
        PlacePlayer(player, Ground() + Vec(2, 0, 0));
        player->statuses.SetCurrentHp(player->statuses.MaxHp);
        Step();
        const KorvoMasterData::MasterEnemyAttack row = BallRow(10000, 60000, 100000, penetrate);
        EnemyAttackWallBoundableBullet* ball = LendBall(Ground());
        ASSERT_NE(ball, nullptr);
        ASSERT_NE(ball->damageCollider.Get(), nullptr);
        int destroyed = 0;
        ball->Setup(0.0f, nullptr, row, true, [&](Vec) { ++destroyed; }, {});
        ball->SetAttackPower(10);
        const float full = player->statuses.CurrentHp();
        ASSERT_TRUE(StepUntil([&] { return player->statuses.CurrentHp() < full; }, 40));
        Step();
        EXPECT_EQ(LentAttacks(Loaded::EnemyAttackWallBoundableBullet), penetrate ? 1 : 0);
        EXPECT_EQ(destroyed, penetrate ? 0 : 1);
        if (penetrate) ball->OnRequestDestroyObject();
        Steps(90);
    }
}

// Facing right and facing left it fires its three beams from the same nose (0.3, 0.5 over its
// centre), each 0.3 further along its own angle, at the aim and 30 degrees either side, with its
// sound; "ToIdle" comes 126 frames after the decision (125.99999237060547 counted on the clock).
TEST_F(ZakoBouncersTest, ASphinxFiresItsFanFromItsUnmirroredNose) {
    EXPECT_FLOAT_EQ(EnemyZakoProcessSphinx::AttackMotionDuration, 2.1f * 60.0f);
    EXPECT_LT(EnemyZakoProcessSphinx::AttackMotionDuration, 126.0f);
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        EnemySpriteSmallObject* sphinx = Standing(276, Vec(-4.0f * side, 0, 0));
        ASSERT_NE(sphinx, nullptr);
        auto* behaviour = BehaviourOf<EnemyZakoProcessSphinx>(sphinx);
        ASSERT_NE(behaviour, nullptr);
        int steps = 0;
        std::vector<EnemyAttackWallBoundableBullet*> beams;
        while (beams.empty() && steps++ < 200) {
            Step();
            player->statuses.SetCurrentHp(player->statuses.MaxHp);
            beams = Beams();
        }
        ASSERT_EQ(beams.size(), 3u);
        EXPECT_EQ(sphinx->FlipLeft(), side < 0.0f);
        EXPECT_EQ(StateOf(*sphinx), "Attack");
        const Vec nose = sphinx->GetCenterPosition() + Vec(0.3f, 0.5f, 0);
        EXPECT_NEAR((behaviour->NoseTopOffset() - Vec(0.3f, 0.5f, 0)).magnitude(), 0.0f, 1e-6f);
        const float aim = MathMisc::CalcAngle(nose, player->GetCenterPosition());
        std::multiset<int> offsets;
        for (auto* beam : beams) {
            offsets.insert(static_cast<int>(std::lround(AngleBetween(beam->Angle(), aim))));
            const Vec expected = nose + MathMisc::AngleToDirection(beam->Angle()) * 0.3f;
            EXPECT_NEAR((beam->transform()->position() - expected).magnitude(), 0.0f, 0.12f);
        }
        EXPECT_EQ(offsets, (std::multiset<int>{-30, 0, 30}));
        // 60 frames of wind-up are behind; the idle comes 66 later.
        Steps(65);
        EXPECT_EQ(StateOf(*sphinx), "Attack");
        Step();
        EXPECT_EQ(StateOf(*sphinx), "Idle");
        Clear();
    }
}

// Turned into a dog 10 frames into its wind-up it still fires; a dog at the decision plays no
// attack and fires nothing, through the motion wait and the cool time.
TEST_F(ZakoBouncersTest, ASphinxTestsTheDogOnlyAtItsDecision) {
    const Buff dog = MakeBuff(43, Detail::Dogify, 0);
    {
        EnemySpriteSmallObject* sphinx = Standing(276, Vec(-4, 0, 0));
        ASSERT_NE(sphinx, nullptr);
        ASSERT_TRUE(StepUntil([&] { return StateOf(*sphinx) == "Attack"; }, 60));
        Steps(10);
        Give(*sphinx, dog);
        const std::vector<int> shots = ShotSteps<EnemyAttackWallBoundableBullet>(*sphinx, 80);
        EXPECT_EQ(shots.size(), 3u) << "the wind-up goes on";
        Clear();
    }
    {
        PlacePlayer(player, Ground());
        Step();
        EnemySpriteSmallObject* sphinx = Spawn(276, player->GetCenterPosition() + Vec(-4, 0, 0));
        ASSERT_NE(sphinx, nullptr);
        sphinx->MoveSpeed = 0.0f;
        Give(*sphinx, dog);
        const std::vector<int> shots = ShotSteps<EnemyAttackWallBoundableBullet>(*sphinx, 400);
        EXPECT_TRUE(shots.empty());
        EXPECT_NE(StateOf(*sphinx), "Attack");
        Clear();
    }
}

// It pauses 30 frames and charges where the player stood when the pause began, at 2 x 3 units a
// second for one step, then at 3; a head-on wall sends it back mirrored.
TEST_F(ZakoBouncersTest, AnEvilStarChargesWhereThePlayerStoodAndReboundsMirrored) {
    PlacePlayer(player, Ground());
    Step();
    EnemySpriteSmallObject* star = Spawn(131, player->GetCenterPosition() + Vec(-2.5f, 0, 0));
    ASSERT_NE(star, nullptr);
    auto* behaviour = BehaviourOf<EnemyZakoProcessEvilStar>(star);
    ASSERT_NE(behaviour, nullptr);
    ASSERT_TRUE(StepUntil([&] { return star->ActionProcesser()->IsProcessing; }, 60));
    EnemyAttackEvilStarWallBouns* charge = behaviour->WallBouns();
    ASSERT_NE(charge, nullptr);
    EXPECT_FALSE(charge->enabled());
    const Vec aimedAt = player->GetCenterPosition();
    const Vec from = star->GetCenterPosition();
    // The player steps aside during the pause.
    Steps(5);
    PlacePlayer(player, Ground() + Vec(0, 4, 0));
    ASSERT_TRUE(StepUntil([&] { return charge->enabled(); }, 60));
    EXPECT_NEAR(AngleBetween(behaviour->AttackDirection(), MathMisc::CalcAngle(from, aimedAt)), 0.0f, 3.0f);
    engine::Rigidbody2D* body = charge->rig.Get();
    ASSERT_NE(body, nullptr);
    // The launch speed holds for one step.
    charge->Setup(star, 2.0f, 3.0f, behaviour->AttackDirection());
    EXPECT_NEAR(charge->LastDirection().magnitude(), 6.0f, 1e-3f) << "launched at 2 x 3";
    EXPECT_NEAR(body->velocity().magnitude(), 6.0f, 1e-3f);
    Step();
    EXPECT_NEAR(charge->LastDirection().magnitude(), 3.0f, 1e-3f) << "then kept at 3";
    // The body's drag takes a little between the keeping and the move.
    EXPECT_NEAR(body->velocity().magnitude(), 3.0f, 0.5f);
    // A wall across its way: it comes back, turned half about y.
    const float dir = behaviour->AttackDirection();
    MakeWall(star->GetCenterPosition() + MathMisc::AngleToDirection(dir) * 1.2f, engine::Vector2(0.4f, 6.0f));
    const engine::Quaternion before = star->transform()->localRotation();
    ASSERT_TRUE(StepUntil(
        [&] {
            const engine::Vector2 v = body->velocity();
            return engine::Vector3::Dot(Vec(v.x, v.y, 0), MathMisc::AngleToDirection(dir)) < 0.0f;
        },
        60));
    Step();
    EXPECT_NEAR(charge->LastDirection().magnitude(), 3.0f, 1e-3f);
    const Vec mirrored = star->transform()->localRotation() * Vec(1, 0, 0);
    const Vec was = before * Vec(1, 0, 0);
    EXPECT_LT(mirrored.x * was.x, 0.0f) << "mirrored";
    Clear();
}

// In the pause the charge stands; afterwards it runs its launch angle again. After the charge
// (1.5 s) the component is off.
TEST_F(ZakoBouncersTest, AnEvilStarsChargeRelaunchesAfterThePause) {
    PlacePlayer(player, Ground());
    Step();
    EnemySpriteSmallObject* star = Spawn(131, player->GetCenterPosition() + Vec(0, -2.5f, 0));
    ASSERT_NE(star, nullptr);
    auto* behaviour = BehaviourOf<EnemyZakoProcessEvilStar>(star);
    ASSERT_NE(behaviour, nullptr);
    ASSERT_TRUE(StepUntil([&] { return behaviour->WallBouns() && behaviour->WallBouns()->enabled(); }, 120));
    EnemyAttackEvilStarWallBouns* charge = behaviour->WallBouns();
    engine::Rigidbody2D* body = charge->rig.Get();
    Steps(3);
    GameManager::Instance()->RequestPauseStatus(true);
    Steps(2);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-5f);
    GameManager::Instance()->RequestPauseStatus(false);
    Step();
    const engine::Vector2 v = body->velocity();
    EXPECT_NEAR(AngleBetween(MathMisc::CalcAngle(Vec(v.x, v.y, 0)), behaviour->AttackDirection()), 0.0f,
                0.5f);
    EXPECT_TRUE(StepUntil([&] { return !charge->enabled(); }, 100));
    Clear();
}

// A dog star walks up and through its cool time and never charges.
TEST_F(ZakoBouncersTest, ADogEvilStarNeverCharges) {
    PlacePlayer(player, Ground());
    Step();
    EnemySpriteSmallObject* star = Spawn(131, player->GetCenterPosition() + Vec(-4, 0, 0));
    ASSERT_NE(star, nullptr);
    auto* behaviour = BehaviourOf<EnemyZakoProcessEvilStar>(star);
    ASSERT_NE(behaviour, nullptr);
    Give(*star, MakeBuff(43, Detail::Dogify, 0));
    bool charged = false;
    for (int step = 0; step < 400; ++step) {
        Step();
        player->statuses.SetCurrentHp(player->statuses.MaxHp);
        charged = charged || (behaviour->WallBouns() && behaviour->WallBouns()->enabled());
    }
    EXPECT_FALSE(charged);
    Clear();
}

// It falls 3 units at 0.1 a frame under a circle of half its width lasting the fall; landed, it
// takes its shadow and collider back and returns its circle; dying, it leaves its poison blood at
// its centre.
TEST_F(ZakoBouncersTest, AnAnemoneFallsUnderItsCircleAndBleedsPoisonWhereItDies) {
    PlacePlayer(player, Ground() + Vec(0, 6, 0));
    Step();
    const Vec spawnAt = Ground();
    EnemySpriteSmallObject* anemone = Spawn(278, spawnAt);
    ASSERT_NE(anemone, nullptr);
    auto* behaviour = BehaviourOf<EnemyZakoProcessAnemone>(anemone);
    ASSERT_NE(behaviour, nullptr);
    ASSERT_TRUE(StepUntil([&] { return behaviour->Arrival().SignCircle() != nullptr; }, 60));
    EnemyAttackAreaCircle* circle = behaviour->Arrival().SignCircle();
    EXPECT_NEAR(circle->timeLimit, 30.0f, 1.01f);
    EXPECT_FLOAT_EQ(circle->maxRadius, anemone->transform()->localScale().x * 0.5f);
    ASSERT_TRUE(StepUntil([&] { return !behaviour->Arrival().Falling(); }, 60));
    EXPECT_EQ(behaviour->Arrival().SignCircle(), nullptr);
    const Vec landed = anemone->transform()->position();
    Steps(30);
    EXPECT_NEAR((anemone->transform()->position() - landed).magnitude(), 0.0f, 1e-3f) << "it sits";
    anemone->ReduceHpByDamage(static_cast<int>(anemone->GetHp()), 0.0f, false);
    ASSERT_TRUE(StepUntil([&] { return !Live<EnemyPoison>().empty(); }, 10));
    EnemyPoison* blood = Live<EnemyPoison>().front();
    EXPECT_EQ(blood->LoadedObjects(), Loaded::EnemyAttackAnemonePoisonBlood);
    EXPECT_NEAR((blood->transform()->position() - anemone->GetCenterPosition()).magnitude(), 0.0f, 0.2f);
    Clear();
}

// A hit stop mid-fall gives its circle back; back in its action phase it goes on falling under a
// new one and lands.
TEST_F(ZakoBouncersTest, AnAnemoneCutMidFallFallsOnAtItsNextEntry) {
    PlacePlayer(player, Ground() + Vec(0, 6, 0));
    Step();
    EnemySpriteSmallObject* anemone = Spawn(278, Ground());
    ASSERT_NE(anemone, nullptr);
    auto* behaviour = BehaviourOf<EnemyZakoProcessAnemone>(anemone);
    ASSERT_NE(behaviour, nullptr);
    ASSERT_TRUE(StepUntil([&] { return behaviour->Arrival().SignCircle() != nullptr; }, 60));
    Steps(10);
    anemone->actionByDamageType = anemone->referenceActionByDamageType = DamageDefs::Enemy::Direct;
    anemone->HitStopFrame = 10;
    Step();
    ASSERT_EQ(anemone->GetPhase(), EnemySpriteSmallObject::HitStopPhase);
    EXPECT_EQ(behaviour->Arrival().SignCircle(), nullptr);
    EXPECT_TRUE(behaviour->Arrival().Falling());
    ASSERT_TRUE(StepUntil([&] { return behaviour->Arrival().SignCircle() != nullptr; }, 60))
        << "a new circle";
    ASSERT_TRUE(StepUntil([&] { return !behaviour->Arrival().Falling(); }, 60)) << "it lands";
    EXPECT_NEAR((anemone->transform()->position() - behaviour->Arrival().SpawnPos()).magnitude(), 0.0f,
                0.23f);
    Clear();
}

// Without their attack rows they are refused.
TEST_F(ZakoBouncersTest, TheBouncersRefuseRowsWithoutTheirAttack) {
    for (int id : {128, 131, 134}) {
        SCOPED_TRACE(id);
        const KorvoMasterData::MasterEnemy& row = enemies->GetEnemyData(id);
        const auto* attack =
            enemies->GetEnemyAttackDictionaryByZakoAIKind(row.ZakoAIKind(), row.zako_action_id);
        ASSERT_NE(attack, nullptr);
        EXPECT_FALSE(EnemyZakoProcess::Check(row, attack).has_value());
        const auto unmet = EnemyZakoProcess::Check(row, nullptr);
        ASSERT_TRUE(unmet.has_value());
        EXPECT_NE(unmet->find("zako_action_id 1 names no attack row"), std::string::npos) << *unmet;
    }
}

}  // namespace
}  // namespace enemyattacks

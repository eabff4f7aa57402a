// The fear (its length, its trembling toward the back of the hit, the action pause) and the
// tornado's inhale (the spin, its sides, the throw and its spot on every device, the limit, the
// hold of a monster that cannot be thrown, the map boss it lets go at once, through the body too)
// on regular monsters of Map00001.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "ReactionFixture.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/enemies/core/reactions/EnemyTatsumakiInhaleStateProcesser.h"

namespace {

using enemytest::ReactionCalls;
using Reaction = EnemyDamageReactionFactory::Reaction;
using Type = DamageDefs::Enemy;
using Vec = engine::Vector3;
using Phase = EnemyTatsumakiInhaleStateProcesser::Phase;

class FearTest : public enemytest::ReactionTest {
  protected:
    std::shared_ptr<EnemyDamageActionProcesserBase> Fear(EnemyObject& monster, float angle,
                                                         ReactionCalls& calls) {
        EnemyDamageReactionFactory::StartArgs args = Args(Type::Fear, 0);
        args.damageHitAngle = angle;
        return Start(Reaction::Fear, monster, Type::Fear, args, calls);
    }
    void Pause(bool pause) { GameManager::Instance()->RequestPauseStatus(pause); }
};

// 0.5 s (row 12): tilted 15 degrees at once, 30 passes of trembling, then exactly as before the hit.
TEST_F(FearTest, HalfASecondIsThirtyPassesAndEndsWhereItBegan) {
    EnemySpriteSmallObject* monster = Monster(101, {3.0f, 3.0f, 0.0f});
    ASSERT_NE(monster, nullptr);
    monster->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 40.0f));
    Step();
    const Vec from = monster->transform()->position();
    ReactionCalls calls;
    const auto fear = Fear(*monster, 30.0f, calls);
    ASSERT_NE(fear, nullptr);
    EXPECT_NEAR(RotationZ(*monster), 15.0f, 1e-3f);
    Steps(29);
    EXPECT_EQ(calls.finishes, 0);
    EXPECT_NEAR(RotationZ(*monster), 15.0f, 1e-3f);
    Step();
    EXPECT_EQ(calls.finishes, 1) << "the 30th pass";
    EXPECT_NEAR(RotationZ(*monster), 40.0f, 1e-3f);
    Step();
    EXPECT_FLOAT_EQ(monster->transform()->position().x, from.x);
    EXPECT_FLOAT_EQ(monster->transform()->position().y, from.y);
}

// A hit along +x (angle 0) or +y (90) with magnitude 0.1: each frame the monster is at its spot or
// 0.1 back from it along the hit, never forward nor across; both come up.
TEST_F(FearTest, TheMonsterTremblesTowardTheBackOfTheHitOnly) {
    struct Case {
        float angle;
        Vec back;
    };
    std::uint16_t instance = 1;
    for (const Case& c : {Case{0.0f, {-0.1f, 0.0f, 0.0f}}, Case{90.0f, {0.0f, -0.1f, 0.0f}}}) {
        SCOPED_TRACE(c.angle);
        EnemySpriteSmallObject* monster = Monster(101, {3.0f, 1.0f + 2.0f * instance, 0.0f}, instance);
        ++instance;
        ASSERT_NE(monster, nullptr);
        const Vec from = monster->transform()->position();
        ReactionCalls calls;
        ASSERT_NE(Fear(*monster, c.angle, calls), nullptr);
        Step();
        std::set<int> seen;
        for (int frame = 2; frame <= 30; ++frame) {
            Step();
            const Vec offset = monster->transform()->position() - from;
            const bool atSpot = offset.magnitude() < 1e-4f;
            const bool back = (offset - c.back).magnitude() < 1e-4f;
            EXPECT_TRUE(atSpot || back) << "frame " << frame << ": " << offset.x << ", " << offset.y;
            seen.insert(atSpot ? 0 : 1);
        }
        EXPECT_EQ(seen.size(), 2u) << "at its spot and back, by the device's draws";
    }
}

// During the action pause the shake holds its last offset and its timer stands: 10 passes, 40
// paused frames, then its 20 passes left.
TEST_F(FearTest, TheActionPauseHoldsTheOffsetAndTheTimer) {
    EnemySpriteSmallObject* monster = Monster(101, {3.0f, 3.0f, 0.0f});
    ASSERT_NE(monster, nullptr);
    ReactionCalls calls;
    ASSERT_NE(Fear(*monster, 0.0f, calls), nullptr);
    Steps(10);
    Pause(true);
    Step();
    const Vec held = monster->transform()->position();
    Steps(40);
    EXPECT_EQ(calls.finishes, 0);
    EXPECT_FLOAT_EQ(monster->transform()->position().x, held.x) << "the offset holds";
    Pause(false);
    Steps(19);
    EXPECT_EQ(calls.finishes, 0);
    ASSERT_TRUE(StepUntil([&] { return calls.finishes == 1; }, 3)) << "its 20 passes left";
}

class TornadoTest : public enemytest::ReactionTest {
  protected:
    // A monster lifted as the body lifts it (on the flying layer, which nothing else meets).
    EnemySpriteSmallObject* Flying(int row, Vec offset, std::uint16_t instance, int spawnerId = 12) {
        EnemySpriteSmallObject* monster = Lend(row, start + offset, spawnerId, instance);
        if (!monster) return nullptr;
        Record(*monster);
        monster->SetInGameLayer(InGameLayer::Value::FlyingEnemy, true);
        Step();
        return monster;
    }
    std::shared_ptr<EnemyDamageActionProcesserBase> Inhale(EnemyObject& monster, int tornadoId,
                                                           ReactionCalls& calls) {
        EnemyDamageReactionFactory::StartArgs args;
        args.instanceId = tornadoId;
        return Start(Reaction::TatsumakiInhale, monster, Type::Tatsumaki, args, calls);
    }
    static Phase PhaseOf(const std::shared_ptr<EnemyDamageActionProcesserBase>& processer) {
        return static_cast<const EnemyTatsumakiInhaleStateProcesser*>(processer.get())->CurrentPhase();
    }
    // A tornado of the id standing at the monster's centre.
    enemytest::TestTornadoes::Tornado& TornadoAt(int id, const EnemyObject& monster) {
        enemytest::TestTornadoes::Tornado& tornado = tornadoes.tornadoes[id];
        tornado.position = monster.GetCenterPosition();
        return tornado;
    }
    // An instance id whose throw is drawn at that speed.
    static std::uint16_t InstanceThrownAt(float speed, float radius) {
        for (int id = 1; id < 65536; ++id)
            if (EnemyTatsumakiInhaleStateProcesser::DrawThrow(static_cast<std::uint16_t>(id), radius).speed ==
                speed)
                return static_cast<std::uint16_t>(id);
        return 0;
    }

    enemytest::TestTornadoes tornadoes;
    engine::Installed<IEnemyTatsumakiRegistry>::Scope tornadoScope{tornadoes};
};

// BlowUpStartTime 60 and a tornado that lasts: taken at the centre, the monster spins 60 frames (to
// 252 degrees, one repeated hit each), is thrown, lands (once, turned back, on the ground), waits
// 120 frames and ends; the tornado counted it meanwhile.
TEST_F(TornadoTest, ASixtyFrameSpinTurns252DegreesThenThrowsAndEnds) {
    EnemySpriteSmallObject* monster = Flying(101, {3.0f, 3.0f, 0.0f}, 2);
    ASSERT_NE(monster, nullptr);
    TornadoAt(5, *monster);
    ReactionCalls calls;
    const auto inhale = Inhale(*monster, 5, calls);
    ASSERT_NE(inhale, nullptr);
    Step();
    EXPECT_EQ(PhaseOf(inhale), Phase::BlowUp) << "taken at the first pass";
    EXPECT_EQ(registry.GetInhaledEnemyCount(EnemyInhaleStateManager::InhaleKind::Tatsumaki, 5), 1);
    Steps(60);
    EXPECT_NEAR(RotationZ(*monster), 252.0f, 1e-2f);
    EXPECT_EQ(calls.repeats, 60);
    EXPECT_EQ(PhaseOf(inhale), Phase::BlowOff);
    ASSERT_TRUE(StepUntil([&] { return calls.landings == 1; }, 120));
    EXPECT_NEAR(RotationZ(*monster), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(monster->GetShadowJumpOffset(), 0.0f);
    EXPECT_EQ(calls.repeats, 60) << "no hits in the throw";
    Steps(119);
    EXPECT_EQ(calls.finishes, 0);
    Step();
    EXPECT_EQ(calls.finishes, 1) << "120 frames after the landing";
    EXPECT_EQ(calls.landings, 1);
    EXPECT_EQ(registry.GetInhaledEnemyCount(EnemyInhaleStateManager::InhaleKind::Tatsumaki, 5), 0);
}

// Instance ids 6 and 7 swing to opposite sides: the even one first toward +x, the odd one toward -x.
TEST_F(TornadoTest, EvenAndOddInstancesSwingToOppositeSides) {
    std::vector<float> firstSwing;
    std::vector<ReactionCalls> calls(2);
    for (std::uint16_t instance : {6, 7}) {
        EnemySpriteSmallObject* monster = Flying(101, {3.0f * (instance - 5), 3.0f, 0.0f}, instance);
        ASSERT_NE(monster, nullptr);
        TornadoAt(instance, *monster);
        const auto inhale = Inhale(*monster, instance, calls[instance - 6]);
        Step();
        ASSERT_EQ(PhaseOf(inhale), Phase::BlowUp);
        const Vec origin = monster->transform()->position();
        Steps(2);
        firstSwing.push_back(monster->transform()->position().x - origin.x);
    }
    EXPECT_GT(firstSwing[0], 0.0f);
    EXPECT_LT(firstSwing[1], 0.0f);
    EXPECT_NEAR(firstSwing[0], -firstSwing[1], 1e-4f);
}

// A throw drawn at 0.02 of the way a frame lasts 50 frames and its arc peaks the radius above the
// straight line. (The tornado ends during the pull of a monster it can throw: it is thrown.)
TEST_F(TornadoTest, AThrowOfPointZeroTwoLastsFiftyFramesAndPeaksTheRadiusHigh) {
    const std::uint16_t instance = InstanceThrownAt(0.02f, 1.0f);
    ASSERT_NE(instance, 0);
    EnemySpriteSmallObject* monster = Flying(101, {3.0f, 3.0f, 0.0f}, instance);
    ASSERT_NE(monster, nullptr);
    enemytest::TestTornadoes::Tornado& tornado = TornadoAt(5, *monster);
    tornado.position += Vec(1.0f, 0.0f, 0.0f);
    tornado.finished = true;
    ReactionCalls calls;
    const auto inhale = Inhale(*monster, 5, calls);
    Step();
    ASSERT_EQ(PhaseOf(inhale), Phase::BlowOff);
    float peak = 0.0f;
    int passes = 0;
    while (calls.landings == 0 && passes < 100) {
        Step();
        ++passes;
        peak = std::max(peak, monster->GetShadowJumpOffset());
    }
    EXPECT_EQ(passes, 50);
    EXPECT_NEAR(peak, 1.0f, 1e-3f);
}

// The same monster (its instance id) thrown by the same tornado on two devices lands on the same
// spot whatever its way in: two copies of it (the same instance id under two spawners), both on
// the tornado's left, taken in at different powers and moments.
TEST_F(TornadoTest, TwoDevicesThrowOneMonsterToOneSpot) {
    EnemySpriteSmallObject* here = Flying(101, {3.0f, 3.0f, 0.0f}, 4, 12);
    EnemySpriteSmallObject* there = Flying(101, {3.5f, 2.5f, 0.0f}, 4, 13);
    ASSERT_NE(here, nullptr);
    ASSERT_NE(there, nullptr);
    enemytest::TestTornadoes::Tornado& tornado = tornadoes.tornadoes[5];
    tornado.position = here->GetCenterPosition() + Vec(1.0f, 0.0f, 0.0f);
    tornado.blowUpStartTime = 10.0f;
    std::vector<ReactionCalls> calls(2);
    Inhale(*here, 5, calls[0]);
    Steps(7);
    tornado.power = 0.02f;
    Inhale(*there, 5, calls[1]);
    ASSERT_TRUE(StepUntil([&] { return calls[0].landings == 1 && calls[1].landings == 1; }, 600));
    Step();
    const Vec a = here->transform()->position();
    const Vec b = there->transform()->position();
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    const float beside = std::abs(a.x - tornado.position.x);
    EXPECT_GE(beside, 1.0f - 1e-3f) << "one to two radii beside the tornado";
    EXPECT_LE(beside, 2.0f + 1e-3f);
}

// ZakoEnemyInhaleLimitCount 2: the third monster that can be thrown keeps circling the centre (no
// hits) until the tornado ends, then it is thrown.
TEST_F(TornadoTest, ALimitOfTwoKeepsTheThirdCirclingUntilTheTornadoEnds) {
    std::vector<EnemySpriteSmallObject*> monsters;
    std::vector<std::shared_ptr<EnemyDamageActionProcesserBase>> inhales;
    std::vector<ReactionCalls> calls(3);
    enemytest::TestTornadoes::Tornado& tornado = tornadoes.tornadoes[5];
    tornado.limit = 2;
    tornado.blowUpStartTime = 600.0f;
    for (std::uint16_t i = 1; i <= 3; ++i) {
        monsters.push_back(Flying(101, {3.0f + 0.05f * i, 3.0f, 0.0f}, i));
        ASSERT_NE(monsters.back(), nullptr);
    }
    tornado.position = monsters[1]->GetCenterPosition();
    for (int i = 0; i < 3; ++i)
        inhales.push_back(Inhale(*monsters[i], 5, calls[i]));
    Steps(30);
    EXPECT_EQ(PhaseOf(inhales[0]), Phase::BlowUp);
    EXPECT_EQ(PhaseOf(inhales[1]), Phase::BlowUp);
    EXPECT_EQ(PhaseOf(inhales[2]), Phase::Inhale);
    EXPECT_EQ(calls[2].repeats, 0);
    EXPECT_LT((monsters[2]->GetCenterPosition() - tornado.position).magnitude(), 0.2f) << "at the centre";
    tornado.finished = true;
    Step();
    EXPECT_EQ(PhaseOf(inhales[2]), Phase::BlowOff);
    ASSERT_TRUE(StepUntil([&] { return calls[2].landings == 1; }, 200));
}

// A monster tornadoes cannot throw: reaching the centre it is held there, hit each fixed step,
// until the tornado ends, and ends 120 frames later; one whose tornado ends before it reached the
// centre stops where it was and ends 120 frames later.
TEST_F(TornadoTest, AMonsterThatCannotBeThrownIsHeldAtTheCentreOrStopsWhereItWas) {
    EnemySpriteSmallObject* held = Flying(kHeldCobra, {3.0f, 3.0f, 0.0f}, 1);
    ASSERT_NE(held, nullptr);
    enemytest::TestTornadoes::Tornado& centre = TornadoAt(5, *held);
    ReactionCalls heldCalls;
    const auto hold = Inhale(*held, 5, heldCalls);
    Step();
    EXPECT_EQ(PhaseOf(hold), Phase::Restraint);
    const Vec at = held->transform()->position();
    Steps(30);
    EXPECT_EQ(heldCalls.repeats, 30) << "one a fixed step";
    EXPECT_NEAR((held->transform()->position() - at).magnitude(), 0.0f, 1e-5f) << "not moved";
    centre.finished = true;
    Step();
    EXPECT_EQ(PhaseOf(hold), Phase::Finish);
    Steps(119);
    EXPECT_EQ(heldCalls.finishes, 0);
    Step();
    EXPECT_EQ(heldCalls.finishes, 1);

    EnemySpriteSmallObject* far = Flying(kHeldCobra, {-2.0f, 3.0f, 0.0f}, 2);
    ASSERT_NE(far, nullptr);
    enemytest::TestTornadoes::Tornado& away = tornadoes.tornadoes[6];
    away.position = far->GetCenterPosition() + Vec(3.0f, 0.0f, 0.0f);
    ReactionCalls farCalls;
    const auto pulled = Inhale(*far, 6, farCalls);
    Steps(10);
    EXPECT_EQ(PhaseOf(pulled), Phase::Inhale);
    away.finished = true;
    Step();
    EXPECT_EQ(PhaseOf(pulled), Phase::Finish);
    Step();
    const Vec stopped = far->transform()->position();
    Steps(118);
    EXPECT_EQ(farCalls.finishes, 0);
    EXPECT_NEAR((far->transform()->position() - stopped).magnitude(), 0.0f, 1e-5f);
    Step();
    EXPECT_EQ(farCalls.finishes, 1);
    EXPECT_EQ(farCalls.repeats, 0);
}

// A map boss is let go at once with only the end callback.
TEST_F(TornadoTest, AMapBossEndsAtOnce) {
    EnemySpriteSmallObject* boss = Flying(kMapBossSlime, {3.0f, 3.0f, 0.0f}, 1);
    ASSERT_NE(boss, nullptr);
    TornadoAt(5, *boss);
    ReactionCalls calls;
    const auto inhale = Inhale(*boss, 5, calls);
    EXPECT_EQ(calls.finishes, 1);
    EXPECT_FALSE(inhale->IsActive());
}

// Through the body: the lift of a map boss ends inside its start, and the body keeps that end: the
// boss stays on its own layer with its contact damage, back in its action phase with no reaction
// and no tornado record left.
TEST_F(TornadoTest, TheBodyLeavesAMapBossAsItWasWhenItsLiftEndsAtOnce) {
    EnemySpriteSmallObject* boss = Lend(kMapBossSlime, start + Vec(3.0f, 3.0f, 0.0f), 12, 1);
    ASSERT_NE(boss, nullptr);
    Record(*boss);
    boss->Play();
    ASSERT_TRUE(StepUntil([&] { return boss->GetPhase() == EnemySpriteSmallObject::ActionPhase; }, 300));
    const InGameLayer::Value own = boss->CurrentInGameLayer();
    ASSERT_NE(own, InGameLayer::Value::FlyingEnemy);
    ASSERT_TRUE(boss->IsEnableContactDamage());
    TornadoAt(5, *boss);
    boss->StartTatsumakiByRPC(5);
    Step();
    EXPECT_EQ(boss->GetPhase(), EnemySpriteSmallObject::ActionPhase);
    EXPECT_EQ(boss->CurrentInGameLayer(), own);
    EXPECT_TRUE(boss->IsEnableContactDamage());
    EXPECT_EQ(boss->currentDamageReactionProcesser, nullptr);
    EXPECT_EQ(boss->enemyInhaleParams, nullptr);
    EXPECT_EQ(boss->actionByDamageType, Type::None);
}

}  // namespace

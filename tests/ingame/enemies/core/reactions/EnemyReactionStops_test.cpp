// Every reaction stopped on the way by the end of its monster: killed, the reaction's body stops at
// its next wait and leaves the monster where it was, lifted or tilted, without the end callback and
// still active (the owner handles the dying monster); released to its pool, the body stops too and
// calls nothing back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ReactionFixture.h"
#include "masterdata/tables/EnemyAttackTables.h"

namespace {

using enemytest::ReactionCalls;
using Reaction = EnemyDamageReactionFactory::Reaction;
using Type = DamageDefs::Enemy;
using Vec = engine::Vector3;

struct StopCase {
    const char* name;
    Reaction reaction;
    Type caused;
};

const StopCase kStopCases[] = {
    {"BlowUp", Reaction::BlowUp, Type::BlowUpByFlash},
    {"PushUp", Reaction::PushUp, Type::PushUp},
    {"Capture", Reaction::WaterBarrierCapture, Type::WaterBarrier},
    {"Bitten", Reaction::Bitten, Type::Bitten},
    {"Attraction", Reaction::Attraction, Type::Attraction},
    {"Fear", Reaction::Fear, Type::Fear},
    {"TatsumakiInhale", Reaction::TatsumakiInhale, Type::Tatsumaki},
};

class ReactionStopTest : public enemytest::ReactionTest, public ::testing::WithParamInterface<StopCase> {
  protected:
    static constexpr int kTornadoId = 5;

    // The case's reaction started on the monster: the flash's arc thrown along +x, the pulls toward
    // a centre 3 to the right (the tornado's too, which takes 0.01 a frame and never reaches it
    // within the test), the fear along +x.
    std::shared_ptr<EnemyDamageActionProcesserBase> StartCase(EnemySpriteSmallObject& monster,
                                                              ReactionCalls& calls) {
        const StopCase& stop = GetParam();
        EnemyDamageReactionFactory::StartArgs args;
        args.instanceId = 1;
        if (stop.reaction != Reaction::TatsumakiInhale)
            args.damageTypeRow =
                &DamageTypeRow(stop.reaction == Reaction::BlowUp ? Type::BlowUpByFlash : stop.caused);
        args.attractCenterPosition = monster.GetCenterPosition() + Vec(3.0f, 0.0f, 0.0f);
        if (stop.reaction == Reaction::BlowUp)
            args.blowUpRow = EnemyManager::Instance()->GetEnemyBlowupParam(3);
        if (stop.reaction == Reaction::TatsumakiInhale) {
            args.instanceId = kTornadoId;
            enemytest::TestTornadoes::Tornado& tornado = tornadoes.tornadoes[kTornadoId];
            tornado.position = args.attractCenterPosition;
            tornado.power = 0.0001f;
        }
        return Start(stop.reaction, monster, stop.caused, args, calls);
    }

    struct Pose {
        Vec position;
        float rotation = 0.0f;
        float lift = 0.0f;
    };
    static Pose PoseOf(const EnemyObject& monster) {
        return {monster.transform()->position(), RotationZ(monster), monster.GetShadowJumpOffset()};
    }
    static void ExpectSamePose(const Pose& was, const Pose& now) {
        EXPECT_NEAR((now.position - was.position).magnitude(), 0.0f, 1e-5f);
        EXPECT_NEAR(now.rotation, was.rotation, 1e-4f);
        EXPECT_NEAR(now.lift, was.lift, 1e-5f);
    }

    enemytest::TestTornadoes tornadoes;
    engine::Installed<IEnemyTatsumakiRegistry>::Scope tornadoScope{tornadoes};
};

TEST_P(ReactionStopTest, KilledItStopsWhereItWasWithoutItsEnd) {
    EnemySpriteSmallObject* monster = Monster(101, {3.0f, 3.0f, 0.0f});
    ASSERT_NE(monster, nullptr);
    const Pose before = PoseOf(*monster);
    ReactionCalls calls;
    const auto processer = StartCase(*monster, calls);
    ASSERT_NE(processer, nullptr);
    Steps(12);
    ASSERT_TRUE(processer->IsActive());
    // Its behaviour would own its death: the body keeps the dead monster on the map, so only the
    // reaction's watch on the death stops it.
    monster->DisableDefaultDeadAnimation();
    monster->isDead = true;
    Steps(2);
    const Pose stopped = PoseOf(*monster);
    const bool moved = (stopped.position - before.position).magnitude() > 1e-3f ||
                       std::abs(stopped.rotation - before.rotation) > 1e-3f || stopped.lift > 1e-3f;
    EXPECT_TRUE(moved) << "the reaction had moved, lifted or tilted it";
    // A tornado that ends would now throw it and end the reaction, were it still running.
    tornadoes.tornadoes[kTornadoId].finished = true;
    Steps(250);
    ExpectSamePose(stopped, PoseOf(*monster));
    EXPECT_EQ(calls.finishes, 0);
    EXPECT_EQ(processer->CurrentState(), EnemyDamageActionProcesserBase::State::Active);
    EXPECT_FALSE(monster->IsReleased()) << "still on the map, dead";
}

TEST_P(ReactionStopTest, ReleasedToItsPoolItStopsWithoutItsEnd) {
    EnemySpriteSmallObject* monster = Monster(101, {3.0f, 3.0f, 0.0f}, 2);
    ASSERT_NE(monster, nullptr);
    ReactionCalls calls;
    const auto processer = StartCase(*monster, calls);
    ASSERT_NE(processer, nullptr);
    Steps(12);
    ASSERT_TRUE(map->DisappearEnemy(12, 2));
    Steps(2);
    const Pose released = PoseOf(*monster);
    Steps(150);
    ExpectSamePose(released, PoseOf(*monster));
    EXPECT_EQ(calls.finishes, 0);
    EXPECT_EQ(calls.blowUpLandings + calls.landings, 0);
}

INSTANTIATE_TEST_SUITE_P(Reactions, ReactionStopTest, ::testing::ValuesIn(kStopCases),
                         [](const ::testing::TestParamInfo<StopCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

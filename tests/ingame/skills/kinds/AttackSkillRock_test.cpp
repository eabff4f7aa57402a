// The rock on the sample rows 3001-3005 (Rock) and 3101 (EvolvedBigRock) against sample enemies.
#include <map>
#include <set>

#include "AttackFixture.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/skills/framework/AttackObjectTable.h"
#include "ingame/skills/kinds/Rock/AttackSkillRock.h"

namespace attacktest {
namespace {

struct RockCase {
    SkillDefs::Kind skill;
    int level;
    Kind kind;
};

// A copy of the rock's values at the moment of a hit. The rock changes them between its phases, so
// reading them after the run would show just the last state.
struct Hit {
    std::uint16_t enemy;
    std::uint8_t uid;
    DamageDefs::Enemy type;
    int damage;
    std::optional<float> landed;
    int frame;
};

class AttackSkillRockTest : public AttackTest {};

// The radius in the world of the circle on the component's object.
float WorldRadius(const engine::Component& on) {
    // Scales by x alone, which is right while the object is scaled evenly. The object must carry a
    // circle collider, as the result is used without a null check.
    return on.GetComponent<engine::CircleCollider2D>()->radius() * on.transform()->lossyScale().x;
}

// Runs each row for 40 steps, sorts the recorded hits into phases by their uid and then lets the
// rock live out its life. The new uid is what allows an enemy to be hit again before its re-hit
// window has passed.
TEST_F(AttackSkillRockTest, TheSecondPhaseHitsTheSameEnemiesAgainAtOnceWithANewUidItsDamageAndType) {
    for (const RockCase& c : {RockCase{SkillDefs::Kind::Rock, 1, Kind::AttackSkillRock},
                              RockCase{SkillDefs::Kind::Rock, 2, Kind::AttackSkillRock},
                              RockCase{SkillDefs::Kind::Rock, 3, Kind::AttackSkillRock},
                              RockCase{SkillDefs::Kind::Rock, 4, Kind::AttackSkillRock},
                              RockCase{SkillDefs::Kind::Rock, 5, Kind::AttackSkillRock},
                              RockCase{SkillDefs::Kind::EvolvedBigRock, 1, Kind::AttackSkillBigRock}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.skill)) + " level " + std::to_string(c.level));
        const engine::Vector3 at(15.0f, 15.0f, 0.0f);
        std::vector<EnemyObject*> targets;
        // The three stand 0.1 apart, close enough for all of them to be inside the first circle,
        // and get the ids 1 to 3 that the counts below use.
        for (std::uint16_t i = 0; i < 3; ++i)
            targets.push_back(
                MakeEnemy(at + engine::Vector3(0.1f * i, 0.0f, 0.0f), static_cast<std::uint16_t>(i + 1)));
        const Skill::LevelParams& params = Params(c.skill, c.level);
        const PlayerSkillProcessRock::ExtraParam extra =
            PlayerSkillProcessRock::CreateExtraParam(params.VersatileParams());
        ASSERT_FLOAT_EQ(extra.Until2ndAttackStartDelayFrame, 24.0f);  // inside the 30-frame re-hit window
        ASSERT_FLOAT_EQ(extra.SecondAttackDamageRate, 2.0f);
        // Taken before the rock is lent, so that the same number at the end proves it went back to
        // its pool.
        const int idle = Idle(c.kind);
        auto* rock = Lend<AttackSkillRock>(c.kind, at);
        ASSERT_NE(rock, nullptr);
        rock->Setup(1, &params, 10.0f, 1.0f, extra);
        std::vector<Hit> hits;
        int frame = 0;
        // Captures hits and frame by reference, so both have to outlive the rock's steps. The
        // frame recorded is the loop's counter, which starts at 0.
        rock->onDamage = [&](AttackSkillObject& self, EnemyObject& enemy) {
            hits.push_back({enemy.GetEnemyId(), self.attackUid, self.overrideDamageType, self.damage,
                            self.landedDamageRate, frame});
        };
        // A wall contact changes nothing.
        engine::GameObject* wall = MakeWall(at);
        // The enemies stand where they are (their knockback moved back each step).
        for (; frame < 40; ++frame) {
            Step();
            for (std::size_t i = 0; i < targets.size(); ++i)
                targets[i]->transform()->SetPosition(
                    at + engine::Vector3(0.1f * static_cast<float>(i), 0.0f, 0.0f));
            // The contact is raised by hand during the first phase. If a wall could end or advance
            // the rock, the hit counts and the animation state below would differ.
            if (frame == 1)
                AttackSkillObject::OnTriggerCommon(*wall->GetComponent<engine::Collider2D>(), *rock);
        }
        EXPECT_FALSE(rock->IsReleased());
        ASSERT_FALSE(hits.empty());
        // The hits are stored in the order they occur, so the first one belongs to the first phase
        // and its uid marks that phase.
        const std::uint8_t firstUid = hits.front().uid;
        std::map<std::uint16_t, int> firstPhase, secondPhase;
        std::uint8_t secondUid = 0;
        for (const Hit& hit : hits) {
            if (hit.uid == firstUid) {
                ++firstPhase[hit.enemy];
                EXPECT_EQ(hit.type, DamageDefs::Enemy::None);
                // The first phase rounds up the attack of 10 times the row's effective rate; the
                // second uses its own rate, 10 times 2.0, which gives the 20 below.
                EXPECT_EQ(hit.damage, static_cast<int>(std::ceil(10.0f * params.EffectiveRate())));
                EXPECT_FALSE(hit.landed.has_value());
                EXPECT_LT(hit.frame, 25);
            } else {
                secondUid = hit.uid;
                // Checks just the first hit of each enemy in this phase. An enemy hit at frame 0
                // would be closed to the same uid until frame 30, so a hit by frame 25 shows that
                // the window did not apply.
                if (!secondPhase.contains(hit.enemy)) {
                    EXPECT_LE(hit.frame, 25) << "hit at once";
                }
                ++secondPhase[hit.enemy];
                EXPECT_EQ(hit.type, DamageDefs::Enemy::BlowUpByRock);
                EXPECT_EQ(hit.damage, 20);
                ASSERT_TRUE(hit.landed.has_value());
                EXPECT_FLOAT_EQ(*hit.landed, 1.5f);
            }
        }
        EXPECT_NE(secondUid, firstUid);
        // The rate has to reach the enemy as well, not just stand on the rock, because it is kept
        // there for the landing after the blow-up.
        for (EnemyObject* enemy : targets)
            EXPECT_FLOAT_EQ(enemy->landedDamageRateOnBlowUp, 1.5f)
                << "landed rate of enemy " << enemy->GetEnemyId();
        // Indexing a map adds 0 for an absent id, so an enemy that was not hit fails here as 0
        // instead of 1. This also catches a second phase that did not happen.
        for (std::uint16_t id = 1; id <= 3; ++id) {
            EXPECT_EQ(firstPhase[id], 1) << "enemy " << id;
            EXPECT_EQ(secondPhase[id], 1) << "enemy " << id;
        }
        EXPECT_EQ(rock->animator->GetCurrentAnimatorStateInfo(0).name, "Boot02");
        // Life 60 frames, then the end trigger and 60 frames of sinking.
        Steps(21);
        // By now 40 and 21 steps have run, one past the life of 60. Both circles must be off while
        // the rock sinks, or it would go on hitting.
        EXPECT_FALSE(rock->damageCollider->IsEnableCollider());
        EXPECT_FALSE(rock->secondHitCollider->IsEnableCollider());
        EXPECT_EQ(rock->animator->GetCurrentAnimatorStateInfo(0).name, "End");
        Steps(61);
        EXPECT_TRUE(rock->IsReleased());
        EXPECT_EQ(Idle(c.kind), idle);
        // The next row reuses the same place in the same scene, so enemies or a wall left standing
        // would be hit along with the new ones and spoil the counts.
        for (EnemyObject* enemy : targets)
            engine::Destroy(enemy->gameObject());
        engine::Destroy(wall);
        Step();
    }
}

// The rock's damage circle alone is on while it rises, the wider second-hit circle joins for the
// second phase: an enemy at the centre (inside both) is hit in each phase, one in the ring between
// the circles only in the second, one beyond both never.
TEST_F(AttackSkillRockTest, TheFirstPhaseHitsThroughTheDamageCircleOnlyAndTheSecondThroughTheWiderOne) {
    const engine::Vector3 at(15.0f, 15.0f, 0.0f);
    const Skill::LevelParams& params = Params(SkillDefs::Kind::Rock, 1);
    const PlayerSkillProcessRock::ExtraParam extra =
        PlayerSkillProcessRock::CreateExtraParam(params.VersatileParams());
    auto* rock = Lend<AttackSkillRock>(Kind::AttackSkillRock, at);
    ASSERT_NE(rock, nullptr);
    rock->Setup(1, &params, 10.0f, 1.0f, extra);
    // Both radii are measured after Setup and in world units, since the places of the enemies
    // below are worked out from them.
    const float damageRadius = WorldRadius(*rock->damageCollider.Get());
    const float secondRadius = WorldRadius(*rock->secondHitCollider.Get());
    ASSERT_LT(damageRadius, secondRadius);

    // The values double as enemy ids, so the underlying type matches the id's type and the hits
    // can be looked up by place.
    enum Place : std::uint16_t { Centre = 1, Ring, Beyond };
    std::map<std::uint16_t, engine::Vector3> places = {{Centre, at}};
    std::map<std::uint16_t, EnemyObject*> targets = {{Centre, MakeEnemy(at, Centre)}};
    const float enemyRadius = WorldRadius(*targets[Centre]);
    // Puts the enemy's near edge midway between the two circles. With radii of 1 and 2 and an
    // enemy of 0.5, its centre is at 2.0 and its edge at 1.5: outside the first circle, inside the
    // second.
    places[Ring] = at + engine::Vector3((damageRadius + secondRadius) / 2.0f + enemyRadius, 0.0f, 0.0f);
    // Leaves a gap of 0.5 to the wider circle. It lies along y, away from the ring enemy on x.
    places[Beyond] = at + engine::Vector3(0.0f, secondRadius + enemyRadius + 0.5f, 0.0f);
    for (Place place : {Ring, Beyond})
        targets[place] = MakeEnemy(places[place], place);

    std::map<std::uint16_t, std::vector<std::uint8_t>> uidsByEnemy;
    rock->onDamage = [&](AttackSkillObject& self, EnemyObject& enemy) {
        uidsByEnemy[enemy.GetEnemyId()].push_back(self.attackUid);
    };
    // The enemies stand where they are (their knockback moved back each step), past the delay of
    // 24 frames into the second phase.
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        for (const auto& [place, enemy] : targets)
            enemy->transform()->SetPosition(places[place]);
    }
    // Must stop the test on failure, since both elements are read next.
    ASSERT_EQ(uidsByEnemy[Centre].size(), 2u) << "one hit in each phase";
    const std::uint8_t secondUid = uidsByEnemy[Centre][1];
    EXPECT_NE(secondUid, uidsByEnemy[Centre][0]);
    // Comparing whole lists demands exactly one hit with the second uid, which rules out a hit in
    // the first phase and a repeat in the second.
    EXPECT_EQ(uidsByEnemy[Ring], std::vector<std::uint8_t>{secondUid}) << "the ring only in the second phase";
    EXPECT_FALSE(uidsByEnemy.contains(Beyond));
    for (const auto& [place, enemy] : targets)
        engine::Destroy(enemy->gameObject());
}

// Changes a local copy of the parameters, so the sample row keeps its delay of 24. The rock must
// still reach its end and be released when its life has run out before the second phase begins.
TEST_F(AttackSkillRockTest, ALifeShorterThanTheDelayEndsTheSecondPhaseAtOnce) {
    const Skill::LevelParams& params = Params(SkillDefs::Kind::Rock, 1);
    PlayerSkillProcessRock::ExtraParam extra =
        PlayerSkillProcessRock::CreateExtraParam(params.VersatileParams());
    extra.Until2ndAttackStartDelayFrame = 90.0f;  // beyond the life of 60
    auto* rock = Lend<AttackSkillRock>(Kind::AttackSkillRock);
    rock->Setup(1, &params, 10.0f, 1.0f, extra);
    // Two steps past the delay of 90, by when the life of 60 is long over. The state must already
    // be the end one, and the 61 steps after it cover the sinking.
    Steps(92);
    EXPECT_EQ(rock->animator->GetCurrentAnimatorStateInfo(0).name, "End");
    Steps(61);
    EXPECT_TRUE(rock->IsReleased());
}

}  // namespace
}  // namespace attacktest

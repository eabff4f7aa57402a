// The regular monster's incapacitated phase and the damage of its blow-up landing and of a tornado
// (its repeat and landing hits), on the hit fixture's local player and skill rows. Each damage is
// compared with the same raw hit dealt directly to a twin monster.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "EnemyHitFixture.h"
#include "ZakoFixture.h"
#include "ingame/core/InGameLayer.h"
#include "ingame/enemies/core/EnemyInhaleStateParams.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/enemies/core/IEnemyTatsumakiRegistry.h"
#include "masterdata/tables/SkillTables.h"

namespace {

using Type = DamageDefs::Enemy;
using Buff = InGameBuffDefs::Kind;

constexpr int kEffect = 3201;
constexpr int ActionPhase = static_cast<int>(EnemySpriteSmallObject::Phase::ActionProcess);

// A tornado as the tap item gives it: fixed damage, attack uid and the two level parameters.
class Tornado final : public IEnemyTatsumakiInfo {
  public:
    engine::Vector3 Position() const override { return {}; }
    bool IsFinished() const override { return false; }
    float GetInhalePower(const EnemyObject&) const override { return 0.0f; }
    float Radius() const override { return 1.0f; }
    float BlowUpStartTime() const override { return 0.0f; }
    int ZakoEnemyInhaleLimitCount() const override { return 0; }
    std::uint8_t AttackUID() const override { return uid; }
    int FixedDamage() const override { return fixed; }
    const Skill::LevelParams* RepeatDamageLevelParams() const override { return repeat.get(); }
    const Skill::LevelParams* LandedDamageLevelParams() const override { return landed.get(); }

    std::uint8_t uid = 0;
    int fixed = 0;
    std::unique_ptr<Skill::LevelParams> repeat;
    std::unique_ptr<Skill::LevelParams> landed;
};

class ZakoCallbacksTest : public enemytest::EnemyHitTest {
  protected:
    void SetUp() override {
        EnemyHitTest::SetUp();
        if (HasFatalFailure()) return;
        attacker->CalculatedAttackPower = 20.0f;
        attacker->CalculatedShieldDamageRateForAttackSkill = 1.0f;
    }

    // A fire slime of the map at the position (spawner row 12: no walk-in, no wake-up), played, with
    // HP for many hits; its behaviour a recording one.
    EnemySpriteSmallObject* Monster(std::uint16_t instance, engine::Vector3 position = {}) {
        auto* monster = dynamic_cast<EnemySpriteSmallObject*>(Enemy(101, 12, position, instance));
        if (!monster) return nullptr;
        monster->Hp = 100000;
        behaviours.push_back(std::make_shared<enemytest::RecordingBehaviour>());
        monster->SetActionProcesser(behaviours.back());
        monster->Play();
        return monster;
    }

    // The HP the twin loses to the raw damage dealt directly with the effect row.
    std::int64_t DirectLoss(EnemyObject& twin, int damage, int shieldDamage) {
        const std::int64_t before = twin.GetHp();
        Hit(twin, kEffect, damage, shieldDamage);
        return before - twin.GetHp();
    }

    Skill::Kind EffectKind() const {
        return static_cast<Skill::Kind>(skills->GetSkillEffectMaster(kEffect).skill_id);
    }

    std::vector<std::shared_ptr<enemytest::RecordingBehaviour>> behaviours;
};

// Stunned or frozen by a buff with no reaction pending: phase 13, the behaviour exited in that
// step; back in phase 4 (and entered again) once the buff state is over.
TEST_F(ZakoCallbacksTest, AnIncapacitatingBuffHoldsPhaseThirteenUntilItEnds) {
    struct Case {
        const char* name;
        Buff buff;
    };
    std::uint16_t instance = 1;
    for (const Case& c : {Case{"stun", static_cast<Buff>(9)}, Case{"frozen", static_cast<Buff>(41)}}) {
        SCOPED_TRACE(c.name);
        const float x = 3.0f * instance;
        EnemySpriteSmallObject* monster = Monster(instance++, engine::Vector3(x, 0.0f, 0.0f));
        ASSERT_NE(monster, nullptr);
        const auto& behaviour = behaviours.back();
        Step();
        ASSERT_EQ(monster->GetPhase(), ActionPhase);
        ASSERT_EQ(behaviour->enters, 1);
        // A buff of a chance is drawn on each try.
        bool applied = false;
        for (int tries = 0; tries < 200 && !applied; ++tries)
            applied = monster->AddInGameBuffInternal(attacker, c.buff, nullptr) == c.buff;
        ASSERT_TRUE(applied);
        ASSERT_TRUE(monster->BuffProcesser().GetCalcParams().Incapacitated());
        Step();
        EXPECT_EQ(monster->GetPhase(), EnemySpriteSmallObject::IncapacitatedPhase);
        EXPECT_EQ(behaviour->exits, 1) << "exited in the first step of phase 13";
        const int updates = behaviour->updates;
        Steps(3);
        EXPECT_EQ(monster->GetPhase(), EnemySpriteSmallObject::IncapacitatedPhase);
        EXPECT_EQ(behaviour->updates, updates);
        ASSERT_TRUE(StepUntil([&] { return monster->GetPhase() == ActionPhase; }, 1200));
        EXPECT_FALSE(monster->BuffProcesser().GetCalcParams().Incapacitated());
        Step();
        EXPECT_EQ(behaviour->enters, 2) << "entered again in the first step back";
        EXPECT_GT(behaviour->updates, updates);
    }
}

// A pending hit stop goes first: an incapacitated monster hit takes its hit stop (phase 9).
TEST_F(ZakoCallbacksTest, AHitStopTakesAnIncapacitatedMonster) {
    EnemySpriteSmallObject* monster = Monster(1);
    ASSERT_NE(monster, nullptr);
    Step();
    ASSERT_EQ(monster->AddInGameBuffInternal(attacker, static_cast<Buff>(41), nullptr),
              static_cast<Buff>(41));
    Step();
    ASSERT_EQ(monster->GetPhase(), EnemySpriteSmallObject::IncapacitatedPhase);
    monster->actionByDamageType = monster->referenceActionByDamageType = Type::Direct;
    monster->HitStopFrame = 6.0f;
    Step();
    EXPECT_EQ(monster->GetPhase(), EnemySpriteSmallObject::HitStopPhase);
}

// The landing of a blow-up: back on its own layer; the local blower's skill at level 1 hits with
// the landing rate (the skill's effective rate when the rate is not above 0) x its attack power;
// no hit without a skill or without a local blower.
TEST_F(ZakoCallbacksTest, TheBlowUpLandingHitsWithTheBlowersSkill) {
    const std::unique_ptr<Skill::LevelParams> levelOne =
        skills->GetSkillLevelParams(attacker, EffectKind(), 1);
    ASSERT_NE(levelOne, nullptr);
    struct Case {
        const char* name;
        int blower;
        float rate;
        bool withSkill;
        // The raw damage expected, 0 for none.
        int damage;
    };
    const int byRate = static_cast<int>(1.5f * attacker->CalculatedAttackPower);
    const int byEffectiveRate = static_cast<int>(levelOne->EffectiveRate() * attacker->CalculatedAttackPower);
    const Case cases[] = {
        {"rate 1.5", 1, 1.5f, true, byRate},
        {"rate 0: the skill's effective rate", 1, 0.0f, true, byEffectiveRate},
        {"no skill", 1, 1.5f, false, 0},
        {"no blower", 0, 1.5f, true, 0},
        {"a blower that is not a player", 7, 1.5f, true, 0},
    };
    std::uint16_t instance = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float x = 2.0f * instance;
        EnemySpriteSmallObject* monster = Monster(instance++, engine::Vector3(x, 0.0f, 0.0f));
        EnemySpriteSmallObject* twin = Monster(instance++, engine::Vector3(x, 4.0f, 0.0f));
        ASSERT_NE(monster, nullptr);
        ASSERT_NE(twin, nullptr);
        Step();
        monster->blowUpPlayerId = c.blower;
        monster->OnStartBlowup();
        EXPECT_EQ(monster->CurrentInGameLayer(), InGameLayer::Value::EnemyBlowup);
        const std::int64_t before = monster->GetHp();
        monster->OnLandedByBlowup(c.rate, c.withSkill ? EffectKind() : SkillDefs::Kind::None);
        EXPECT_EQ(monster->CurrentInGameLayer(), InGameLayer::Value::Enemy)
            << "the landing restores its layer";
        const int shieldDamage = static_cast<int>(attacker->CalculatedShieldDamageRateForAttackSkill *
                                                  static_cast<float>(levelOne->ShieldDamage()));
        const std::int64_t expected = c.damage > 0 ? DirectLoss(*twin, c.damage, shieldDamage) : 0;
        EXPECT_EQ(before - monster->GetHp(), expected);
        monster->OnFinishBlowup();
        EXPECT_EQ(monster->GetPhase(), ActionPhase);
    }
}

// A tornado's repeat hit: its fixed damage plus the attack power x its rate, with the inhale's
// instance id and the tornado's attack uid (so a second hit within the re-hit interval does
// nothing); none without its level parameters. Its landing hit takes a fresh uid each time.
TEST_F(ZakoCallbacksTest, ATornadoHitsWhileLiftedAndAtItsLanding) {
    Tornado tornado;
    tornado.uid = skills->GetAttackUid();
    tornado.fixed = 7;
    tornado.repeat = Params(kEffect);
    tornado.landed = Params(kEffect);
    const int raw =
        tornado.fixed + static_cast<int>(attacker->CalculatedAttackPower * tornado.repeat->EffectiveRate());
    const int shieldDamage = static_cast<int>(attacker->CalculatedShieldDamageRateForAttackSkill *
                                              static_cast<float>(tornado.repeat->ShieldDamage()));
    EnemySpriteSmallObject* monster = Monster(1);
    EnemySpriteSmallObject* twin = Monster(2, engine::Vector3(0.0f, 4.0f, 0.0f));
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(twin, nullptr);
    Step();
    monster->enemyInhaleParams = std::make_unique<EnemyTatsumakiInhaleStateParams>(5);
    const std::int64_t loss = DirectLoss(*twin, raw, shieldDamage);
    ASSERT_GT(loss, 0);

    std::int64_t before = monster->GetHp();
    monster->OnTatsumakiRepeatDamage(tornado);
    EXPECT_EQ(before - monster->GetHp(), loss) << "the repeat hit";
    before = monster->GetHp();
    monster->OnTatsumakiRepeatDamage(tornado);
    EXPECT_EQ(monster->GetHp(), before) << "the same uid within its re-hit interval";

    Tornado bare;
    bare.uid = skills->GetAttackUid();
    monster->OnTatsumakiRepeatDamage(bare);
    monster->OnLandedByTatsumaki(bare);
    EXPECT_EQ(monster->GetHp(), before) << "no level parameters, no hit";

    monster->OnLandedByTatsumaki(tornado);
    EXPECT_EQ(before - monster->GetHp(), loss) << "the landing hit";
    before = monster->GetHp();
    monster->OnLandedByTatsumaki(tornado);
    EXPECT_EQ(before - monster->GetHp(), loss) << "a fresh uid for each landing";
}

}  // namespace

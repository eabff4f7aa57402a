#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "EnemyHitFixture.h"
#include "engine/math/Random.h"
#include "engine/object/ObjectFind.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/catalogue/DamageNumbers.h"
#include "ingame/catalogue/pools/LoadedObjectPools.h"
#include "ingame/enemies/core/EnemyLending.h"
#include "ingame/enemies/core/EnemyObjectShieldState.h"
#include "ingame/enemies/core/EnemyStatusEffects.h"
#include "ingame/player/Player.h"
#include "ingame/player/PlayerDamageCollisionObject.h"
#include "ingame/skills/support/SkillTestAudio.h"
#include "masterdata/tables/BuffTables.h"

namespace {

using enemytest::EnemyHitTest;
using Buff = InGameBuffDefs::Kind;
using Detail = InGameBuffEffectDetailDefs::Kind;
using ShieldStatus = EnemyObject::ShieldState::ShieldStatus;

constexpr auto kStun = static_cast<Buff>(9);
constexpr auto kFrozen = static_cast<Buff>(41);

TEST_F(EnemyHitTest, PoisonTakesItsShareOfTheMaximumHpRoundedUp) {
    EnemyObject* rabbit = Enemy(103);
    ASSERT_EQ(rabbit->GetMaxHp(), 150);
    KorvoMasterData::MasterInGameBuffEffectSet poison;
    poison.EffectiveRate = 0.01f;
    rabbit->InGameBuffIntervalAction(std::pair(IDamageExecutor::Side::Player, 1), Detail::Poison, false,
                                     poison);
    EXPECT_EQ(rabbit->GetHp(), 148);
    EXPECT_EQ(engine::FindObjectsByType<DamageNumbers>().size(), 1u) << "a debuff number";
    rabbit->InGameBuffIntervalAction(std::nullopt, Detail::Poison, true, poison);
    rabbit->InGameBuffIntervalAction(std::nullopt, Detail::Stun, false, poison);
    EXPECT_EQ(rabbit->GetHp(), 148) << "a received poison and a stun take nothing here";
}

// The stun buff's chance of 2500 holds on about a quarter of 4 000 hits, drawn on the device's
// random source; the red cap ignores the buff.
TEST_F(EnemyHitTest, ABuffChanceAppliesOnItsShareOfHits) {
    engine::Random::InitState(5);
    EnemyObject* slime = Enemy(101);
    int applied = 0;
    for (int i = 0; i < 4000; ++i)
        applied += slime->AddInGameBuffInternal(attacker, kStun, nullptr) == kStun ? 1 : 0;
    EXPECT_GT(applied, 900);
    EXPECT_LT(applied, 1100);
    EXPECT_EQ(Enemy(105)->AddInGameBuffInternal(attacker, kStun, nullptr), Buff::None);
    EXPECT_EQ(slime->AddInGameBuffInternal(attacker, Buff::None, nullptr), Buff::None);
}

// Stunned: the stun effect is lent once and follows the enemy at half its scale above its centre
// (no extra height: the slime does not adjust it); it goes back when the stun ends.
TEST_F(EnemyHitTest, AStunnedEnemyCarriesItsStunEffectAboveItsCentre) {
    engine::Random::InitState(5);
    EnemyObject* slime = Enemy(101, 4, {1.0f, 2.0f, 0.0f});
    ASSERT_EQ(dynamic_cast<EnemyObject::IStunEffectAdjustable*>(slime), nullptr);
    while (slime->AddInGameBuffInternal(attacker, kStun, nullptr) != kStun) {
    }
    Steps(2);
    const auto effects = engine::FindObjectsByType<EnemyStunEffect>();
    ASSERT_EQ(effects.size(), 1u);
    const float scale = slime->EnemyData()->Scale();
    const engine::Vector3 at = effects[0]->transform()->position();
    const engine::Vector3 centre = slime->GetCenterPosition();
    EXPECT_FLOAT_EQ(at.x, centre.x);
    EXPECT_FLOAT_EQ(at.y, centre.y + scale * 0.5f);
    EXPECT_FLOAT_EQ(effects[0]->transform()->localScale().x, scale);
    StepUntil([&] { return !slime->BuffProcesser().GetCalcParams().Stuned; }, 600);
    Steps(2);
    int lent = 0;
    for (const EnemyStunEffect* effect : engine::FindObjectsByType<EnemyStunEffect>())
        lent += effect->gameObject()->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(lent, 0) << "returned at the stun's end";
}

// Frozen: the animation rate is 0 while the buff counts down, and 1 again after it.
TEST_F(EnemyHitTest, AFrozenEnemyStopsItsAnimationWhileItsBuffsCount) {
    EnemyObject* slime = Enemy(101);
    ASSERT_EQ(slime->AddInGameBuffInternal(attacker, kFrozen, nullptr), kFrozen);
    Step();
    Step();
    EXPECT_FLOAT_EQ(slime->FrozenAnimationRate(), 0.0f);
    const float left = slime->BuffProcesser().FindStatus(Detail::Frozen)->DurationFrame();
    Steps(10);
    EXPECT_LT(slime->BuffProcesser().FindStatus(Detail::Frozen)->DurationFrame(), left);
    EXPECT_FLOAT_EQ(slime->FrozenAnimationRate(), 0.0f);
    StepUntil([&] { return !slime->BuffProcesser().GetCalcParams().Frozen; }, 200);
    Steps(2);
    EXPECT_FLOAT_EQ(slime->FrozenAnimationRate(), 1.0f);
}

// Its flames (it stands on the current map) are still there when it dies.
TEST_F(EnemyHitTest, ABurningMonsterIsDeadAfterSixteenFramesOfItsTime) {
    EnemyObject* slime = OnMap(101);
    ASSERT_NE(slime, nullptr);
    Steps(3);  // the enemy clock up to speed
    slime->Burn(0);
    ASSERT_TRUE(slime->IsBurning());
    int steps = 0;
    while (!slime->isDead && steps < 100) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 16);
    EXPECT_EQ(slime->GetHp(), slime->GetMaxHp()) << "burning only marks it dead";
    EXPECT_EQ(engine::FindObjectsByType<EnemyBurnFlames>().size(), 1u);
}

TEST_F(EnemyHitTest, AHealAtFullHpDoesNothingAndFromZeroPlaysTheResurrection) {
    players->SetMultiPlayFlag(true, true, 0);
    EnemyObject* slime = Enemy(101);
    EXPECT_EQ(slime->HealHpRate(0.5f, true), 0);
    EXPECT_TRUE(engine::FindObjectsByType<EnemyHealEffect>().empty());
    Hit(*slime, 3201, 20);
    EXPECT_EQ(slime->HealHpValue(5, true), 5);
    EXPECT_EQ(engine::FindObjectsByType<EnemyHealEffect>().size(), 1u);
    slime->KillWithoutCount();
    EXPECT_EQ(slime->HealHpValue(1000, true), slime->GetMaxHp());
    EXPECT_EQ(engine::FindObjectsByType<EnemyResurrectEffect>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsByType<EnemyHealEffect>().size(), 1u) << "not the heal effect";
}

// The heal sparkle follows its enemy from the frame after its set-up and goes back to its pool when
// its 1 s particle has ended (its last particles live 0.5 s more); it goes at once when its enemy
// leaves the map. The resurrection burst goes back when its particle has ended, or with its enemy;
// a second return does nothing.
TEST_F(EnemyHitTest, TheHealAndResurrectionEffectsGoBackToTheirPoolsWhenTheirParticlesEnd) {
    using Loaded = IngameManagerDefs::LoadedObjects;
    const auto idle = [this](Loaded kind) {
        return catalogue->Pool()->loadedObjectPools().CountInactive(kind);
    };
    const auto framesUntilIdle = [&](Loaded kind, int count) {
        int frames = 0;
        while (idle(kind) != count && frames < 400) {
            Step();
            ++frames;
        }
        return frames;
    };
    EnemyObject* slime = OnMap(101, {1.0f, 2.0f, 0.0f});
    ASSERT_NE(slime, nullptr);
    Hit(*slime, 3201, 20);
    ASSERT_EQ(slime->HealHpValue(5, true), 5);
    // The pools are not warmed: the first lending makes the object.
    const int healIdle = idle(Loaded::EnemyHealEffect) + 1;
    std::vector<EnemyHealEffect*> heals = engine::FindObjectsByType<EnemyHealEffect>();
    ASSERT_EQ(heals.size(), 1u);
    EnemyHealEffect* heal = heals[0];
    ASSERT_NE(heal->particle, nullptr);
    EXPECT_TRUE(heal->particle->isPlaying());
    slime->transform()->SetPosition(engine::Vector3(4.0f, -1.0f, 0.0f));
    Step();
    EXPECT_FLOAT_EQ(heal->transform()->position().x, slime->GetCenterPosition().x);
    EXPECT_FLOAT_EQ(heal->transform()->position().y, slime->GetCenterPosition().y);
    EXPECT_NEAR(framesUntilIdle(Loaded::EnemyHealEffect, healIdle), 89, 3);
    // Its enemy gone: back at once.
    ASSERT_EQ(slime->HealHpValue(5, true), 5);
    slime->Disappear();
    EXPECT_LE(framesUntilIdle(Loaded::EnemyHealEffect, healIdle), 2);

    // A burst played on a living enemy lasts its particle's 1.5 s and last 0.5 s.
    EnemyObject* living = OnMap(101, {}, 2);
    ASSERT_NE(living, nullptr);
    engine::GameObject* lent = EnemyLending::Lend(Loaded::EnemyResurrectEffect);
    ASSERT_NE(lent, nullptr);
    auto* burst = lent->GetComponent<EnemyResurrectEffect>();
    ASSERT_NE(burst, nullptr);
    const int resurrectIdle = idle(Loaded::EnemyResurrectEffect) + 1;
    burst->Play(*living);
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_NEAR(framesUntilIdle(Loaded::EnemyResurrectEffect, resurrectIdle), 119, 3);
    EXPECT_FALSE(burst->IsPlaying());
    burst->ReturnToPool();
    Step();
    EXPECT_EQ(idle(Loaded::EnemyResurrectEffect), resurrectIdle) << "a second return does nothing";
    // The burst of a heal from 0 HP goes with its enemy, which the death took off the map.
    living->KillWithoutCount();
    ASSERT_GT(living->HealHpValue(1000, true), 0);
    EXPECT_EQ(idle(Loaded::EnemyResurrectEffect), resurrectIdle - 1);
    EXPECT_LE(framesUntilIdle(Loaded::EnemyResurrectEffect, resurrectIdle), 2);
}

// Shields by appear type: from the start, after 600 frames of the enemy's life (then expiring
// after their duration), or raised by an attack (never expiring); breaks by players count.
TEST_F(EnemyHitTest, AShieldAppearsExpiresAndBreaksByItsType) {
    EnemyShield timed;
    timed.elementType = Element::Type::Water;
    timed.level = 1;
    timed.appearType = EnemyShield::AppearType::SpecifiedTime;
    timed.appearTime = 600.0f;
    timed.durationTime = 60.0f;
    EnemyObject* slime = Enemy(101);
    slime->SetupShield(&timed);
    EnemyObject::ShieldState& state = *slime->GetShieldState();
    EXPECT_EQ(state.CurrentStatus(), ShieldStatus::WaitAppearTime);
    StepUntil([&] { return state.IsEffective(); }, 700);
    EXPECT_GT(slime->LiveTime(), 600.0f);
    EXPECT_LT(slime->LiveTime(), 603.0f);
    Step();
    EXPECT_TRUE(state.IsCreatedEffect()) << "made at the first step of the activation";
    StepUntil([&] { return state.CurrentStatus() == ShieldStatus::Expire; }, 100);
    EXPECT_EQ(state.CurrentStatus(), ShieldStatus::Expire);

    EnemyShield raised = timed;
    raised.appearType = EnemyShield::AppearType::EnemySkill;
    EnemyObject* rabbit = Enemy(103, 4, {2.0f, 0.0f, 0.0f}, 2);
    rabbit->SetupShield(&raised);
    EXPECT_EQ(rabbit->GetShieldState()->CurrentStatus(), ShieldStatus::Idle);
    rabbit->StartShieldByEnemyAttack();
    Steps(120);
    EnemyObject::ShieldState& skill = *rabbit->GetShieldState();
    EXPECT_TRUE(skill.IsEffective()) << "an attack's shield does not expire";
    std::vector<ShieldStatus> seen;
    const engine::Subscription watch = skill.Status().Subscribe([&](ShieldStatus s) { seen.push_back(s); });
    Hit(*rabbit, 3201, 1, 1);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], ShieldStatus::Damage);
    EXPECT_EQ(seen[1], ShieldStatus::Active);
    Hit(*rabbit, 3201, 1, 100000);
    EXPECT_EQ(skill.CurrentStatus(), ShieldStatus::Broken);
    EXPECT_EQ(skill.BreakCount(), 1);
    rabbit->StartShieldByEnemyAttack();
    EXPECT_EQ(skill.Hp(), skill.MaxHp());
    skill.SetShieldBreakStatus(true);
    EXPECT_EQ(skill.BreakCount(), 1) << "a break by the enemy itself";
    rabbit->StartShieldByEnemyAttack();
    rabbit->ReflectRPCShieldDamage(0, true);
    EXPECT_EQ(skill.CurrentStatus(), ShieldStatus::Broken) << "a received broken record";
    EXPECT_EQ(skill.BreakCount(), 2);
}

// A hit with damage but 0 shield damage on an active shield still takes 1 of its endurance and
// plays the shield's hit sound (on the audio manager over the null device).
class EnemyShieldSoundTest : public EnemyHitTest {
  protected:
    void SetUp() override {
        EnemyHitTest::SetUp();
        if (HasFatalFailure()) return;
        audio.emplace();
    }
    void TearDown() override {
        EnemyHitTest::TearDown();
        audio.reset();
    }

    std::optional<skillprocesstest::SkillTestAudio> audio;
};

TEST_F(EnemyShieldSoundTest, AZeroShieldDamageHitTakesOneAndPlaysTheShieldHitSound) {
    audio->Register(KorvoAudioDefinition::InGameCommonSound::Kind::ShieldHit);
    EnemyShield raised = enemytest::BeginningShield(Element::Type::Water, 600.0f);
    EnemyObject* slime = Enemy(101);
    slime->SetupShield(&raised);
    EnemyObject::ShieldState& state = *slime->GetShieldState();
    ASSERT_TRUE(state.IsEffective());
    EXPECT_EQ(audio->PlayingSounds(), 0);
    Hit(*slime, 3201, 5, 0);
    EXPECT_EQ(state.MaxHp() - state.Hp(), 1);
    EXPECT_EQ(audio->PlayingSounds(), 1);
}

// The status sounds, one clip registered per case (another kind would play nothing): freezing on
// the frozen buff's first step, burning on a flames hit, a shield's break by the hit that empties
// it, the regular monster's and the boss's own.
enum class SoundCause { Frozen, FlamesHit, ShieldBreak };

struct SoundCase {
    const char* name;
    KorvoAudioDefinition::InGameCommonSound::Kind sound;
    int enemy;
    SoundCause cause;
};

void PrintTo(const SoundCase& c, std::ostream* out) {
    *out << c.name;
}

class EnemyStatusSoundTest : public EnemyShieldSoundTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(EnemyStatusSoundTest, PlaysItsSoundOnce) {
    using Sound = KorvoAudioDefinition::InGameCommonSound::Kind;
    const SoundCase& c = GetParam();
    audio->Register(c.sound);
    EnemyObject* enemy = Enemy(c.enemy);
    ASSERT_NE(enemy, nullptr);
    EnemyShield raised = enemytest::BeginningShield(Element::Type::Water, 600.0f);
    if (c.cause == SoundCause::ShieldBreak) {
        enemy->SetupShield(&raised);
        ASSERT_TRUE(enemy->GetShieldState()->IsEffective());
        ASSERT_EQ(enemy->IsMapBossKind(), c.sound == Sound::ShieldDestructionBoss);
    }
    Steps(2);
    EXPECT_EQ(audio->PlayingSounds(), 0);
    switch (c.cause) {
        case SoundCause::Frozen:
            ASSERT_EQ(enemy->AddInGameBuffInternal(attacker, kFrozen, nullptr), kFrozen);
            Steps(2);
            ASSERT_FLOAT_EQ(enemy->FrozenAnimationRate(), 0.0f);
            break;
        case SoundCause::FlamesHit:
            Hit(*enemy, 3201, 0, 0, DamageDefs::Enemy::Flames);
            ASSERT_TRUE(enemy->IsBurning());
            break;
        case SoundCause::ShieldBreak:
            Hit(*enemy, 3201, 1, 100000);
            ASSERT_EQ(enemy->GetShieldState()->CurrentStatus(), ShieldStatus::Broken);
            break;
    }
    EXPECT_EQ(audio->PlayingSounds(), 1);
    Steps(10);
    EXPECT_EQ(audio->PlayingSounds(), 1) << "played once";
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, EnemyStatusSoundTest,
    ::testing::Values(SoundCase{"Freezing", KorvoAudioDefinition::InGameCommonSound::Kind::Buff_AddFrozen,
                                101, SoundCause::Frozen},
                      SoundCase{"Burning", KorvoAudioDefinition::InGameCommonSound::Kind::EnemyBurn, 101,
                                SoundCause::FlamesHit},
                      SoundCase{"RegularShieldBreak",
                                KorvoAudioDefinition::InGameCommonSound::Kind::ShieldDestructionNormal, 101,
                                SoundCause::ShieldBreak},
                      SoundCase{"BossShieldBreak",
                                KorvoAudioDefinition::InGameCommonSound::Kind::ShieldDestructionBoss, 192,
                                SoundCause::ShieldBreak}),
    [](const ::testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.name); });

// Contact: a player entering the enemy is hit and then every 30 frames while inside; leaving and
// entering again within the cooldown does not hit again.
TEST_F(EnemyHitTest, APlayerInsideTakesContactDamageEveryThirtyFrames) {
    // On the map's walkable start, where the map-outside observer leaves the slime.
    const engine::Vector3 at = maps->GetMapStartPosition(map->GetMapId());
    EnemyObject* slime = Enemy(101, 4, at);
    attacker->transform()->SetPosition(at);
    engine::GameObject* body = engine::GameObject::Create("PlayerDamageCollision");
    body->SetTag(PlayerDamageCollisionObject::Tag);
    body->transform()->SetPosition(at);
    auto* collider = body->AddComponent<engine::CircleCollider2D>();
    collider->SetIsTrigger(true);
    body->AddComponent<PlayerDamageCollisionObject>()->Setup(*attacker, 0.5f, {});
    attacker->RequestEnableContactDamage(true);
    attacker->currentStateEventId = Player::StateEventId::Control;
    Steps(3);
    // The player's own cooldown is not under test: it is emptied before each look.
    auto struck = [&] {
        const bool hit = attacker->statuses.CurrentHp() < 100;
        attacker->statuses.SetCurrentHp(100);
        attacker->damageHistory.Reset();
        return hit;
    };
    slime->OnTriggerEnter2D(*collider);
    EXPECT_TRUE(struck());
    slime->OnTriggerExit2D(*collider);
    Steps(10);
    slime->OnTriggerEnter2D(*collider);
    EXPECT_FALSE(struck()) << "within the cooldown";
    std::vector<int> hitSteps;
    for (int step = 11; step <= 80; ++step) {
        Step();
        if (struck()) hitSteps.push_back(step);
    }
    ASSERT_EQ(hitSteps.size(), 2u);
    EXPECT_EQ(hitSteps[1] - hitSteps[0], 30) << "every 30 frames while inside";
    // The first contact came from the physics' own trigger entry during the first steps.
    EXPECT_GE(hitSteps[0], 27);
    EXPECT_LE(hitSteps[0], 30);
}

}  // namespace

// A scene's teardown destroys the master data before the monsters: a monster released then with a
// debuff running ends it without reading the freed rows (ASan saw the read before).
TEST_F(EnemyHitTest, AMonsterReleasedAfterTheMasterDataWentEndsItsDebuffsUnread) {
    EnemyObject* slime = Enemy(101);
    ASSERT_EQ(slime->AddInGameBuffInternal(attacker, kFrozen, nullptr), kFrozen);
    ASSERT_NE(slime->BuffProcesser().FindStatus(Detail::Frozen), nullptr);
    engine::Destroy(master->gameObject());
    Step();
    ASSERT_EQ(MasterDataManager::Instance(), nullptr);
    slime->Release();
    EXPECT_EQ(slime->BuffProcesser().FindStatus(Detail::Frozen), nullptr) << "dropped";
}

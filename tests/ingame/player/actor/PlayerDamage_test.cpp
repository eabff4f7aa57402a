// The damage path on the sample party: defence, flat reductions, NPC and auto-play rates, the
// minimum of 1, the barrier that lets only buffs through, the re-hit frames, avoidance, the shield,
// element and reduce-type rates, heals and their rounding, the maximum HP, the partner's 1-HP
// ticks, the counter attack on a target dummy, and the refusal of master data without the
// damage-type rows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DamageFixture.h"
#include "core/device/VibrationManager.h"
#include "ingame/player/ICounterAttackTarget.h"
#include "ingame/player/MitigationShieldController.h"
#include "ingame/player/PlayerInvincibleController.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/player/skills/PlayerSkills.h"
#include "masterdata/tables/SkillTables.h"
#include "platform/FakeDeviceServices.h"
#include "support/LogCapture.h"

namespace {

using damagetest::Buff;
using damagetest::DamageTest;
using Detail = InGameBuffEffectDetailDefs::Kind;
using Type = DamageDefs::Player;
using Element = ElementDefs::Type;
// Both kinds are plain casts from numbers. The barrier test shows what they lead to: 1 puts
// AttackPowerUp on the player and counts as a buff, 7 puts Burn on and counts as a debuff.
constexpr auto kAttackUp = static_cast<InGameBuffDefs::Kind>(1);
constexpr auto kBurned = static_cast<InGameBuffDefs::Kind>(7);

// A kind with no status at all counts as not running, and a status that is present must also be
// effective.
bool Running(const Player& p, Detail kind) {
    const auto* status = p.inGameBuffProcesser->FindStatus(kind);
    return status && status->IsEffective();
}

// The enemy stand-in: records the counter attack it takes.
struct TargetDummy : ICounterAttackTarget {
    // Taking damage never changes this flag; the test sets it by hand to stand for a dead enemy.
    bool dead = false;
    int hits = 0;
    int damage = 0;
    // Starts at -1 so that the expected 0 can only come from a recorded call.
    int shieldDamage = -1;
    // Starts at 0, the value the test rules out, so a counter attack without an id of its own
    // would show.
    std::uint8_t attackUid = 0;
    bool knockback = false;
    bool IsDead() override { return dead; }
    void Damage(const Skill::LevelParams&, int d, int shield, float, int, std::uint8_t uid,
                bool requireKnockback, std::optional<engine::Vector3>, DamageDefs::Enemy) override {
        ++hits;
        damage = d;
        shieldDamage = shield;
        attackUid = uid;
        knockback = requireKnockback;
    }
};

// One hit and the HP it should cost. Both rates go into every hit, and the player's id and control
// type decide which of them counts, if either does.
struct LossCase {
    const char* name;
    int playerId;
    bool autoPlay;
    int raw;
    float npcRate;
    float autoRate;
    int loss;
};

// The order of the steps shows in the numbers. For the partner, raw 110 leaves 100 after defence,
// ceil(0.95 x 100) is 95, and 95 x 0.5 = 47.5 ends as 47, so the NPC rate is applied after the
// rounding up and its own result is cut down.
TEST_F(DamageTest, TheHitCostsDefenceThenRatesThenTheNpcRateAndAtLeastOne) {
    const LossCase cases[] = {
        {"raw 10 below Elsk's defence 30 still costs 1", 1, false, 10, 1.0f, 1.0f, 1},
        {"raw 0 costs nothing", 1, false, 0, 1.0f, 1.0f, 0},
        {"the user's character ignores the NPC rates: ceil(0.8 x 100)", 1, false, 130, 0.5f, 0.25f, 80},
        {"a partner takes the partner rate: ceil(0.95 x 100) x 0.5", 2, false, 110, 0.5f, 0.25f, 47},
        {"the auto-playing character takes the auto-play rate", 1, true, 130, 0.5f, 0.25f, 20},
        {"a partner at rate 0 still loses 1", 2, false, 110, 0.0f, 1.0f, 1},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.name);
        Player& p = *players->GetPlayerById(c.playerId);
        // Player 1 counts as the user's character only while the user controls it. Under NPC
        // control it takes the auto-play rate, not the partner rate: 80 x 0.25 = 20, where the
        // partner rate would give 40.
        p.statuses.SetControlType(c.autoPlay || c.playerId != 1 ? Player::ControlType::NPC
                                                                : Player::ControlType::User);
        // A refill before each hit lets the loss be read as the distance from the maximum; without
        // it the losses of earlier cases would add up.
        p.statuses.SetCurrentHp(p.statuses.MaxHp);
        // Attack id 0 hits the same player several times here with no step in between, and each
        // hit must count, so id 0 is not subject to the re-hit frames. A raw 0 hit returns true as
        // well, although it costs nothing.
        EXPECT_TRUE(Hit(p, c.raw, Type::Direct, 0, {}, c.npcRate, c.autoRate));
        EXPECT_EQ(p.statuses.MaxHp - p.statuses.CurrentHp(), c.loss);
    }
}

// Elsk's flat reduction from a buff skill of fixed value (1096 direct hits, 1097 every hit) comes off
// the raw damage with the defence, before the rates (direct 0.8, shot 0.85); a hit that the
// reduction swallows still costs 1, and a hit of 0 costs nothing: no reduction ever heals.
TEST_F(DamageTest, AFlatReductionComesOffTheHitBeforeTheRatesAndLeavesAtLeastOne) {
    // A buff skill with its fixed value, the hit it meets and the HP that hit should cost.
    struct Case {
        const char* name;
        int buffSkill;  // 0: no reduction
        int reduction;
        Type type;
        int raw;
        int loss;
    };
    // With 1097 at 50, a shot of 130 leaves 130 - 30 - 50 = 50, and 0.85 x 50 = 42.5 rounds up to
    // 43. Taking the reduction off after the rate would give 85 - 50 = 35 instead, so the case
    // also fixes the order.
    const Case cases[] = {
        {"no reduction: ceil(0.8 x (130 - 30))", 0, 0, Type::Direct, 130, 80},
        {"a direct reduction below the hit: ceil(0.8 x (130 - 30 - 50))", 1096, 50, Type::Direct, 130, 40},
        {"a direct reduction of all the defence leaves costs 1", 1096, 100, Type::Direct, 130, 1},
        {"a direct reduction above the hit costs 1", 1096, 500, Type::Direct, 130, 1},
        {"a direct reduction leaves a shot whole: ceil(0.85 x 100)", 1096, 50, Type::Shot, 130, 85},
        {"an every-hit reduction lowers a shot: ceil(0.85 x 50)", 1097, 50, Type::Shot, 130, 43},
        {"an every-hit reduction lowers a direct hit", 1097, 50, Type::Direct, 130, 40},
        {"a hit of 0 under a reduction costs nothing", 1096, 50, Type::Direct, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh buff parameters keep the reduction of the previous case out of this one.
        user->buffParams = std::make_unique<PlayerBuffParams>();
        // Skill 0 hands over an empty list, so the first case runs with no buff skill at all.
        OwnBuffs(*user, c.buffSkill != 0 ? std::vector<BuffInfo>{Buff(c.buffSkill, c.reduction)}
                                         : std::vector<BuffInfo>{});
        user->statuses.SetCurrentHp(user->statuses.MaxHp);
        EXPECT_TRUE(Hit(*user, c.raw, c.type));
        EXPECT_EQ(user->statuses.MaxHp - user->statuses.CurrentHp(), c.loss);
    }
}

// The return value speaks for the damage alone: Hit answers false in the barrier even when the
// buff it carries is applied.
TEST_F(DamageTest, InABarrierTheHitIsIgnoredAndOnlyItsBuffApplies) {
    PlayerInvincibleController& controller = *user->InvincibleController();
    EXPECT_TRUE(controller.EnteringTapItemBarrier(3));
    EXPECT_FALSE(controller.EnteringTapItemBarrier(3)) << "already inside";
    // The HP is read once the barrier is up and serves as the reference for both the ignored hits
    // and the later one that lands.
    const int hp = user->statuses.CurrentHp();
    EXPECT_FALSE(Hit(*user, 500, Type::Direct, 0, kAttackUp));
    EXPECT_FALSE(Hit(*user, 500, Type::Direct, 0, kBurned));
    EXPECT_EQ(user->statuses.CurrentHp(), hp);
    EXPECT_TRUE(Running(*user, Detail::AttackPowerUp)) << "the buff applies";
    EXPECT_FALSE(Running(*user, Detail::Burn)) << "the debuff does not";
    // Leaving succeeds once; a second removal of the same barrier finds nothing to remove and
    // returns false.
    EXPECT_TRUE(controller.RemoveTapItemBarrier(3));
    EXPECT_FALSE(controller.RemoveTapItemBarrier(3));
    // The same Burn hit is repeated outside the barrier. It lands with its debuff, which shows
    // that the earlier refusal came from the barrier and not from the buff itself.
    EXPECT_TRUE(Hit(*user, 500, Type::Direct, 0, kBurned));
    EXPECT_LT(user->statuses.CurrentHp(), hp);
    EXPECT_TRUE(Running(*user, Detail::Burn));
}

// The hold-off belongs to the pair of player and attack id, and its length depends on who plays
// the character.
TEST_F(DamageTest, OneAttackIdIsHeldOffForThirtyFramesOnTheUserAndThirtySixOnANpc) {
    const std::pair<Player*, int> cases[] = {{user, 30}, {partner, 36}};
    for (const auto& [p, frames] : cases) {
        SCOPED_TRACE(p->PlayerId);
        ASSERT_TRUE(Hit(*p, 100, Type::Direct, 77));
        const int hp = p->statuses.CurrentHp();
        // One step short of the limit: 29 steps for the user and 35 for the partner, so the hit
        // below is the last that must still be refused. The single Step after it reaches 30 or 36,
        // where the same id hits again.
        Steps(frames - 1);
        EXPECT_FALSE(Hit(*p, 100, Type::Direct, 77)) << "still inside its frames";
        EXPECT_TRUE(Hit(*p, 100, Type::Direct, 78)) << "another attack id hits";
        Step();
        EXPECT_TRUE(Hit(*p, 100, Type::Direct, 77)) << "after its frames";
        EXPECT_LT(p->statuses.CurrentHp(), hp);
    }
}

TEST_F(DamageTest, AnAvoidedHitCostsNothingRecordsItsIdRollsItsDebuffAndReturnsTrue) {
    // The value 10000 stands for a rate of 1.0, so the hit is avoided for certain and the outcome
    // does not hang on a random roll.
    OwnBuffs(*user, {Buff(1093, 10000)});
    ASSERT_FLOAT_EQ(user->buffParams->CalculatedAvoidRate(), 1.0f);
    const int hp = user->statuses.CurrentHp();
    // Avoiding counts as a handled hit, unlike the barrier: the result is true, the id enters the
    // history and the debuff still takes hold, while the HP stays as it was.
    EXPECT_TRUE(Hit(*user, 500, Type::Direct, 88, kBurned));
    EXPECT_EQ(user->statuses.CurrentHp(), hp);
    EXPECT_FALSE(user->damageHistory.IsPossibleDamage(88));
    EXPECT_TRUE(Running(*user, Detail::Burn));
}

// The shield works on the damage left after defence and rates. Raw 155 gives 0.8 x 125 = 100: the
// shield takes its 40 and 60 reach the HP. Raw 67 gives 0.8 x 37 = 29.6, rounded up to 30, which
// the shield takes whole and keeps 10.
TEST_F(DamageTest, TheShieldAbsorbsWhatItHoldsAndLosesWhatItAbsorbs) {
    struct ShieldCase {
        int raw;  // after defence and rates: raw 155 gives 100, raw 67 gives 30
        int loss;
        int durabilityLeft;
    };
    for (const ShieldCase& c : {ShieldCase{155, 60, 0}, ShieldCase{67, 0, 10}}) {
        SCOPED_TRACE(c.raw);
        user->statuses.SetCurrentHp(user->statuses.MaxHp);
        // The durability is set before the listener is added, so the count covers the hit alone.
        user->MitigationShield()->UpdateMitigationShieldDurability(40);
        int updates = 0;
        user->MitigationShield()->onUpdateShieldDurabilityByPlayerDamaged.Add([&updates] { ++updates; });
        EXPECT_TRUE(Hit(*user, c.raw));
        EXPECT_EQ(user->statuses.MaxHp - user->statuses.CurrentHp(), c.loss);
        EXPECT_EQ(user->MitigationShield()->GetCurrentMitigationShieldDurability(), c.durabilityLeft);
        EXPECT_EQ(updates, 1);
        // The listener holds a reference to the local counter of this pass, so it has to go before
        // the pass ends; left in place, the next hit would write to a dead variable.
        user->MitigationShield()->onUpdateShieldDurabilityByPlayerDamaged.Clear();
    }
}

// The rate is the type's rate times the element's. Water adds three tenths, 0.8 x 1.3 = 1.04 and
// 0.85 x 1.3 = 1.105, and Wood takes three tenths off, 0.8 x 0.7 = 0.56; Fire changes nothing on
// this player.
TEST_F(DamageTest, ElementAndReduceTypeRatesOfTheSampleRows) {
    struct RateCase {
        Type type;
        Element element;
        float rate;
    };
    const RateCase cases[] = {
        {Type::Direct, Element::None, 0.8f},   {Type::Direct, Element::Fire, 0.8f},
        {Type::Direct, Element::Water, 1.04f}, {Type::Direct, Element::Wood, 0.56f},
        {Type::Shot, Element::None, 0.85f},    {Type::Shot, Element::Water, 1.105f},
    };
    for (const RateCase& c : cases)
        EXPECT_NEAR(user->GetDamageRate(c.type, c.element), c.rate, 1e-5f)
            << static_cast<int>(c.type) << " " << static_cast<int>(c.element);
}

TEST_F(DamageTest, ADamageTypeWithoutItsRowTakesTheOtherReduceTypeRateWithOneWarning) {
    // The capture opens before the first lookup, because the single warning may come from any of
    // the three calls that follow.
    testsupport::LogCapture log;
    EXPECT_FLOAT_EQ(user->GetDamageRate(Type::None, Element::None), 1.0f);
    EXPECT_EQ(user->GetReduceDamageValue(Type::None), 0);
    // A type without a row is still a real hit: it lands and returns true.
    EXPECT_TRUE(Hit(*user, 130, Type::None));
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "damage type 0"));
}

// An amount no more than about a tenth above a whole number drops to it, so 10.05 gives 10;
// anything further up goes to the next one, so 10.2 gives 11 where plain rounding would give 10.
TEST_F(DamageTest, HealsRoundToTheNearestWithinATenthElseUp) {
    const std::pair<float, int> cases[] = {{10.04f, 10}, {10.05f, 10}, {10.2f, 11}, {10.3f, 11},
                                           {10.5f, 11},  {10.95f, 11}, {11.0f, 11}, {0.0f, 0}};
    for (const auto& [amount, heal] : cases)
        EXPECT_EQ(Player::ConvHealHpFloatToInt(amount), heal) << amount;
    // The same rounding applies to a share of the maximum HP: 1000 x 0.0102 = 10.2, which heals
    // 11.
    EXPECT_EQ(user->CalcHealHpFromMaxHp(Player::HealType::TapSkill, 1000, 0.0102f, 0, false), 11);
}

TEST_F(DamageTest, AHealStopsAtTheMaximumAndNeverReachesTheDead) {
    const int max = user->statuses.MaxHp;
    // Makes room for the heal; 10000 is far more than the 80 HP lost, so the cap decides the
    // result.
    Hit(*user, 130);
    user->HealHp(10000, 0);
    EXPECT_EQ(user->statuses.CurrentHp(), max);
    Kill(*partner);
    partner->HealHp(100, 1);
    EXPECT_EQ(partner->statuses.CurrentHp(), 0);
}

// Growth adds the difference to the current HP: max - 80 becomes max - 80 + 100 = max + 20.
// Shrinking only cuts off what lies above the new maximum, so the player ends at max and keeps 80
// HP more than before the growth.
TEST_F(DamageTest, TheMaximumHpGrowsWithTheHpAndShrinksUnderIt) {
    const int max = user->statuses.MaxHp;
    Hit(*user, 130);  // 80 lost
    user->extendedMaxHpByRegene = 100;
    // The test calls this after each change of the extra HP, and reads the new maximum afterwards.
    user->UpdateMaxHpBySkillUp();
    EXPECT_EQ(user->statuses.MaxHp, max + 100);
    EXPECT_EQ(user->statuses.CurrentHp(), max + 20) << "the HP grows with the maximum";
    user->extendedMaxHpByRegene = 0;
    user->UpdateMaxHpBySkillUp();
    EXPECT_EQ(user->statuses.MaxHp, max);
    EXPECT_EQ(user->statuses.CurrentHp(), max) << "min(old HP, new maximum)";
    Kill(*partner);
    partner->extendedMaxHpByRegene = 50;
    partner->UpdateMaxHpBySkillUp();
    EXPECT_EQ(partner->statuses.CurrentHp(), 0) << "the dead stay at 0";
}

// For a partner the share of 0.03 does not matter: the tick costs 1 HP. For the user the share
// becomes an ordinary hit, with defence and rate taken off.
TEST_F(DamageTest, APartnersPoisonTickCostsExactlyOneHp) {
    const int hp = partner->statuses.CurrentHp();
    partner->InGameBuffIntervalAction(Detail::Poison, false, 0.03f, 0.0f);
    EXPECT_EQ(hp - partner->statuses.CurrentHp(), 1);
    // The loss is still measured from the HP before the first tick, so 1 means that this call cost
    // nothing.
    partner->InGameBuffIntervalAction(Detail::Burn, true, 0.03f, 0.0f);
    EXPECT_EQ(hp - partner->statuses.CurrentHp(), 1) << "a peer's status does not tick here";
    const int userHp = user->statuses.CurrentHp();
    user->InGameBuffIntervalAction(Detail::Poison, false, 0.5f, 0.0f);
    // The share of the maximum HP is rounded up first, and defence 30 and the direct rate 0.8
    // follow. With a maximum of 1000 it would be 500, and the tick would cost 0.8 x 470 = 376.
    const int share = static_cast<int>(std::ceil(0.5f * static_cast<float>(user->statuses.MaxHp)));
    EXPECT_EQ(userHp - user->statuses.CurrentHp(), static_cast<int>(std::ceil(0.8f * (share - 30))));
}

// The buff's value 5000 stands for half of the attack power, rounded up to a whole number.
TEST_F(DamageTest, TheCounterAttackStrikesALivingEnemyWithTheBuffsShareOfTheAttack) {
    TargetDummy dummy;
    // Called first without the buff, so the hit counted later can only come from the buff.
    user->CounterAttack(dummy);
    EXPECT_EQ(dummy.hits, 0) << "without the buff";
    OwnBuffs(*user, {Buff(1095, 5000)});
    ASSERT_TRUE(user->EnableBuffSkillCounterAttack);
    user->CounterAttack(dummy);
    ASSERT_EQ(dummy.hits, 1);
    EXPECT_EQ(dummy.damage, static_cast<int>(std::ceil(user->CalculatedAttackPower * 0.5f)));
    EXPECT_EQ(dummy.shieldDamage, 0);
    EXPECT_NE(dummy.attackUid, 0);
    EXPECT_TRUE(dummy.knockback);
    dummy.dead = true;
    user->CounterAttack(dummy);
    EXPECT_EQ(dummy.hits, 1) << "not on a dead enemy";
}

TEST_F(DamageTest, HitsAfterTheGameEndOnTheDeadOrOnAPeersPlayerAreIgnored) {
    Kill(*partner);
    EXPECT_FALSE(Hit(*partner, 100));
    partner->PhotonActorId = 9;
    // The HP is put back above 0 so that the second refusal comes from the foreign actor id and
    // not from the partner being dead.
    partner->statuses.SetCurrentHp(100);
    EXPECT_FALSE(Hit(*partner, 100)) << "another device runs it";
    // The user is alive and local, so the game-over state alone has to stop this hit.
    players->GameOverStatus = PlayerManager::GameOverState::PlayerDead;
    EXPECT_FALSE(Hit(*user, 100));
}

TEST_F(DamageTest, TheOneTimeNegationTakesOneHitCoolsDownAndAReplacementStartsAfresh) {
    using State = PlayerInvincibleController::State;
    KorvoMasterData::MasterSkillEffect row;
    // Times in this row count in ten-thousandths of a second.
    row.cool_time = 10000;  // 1 s
    PlayerInvincibleController& controller = *user->InvincibleController();
    controller.UpdateOneTimeDamageNegationRunner(row);
    ASSERT_EQ(controller.GetState(), State::InvincibleByOneTimeDamageNegation);
    const int hp = user->statuses.CurrentHp();
    // Under the negation a hit of 0 returns false, whereas an unprotected player answers true to
    // it. The charge must survive it, or a harmless hit would use up the protection.
    EXPECT_FALSE(Hit(*user, 0)) << "a hit of 0 is ignored without using the charge";
    EXPECT_EQ(controller.GetState(), State::InvincibleByOneTimeDamageNegation);
    EXPECT_FALSE(Hit(*user, 500, Type::Direct, 61));
    EXPECT_EQ(user->statuses.CurrentHp(), hp);
    EXPECT_FALSE(user->damageHistory.IsPossibleDamage(61)) << "the negated attack is recorded";
    EXPECT_EQ(controller.GetState(), State::NotInvincible);
    // The charge is gone and the cooldown runs, so this hit costs its full ceil(0.8 x 100) = 80.
    EXPECT_TRUE(Hit(*user, 130));
    EXPECT_EQ(user->statuses.CurrentHp(), hp - 80);
    // The two waits lie on either side of the one-second cooldown: after 50 steps it still runs,
    // after 70 the charge is back.
    Steps(50);
    EXPECT_EQ(controller.GetState(), State::NotInvincible) << "cooling down";
    Steps(20);
    EXPECT_EQ(controller.GetState(), State::InvincibleByOneTimeDamageNegation) << "after its second";
    EXPECT_FALSE(Hit(*user, 130));
    EXPECT_EQ(controller.GetState(), State::NotInvincible);
    // The old runner is in its cooldown at this point; its replacement does not inherit the wait.
    controller.UpdateOneTimeDamageNegationRunner(row);
    EXPECT_EQ(controller.GetState(), State::InvincibleByOneTimeDamageNegation) << "a new runner starts ready";
    // With no hit to take, the charge does not run out, and the replaced runner's cooldown does
    // not disturb it.
    Steps(100);
    EXPECT_EQ(controller.GetState(), State::InvincibleByOneTimeDamageNegation);
}

TEST_F(DamageTest, AHitThatCostsHpVibratesShortlyForTheCurrentPlayerOnly) {
    testsupport::FakeDeviceServices device;
    // The switch is static and shared with other tests, so its value is kept here and put back at
    // the end.
    const bool enabled = VibrationManager::Enabled;
    VibrationManager::Enabled = true;
    ASSERT_TRUE(user->IsCurrentPlayer());
    EXPECT_TRUE(Hit(*partner, 130));
    EXPECT_TRUE(device.vibration.vibrations.empty()) << "a partner's hit";
    // The hit is accepted and returns true, yet no HP is lost, so the return value alone must not
    // trigger the vibration.
    EXPECT_TRUE(Hit(*user, 0));
    EXPECT_TRUE(device.vibration.vibrations.empty()) << "a hit that costs nothing";
    EXPECT_TRUE(Hit(*user, 130));
    EXPECT_EQ(device.vibration.vibrations, std::vector<std::int64_t>{50});
    Kill(*user);
    EXPECT_EQ(device.vibration.vibrations, (std::vector<std::int64_t>{50, 50})) << "the killing hit too";
    // The hits use the timed vibration of 50; the separate handheld pulse stays unused.
    EXPECT_EQ(device.vibration.handheldPulses, 0);
    VibrationManager::Enabled = enabled;
}

// Sets up one leftover of each kind, a recorded attack id, a listener, a barrier and a cleared
// switch flag, and then starts the map.
TEST_F(DamageTest, AMapStartForgetsTheHitsListenersAndInvincibilityOfThePreviousArea) {
    using State = PlayerInvincibleController::State;
    ASSERT_TRUE(Hit(*user, 100, Type::Direct, 77));
    int heard = 0;
    user->OnDamagedPlayer.Add([&heard](int) { ++heard; });
    ASSERT_TRUE(user->InvincibleController()->EnteringTapItemBarrier(3));
    user->AllowSwitchRPCToNPC = false;
    user->StartupAtNewMap(1);
    EXPECT_TRUE(user->AllowSwitchRPCToNPC);
    EXPECT_EQ(user->InvincibleController()->GetState(), State::NotInvincible) << "no barrier carries over";
    // No step has passed since the first hit with id 77, so a history carried over would refuse
    // this one. The same hit also serves to show that the old listener stays silent.
    EXPECT_TRUE(Hit(*user, 100, Type::Direct, 77)) << "the hit history starts empty";
    EXPECT_EQ(heard, 0) << "the listeners are gone";

    // The level has to be set before the start, since it is the start that gives the player the
    // runner.
    user->playerSkills->SetSupportSkillLevel(Skill::Kind::SupportSkillOneTimeDamageNegation, 1);
    user->StartupAtNewMap(1);
    EXPECT_EQ(user->InvincibleController()->GetState(), State::InvincibleByOneTimeDamageNegation)
        << "the owned negation skill gets a fresh runner";
    partner->StartupAtNewMap(1);
    EXPECT_EQ(partner->InvincibleController()->GetState(), State::NotInvincible) << "not owned";
}

// Based on PlayerTest directly, since the test loads the master data itself with a row deleted.
class DamageTypeRefusal : public playertest::PlayerTest {};

TEST_F(DamageTypeRefusal, MasterDataWithoutTheDirectOrShotRowFailsTheLoadNamingTheId) {
    // Ids 1 and 2 are the rows of the direct hit and the shot.
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        const std::string named = "no row for damage type id " + std::to_string(id);
        testsupport::LogCapture log{{named}};
        try {
            ASSERT_NO_FATAL_FAILURE(
                LoadMaster("DELETE FROM master_player_damage_types WHERE id = " + std::to_string(id) + ";"));
            // Not fatal, so the second id is still tried when the first load wrongly succeeds.
            ADD_FAILURE() << "the load went through";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

}  // namespace

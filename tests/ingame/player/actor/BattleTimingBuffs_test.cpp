// The battle-timing buffs of PlayerBuffParams on the sample rows 1021 onwards, raised through the
// player of the sample solo party (Elsk as player 1, Gavro as partner 2, both in Control): the
// counted events, the time limits with and without cool time, the no-damage, HP-condition and
// repeating-heal effects, the heal floor, the floors of the walks, the footprints and the field
// through a recording floor lender, the re-entering slow-down floor and the battle-start floor
// check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "core/utility/EnumExtensions.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/player/buffs/PlayerBuffParams.h"
#include "ingame/player/skills/SkillManager.h"
#include "ingame/player/skills/SkillManagerSeams.h"
#include "ingame/player/support/RecordingBuffFloors.h"
#include "stats/StatErrors.h"
#include "support/LogCapture.h"

namespace battletimingtest {

using Mode = BuffSkillEffectMode;
using Timing = BuffSkillBattleTiming;
using Kind = SkillDefs::Kind;
using Category = EnemyDefs::Category;
using HealFloor = PlayerBuffParams::HealHpFloorBuffEffect;

// The meaning of the values depends on the buff row. Rates are in ten-thousandths, so 100 gives
// 0.01 and 2000 gives 0.2; durations are in seconds, and the effects count them in frames, 60 to
// the second.
BuffInfo TimingBuff(int buffSkillId, int value1, int value2 = 0, int value3 = 0, int condition = 0) {
    return BuffInfo(static_cast<int>(BuffKind::CharacterLevelBuff), buffSkillId, value1, value2, value3,
                    condition);
}

// Carries just the enemy category into Player::KilledEnemy, so that a kill can be raised without
// building an enemy.
struct TimingDefeated : IInGameBuffEnemy {
    explicit TimingDefeated(Category category) : category(category) {}
    Category GetEnemyCategory() const override { return category; }
    int GetGaugeColorIndex() const override { return 0; }
    Category category;
};

// Reports the common resources as loaded from the start; SetUp relies on the skill manager being
// Stable after a single step.
struct TimingResources : ISkillCommonResources {
    bool IsLoadedCommonResources() const override { return true; }
};

// The usual course of a test is to give a player new buffs with Buffs, raise an event such as a
// kill or a hit, run Step and read the resulting rate. Floors are not built: the recording lender
// notes what was lent, ended and returned, and the tests count from its lists.
class BattleTimingBuffs : public playertest::PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // A failed fatal assertion in a called function leaves only that function, so the set-up
        // has to check for it and stop by itself.
        if (HasFatalFailure()) return;
        maps.current = true;
        // The rows, with the patch of the derived fixture, are loaded before the skill manager and
        // the players are created.
        ASSERT_NO_FATAL_FAILURE(LoadMaster(Patch()));
        skills = engine::GameObject::Create("SkillManager")->AddComponent<SkillManager>();
        Manager();
        InstanceTwoInControl();
        if (HasFatalFailure()) return;
        user = players->GetPlayerById(1);
        partner = players->GetPlayerById(2);
        PlaceAt(*user, engine::Vector3::zero);
        // The partner stands 10 away, outside the heal floor's radius of 3.5, until a test moves
        // it.
        PlaceAt(*partner, engine::Vector3(10.0f, 0.0f, 0.0f));
        Step();
        ASSERT_EQ(skills->GetStatus(), SkillManager::Status::Stable);
    }

    // SQL applied to the sample rows. It is called from SetUp, when the derived fixture is fully
    // constructed, so the override is used.
    virtual std::string Patch() const { return ""; }

    // The player's own buffs in new buff parameters (the walks of the old ones end).
    void Buffs(Player& p, const std::vector<BuffInfo>& own) {
        // The parameters are replaced as a whole, so rates and effects start afresh, and effects
        // looked up before this call must be looked up again. Counters kept on the player, such as
        // its kills and walked frames, carry over.
        p.buffParams = std::make_unique<PlayerBuffParams>();
        p.buffParams->Setup(p, false, own, {}, {}, *p.CharacterMaster, {}, &players->PartyBuffParams());
    }
    PlayerBuffParams& Params(Player& p) { return *p.buffParams; }
    void Kill(Player& p, Category category) {
        const TimingDefeated enemy(category);
        p.KilledEnemy(enemy);
    }
    // Direct damage without an element. HP changes within the call, before the next step, and does
    // not go below 0.
    static void Hit(Player& p, int damage) {
        p.Damage(nullptr, damage, 1.0f, 1.0f, DamageDefs::Player::Direct, ElementDefs::Type::None, 0, {},
                 std::nullopt, std::nullopt, false);
    }
    // Sets the transform and the physics body together and stops the body, so that the two agree
    // and no leftover velocity carries the player on in the next step.
    static void PlaceAt(Player& p, engine::Vector3 position) {
        p.transform()->SetPosition(position);
        if (p.rigidbody2d) {
            p.rigidbody2d->SetPosition(engine::Vector2(position.x, position.y));
            p.rigidbody2d->SetVelocity(engine::Vector2::zero);
        }
    }
    // Places the player's centre.
    static void CentreAt(Player& p, engine::Vector3 centre) { PlaceAt(p, centre - p.GetCenterOffset()); }
    float Rate(Player& p, Mode mode) { return Params(p).GetEffectRate(mode); }

    TimingResources resources;
    // Members are destroyed in reverse order, so each Scope must be declared after the object it
    // installs and then ends before it.
    Installed<ISkillCommonResources>::Scope resourcesScope{resources};
    bufftest::RecordingBuffFloors floors;
    Installed<IBuffFloorObjects>::Scope floorsScope{floors};
    SkillManager* skills = nullptr;
    Player* user = nullptr;
    Player* partner = nullptr;
};

// With condition 10 the kills 10, 20 and 30 add 0.01 each, while the kill before each multiple
// adds nothing. Condition 0 has no multiples to meet and must leave the rate at 0.
TEST_F(BattleTimingBuffs, AKillCountBuffAppliesAtEveryMultipleOfItsConditionAndNeverWithZero) {
    struct Case {
        int condition;
        std::vector<float> rates;  // after kills 9, 10, 19, 20, 29, 30
    };
    const Case cases[] = {{10, {0.0f, 0.01f, 0.01f, 0.02f, 0.02f, 0.03f}}, {0, {0, 0, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("condition " + std::to_string(c.condition));
        // The kill counts belong to the player, not to the buff parameters. Without this reset the
        // second case would start at 30 kills.
        user->enemyKillCountArray.fill(0);
        Buffs(*user, {TimingBuff(1021, 100, 0, 0, c.condition)});
        std::vector<float> rates;
        for (int kill = 1; kill <= 30; ++kill) {
            Kill(*user, Category::Common);
            Step();
            if (kill % 10 == 9 || kill % 10 == 0) rates.push_back(Rate(*user, Mode::AttackPowerUp));
        }
        ASSERT_EQ(rates.size(), c.rates.size());
        for (std::size_t i = 0; i < rates.size(); ++i)
            EXPECT_NEAR(rates[i], c.rates[i], 1e-6f) << i;
    }
}

TEST_F(BattleTimingBuffs, ElitesAndMiddleBossesShareOneCountAndCountNoCommonKill) {
    user->enemyKillCountArray.fill(0);
    // The 1021 buff with condition 1 is the control: it would apply at the first common kill, so a
    // rate of 0 after two elites shows that they are not counted as common ones.
    Buffs(*user, {TimingBuff(1022, 100, 0, 0, 3), TimingBuff(1021, 100, 0, 0, 1)});
    Kill(*user, Category::EliteZako);
    Kill(*user, Category::EliteZako);
    Step();
    EXPECT_FLOAT_EQ(Rate(*user, Mode::AttackPowerUp), 0.0f) << "a count of 2";
    Kill(*user, Category::MiddleBoss);
    Step();
    EXPECT_NEAR(Rate(*user, Mode::AttackPowerUp), 0.01f, 1e-6f)
        << "two elites and a middle boss make 3; the common kill count stays 0";
}

// A walked second is 60 frames. The first part adds one second per step and reads the rate around
// the multiples of 5; the second part passes two multiples at once.
TEST_F(BattleTimingBuffs, AWalkBuffAppliesAtEveryMultipleOfItsSecondsAndAStepOfTwoSecondsRaisesTwo) {
    user->walkedFrame = 0.0f;
    Buffs(*user, {TimingBuff(1023, 100, 0, 0, 5)});
    std::vector<float> rates;
    for (int second = 1; second <= 15; ++second) {
        user->AddWalkedFrameTime(60.0f);
        Step();
        if (second == 4 || second == 5 || second == 9 || second == 10 || second == 15)
            rates.push_back(Rate(*user, Mode::PlayerMoveSpeedUp));
    }
    const std::vector<float> expected = {0.0f, 0.01f, 0.01f, 0.02f, 0.03f};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(rates[i], expected[i], 1e-6f) << i;

    // 59.5 + 61.5 = 121 frames, which passes both 60 and 120 in one step. Checking just the final
    // second would give 0.01 instead of 0.02.
    user->walkedFrame = 59.5f;
    Buffs(*user, {TimingBuff(1023, 100, 0, 0, 1)});
    user->AddWalkedFrameTime(61.5f);
    Step();
    EXPECT_NEAR(Rate(*user, Mode::PlayerMoveSpeedUp), 0.02f, 1e-6f) << "seconds 1 and 2 in one step";
}

TEST_F(BattleTimingBuffs, ATimedBuffReTriggeredRestartsItsLifeAndItsModeStaysAKeyAfterItRanOut) {
    // 3 seconds are 180 frames, and 2000 raises the speed rate from 1 to 1.2.
    Buffs(*user, {TimingBuff(1024, 3, 2000)});
    Hit(*user, 50);
    Step();
    EXPECT_NEAR(user->GetBuffParams()->CalculatedPlayerMoveSpeedRate(), 1.2f, 1e-6f);
    // With the step before, 101 of the 180 frames are gone, which leaves 79.
    Steps(100);
    const PlayerBuffParams::TimeLimitBuffEffect* effect =
        Params(*user).FindTimeLimitEffect(Mode::MoveSpeedUpSpcifiedSecond);
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->LifeTimeFrame(), 79.0f);
    // A hit during the life sets it back to the full 180 within the call, and does not add to the
    // 79 that were left.
    Hit(*user, 50);
    EXPECT_FLOAT_EQ(effect->LifeTimeFrame(), 180.0f) << "refreshed";
    Steps(180);
    EXPECT_FLOAT_EQ(Rate(*user, Mode::PlayerMoveSpeedUp), 0.0f);
    EXPECT_FLOAT_EQ(user->GetBuffParams()->CalculatedPlayerMoveSpeedRate(), 1.0f);
    // A mode stays known once it has been applied, so IsEffective does not tell whether the buff
    // is still running; the rate, now 0, does.
    EXPECT_TRUE(Params(*user).IsEffective(Mode::PlayerMoveSpeedUp)) << "the indirect mode stays a key";
}

TEST_F(BattleTimingBuffs, WithACoolTimeATimedBuffIsIgnoredWhileItLastsAndForTheCoolTimeAfter) {
    // 5 seconds of life are 300 frames, the rate is 0.1 and the cool time of 20 seconds is 1200
    // frames.
    Buffs(*user, {TimingBuff(1027, 5, 1000, 20)});
    Kill(*user, Category::Common);
    Step();
    EXPECT_NEAR(Rate(*user, Mode::AllSkillDamageUp), 0.1f, 1e-6f);
    const PlayerBuffParams::TimeLimitBuffEffect* effect =
        Params(*user).FindTimeLimitEffect(Mode::SkillDamageUpSpecifiedSecon);
    ASSERT_NE(effect, nullptr);
    // One step has passed already, so 99 more leave 200 of the 300 frames. The kill that follows
    // would set them back to 300 if the cool time did not forbid it.
    Steps(99);
    Kill(*user, Category::Common);
    EXPECT_FLOAT_EQ(effect->LifeTimeFrame(), 200.0f) << "ignored while it lasts";
    // The first 200 steps end the life; the other 600 use up about half of the cool time.
    Steps(200 + 600);
    EXPECT_FLOAT_EQ(Rate(*user, Mode::AllSkillDamageUp), 0.0f);
    Kill(*user, Category::Common);
    EXPECT_FLOAT_EQ(effect->LifeTimeFrame(), 0.0f) << "ignored in the cool time";
    // The rest of the cool time runs out here and stops at 0, after which the next kill starts a
    // full life again.
    Steps(600);
    EXPECT_FLOAT_EQ(effect->CoolTimeFrame(), 0.0f);
    Kill(*user, Category::Common);
    EXPECT_FLOAT_EQ(effect->LifeTimeFrame(), 300.0f) << "the cool time is over";
}

TEST_F(BattleTimingBuffs, AStrongerTimedBuffReplacesAWeakerOneAtOnceEvenInItsCoolTime) {
    // The effect is driven directly, without a player, so that the life and the cool time can be
    // passed in frames and stepped alone.
    PlayerBuffParams::BuffEffectParams weak(TimingBuff(1027, 5, 1000, 20)),
        strong(TimingBuff(1027, 5, 2000, 20));
    PlayerBuffParams::TimeLimitBuffEffect effect;
    EXPECT_TRUE(effect.Start(weak, 300.0f, 1200.0f));
    EXPECT_EQ(effect.EffectMode(), Mode::AllSkillDamageUp) << "the row's indirect mode";
    for (int i = 0; i < 400; ++i)
        effect.Progress(1.0f);
    // The life ends in step 300, and that step counts for the cool time as well. Steps 300 to 400
    // are 101, so 1200 - 101 = 1099 remain.
    EXPECT_FLOAT_EQ(effect.CoolTimeFrame(), 1099.0f) << "the cool time counts from the step the life ran out";
    EXPECT_FALSE(effect.Start(weak, 300.0f, 1200.0f)) << "an equal buff in the cool time";
    // The stronger buff does not wait for the 1099 frames: it takes over the rate and restarts
    // both the life and the cool time.
    EXPECT_TRUE(effect.Start(strong, 300.0f, 1200.0f)) << "a stronger one at once";
    EXPECT_FLOAT_EQ(effect.EffectRate, 0.2f);
    EXPECT_FLOAT_EQ(effect.LifeTimeFrame(), 300.0f);
    EXPECT_FLOAT_EQ(effect.CoolTimeFrame(), 1200.0f);
}

TEST_F(BattleTimingBuffs, ANoDamageBuffEndsAtTheFirstHitThatLowersHpAndComesBackAtItsEvent) {
    Buffs(*user, {TimingBuff(1035, 1500)});
    user->PlayerLevelUp();
    Step();
    EXPECT_NEAR(Rate(*user, Mode::AllSkillDamageUp), 0.15f, 1e-6f);
    const int hp = user->statuses.CurrentHp();
    // A hit of 0 still goes through the whole damage path, so it separates being hit from losing
    // HP; only the second ends the buff.
    Hit(*user, 0);
    Step();
    ASSERT_EQ(user->statuses.CurrentHp(), hp) << "a hit that takes no HP";
    EXPECT_NEAR(Rate(*user, Mode::AllSkillDamageUp), 0.15f, 1e-6f);
    Hit(*user, 50);
    Step();
    EXPECT_FLOAT_EQ(Rate(*user, Mode::AllSkillDamageUp), 0.0f);
    // The ended buff is not removed: its event applies it again at the same rate of 0.15, with no
    // new set-up.
    user->PlayerLevelUp();
    Step();
    EXPECT_NEAR(Rate(*user, Mode::AllSkillDamageUp), 0.15f, 1e-6f) << "back at the next level-up";
}

TEST_F(BattleTimingBuffs, AboveAndBelowHalfHpBothHoldAtExactlyHalf) {
    Buffs(*user, {TimingBuff(1028, 0, 2000, 0, 5000), TimingBuff(1036, 0, 3000, 0, 5000)});
    user->PlayerLevelUp();
    const int maxHp = user->statuses.MaxHp;
    // An odd maximum would have no exact half, and the case that expects both buffs at once would
    // test nothing.
    ASSERT_EQ(maxHp % 2, 0);
    struct Case {
        int hp;
        float attackUp;
        float damageDown;
    };
    // The level-up is not raised again in the loop, so the rates follow the current HP at each
    // step. At exactly half both conditions hold, and one point more or less switches one of them
    // off.
    for (const Case& c :
         {Case{maxHp / 2, 0.2f, 0.3f}, Case{maxHp / 2 + 1, 0.2f, 0.0f}, Case{maxHp / 2 - 1, 0.0f, 0.3f}}) {
        user->statuses.SetHp(c.hp, PlayerStatuses::HpChangingReason::Heal);
        Step();
        EXPECT_NEAR(user->GetBuffParams()->CalculatedAttackPowerUpRate(), c.attackUp, 1e-6f) << c.hp;
        EXPECT_NEAR(user->GetBuffParams()->CalculatedReduceAllDamageRate(), c.damageDown, 1e-6f) << c.hp;
    }
}

TEST_F(BattleTimingBuffs,
       RepeatingHealsKeepTheShortestRepeatComparedWithTheFirstAndFireEveryRepeatPlusOneStep) {
    // The order matters. The first sets 10 s, then 8 is below 10 and is taken, then 9 is compared
    // with the 10 again and replaces the 8. The result is 9 s, or 540 frames, and not the smallest
    // value.
    Buffs(*user, {TimingBuff(1029, 10, 500), TimingBuff(1029, 8, 500), TimingBuff(1029, 9, 500)});
    Kill(*user, Category::Common);
    ASSERT_NE(Params(*user).FindRepeatEffect(Mode::HealHpSpecifiedSecond), nullptr);
    EXPECT_FLOAT_EQ(Params(*user).FindRepeatEffect(Mode::HealHpSpecifiedSecond)->RepeatTime(), 540.0f)
        << "10 s, then 8 and 9 s each against 10 s";

    Buffs(*user, {TimingBuff(1029, 1, 1000)});
    // HP has to be below the maximum, or the heals would not show as a rise in CurrentHp.
    Hit(*user, 300);
    Kill(*user, Category::Common);
    std::vector<int> healSteps;
    for (int step = 1; step <= 130; ++step) {
        const int before = user->statuses.CurrentHp();
        Step();
        if (user->statuses.CurrentHp() > before) healSteps.push_back(step);
    }
    // After 60 frames of waiting the heal comes in the next step, and the count then starts again:
    // 61, then 61 more to 122.
    EXPECT_EQ(healSteps, (std::vector<int>{61, 122})) << "every 60 frames plus the firing step";
}

TEST_F(BattleTimingBuffs, AHealFloorHealsThisDevicesPlayersStrictlyInsideAndGoesAfterItsHealsAnd120Frames) {
    Buffs(*user, {TimingBuff(1030, 1)});
    struct Case {
        const char* name;
        float distance;
        bool remote;
        bool healed;
    };
    // The partner at 1.0 is inside, the one at 3.5 stands exactly on the radius and gets nothing,
    // and the last is inside but has another actor id. The user, at the centre, is healed in all
    // three.
    for (const Case& c : {Case{"inside", 1.0f, false, true}, Case{"on the radius", 3.5f, false, false},
                          Case{"another device's", 1.0f, true, false}}) {
        SCOPED_TRACE(c.name);
        Hit(*user, 300);
        Hit(*partner, 300);
        // Players with the same actor id as the floor's owner belong to this device; 7 stands for
        // another one.
        partner->PhotonActorId = c.remote ? 7 : user->PhotonActorId;
        CentreAt(*user, engine::Vector3::zero);
        CentreAt(*partner, engine::Vector3(c.distance, 0.0f, 0.0f));
        const std::size_t lent = floors.lent.size();
        // Raises the footprint event directly, so the floor appears at once and at a known place
        // without walking.
        Params(*user).ApplyNoConditionBattleTimingBuff(Timing::OnFootprints);
        ASSERT_EQ(floors.lent.size(), lent + 1);
        EXPECT_EQ(floors.lent.back().kind, Kind::BuffSkillObjectHealHpFloor);
        EXPECT_EQ(floors.lent.back().level, 1);
        // The same effect is followed to its end: IsEmpty is read from it after the floor has gone
        // back to the lender.
        const HealFloor& floor = *Params(*user).HealHpFloorBuffList().back();
        EXPECT_EQ(floor.MaxHealCount(), 5) << "5 s of 1 s heals";
        const int userHp = user->statuses.CurrentHp();
        const int partnerHp = partner->statuses.CurrentHp();
        // The first heal falls on frame 60, so 59 steps must leave the HP as it was.
        Steps(59);
        EXPECT_EQ(user->statuses.CurrentHp(), userHp);
        Step();
        // The expected amount comes from the player's own formula with a rate of 0.05, so rounding
        // is the same on both sides.
        const int heal =
            user->CalcHealHpFromMaxHp(Player::HealType::Common, user->statuses.MaxHp, 0.05f, 0, true);
        EXPECT_EQ(user->statuses.CurrentHp(), userHp + heal);
        EXPECT_EQ(partner->statuses.CurrentHp() > partnerHp, c.healed);
        const std::size_t endings = floors.endings.size();
        const int returned = floors.returned;
        // With the 60 steps before, this makes 300 frames and heals at 60, 120, 180, 240 and 300.
        // The ending belongs to the fifth heal, while the floor itself stays lent for 120 frames
        // more.
        Steps(240);
        EXPECT_EQ(floor.HealCount(), 5);
        EXPECT_EQ(floors.endings.size(), endings + 1) << "the ending after the fifth heal";
        Steps(119);
        EXPECT_EQ(floors.returned, returned);
        Step();
        EXPECT_EQ(floors.returned, returned + 1) << "gone 120 frames later";
        EXPECT_TRUE(floor.IsEmpty);
    }
    // The last case left the partner on another device.
    partner->PhotonActorId = user->PhotonActorId;
}

TEST_F(BattleTimingBuffs, AHealAtFullHpRaisesOnHealHpAndAHealAtZeroHpDoesNot) {
    Buffs(*user, {TimingBuff(1039, 100)});
    // A heal at full HP changes nothing, yet it counts as a heal and raises the buff by 0.01.
    ASSERT_EQ(user->statuses.CurrentHp(), user->statuses.MaxHp);
    user->HealHp(10, 0);
    Step();
    EXPECT_NEAR(Rate(*user, Mode::AttackPowerUp), 0.01f, 1e-6f);
    // Far more damage than the player has HP, so that it ends at exactly 0. The second heal would
    // bring the rate to 0.02 if it counted.
    Hit(*user, 10000000);
    ASSERT_EQ(user->statuses.CurrentHp(), 0);
    user->HealHp(10, 0);
    Step();
    EXPECT_NEAR(Rate(*user, Mode::AttackPowerUp), 0.01f, 1e-6f) << "the dead are not healed";
}

TEST_F(BattleTimingBuffs, TheWalkingFloorsComeEveryTwoUnitsWalkedUnderControlAtTheirUpgradedLevel) {
    struct Case {
        std::vector<BuffInfo> buffs;
        bool electric;
        Kind kind;
        int level;
    };
    // 1031 gives iced floors and 1032 electric ones. 1040 and 1041 place nothing themselves here
    // but raise the level of their floor from 1 to 2.
    const Case cases[] = {
        {{TimingBuff(1031, 1)}, false, Kind::BuffSkillObjectIcedFloor, 1},
        {{TimingBuff(1031, 1), TimingBuff(1040, 1)}, false, Kind::BuffSkillObjectIcedFloor, 2},
        {{TimingBuff(1032, 1), TimingBuff(1041, 1)}, true, Kind::BuffSkillObjectElectricFloor, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.kind) + " level " + std::to_string(c.level));
        floors.lent.clear();
        CentreAt(*user, engine::Vector3::zero);
        // The buffs have to be in place before the walk starts, since the walk is tied to the
        // parameters it began with.
        Buffs(*user, c.buffs);
        const engine::CancellationToken token = user->GetCancellationTokenOnDestroy();
        (c.electric ? PlayerBuffParams::AppearPlayerElectricFloorAsync(*user, token)
                    : PlayerBuffParams::AppearPlayerIcedFloorAsync(*user, token))
            .Forget();
        // Lets the walk run once at the starting point before the player is moved.
        Step();
        for (int step = 1; step <= 3; ++step) {
            CentreAt(*user, engine::Vector3(static_cast<float>(step), 0.0f, 0.0f));
            Step();
            // After one and two units nothing has been lent yet; the move to the third brings the
            // floor.
            EXPECT_EQ(floors.lent.size(), step < 3 ? 0u : 1u) << "after " << step << " units";
        }
        ASSERT_EQ(floors.lent.size(), 1u);
        EXPECT_EQ(floors.lent[0].kind, c.kind);
        EXPECT_EQ(floors.lent[0].level, c.level);
        EXPECT_TRUE(floors.lent[0].switches.canSelfDestroy);
        EXPECT_TRUE(floors.lent[0].switches.useStayingHit);
        EXPECT_FALSE(floors.lent[0].switches.childOfPlayer);
        // While a skill is being chosen the player is not under control. The five units walked
        // here would otherwise be enough for two more floors.
        user->nowSkillSelect = true;
        for (int step = 4; step <= 8; ++step) {
            CentreAt(*user, engine::Vector3(static_cast<float>(step), 0.0f, 0.0f));
            Step();
        }
        user->nowSkillSelect = false;
        EXPECT_EQ(floors.lent.size(), 1u) << "moves while not controllable are not counted";
        // New parameters end the running walk, so the jump back to the origin lends nothing and no
        // walk is left over to add floors in the next case.
        Buffs(*user, {});
        CentreAt(*user, engine::Vector3::zero);
        Step();
        Step();
        EXPECT_EQ(floors.lent.size(), 1u) << "the walk ends with the buffs it started with";
    }
}

TEST_F(BattleTimingBuffs, TheFootprintsPlaceAHealFloorAtTheRowsRepeatDistance) {
    Buffs(*user, {TimingBuff(1030, 1)});
    PlayerBuffParams::AppearPlayerFootprintsAsync(*user, user->GetCancellationTokenOnDestroy()).Forget();
    Step();
    // Six units at a distance of 3 give two floors.
    for (int step = 1; step <= 6; ++step) {
        CentreAt(*user, engine::Vector3(static_cast<float>(step), 0.0f, 0.0f));
        Step();
    }
    EXPECT_EQ(floors.LentOf(Kind::BuffSkillObjectHealHpFloor), 2) << "the level 1 row's repeat_time 3";
    // 1037 raises the heal floor to level 2, whose distance is 2, so the six units from 6 to 12
    // give three floors. The first walk ended with its buffs and adds none.
    Buffs(*user, {TimingBuff(1030, 1), TimingBuff(1037, 1)});
    floors.lent.clear();
    PlayerBuffParams::AppearPlayerFootprintsAsync(*user, user->GetCancellationTokenOnDestroy()).Forget();
    Step();
    for (int step = 7; step <= 12; ++step) {
        CentreAt(*user, engine::Vector3(static_cast<float>(step), 0.0f, 0.0f));
        Step();
    }
    EXPECT_EQ(floors.LentOf(Kind::BuffSkillObjectHealHpFloor), 3) << "the level 2 row's repeat_time 2";
    EXPECT_EQ(floors.lent.back().level, 2);
}

TEST_F(BattleTimingBuffs, TheFieldIsKeptWhileAttachedAndDisablingReturnsEveryHealFloor) {
    Buffs(*user, {TimingBuff(1034, 1), TimingBuff(1030, 1)});
    user->AppearSlowdownField();
    // The second call finds the field still attached and lends no other.
    user->AppearSlowdownField();
    ASSERT_EQ(floors.LentOf(Kind::BuffSkillObjectSlowDownFields), 1) << "the attached field is kept";
    EXPECT_TRUE(floors.lent[0].switches.childOfPlayer);
    EXPECT_FALSE(floors.lent[0].switches.canSelfDestroy);
    EXPECT_EQ(floors.lent[0].level, 1);
    Params(*user).ApplyNoConditionBattleTimingBuff(Timing::OnFootprints);
    Params(*user).ApplyNoConditionBattleTimingBuff(Timing::OnFootprints);
    EXPECT_EQ(Params(*user).HealHpFloorBuffList().size(), 2u);
    // Disabling the player returns the two heal floors within the call, without a step. The count
    // of 2 also shows that the field was not returned with them.
    user->gameObject()->SetActive(false);
    EXPECT_EQ(floors.returned, 2) << "both heal floors went back";
    EXPECT_TRUE(Params(*user).HealHpFloorBuffList().empty());
    user->gameObject()->SetActive(true);
    EXPECT_EQ(floors.LentOf(Kind::BuffSkillObjectSlowDownFields), 1)
        << "re-activated with its field attached";

    // 1043 works without 1034 and gives the field at level 2. With the new parameters a field is
    // lent again, which makes two in total.
    Buffs(*user, {TimingBuff(1043, 1)});
    user->AppearSlowdownField();
    EXPECT_EQ(floors.LentOf(Kind::BuffSkillObjectSlowDownFields), 2);
    EXPECT_EQ(floors.lent.back().level, 2) << "the large field";
    const int returned = floors.returned;
    engine::Destroy(user->gameObject());
    // Destruction takes effect with the step, so the return is counted after it.
    Step();
    EXPECT_EQ(floors.returned, returned + 1) << "the field goes back with its player";
}

class EliteOrHigherKillBuffs : public BattleTimingBuffs {
  protected:
    // 1099: attack power at each kill of an elite or higher.
    std::string Patch() const override {
        return R"(
INSERT INTO master_buff_skills (id, enable, generation, del_flg, condition_mode, type, description, sub_description, effect_mode, gain_type, value_format1, value_format2, value_format3, target, check_timing, battle_timing) VALUES
    (1099, 1, 'g1', 0, 1, 3, 'Attack power +{0}% at each elite or boss kill', '', 1, 1, 1, 0, 0, 1, 3, 16);
)";
    }
};

// Elites, middle, map and slave bosses raise the buff at each kill; common monsters and the hidden
// admin boss do not.
TEST_F(EliteOrHigherKillBuffs, EveryKillOfAnEliteOrABossRaisesIt) {
    struct Case {
        Category category;
        float rate;
    };
    for (const Case& c : {Case{Category::Common, 0.0f}, Case{Category::EliteZako, 0.01f},
                          Case{Category::MiddleBoss, 0.01f}, Case{Category::MapBoss, 0.01f},
                          Case{Category::SlaveBoss, 0.01f}, Case{Category::HiddenAdminBoss, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.category));
        user->enemyKillCountArray.fill(0);
        // New parameters drop the rate of the case before, so 0.01 stands for one kill and cases
        // do not add up.
        Buffs(*user, {TimingBuff(1099, 100)});
        Kill(*user, c.category);
        Step();
        EXPECT_NEAR(Rate(*user, Mode::AttackPowerUp), c.rate, 1e-6f);
    }
}

// Row 1098 answers the appearance of a slow-down floor by placing another, so its own effect
// raises the event that triggers it. Without a guard that would repeat without end.
class ReenteringFloorBuffs : public BattleTimingBuffs {
  protected:
    // 1098: a slow-down floor when a slow-down floor appears; 1097: one at the battle's start.
    std::string Patch() const override {
        return R"(
INSERT INTO master_buff_skills (id, enable, generation, del_flg, condition_mode, type, description, sub_description, effect_mode, gain_type, value_format1, value_format2, value_format3, target, check_timing, battle_timing) VALUES
    (1098, 1, 'g1', 0, 2, 3, 'A slow-down floor for {1} s when one appears', '', 53, 2, 2, 2, 0, 1, 3, 13),
    (1097, 1, 'g1', 0, 2, 3, 'A slow-down floor for {1} s at the start', '', 53, 2, 2, 2, 0, 1, 2, 0);
)";
    }
};

TEST_F(ReenteringFloorBuffs,
       AFloorBuffOfTheFloorsOwnTimingPlacesOnceAndItsNestedEventIsDroppedWithOneWarning) {
    testsupport::LogCapture log;
    // The hit places 1033's floor, and its appearance applies 1098, which places the second. The
    // event raised by that second floor is dropped with a warning, so 1098 does not run again and
    // 1038 adds its 0.01 once.
    Buffs(*user, {TimingBuff(1033, 0, 5), TimingBuff(1098, 0, 5), TimingBuff(1038, 100)});
    Hit(*user, 50);
    EXPECT_EQ(floors.LentOf(Kind::BuffSkillObjectSlowDownFloor), 2) << "1033's floor, then 1098's";
    const auto warnings = log.OfType(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].message.find("master_buff_skills row 1098"), std::string::npos)
        << warnings[0].message;
    Step();
    EXPECT_NEAR(Rate(*user, Mode::AttackPowerUp), 0.01f, 1e-6f) << "1038 applied once";
    // The second hit falls within the 5 seconds of the first floor. No floor appears, so no event
    // is raised and the number of warnings stays at one.
    Hit(*user, 50);
    EXPECT_EQ(floors.LentOf(Kind::BuffSkillObjectSlowDownFloor), 2) << "no floor while one's time limit runs";
    EXPECT_EQ(log.OfType(engine::LogType::Warning).size(), 1u);
}

TEST_F(ReenteringFloorBuffs, ABattleStartFloorIsPlacedInTheSetUpBeforeTheTimingListsExist) {
    // The order of the list is the point: start buffs apply in turn, so 1097 places its floor
    // before 1042 can enlarge it, giving level 1. 1038 comes first, but its timing is not yet
    // registered when the floor appears, so it adds nothing.
    Buffs(*user, {TimingBuff(1038, 100), TimingBuff(1097, 0, 5), TimingBuff(1042, 1)});
    EXPECT_EQ(floors.LentOf(Kind::BuffSkillObjectSlowDownFloor), 1);
    EXPECT_EQ(floors.lent.back().level, 1) << "the size-up is a start buff listed after it";
    EXPECT_FLOAT_EQ(Rate(*user, Mode::AttackPowerUp), 0.0f) << "no OnAppearDeceleratedFloor buff yet";
}

class MissingFloorRows : public BattleTimingBuffs {
  protected:
    // As the cases below show, 9902 is the iced floor at level 2 and 14801 the heal floor at level
    // 1.
    std::string Patch() const override {
        return "DELETE FROM master_skill_effects WHERE id IN (9902, 14801);\n";
    }
};

TEST_F(MissingFloorRows, TheBattleStartRefusesAFloorWithoutItsRowAtALevelThePartyCanAskFor) {
    struct Case {
        const char* name;
        std::vector<BuffInfo> buffs;
        std::string refusal;  // empty: accepted
    };
    // A row is required for what the buffs together can ask for. Iced floors at level 1 pass until
    // 1040 adds level 2, and an upgrade alone asks for no floor. Heal floors need their level 1
    // row even when 1037 raises them to level 2.
    const Case cases[] = {
        {"iced floors at level 1", {TimingBuff(1031, 1)}, ""},
        {"upgraded iced floors",
         {TimingBuff(1031, 1), TimingBuff(1040, 1)},
         "BuffSkillObjectIcedFloor level 2"},
        {"an upgrade without its floor", {TimingBuff(1040, 1)}, ""},
        {"heal floors", {TimingBuff(1030, 1)}, "BuffSkillObjectHealHpFloor level 1"},
        {"upgraded heal floors",
         {TimingBuff(1030, 1), TimingBuff(1037, 1)},
         "BuffSkillObjectHealHpFloor level 1"},
        {"the large field alone", {TimingBuff(1043, 1)}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string refusal;
        // An exception of another type is not caught here and fails the test, so a refusal has to
        // be this very type.
        try {
            PlayerBuffParams::CheckFloorRows(c.buffs, *skills);
        } catch (const MasterRowMissingException& error) {
            refusal = error.what();
        }
        if (c.refusal.empty())
            EXPECT_EQ(refusal, "");
        else
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

class HealFloorWithoutRepeat : public BattleTimingBuffs {
  protected:
    // The row stays in the table and loses just its repeat, so a check that the row exists would
    // not be enough.
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET hit_repeat_sec = 0 WHERE id = 14802;\n";
    }
};

TEST_F(HealFloorWithoutRepeat, AHealFloorRowWithoutItsRepeatIsRefusedNamingKindAndLevel) {
    std::string refusal;
    try {
        // 1037 makes level 2 reachable. The level 1 row keeps its repeat, so the message has to
        // name level 2 as the one at fault.
        PlayerBuffParams::CheckFloorRows({TimingBuff(1030, 1), TimingBuff(1037, 1)}, *skills);
    } catch (const MasterRowMissingException& error) {
        refusal = error.what();
    }
    EXPECT_NE(refusal.find("no row for BuffSkillObjectHealHpFloor level 2 with a hit_repeat_sec"),
              std::string::npos)
        << refusal;
}

}  // namespace battletimingtest

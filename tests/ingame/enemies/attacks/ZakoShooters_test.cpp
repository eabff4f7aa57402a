// The poison cobra, the venom cobra and the myconide on their rows against the sample player:
// approach, muzzle, arc, bursts, explosions, fans and spores.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EnemyAttackFixture.h"
#include "engine/anim/SpriteAnimator.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackMyconideBullet.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackMyconideExplosion.h"
#include "ingame/enemies/attacks/lobbed/EnemyAttackPoisonCobraBullet.h"
#include "ingame/enemies/zako/Myconide/EnemyZakoProcessMyconide.h"
#include "ingame/enemies/zako/PoisonCobra/EnemyZakoProcessPoisonCobra.h"
#include "ingame/enemies/zako/VenomCobra/EnemyZakoProcessVenomCobra.h"
#include "masterdata/tables/BuffTables.h"

namespace enemyattacks {
namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;

// Each test spawns an enemy near the sample player, steps the battle frame by frame and reads the
// shots in flight, the count of lent attacks and the enemy's behaviour object. Enemies and shots
// share one map and one attack pool, and a search for live shots does not ask whose they are. A
// test that repeats a spawn therefore removes the enemy first and steps on until its shots and
// blasts are gone. Waiting loops carry a step limit, so an enemy that never fires fails an
// assertion instead of hanging the run.
class ZakoShooterTest : public EnemyAttackTest {};

TEST_F(ZakoShooterTest, TheCobraReadsItsCompletedRow) {
    // 12 units is twice the attack distance, so the row's values are read before any attack can
    // begin.
    EnemySpriteSmallObject* cobra = Spawn(106, Ground() + Vec(12, 0, 0));
    ASSERT_NE(cobra, nullptr);
    Step();
    auto* behaviour = BehaviourOf<EnemyZakoProcessPoisonCobra>(cobra);
    ASSERT_NE(behaviour, nullptr);
    // The distance is kept squared: 36 stands for 6 units.
    EXPECT_FLOAT_EQ(behaviour->AttackSqrLength(), 36.0f);
    EXPECT_FLOAT_EQ(behaviour->FlyingDistance(), 4.0f);
    EXPECT_FLOAT_EQ(behaviour->AttackStartDelaySec(), 0.3f);
    EXPECT_FLOAT_EQ(behaviour->AttackMotionDuration(), 1.0f);
    // The cool time is in frames and may fall anywhere from 120 up to, but not including, 240, so
    // only the range can be checked.
    EXPECT_GE(behaviour->AttackCoolTime(), 120.0f);
    EXPECT_LT(behaviour->AttackCoolTime(), 240.0f);
}

// It walks up to 6 units, fires from its muzzle (x mirrored when it faces left) at the player, and
// the shot peaks at min(flight frames / 60, 2): 4 units at 5 units/s is 48 frames, 0.8 high.
TEST_F(ZakoShooterTest, TheCobraApproachesToSixUnitsAndFiresFromItsMuzzle) {
    // At -1 the cobra stands left of the player and fires right; at 1 it stands right and fires
    // left.
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        // The pair stays on the open ground between x = 0 and 8 from the map's start.
        PlacePlayer(player, start() + Vec(side > 0.0f ? 0.0f : 8.0f, 5.0f, 0.0f));
        Step();
        // A start 8 units off lies outside the 6-unit attack distance, so the cobra has to walk
        // before it can fire.
        EnemySpriteSmallObject* cobra = Spawn(106, player->GetCenterPosition() + Vec(8.0f * side, 0, 0));
        ASSERT_NE(cobra, nullptr);
        std::vector<Vec> centres;
        for (int step = 0; step < 600 && Live<EnemyAttackPoisonCobraBullet>().empty(); ++step) {
            centres.push_back(cobra->GetCenterPosition());
            Step();
        }
        const std::vector<EnemyAttackPoisonCobraBullet*> shots = Live<EnemyAttackPoisonCobraBullet>();
        ASSERT_EQ(shots.size(), 1u);
        // Measured in the very step the shot appears. The half unit below 6 leaves room for the
        // last walking step, yet still catches a cobra that keeps walking through its attack.
        const float distance = (cobra->GetCenterPosition() - player->GetCenterPosition()).magnitude();
        EXPECT_LT(distance, 6.0f);
        EXPECT_GT(distance, 5.5f) << "it stopped at the attack distance";
        EXPECT_EQ(cobra->FlipLeft(), side > 0.0f) << "it faces the player";
        // The shot may already have moved one frame when it is first seen: 5 units/s over 60
        // frames is about 0.08, which the tolerance of 0.1 covers.
        const Vec muzzle = shots[0]->transform()->position() - cobra->GetCenterPosition();
        EXPECT_NEAR(muzzle.x, -0.3f * side, 0.1f);
        EXPECT_NEAR(muzzle.y, 0.5f, 0.1f);
        // The muzzle sits 0.5 above the cobra's centre, so from some 5.5 units away the line to
        // the player's centre dips by about 5 degrees; the 6 degrees allow for that.
        EXPECT_NEAR(AngleBetween(shots[0]->Angle(), side > 0.0f ? 180.0f : 0.0f), 0.0f, 6.0f)
            << "at the player";
        EXPECT_FLOAT_EQ(shots[0]->Arc().TotalTimer(), 48.0f);
        EXPECT_FLOAT_EQ(shots[0]->Arc().PeakHeight(), 0.8f);
        float highest = 0.0f;
        // The live list is checked before each read, because the shot goes back to its pool when
        // it ends. Heights are sampled once a frame and can miss the exact top, hence the
        // tolerance of 0.01 below.
        for (int step = 0; step < 60 && !Live<EnemyAttackPoisonCobraBullet>().empty(); ++step) {
            highest = std::max(highest, shots[0]->Arc().JumpOffsetY());
            Step();
        }
        EXPECT_NEAR(highest, 0.8f, 0.01f);
        // The 60 steps outlast the explosion's half second, so the second side starts with no
        // attack left over from the first.
        map->DisappearEnemy(kSpawnerId, 1);
        Steps(60);
    }
}

// A shot that touches a player in flight bursts at the touching point, before its landing, with no
// damage of its own; one that flies free lands after its flight frames.
TEST_F(ZakoShooterTest, ACobraShotBurstsOnAPlayerWithoutDamageOrLandsAfterItsFlight) {
    // The cobra serves as the owner of shots that the test lends by hand. It starts 9 units from
    // the player, beyond its attack distance, so it does not open fire at once with shots of its
    // own.
    EnemySpriteSmallObject* cobra = Spawn(106, Ground() + Vec(0, 9, 0));
    ASSERT_NE(cobra, nullptr);
    PlacePlayer(player, Ground());
    Steps(2);
    const int hp = player->statuses.CurrentHp();
    struct Case {
        const char* name;
        float angle;
        bool touches;
    };
    // Both shots start 1.5 units left of the player's centre; angle 0 sends one through the player
    // and 180 sends the other away.
    for (const Case& c : {Case{"at the player", 0.0f, true}, Case{"away", 180.0f, false}}) {
        SCOPED_TRACE(c.name);
        auto* shot = catalogue->LendOrInstantiate<EnemyAttackPoisonCobraBullet>(
            Loaded::EnemyAttackPoisonCobraBullet, player->GetCenterPosition() + Vec(-1.5f, 0, 0),
            engine::Quaternion::identity, nullptr);
        ASSERT_NE(shot, nullptr);
        std::vector<Vec> bursts;
        int frames = 0;
        // The callback only notes the point and makes no explosion, so a loss of HP could come
        // only from the shot itself. It holds a reference to the local list, which must outlive
        // the shot.
        shot->Setup(c.angle, cobra, CobraAttack(), 4.0f, [&](Vec at) { bursts.push_back(at); });
        for (; frames < 120 && bursts.empty(); ++frames)
            Step();
        ASSERT_EQ(bursts.size(), 1u);
        const float fromPlayer = (bursts[0] - player->GetCenterPosition()).magnitude();
        if (c.touches) {
            // The player's centre is 1.5 units away, 18 frames at 5 units/s, while landing takes
            // 48; a limit of 40 tells the two apart.
            EXPECT_LT(frames, 40) << "before its landing";
            EXPECT_LT(fromPlayer, 1.0f) << "where it touched";
        } else {
            // 4 units at 5 units/s are 48 frames of flight, and the count also includes the step
            // in which the burst is reported.
            EXPECT_NEAR(static_cast<float>(frames), 49.0f, 2.0f);
            // 1.5 units of starting offset plus 4 units of flight, both to the left, make 5.5.
            EXPECT_NEAR(fromPlayer, 5.5f, 0.2f) << "4 units on";
        }
        EXPECT_EQ(player->statuses.CurrentHp(), hp) << "no damage of its own";
        Steps(2);
        EXPECT_EQ(LentAttacks(Loaded::EnemyAttackPoisonCobraBullet), 0);
    }
}

// The explosion of sub-attack 0 (row 7) comes where the shot lands, also after its cobra died,
// and ends after its half second.
TEST_F(ZakoShooterTest, TheExplosionComesAtTheLandingPointAfterTheCobraDied) {
    PlacePlayer(player, start() + Vec(0.0f, 5.0f, 0.0f));
    Step();
    EnemySpriteSmallObject* cobra = Spawn(106, player->GetCenterPosition() + Vec(8, 0, 0));
    ASSERT_NE(cobra, nullptr);
    ASSERT_GE(StepUntilLive<EnemyAttackPoisonCobraBullet>(600), 0);
    EnemyAttackPoisonCobraBullet* shot = Live<EnemyAttackPoisonCobraBullet>().front();
    const Vec from = shot->transform()->position();
    // The power is read while the cobra lives, for comparison with a blast that comes after its
    // death.
    const float power = static_cast<float>(cobra->AttackPower());
    cobra->KillWithoutCount();
    // Keeps the position from before each step, since the shot is no longer live once it has
    // landed. It can lag the landing point by one frame of flight, about 0.08 units, which the
    // tolerances below allow for.
    Vec last = from;
    for (int step = 0; step < 80 && !Live<EnemyAttackPoisonCobraBullet>().empty(); ++step) {
        last = shot->transform()->position();
        Step();
    }
    // The explosion has no class of its own here but uses the shared simple bullet class, so it is
    // picked out by its loaded-object kind.
    std::vector<EnemyAttackSimpleBulletBaseObject*> blasts;
    for (EnemyAttackSimpleBulletBaseObject* live : Live<EnemyAttackSimpleBulletBaseObject>())
        if (live->LoadedObjects() == Loaded::EnemyAttackPoisonCobraExplosion) blasts.push_back(live);
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_EQ(blasts[0]->Master()->id, 7);
    EXPECT_EQ(blasts[0]->AttackPower(), static_cast<int>(power * 1.0f));
    EXPECT_NEAR((blasts[0]->transform()->position() - last).magnitude(), 0.0f, 0.1f);
    EXPECT_NEAR((last - from).magnitude(), 4.0f, 0.15f) << "4 units of flight";
    // Half a second is 30 frames; five more leave a margin.
    Steps(35);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackPoisonCobraExplosion), 0) << "half a second";
}

// A cobra inside its attack distance attacks at once without a step; leaving the action phase
// before the shot's delay ends the pending shot.
TEST_F(ZakoShooterTest, AnExitCancelsThePendingShot) {
    PlacePlayer(player, Ground());
    Step();
    EnemySpriteSmallObject* cobra = Spawn(106, player->GetCenterPosition() + Vec(3, 0, 0));
    ASSERT_NE(cobra, nullptr);
    const Vec placed = cobra->GetCenterPosition();
    bool attacking = false;
    // Watches for the attack motion rather than the shot: the motion starts first and the shot
    // follows 0.3 s, or 18 frames, later. The kill must fall in that gap for a shot to be pending.
    for (int step = 0; step < 60 && !attacking; ++step) {
        Step();
        attacking = cobra->SpriteAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Attack");
    }
    ASSERT_TRUE(attacking);
    EXPECT_LT((cobra->GetCenterPosition() - placed).magnitude(), 0.02f) << "no step before its attack";
    cobra->KillWithoutCount();
    // 60 steps run well past the 18 frames of delay, so a shot that had not been cancelled would
    // have been launched by now.
    Steps(60);
    EXPECT_TRUE(Live<EnemyAttackPoisonCobraBullet>().empty());
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackPoisonCobraBullet), 0);
}

// A dog-state monster skips its attack but still sits out its cool time: dogified for its first 30
// frames inside its range, its first throw comes a whole cool time (2 s or more) later than without.
TEST_F(ZakoShooterTest, TheDogStateSkipsTheAttackNotTheCoolTime) {
    KorvoMasterData::MasterInGameBuff dogify;
    dogify.id = 15;
    dogify.enable = 1;
    dogify.duration_time = 5000;
    dogify.percentage = 10000;
    dogify.buff_debuff = 2;
    KorvoMasterData::MasterInGameBuffEffectSet effect;
    effect.id = 1;
    effect.in_game_buff_id = dogify.id;
    effect.buff_kind = static_cast<int>(InGameBuffEffectDetailDefs::Kind::Dogify);
    effect.Initialize();
    struct Case {
        int row;
        bool myconide;
    };
    for (const Case& c : {Case{106, false}, Case{215, true}}) {
        SCOPED_TRACE(c.row);
        // Indexed by the dog flag: entry 0 is the run without the state, entry 1 the run with it.
        // -1 means no throw was seen.
        int firstThrow[2] = {-1, -1};
        for (bool dog : {false, true}) {
            PlacePlayer(player, Ground());
            Step();
            EnemySpriteSmallObject* monster = Spawn(c.row, player->GetCenterPosition() + Vec(3, 0, 0));
            ASSERT_NE(monster, nullptr);
            if (dog) {
                monster->BuffProcesser().AddInGameBuffEffect(nullptr, dogify, effect, false, nullptr);
                ASSERT_FALSE(monster->CanAttack());
            }
            for (int step = 0; step < 600 && firstThrow[dog] < 0; ++step) {
                // Cleared before the step numbered 30 runs, so steps 0 to 29 pass in the dog
                // state.
                if (dog && step == 30)
                    monster->BuffProcesser().ClearInGameBuff(dogify.ID(),
                                                             InGameBuffEffectDetailDefs::Kind::Dogify);
                if (dog && !monster->CanAttack()) {
                    EXPECT_FALSE(monster->SpriteAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Attack"))
                        << "step " << step;
                }
                const bool thrown = c.myconide ? !Live<EnemyAttackMyconideBullet>().empty()
                                               : !Live<EnemyAttackPoisonCobraBullet>().empty();
                // Noted before the step is taken, in both runs alike, so the two numbers can be
                // subtracted.
                if (thrown) firstThrow[dog] = step;
                Step();
            }
            EXPECT_TRUE(monster->CanAttack()) << "the dog state ended";
            map->DisappearEnemy(kSpawnerId, 1);
            // Shots or blasts still in the air would be taken for the next run's first throw, so
            // they are given time to end.
            Steps(150);
        }
        ASSERT_GE(firstThrow[0], 0);
        ASSERT_GE(firstThrow[1], 0);
        // 120 frames is the shortest cool time, so an earlier throw cannot have waited one out
        // first.
        EXPECT_LT(firstThrow[0], 120) << "at once without the dog state";
        // The dog state alone would delay the throw by only about 30 frames. A gap of 119, the
        // shortest cool time less one frame of rounding, shows that the skipped attack was still
        // followed by its wait: a first throw at step 20 requires the other at 139 or later.
        EXPECT_GE(firstThrow[1], firstThrow[0] + 119) << "a whole cool time later";
    }
}

// The fan is centred on the aim of 100 with a gap of width / (n - 1): 60 over three shots gives
// 30, so 70, 100, 130. The width is wrapped into one turn first: 400 becomes 40 with a gap of 20,
// and -30 becomes 330, so two shots lie 165 either side, at -65 and 265. The resulting angles are
// not wrapped. One shot goes straight along the aim, and none gives an empty list.
TEST(VenomCobraFan, ShotAnglesSpreadOverTheWrappedWidth) {
    struct Case {
        int n;
        float degree;
        std::vector<float> angles;
    };
    const Case cases[] = {
        {3, 60.0f, {70.0f, 100.0f, 130.0f}},
        {3, 400.0f, {80.0f, 100.0f, 120.0f}},
        {1, 60.0f, {100.0f}},
        {0, 60.0f, {}},
        {2, -30.0f, {-65.0f, 265.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " over " << c.degree);
        const std::vector<float> angles = EnemyZakoProcessVenomCobra::ShotAngles(100.0f, c.n, c.degree);
        ASSERT_EQ(angles.size(), c.angles.size());
        for (std::size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i], c.angles[i], 1e-3f);
    }
}

// Row 9: three shots 30 degrees apart centred on the player after the wind-up, each 0.5 ahead.
TEST_F(ZakoShooterTest, TheVenomCobraFiresItsFanAtThePlayer) {
    PlacePlayer(player, Ground());
    Step();
    EnemySpriteSmallObject* venom = Spawn(231, player->GetCenterPosition() + Vec(5, 0, 0));
    ASSERT_NE(venom, nullptr);
    const int waited = StepUntilLive<EnemyAttackPoisonCobraBullet>(300);
    ASSERT_GE(waited, 119) << "after the wind-up of 120 frames";
    std::vector<EnemyAttackPoisonCobraBullet*> shots = Live<EnemyAttackPoisonCobraBullet>();
    ASSERT_EQ(shots.size(), 3u);
    std::vector<float> angles;
    for (auto* shot : shots) {
        // Wrapped into one turn so that sorting gives the fan's order; left as -150, the shot at
        // 210 would come first.
        angles.push_back(Wrapped(shot->Angle()));
        EXPECT_NEAR((shot->transform()->position() - venom->GetCenterPosition()).magnitude(), 0.5f, 0.12f);
    }
    std::sort(angles.begin(), angles.end());
    // The player is due left of the cobra, at 180, and the outer shots lie 30 degrees to either
    // side.
    EXPECT_NEAR(angles[0], 150.0f, 3.0f);
    EXPECT_NEAR(angles[1], 180.0f, 3.0f);
    EXPECT_NEAR(angles[2], 210.0f, 3.0f);
    auto* behaviour = BehaviourOf<EnemyZakoProcessVenomCobra>(venom);
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->AttackMotionName(), "Attack");
    EXPECT_FLOAT_EQ(behaviour->FlyingDistance(), 4.0f);
    EXPECT_FLOAT_EQ(behaviour->AttackStartDelaySec(), 0.0f);
}

// Row 10 names a motion the venom cobra's animator does not have: the wait for it ends after the
// motion's length (none) plus one second, and the cobra fires again after its cool time and
// wind-up: 60 + 120..240 + 120 frames after its first fan.
TEST_F(ZakoShooterTest, TheVenomCobrasWaitForAMissingMotionEndsAfterOneSecond) {
    PlacePlayer(player, Ground());
    Step();
    EnemySpriteSmallObject* venom = Spawn(232, player->GetCenterPosition() + Vec(5, 0, 0));
    ASSERT_NE(venom, nullptr);
    auto* behaviour = BehaviourOf<EnemyZakoProcessVenomCobra>(venom);
    ASSERT_NE(behaviour, nullptr);
    std::vector<int> fans;
    bool flying = false;
    for (int step = 0; step < 900 && fans.size() < 2; ++step) {
        const bool now = !Live<EnemyAttackPoisonCobraBullet>().empty();
        // Counts a fan when shots appear after a step with none, so the three shots of one fan
        // count once. This relies on the first fan having ended before the second is fired.
        if (now && !flying) fans.push_back(step);
        flying = now;
        Step();
    }
    EXPECT_EQ(behaviour->AttackMotionName(), "NoSuchMotion");
    ASSERT_EQ(fans.size(), 2u) << "it fires again";
    const int gap = fans[1] - fans[0];
    // The shortest cool time gives 60 + 120 + 120 = 300 frames, less one for rounding; the longest
    // gives 420, with six frames to spare. A wait that never ended would leave only one fan, which
    // the size check above catches.
    EXPECT_GE(gap, 60 + 120 + 120 - 1);
    EXPECT_LE(gap, 60 + 240 + 120 + 6);
    map->DisappearEnemy(kSpawnerId, 1);
    Steps(60);
}

// Row 8: within 4 units the myconide still takes one step, then throws five spores at 0, 72, 144,
// 216 and 288 degrees from its centre, each bursting into a blast where it lands.
TEST_F(ZakoShooterTest, TheMyconideStepsOnceThenThrowsAStarOfSpores) {
    PlacePlayer(player, Ground());
    Step();
    EnemySpriteSmallObject* myconide = Spawn(215, player->GetCenterPosition() + Vec(3, 0, 0));
    ASSERT_NE(myconide, nullptr);
    const Vec placed = myconide->GetCenterPosition();
    ASSERT_GE(StepUntilLive<EnemyAttackMyconideBullet>(120), 0);
    // The player is inside its range from the start, so this movement is not an approach; the
    // cobra in the same place must stay within 0.02.
    EXPECT_GT((myconide->GetCenterPosition() - placed).magnitude(), 0.01f) << "one step first";
    std::vector<float> angles;
    for (auto* spore : Live<EnemyAttackMyconideBullet>()) {
        angles.push_back(Wrapped(spore->Angle()));
        EXPECT_FLOAT_EQ(spore->Arc().Length(), 3.0f);
    }
    std::sort(angles.begin(), angles.end());
    // Comparing whole lists also checks that exactly five spores are out in the same frame. Exact
    // equality holds because multiples of 72 are whole numbers that a float stores without error.
    EXPECT_EQ(angles, (std::vector<float>{0.0f, 72.0f, 144.0f, 216.0f, 288.0f}));
    auto* behaviour = BehaviourOf<EnemyZakoProcessMyconide>(myconide);
    ASSERT_NE(behaviour, nullptr);
    EXPECT_FLOAT_EQ(behaviour->AttackCoolTime(), 120.0f) << "2 s, the same for every myconide";
    bool blasted = false;
    for (int step = 0; step < 120 && !blasted; ++step) {
        Step();
        blasted = !Live<EnemyAttackMyconideExplosion>().empty();
    }
    EXPECT_TRUE(blasted);
    map->DisappearEnemy(kSpawnerId, 1);
    // With the myconide gone no new spores can come, so what is still live after 120 steps would
    // be a spore or blast that failed to end.
    Steps(120);
    EXPECT_TRUE(Live<EnemyAttackMyconideExplosion>().empty()) << "the blasts end by themselves";
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackMyconideBullet), 0);
}

}  // namespace
}  // namespace enemyattacks

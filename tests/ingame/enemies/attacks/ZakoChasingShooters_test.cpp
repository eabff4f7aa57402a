// The chasing shooters on their rows against the sample player: the archer's arrows and the
// lizardman's flames on their clocks, the flame put out by a hit stop, the hedgehog's needle fans,
// the boomer's poison pool and its fade, their shots' looks, and the rows they refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "EnemyAttackFixture.h"
#include "engine/anim/SpriteAnimator.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/enemies/attacks/shots/EnemyArrow.h"
#include "ingame/enemies/attacks/shots/EnemyAttackHedgehogNeedle.h"
#include "ingame/enemies/attacks/shots/EnemyLizardManFire.h"
#include "ingame/enemies/attacks/shots/EnemyPoison.h"
#include "ingame/enemies/zako/Archer/EnemyZakoProcessArcher.h"
#include "ingame/enemies/zako/Hedgehog/EnemyZakoProcessHedgehog.h"
#include "ingame/enemies/zako/Lizardman/EnemyZakoProcessLizardman.h"

namespace enemyattacks {
namespace {

using Vec = engine::Vector3;
using Loaded = IngameManagerDefs::LoadedObjects;
using Detail = ZakoShooterTest::Detail;

using ZakoChasingShooterTest = ZakoShooterTest;

// Arrows: the first in the first step (the count starts at 100), then every 1.5 s of enemy time x
// the cool-time rate. Flames: the count starts at 0 and carries its remainder, so the first comes
// one whole period in.
TEST_F(ZakoChasingShooterTest, ArrowsAndFlamesComeOnTheirClocks) {
    // A ReduceCT value of 5000 stands for a cool-time rate of 0.5, so the halved cases expect 45
    // frames where the plain ones expect 90.
    const Buff halfCoolTime = MakeBuff(41, Detail::ReduceCT, 5000);
    struct Case {
        const char* name;
        int row;
        bool archer;
        bool halved;
        // The step of the first shot, counted from 0. One step later is accepted too, so the
        // archer may fire at 0 or 1 and the lizardman at 90 or 91.
        int first;
        // The frames between two shots: 1.5 s at 60 frames a second is 90, and 90 x 0.5 is 45.
        // Unlike the first shot, this has no tolerance.
        int period;
    };
    const Case cases[] = {
        {"archer", 252, true, false, 0, 90},
        {"archer at rate 0.5", 252, true, true, 0, 45},
        {"lizardman", 253, false, false, 90, 90},
        {"lizardman at rate 0.5", 253, false, true, 45, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemySpriteSmallObject* monster = Standing(c.row, Vec(4, 0, 0));
        ASSERT_NE(monster, nullptr);
        // The buff goes on before the steps are counted, so it covers the first period too: the
        // lizardman's first flame is due at 45, not at 90.
        if (c.halved) Give(*monster, halfCoolTime);
        // 300 steps are enough for the slowest case: with a first flame at 90 and a period of 90,
        // flames come at 90, 180 and 270, which just meets the minimum of three below.
        const std::vector<int> shots =
            c.archer ? ShotSteps<EnemyArrow>(*monster, 300) : ShotSteps<EnemyLizardManFire>(*monster, 300);
        ASSERT_GE(shots.size(), 3u);
        EXPECT_GE(shots[0], c.first);
        EXPECT_LE(shots[0], c.first + 1) << "the first step it updates in";
        // Every gap is compared exactly, so a clock that dropped its remainder and slipped by a
        // frame now and then would fail here even if its first shot came on time.
        for (std::size_t i = 1; i < shots.size(); ++i)
            EXPECT_EQ(shots[i] - shots[i - 1], c.period) << "shot " << i;
        Clear();
    }
}

// The arrow flies from the archer's centre at the player, its picture turned to angle - 90.
TEST_F(ZakoChasingShooterTest, AnArrowFliesAtThePlayerPointingAlongItsFlight) {
    EnemySpriteSmallObject* archer = Standing(252, Vec(-4, 0, 0));
    ASSERT_NE(archer, nullptr);
    // This has to be an assertion that ends the test, because front() below must not be called on
    // an empty list.
    ASSERT_GE(StepUntilLive<EnemyArrow>(10), 0);
    EnemyArrow* arrow = Live<EnemyArrow>().front();
    EXPECT_NEAR((arrow->transform()->position() - archer->GetCenterPosition()).magnitude(), 0.0f, 0.11f);
    // The archer stands 4 units to the left of the player at the same height, so the way to the
    // player is angle 0.
    EXPECT_NEAR(AngleBetween(arrow->Angle(), 0.0f), 0.0f, 2.0f) << "at the player";
    Step();
    // Both sides are wrapped because the same turn can be written in two ways: a flight at angle 0
    // gives -90 here, while the transform may report it as 270.
    EXPECT_NEAR(Wrapped(arrow->transform()->localEulerAngles().z), Wrapped(arrow->Angle() - 90.0f), 0.01f);
    Clear();
}

// The flame rides on the lizardman at its centre + the row's offset (0.4, 0.1) turned by the aim,
// and goes out in the step a hit stop begins.
TEST_F(ZakoChasingShooterTest, TheFlameRidesOnTheLizardmanAndGoesOutWithAHitStop) {
    // Side 1 puts the lizardman on the player's left, aiming at 0 degrees; side -1 puts it on the
    // right, aiming at 180.
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        EnemySpriteSmallObject* lizard = Standing(253, Vec(-4.0f * side, 0, 0));
        ASSERT_NE(lizard, nullptr);
        auto* behaviour = BehaviourOf<EnemyZakoProcessLizardman>(lizard);
        ASSERT_NE(behaviour, nullptr);
        // 200 steps leave room for the first flame, which comes only after a whole period of 90
        // frames.
        ASSERT_TRUE(StepUntil([&] { return behaviour->LastFire() != nullptr; }, 200));
        EnemyLizardManFire* fire = behaviour->LastFire();
        EXPECT_EQ(fire->transform()->parent(), lizard->transform()) << "it rides on the body";
        const Vec offset = fire->transform()->position() - lizard->GetCenterPosition();
        // The offset is rotated by the aim, not mirrored: at 0 degrees it is (0.4, 0.1), at 180 it
        // is (-0.4, -0.1). That is why y changes its sign together with x.
        EXPECT_NEAR(offset.x, 0.4f * side, 0.02f);
        EXPECT_NEAR(offset.y, 0.1f * side, 0.02f);
        EXPECT_NEAR(AngleBetween(fire->Angle(), side > 0.0f ? 0.0f : 180.0f), 0.0f, 1.0f);
        ASSERT_NE(fire->effect, nullptr);
        // The particles take the flame's angle with its sign reversed, and the comparison is not
        // wrapped: for an angle of 180 only -180 passes, although 180 would look the same.
        EXPECT_FLOAT_EQ(fire->effect->main.startRotation, -fire->Angle());
        // The flame must still be lent after these steps. Otherwise its absence after the hit stop
        // could simply be the end of its own life.
        Steps(5);
        ASSERT_EQ(LentAttacks(Loaded::EnemyLizardManFire), 1) << "still breathing";
        // The hit stop is set up by hand instead of through a real hit: both damage types and the
        // frame count are written first, and the next step must bring the monster into its hit
        // stop phase.
        lizard->actionByDamageType = lizard->referenceActionByDamageType = DamageDefs::Enemy::Direct;
        lizard->HitStopFrame = 10;
        Step();
        EXPECT_EQ(lizard->GetPhase(), EnemySpriteSmallObject::HitStopPhase);
        EXPECT_EQ(LentAttacks(Loaded::EnemyLizardManFire), 0) << "the flame is out";
        // The behaviour has to drop its pointer along with the flame, since a flame given back to
        // the pool may be lent again to someone else.
        EXPECT_EQ(behaviour->LastFire(), nullptr);
        Clear();
    }
}

// Row 34: five needles 15 degrees apart centred on the player, looks 1, 2, 3, 1, 2; row 45 plays
// its attack and fires none.
TEST_F(ZakoChasingShooterTest, TheHedgehogFiresAFanCentredOnItsTarget) {
    struct Case {
        // Expected angles relative to the aim, in rising order, which is the order the needles are
        // sorted into below. An empty list means that no needle may come.
        int row;
        std::vector<float> offsets;
    };
    const Case cases[] = {{254, {-30.0f, -15.0f, 0.0f, 15.0f, 30.0f}}, {255, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EnemySpriteSmallObject* hedgehog = Standing(c.row, Vec(-3, 1, 0));
        ASSERT_NE(hedgehog, nullptr);
        const float aim = MathMisc::CalcAngle(player->GetCenterPosition() - hedgehog->GetCenterPosition());
        bool attacking = false;
        // The loop ends at the first needles. For row 255 none come, so it runs all 120 steps, and
        // that is what shows the attack stays without shots.
        for (int step = 0; step < 120 && Live<EnemyAttackHedgehogNeedle>().empty(); ++step) {
            Step();
            // Once seen, the attack state stays noted, because the animator may have left it again
            // by the time the loop ends.
            attacking =
                attacking || hedgehog->SpriteAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Attack");
        }
        EXPECT_TRUE(attacking) << "its attack plays";
        std::vector<EnemyAttackHedgehogNeedle*> needles = Live<EnemyAttackHedgehogNeedle>();
        ASSERT_EQ(needles.size(), c.offsets.size());
        // The list of live needles promises no order across the fan, so they are sorted by their
        // signed distance from the aim. After that, index 0 is the needle at -30 and index 4 the
        // one at 30.
        std::sort(needles.begin(), needles.end(), [&](auto* a, auto* b) {
            return AngleBetween(a->Angle(), aim) < AngleBetween(b->Angle(), aim);
        });
        for (std::size_t i = 0; i < needles.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(AngleBetween(needles[i]->Angle(), aim), c.offsets[i], 0.5f);
            const int look = static_cast<int>(i % 3);
            engine::GameObject* looks[] = {needles[i]->needle1Sprite, needles[i]->needle2Sprite,
                                           needles[i]->needle3Sprite};
            // Exactly one of the three pictures may be on, so the two others are checked to be off
            // as well.
            for (int l = 0; l < 3; ++l)
                EXPECT_EQ(looks[l]->activeSelf(), l == look) << "look " << l + 1;
        }
        Clear();
    }
}

// A target gone when the needles are due (a force-hated player out of the battle leaves the
// monster without one): the fan flies along the last aim.
TEST_F(ZakoChasingShooterTest, AHedgehogWithoutItsTargetFiresAlongItsLastAim) {
    EnemySpriteSmallObject* hedgehog = Standing(254, Vec(-3, 0, 0));
    ASSERT_NE(hedgehog, nullptr);
    auto* behaviour = BehaviourOf<EnemyZakoProcessHedgehog>(hedgehog);
    ASSERT_NE(behaviour, nullptr);
    // The test needs the moment between the start of the attack and the shots: the aim has been
    // taken, but the target can still vanish before the needles leave.
    ASSERT_TRUE(
        StepUntil([&] { return behaviour->Phase() == EnemyZakoProcessHedgehog::HedgehogPhase::Attack; }, 60));
    ASSERT_TRUE(Live<EnemyAttackHedgehogNeedle>().empty());
    // The order matters for the setup: the hate is first forced onto this player, then the player
    // becomes untargetable, so the hedgehog ends up with no target at all, as checked below.
    hedgehog->SetForceHatePlayer(player->PlayerId, 600.0f);
    SetTargetable(false);
    ASSERT_GE(StepUntilLive<EnemyAttackHedgehogNeedle>(40), 0);
    EXPECT_EQ(hedgehog->GetTargetPlayer(), nullptr);
    std::vector<float> offsets;
    // The hedgehog stood 3 units to the left of the player at the same height, so its last aim was
    // 0 and each needle's angle is its offset from that aim.
    for (auto* needle : Live<EnemyAttackHedgehogNeedle>())
        offsets.push_back(AngleBetween(needle->Angle(), 0.0f));
    std::sort(offsets.begin(), offsets.end());
    ASSERT_EQ(offsets.size(), 5u);
    EXPECT_NEAR(offsets.front(), -30.0f, 0.5f);
    EXPECT_NEAR(offsets[2], 0.0f, 0.5f) << "centred on the player's last side";
    SetTargetable(true);
    Clear();
}

// Needle i lies at base + (i - (count - 1) / 2) x range. Five needles 15 apart around 100 start at
// 100 - 2 x 15 = 70 and end at 130; two needles 10 apart lie at 95 and 105, with none on the base
// itself.
TEST(HedgehogFan, NeedleAnglesAreCentredOnTheBase) {
    struct Case {
        int count;
        // The angle between neighbouring needles, not the width of the whole fan: five needles at
        // 15 span 60 degrees.
        float range;
        std::vector<float> angles;
    };
    const Case cases[] = {
        {5, 15.0f, {70.0f, 85.0f, 100.0f, 115.0f, 130.0f}},
        {2, 10.0f, {95.0f, 105.0f}},
        {1, 15.0f, {100.0f}},
        {0, 15.0f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(EnemyZakoProcessHedgehog::NeedleAngles(100.0f, c.count, c.range), c.angles);
    }
}

// Dying, a boomer leaves its pool at its centre + (0, 0.5), which hurts for its row life of 1 s,
// then stops hurting and fades out in 60 frames; a dog-state boomer leaves none.
TEST_F(ZakoChasingShooterTest, ABoomerLeavesAPoolThatHurtsThenFades) {
    const Buff dog = MakeBuff(42, Detail::Dogify, 0);
    for (bool dogState : {true, false}) {
        SCOPED_TRACE(dogState ? "dog" : "boomer");
        // The boomer stands 0.5 below the player, so a pool left 0.5 above its centre lies on the
        // player and can hurt.
        EnemySpriteSmallObject* boomer = Standing(251, Vec(0, -0.5f, 0));
        ASSERT_NE(boomer, nullptr);
        Steps(2);
        if (dogState) Give(*boomer, dog);
        // The centre is read before the kill, while the boomer is certainly still in play.
        const Vec centre = boomer->GetCenterPosition();
        boomer->KillWithoutCount();
        Step();
        std::vector<EnemyPoison*> pools = Live<EnemyPoison>();
        if (dogState) {
            EXPECT_TRUE(pools.empty());
            EXPECT_EQ(LentAttacks(Loaded::Enemy003Poison), 0);
            Steps(2);
            continue;
        }
        ASSERT_EQ(pools.size(), 1u);
        EnemyPoison* pool = pools[0];
        EXPECT_NEAR((pool->transform()->position() - (centre + Vec(0, 0.5f, 0))).magnitude(), 0.0f, 0.01f);
        const int full = player->statuses.CurrentHp();
        int frames = 0;
        // The limit of 200 keeps a pool that never leaves its active phase from hanging the test;
        // the frame count below then fails instead.
        for (; frames < 200 && pool->Phase() == EnemyPoison::PoisonPhase::Active; ++frames)
            Step();
        EXPECT_NEAR(frames, 60, 2) << "its row life";
        EXPECT_LT(player->statuses.CurrentHp(), full) << "it hurt the player standing in it";
        // The picture is still visible at this point, so the colliders must already be off for the
        // fade to be harmless.
        for (auto* collider : pool->gameObject()->GetComponents<engine::Collider2D>())
            EXPECT_FALSE(collider->enabled());
        const int hurt = player->statuses.CurrentHp();
        float lastAlpha = 1.0f;
        int fade = 0;
        for (; fade < 200 && !pool->IsReleased(); ++fade) {
            // Alpha may stay level from one step to the next but must not rise. It is read before
            // each step, while the pool is not yet released.
            EXPECT_LE(pool->Alpha(), lastAlpha);
            lastAlpha = pool->Alpha();
            Step();
        }
        EXPECT_EQ(fade, 60) << "a fade of 60 frames";
        EXPECT_EQ(player->statuses.CurrentHp(), hurt) << "no hurt in the fade";
        EXPECT_EQ(LentAttacks(Loaded::Enemy003Poison), 0);
    }
}

// None has no picture of its own and shows the third, the same as Type3.
TEST_F(ZakoChasingShooterTest, ANeedleShowsTheLookOfItsType) {
    using Type = EnemyAttackHedgehogNeedle::NeedleType;
    struct Case {
        Type type;
        int shown;
    };
    for (const Case& c :
         {Case{Type::Type1, 0}, Case{Type::Type2, 1}, Case{Type::Type3, 2}, Case{Type::None, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* needle = catalogue->LendOrInstantiate<EnemyAttackHedgehogNeedle>(
            Loaded::EnemyAttackHedgehogNeedle, Ground(), engine::Quaternion::identity, nullptr);
        ASSERT_NE(needle, nullptr);
        // A needle from the pool may still show the look of an earlier loan, so setting a type has
        // to switch the other pictures off as well as its own on.
        needle->SetNeedleType(c.type);
        engine::GameObject* looks[] = {needle->needle1Sprite, needle->needle2Sprite, needle->needle3Sprite};
        for (int l = 0; l < 3; ++l)
            EXPECT_EQ(looks[l]->activeSelf(), l == c.shown);
        // The needle is erased and one step run before the next type, so each pass begins without
        // the needle of the pass before.
        needle->EraseBullet();
        Step();
    }
}

// The shooters' rows at the preload: an attack row of each, a flame offset of two entries, an
// attack_asset_id of the class the kind lends.
TEST_F(ZakoChasingShooterTest, TheShootersRefuseRowsTheyCannotUse) {
    struct Case {
        int row;
        const char* asset;
        // Replaces the attack row's versatile_string_value; null leaves the row's own. The single
        // entry "4000" lacks the second one the flame offset needs, reported as entry 1 because
        // entries count from 0.
        const char* text;
        bool noAttack;
        // The exact complaint expected from the check; null means the row must be accepted.
        const char* expected;
    };
    const Case cases[] = {
        {251, "", nullptr, true, "enemy 251 (Boomer): zako_action_id 1 names no attack row"},
        {253, "", "4000", false,
         "enemy 253 (Lizardman): attack 13 versatile_string_value entry 1 is missing"},
        {252, "EnemyAttackMeteor", nullptr, false,
         "enemy 252 (Archer): attack 12 attack_asset_id 'EnemyAttackMeteor' is a EnemyAttackStraightBullet, "
         "not a EnemyArrow"},
        {254, "NoSuchNeedle", nullptr, false,
         "enemy 254 (Hedgehoge): attack 14 attack_asset_id 'NoSuchNeedle' names no catalogue kind"},
        {254, "EnemyAttackHedgehogNeedle", nullptr, false, nullptr},
        {253, "", nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " " << c.asset);
        const KorvoMasterData::MasterEnemy& row = enemies->GetEnemyData(c.row);
        // The attack row is copied by value, so a case's changes stay out of the table. Rows 253
        // and 254 are each used by two cases, and the later one needs the row unspoilt.
        KorvoMasterData::MasterEnemyAttack attack =
            *enemies->GetEnemyAttackDictionaryByZakoAIKind(row.ZakoAIKind(), row.zako_action_id);
        attack.attack_asset_id = c.asset;
        if (c.text) attack.versatile_string_value = c.text;
        // Initialize runs after the fields are changed, so whatever it derives from them belongs
        // to the edited row.
        attack.Initialize({});
        zakokinds::ExpectUnmet(EnemyZakoProcess::Check(row, c.noAttack ? nullptr : &attack), c.expected);
    }
}

}  // namespace
}  // namespace enemyattacks

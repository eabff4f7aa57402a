// The bosses' close attacks on the sample bosses (301 Fire Gunner with the variant rows 131-133,
// 302 Fire Lich, 311 Fire Steeltitan, 313 Fire Monk) with the real pools and physics: the sword
// slash's warning, the steel titan's cuts, the lich's sickle, the surround area's ring, the heal's
// choice, the dash's phases, strip and effect, and what the preload refuses of their rows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "LogCapture.h"
#include "engine/loop/Time.h"
#include "engine/object/ObjectFind.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/catalogue/signs/AttackSignMarkers.h"
#include "ingame/enemies/attacks/framework/EnemyAttack.h"
#include "ingame/enemies/attacks/slashes/EnemyAttackSlashes.h"
#include "ingame/enemies/attacks/slashes/EnemyAttackSteeltitanSlash.h"
#include "ingame/enemies/bosses/attacks/DashAttack/EnemyAttackProcessDashAttack.h"
#include "ingame/enemies/bosses/attacks/LichSickleSlash/EnemyAttackProcessLichSickleSlash.h"
#include "ingame/enemies/bosses/attacks/SurroundArea/EnemyAttackProcessSurroundArea.h"
#include "ingame/enemies/bosses/attacks/SwordCircleSlash/EnemyAttackProcessSwordCircleSlash.h"
#include "ingame/enemies/bosses/attacks/SwordSlash/EnemyAttackProcessSwordSlash.h"
#include "ingame/enemies/bosses/attacks/TargetHealMagic/EnemyAttackProcessTargetHealMagic.h"
#include "ingame/enemies/bosses/framework/BossEnemyTable.h"
#include "ingame/skills/support/SkillTestAudio.h"

namespace bosstest {
namespace {

using Loaded = IngameManagerDefs::LoadedObjects;
using Sound = KorvoAudioDefinition::InGameEnemySoundDefs::Kind;
using Dash = EnemyAttackProcessDashAttack;
constexpr int kTitan = 311;
constexpr int kMonk = 313;
constexpr int kRedCap = 105;

float DegreesBetween(float a, float b) {
    return std::fabs(std::remainder(a - b, 360.0f));
}

// Degrees between two rotations (Euler triples read back are not unique).
float DegreesBetween(engine::Quaternion a, engine::Quaternion b) {
    return engine::Quaternion::Angle(a, b);
}

class BossCloseAttackTest : public BossTest {
  protected:
    std::vector<EnemyDefs::Kind> MoreBossKinds() const override {
        return {EnemyDefs::Kind::BossFireLich, EnemyDefs::Kind::BossFireSteeltitan,
                EnemyDefs::Kind::BossFireMonk, EnemyDefs::Kind::BossFireRedCap};
    }
    // A boss of the row in AIMove with its centre at `centre`, held still, the player at the start.
    EnemySpineMiddleBossObject* StillBoss(int row, engine::Vector3 centre) {
        EnemySpineMiddleBossObject* boss = BossInAIMove(centre, row);
        if (!boss) return nullptr;
        boss->coolTime = 100000.0f;
        Step();
        Hold(*boss, centre);
        return boss;
    }
    static void Hold(EnemySpineMiddleBossObject& boss, engine::Vector3 centre) {
        boss.SetPositionAsCenter(centre);
        boss.gameObject()->GetComponent<engine::Rigidbody2D>()->SetVelocity(engine::Vector2(0.0f, 0.0f));
    }
    // The boss's attack of the action begun (the state entered at the step).
    template <class P>
    std::shared_ptr<P> Attack(EnemySpineMiddleBossObject& boss, int actionId) {
        boss.ChangeAttackState(static_cast<std::int16_t>(actionId));
        Step();
        return std::dynamic_pointer_cast<P>(boss.ActionProcesser());
    }
    // Steps until `done` holds (at most `limit`); the steps taken.
    int StepsUntil(const std::function<bool()>& done, int limit = 600) {
        int steps = 0;
        while (steps < limit && !done()) {
            Step();
            ++steps;
        }
        return steps;
    }
    engine::Vector3 PlayerCentre() const { return player->GetCenterPosition(); }
};

// --- The sword slash and the steel titan's cuts.

// Row 111 asks 0.2 s (12 frames) of warning and gets 30: a quarter circle of radius 2 (its scale)
// turned toward the player; the motion comes after 30 frames, the cut 10 frames later at the
// boss's centre with 1.2 x its power, and AIMove 30 frames after the motion started.
TEST_F(BossCloseAttackTest, ASwordSlashOfAShortWarningStillWarnsThirtyFrames) {
    EnemySpineMiddleBossObject* boss = StillBoss(kTitan, PlayerCentre() + engine::Vector3(0.0f, 4.0f, 0.0f));
    ASSERT_NE(boss, nullptr);
    testsupport::LogCapture log;
    auto slash = Attack<EnemyAttackProcessSwordSlash>(*boss, 1);
    ASSERT_NE(slash, nullptr);
    EXPECT_FLOAT_EQ(slash->WaitTime(), 30.0f);
    EXPECT_NEAR(DegreesBetween(slash->SlashAngle(), -90.0f), 0.0f, 1.0f);
    const std::vector<EnemyAttackAreaCircle*> signs = engine::FindObjectsByType<EnemyAttackAreaCircle>();
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_FLOAT_EQ(signs.front()->maxRadius, 2.0f);
    EXPECT_FLOAT_EQ(signs.front()->range, 90.0f);
    EXPECT_EQ(signs.front()->transform()->parent(), boss->transform()) << "it moves with the boss";
    // The timer passes 30 at the 31st step after the entering one.
    EXPECT_EQ(StepsUntil([&] { return slash->Phase() == 1; }), 31);
    EXPECT_EQ(boss->GetCurrentMotionName(), "slash");
    EXPECT_EQ(StepsUntil([&] { return slash->Phase() == 2; }), 11);
    EnemyAttackSteeltitanSlash* cut = slash->Slash();
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->AttackPower(), static_cast<int>(static_cast<float>(boss->AttackPower()) * 1.2f));
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackSteeltitanSlash), 1);
    EXPECT_EQ(engine::FindObjectsByType<EnemyAttackAreaCircle>().size(), 0u) << "the sign went back";
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 40));
    Steps(30);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackSteeltitanSlash), 0) << "the cut goes after 30 frames";
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// Facing left the cut points along the aim as the template has it; facing right it is turned by
// 180 degrees and mirrored in x, which points it back along the aim.
TEST_F(BossCloseAttackTest, TheCutPointsAlongTheAimWhicheverWayTheBossFaces) {
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "facing left" : "facing right");
        EnemySpineMiddleBossObject* boss =
            StillBoss(kTitan, PlayerCentre() + engine::Vector3(0.0f, 4.0f, 0.0f));
        ASSERT_NE(boss, nullptr);
        boss->SetFlipLeft(left);
        auto slash = Attack<EnemyAttackProcessSwordSlash>(*boss, 1);
        ASSERT_NE(slash, nullptr);
        StepsUntil([&] { return slash->Slash() != nullptr; });
        EnemyAttackSteeltitanSlash* cut = slash->Slash();
        ASSERT_NE(cut, nullptr);
        const float turned = left ? slash->SlashAngle() : slash->SlashAngle() + 180.0f;
        EXPECT_NEAR(DegreesBetween(cut->transform()->eulerAngles().z, turned), 0.0f, 1e-2f);
        EXPECT_FLOAT_EQ(cut->transform()->localScale().x, left ? 2.0f : -2.0f);
        // The cut's local +x in the world: along the aim.
        const engine::Vector3 tip = cut->transform()->TransformPoint(engine::Vector3(1.0f, 0.0f, 0.0f));
        const engine::Vector3 along = (tip - cut->transform()->position()).normalized();
        EXPECT_NEAR(along.x, std::cos(slash->SlashAngle() * 3.14159265f / 180.0f), 1e-3f);
        EXPECT_NEAR(along.y, std::sin(slash->SlashAngle() * 3.14159265f / 180.0f), 1e-3f);
        boss->Disappear();
        Steps(40);
    }
}

// The steel titan's cut hurts a player inside it during its first 4 frames, once; a player who
// walks in after the 4th frame is unhurt although the picture stays until frame 30.
TEST_F(BossCloseAttackTest, APlayerEnteringTheSteeltitanSlashAfterItsFourthFrameIsUnhurt) {
    EnemySpineMiddleBossObject* boss = StillBoss(kTitan, PlayerCentre() + engine::Vector3(0.0f, 6.0f, 0.0f));
    ASSERT_NE(boss, nullptr);
    const KorvoMasterData::MasterEnemyAttack& row =
        enemies->GetEnemyAttack(EnemyDefs::Kind::BossFireSteeltitan, 1);
    struct Case {
        const char* name;
        int framesAway;
        bool hurt;
    };
    for (const Case& c : {Case{"inside from the start", 0, true}, Case{"entering at frame 5", 5, false}}) {
        SCOPED_TRACE(c.name);
        player->statuses.SetCurrentHp(player->statuses.MaxHp);
        Steps(120);
        const engine::Vector3 home = PlayerCentre();
        if (c.framesAway > 0) PlacePlayer(player, home + engine::Vector3(-8.0f, 0.0f, 0.0f));
        Step();
        auto* cut = catalogue->LendOrInstantiate<EnemyAttackSteeltitanSlash>(
            Loaded::EnemyAttackSteeltitanSlash, home + engine::Vector3(-0.6f, 0.0f, 0.0f),
            engine::Quaternion::identity, nullptr);
        ASSERT_NE(cut, nullptr);
        ASSERT_EQ(cut->boxColliders.size(),
                  static_cast<std::size_t>(EnemyAttackSteeltitanSlash::NumBoxColliders));
        cut->Setup(boss, 100, row);
        Steps(c.framesAway);
        if (c.framesAway > 0) PlacePlayer(player, home);
        const int before = player->statuses.CurrentHp();
        Steps(10);
        EXPECT_EQ(player->statuses.CurrentHp() < before, c.hurt);
        EXPECT_EQ(cut->Phase(), 2) << "the colliders are off, the picture stays";
        Steps(25);
        EXPECT_EQ(LentAttacks(Loaded::EnemyAttackSteeltitanSlash), 0);
    }
}

// The circle slash: half the row's scale around the boss for the sign's 90 frames, the row's
// motion, the cut 10 frames later with the row's sound; its collider is off after 4 frames.
TEST_F(BossCloseAttackTest, TheCircleSlashHitsOnlyInItsFirstFourFrames) {
    skillprocesstest::SkillTestAudio audio;
    audio.Register(Sound::SteeltitanCircleSlash);
    EnemySpineMiddleBossObject* boss = StillBoss(kTitan, PlayerCentre() + engine::Vector3(0.0f, 5.0f, 0.0f));
    ASSERT_NE(boss, nullptr);
    auto circle = Attack<EnemyAttackProcessSwordCircleSlash>(*boss, 2);
    ASSERT_NE(circle, nullptr);
    const std::vector<EnemyAttackAreaCircle*> signs = engine::FindObjectsByType<EnemyAttackAreaCircle>();
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_FLOAT_EQ(signs.front()->maxRadius, 2.0f);
    EXPECT_FLOAT_EQ(signs.front()->range, 360.0f);
    const int before = audio.PlayingSounds();
    EXPECT_EQ(StepsUntil([&] { return circle->Slash() != nullptr; }), 91 + 11);
    EnemyAttackSteeltitanCircleSlash* cut = circle->Slash();
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(audio.PlayingSounds() - before, 1);
    ASSERT_NE(cut->myCollider, nullptr);
    EXPECT_TRUE(cut->myCollider->enabled());
    Steps(5);
    EXPECT_FALSE(cut->myCollider->enabled());
    EXPECT_FLOAT_EQ(boss->LastAttackAngle(), 0.0f);
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 40));
}

// --- The lich's sickle.

// The sickle, aimed where the player stood at the start, comes 50 frames into the motion after the
// 60-frame sign; a lich facing left turns the sweep upside down (x rotation 180).
TEST_F(BossCloseAttackTest, ALichFacingLeftTurnsItsSweepByHundredEighty) {
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "facing left" : "facing right");
        EnemySpineMiddleBossObject* boss =
            StillBoss(kLich, PlayerCentre() + engine::Vector3(3.0f, 0.0f, 0.0f));
        ASSERT_NE(boss, nullptr);
        boss->SetFlipLeft(left);
        const engine::Vector3 home = PlayerCentre();
        auto sickle = Attack<EnemyAttackProcessLichSickleSlash>(*boss, 3);
        ASSERT_NE(sickle, nullptr);
        EXPECT_NEAR(DegreesBetween(sickle->AttackAngle(), 180.0f), 0.0f, 1.0f);
        PlacePlayer(player, home + engine::Vector3(0.0f, -4.0f, 0.0f));
        EXPECT_EQ(StepsUntil([&] { return sickle->Slash() != nullptr; }), 60 + 50);
        EnemyAttackLichSickleSlash* slash = sickle->Slash();
        ASSERT_NE(slash, nullptr);
        ASSERT_NE(slash->offsetTransform, nullptr);
        EXPECT_NEAR(DegreesBetween(slash->transform()->eulerAngles().z, sickle->AttackAngle()), 0.0f, 1e-2f)
            << "the aim of the start";
        const engine::Quaternion sweep =
            left ? engine::Quaternion::Euler(180.0f, 0.0f, 0.0f) : engine::Quaternion::identity;
        EXPECT_NEAR(DegreesBetween(slash->offsetTransform->localRotation(), sweep), 0.0f, 1e-2f);
        EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 60));
        PlacePlayer(player, home);
        boss->Disappear();
        Steps(40);
        EXPECT_EQ(LentAttacks(Loaded::EnemyAttackLichSickleSlash), 0);
    }
}

// The mirror sets x to 180 whatever it was and keeps y and z; the next use starts from the
// template's rotation again.
TEST_F(BossCloseAttackTest, TheSickleMirrorKeepsTheSweepsOtherAnglesAndIsLaidOnPerUse) {
    EnemySpineMiddleBossObject* boss = StillBoss(kLich, PlayerCentre() + engine::Vector3(3.0f, 0.0f, 0.0f));
    ASSERT_NE(boss, nullptr);
    const KorvoMasterData::MasterEnemyAttack& row = enemies->GetEnemyAttack(EnemyDefs::Kind::BossFireLich, 3);
    auto* slash = catalogue->LendOrInstantiate<EnemyAttackLichSickleSlash>(
        Loaded::EnemyAttackLichSickleSlash, PlayerCentre() + engine::Vector3(5.0f, 5.0f, 0.0f),
        engine::Quaternion::identity, nullptr);
    ASSERT_NE(slash, nullptr);
    slash->offsetTransform->SetLocalRotation(engine::Quaternion::Euler(45.0f, 0.0f, 30.0f));
    slash->Setup(true, 0.0f, boss, row);
    EXPECT_NEAR(DegreesBetween(slash->offsetTransform->localRotation(),
                               engine::Quaternion::Euler(180.0f, 0.0f, 30.0f)),
                0.0f, 1e-2f);
    slash->Setup(false, 0.0f, boss, row);
    EXPECT_NEAR(DegreesBetween(slash->offsetTransform->localRotation(),
                               engine::Quaternion::Euler(45.0f, 0.0f, 30.0f)),
                0.0f, 1e-2f);
    slash->Release();
    Step();
}

// --- The surround area.

// Four circles with the boss due west of the player: east, north, west and south of it, 2 away,
// radius 2 (10 x the row's 0.2); the player walks off during the warning and the explosions come
// where the circles were, then the boss goes back to AIMove once they are gone.
TEST_F(BossCloseAttackTest, FourSurroundAreasRingThePlayerEastNorthWestSouth) {
    const engine::Vector3 target = PlayerCentre();
    EnemySpineMiddleBossObject* boss = StillBoss(kMonk, target + engine::Vector3(-6.0f, 0.0f, 0.0f));
    ASSERT_NE(boss, nullptr);
    testsupport::LogCapture log;
    auto surround = Attack<EnemyAttackProcessSurroundArea>(*boss, 2);
    ASSERT_NE(surround, nullptr);
    const std::vector<engine::Vector3> expected = {
        {2.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, {-2.0f, 0.0f, 0.0f}, {0.0f, -2.0f, 0.0f}};
    ASSERT_EQ(surround->Positions().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT((surround->Positions()[i] - (target + expected[i])).magnitude(), 0.05f);
    }
    const std::vector<EnemyAttackAreaCircle*> signs = engine::FindObjectsByType<EnemyAttackAreaCircle>();
    ASSERT_EQ(signs.size(), 4u);
    for (const EnemyAttackAreaCircle* sign : signs)
        EXPECT_FLOAT_EQ(sign->maxRadius, 2.0f);
    PlacePlayer(player, target + engine::Vector3(0.0f, 6.0f, 0.0f));
    EXPECT_EQ(StepsUntil([&] { return surround->ExplosionCount() > 0; }), 90);
    EXPECT_EQ(surround->ExplosionCount(), 4);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackGreenExplosion), 4);
    EXPECT_EQ(engine::FindObjectsByType<EnemyAttackAreaCircle>().size(), 0u);
    for (const EnemyAttackSimpleBulletBaseObject* explosion :
         engine::FindObjectsByType<EnemyAttackSimpleBulletBaseObject>()) {
        if (explosion->LoadedObjects() != Loaded::EnemyAttackGreenExplosion) continue;
        bool atACircle = false;
        for (const engine::Vector3& at : surround->Positions())
            atACircle |= (explosion->transform()->position() - at).magnitude() < 1e-3f;
        EXPECT_TRUE(atACircle);
    }
    EXPECT_NEAR(DegreesBetween(boss->LastAttackAngle(), 0.0f), 0.0f, 1.0f) << "the aim, east";
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 60)) << "back once the explosions are gone";
    Steps(2);
    EXPECT_EQ(LentAttacks(Loaded::EnemyAttackGreenExplosion), 0);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

// With num 0 (row 131): no sign and no explosion; the attack still waits the sign's 90 frames and
// then goes back to AIMove at once.
TEST_F(BossCloseAttackTest, ASurroundAreaOfNoCircleWaitsTheSignThenMoves) {
    EnemySpineMiddleBossObject* boss =
        StillBoss(kBossRow, PlayerCentre() + engine::Vector3(-6.0f, 0.0f, 0.0f));
    ASSERT_NE(boss, nullptr);
    auto surround = Attack<EnemyAttackProcessSurroundArea>(*boss, 11);
    ASSERT_NE(surround, nullptr);
    EXPECT_TRUE(surround->Positions().empty());
    EXPECT_EQ(engine::FindObjectsByType<EnemyAttackAreaCircle>().size(), 0u);
    const int waited = StepsUntil([&] { return boss->IsMoving(); });
    EXPECT_EQ(waited, 91);
    EXPECT_EQ(surround->ExplosionCount(), 0);
}

TEST(BossSurroundRing, PositionZeroIsOnTheFarSideAndTheOthersFollowCounterClockwise) {
    const engine::Vector3 centre(10.0f, 20.0f, 0.0f);
    struct Case {
        int i;
        int num;
        float aim;
        engine::Vector3 at;
    };
    const Case cases[] = {{0, 4, 0.0f, {13.0f, 20.0f, 0.0f}},
                          {1, 4, 0.0f, {10.0f, 23.0f, 0.0f}},
                          {0, 3, 90.0f, {10.0f, 23.0f, 0.0f}},
                          {1, 2, 90.0f, {10.0f, 17.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << " of " << c.num << " at " << c.aim);
        EXPECT_LT((EnemyAttackProcessSurroundArea::RingPosition(centre, c.i, c.num, c.aim, 3.0f) - c.at)
                      .magnitude(),
                  1e-4f);
    }
}

// --- The heal.

// Damaged by 50 % (the lich, 6 away) and 20 % (the monk, 2 away) with num 1 (row 132): only the
// 50 % one is healed, by 30 % of its maximum, 1.9 s after the cast, with the cast and heal sounds.
TEST_F(BossCloseAttackTest, TheMostDamagedBossIsHealedHoweverNearTheOtherIs) {
    skillprocesstest::SkillTestAudio audio;
    audio.Register(Sound::MonkCastHealMagic);
    audio.Register(Sound::MonkHeal);
    const engine::Vector3 at = PlayerCentre() + engine::Vector3(0.0f, 8.0f, 0.0f);
    EnemySpineMiddleBossObject* caster = StillBoss(kBossRow, at);
    EnemySpineMiddleBossObject* lich = StillBoss(kLich, at + engine::Vector3(6.0f, 0.0f, 0.0f));
    EnemySpineMiddleBossObject* monk = StillBoss(kMonk, at + engine::Vector3(-2.0f, 0.0f, 0.0f));
    ASSERT_NE(caster, nullptr);
    ASSERT_NE(lich, nullptr);
    ASSERT_NE(monk, nullptr);
    lich->ReduceHpByDamage(static_cast<int>(lich->GetMaxHp() / 2), 0.0f, false);
    monk->ReduceHpByDamage(static_cast<int>(monk->GetMaxHp() / 5), 0.0f, false);
    const std::int64_t lichHp = lich->GetHp();
    const std::int64_t monkHp = monk->GetHp();
    const int before = audio.PlayingSounds();
    auto heal = Attack<EnemyAttackProcessTargetHealMagic>(*caster, 12);
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(audio.PlayingSounds() - before, 1) << "the cast";
    const int waited = StepsUntil([&] { return heal->HealedCount() > 0; }, 200);
    EXPECT_NEAR(waited, 114, 1);
    EXPECT_EQ(heal->HealedCount(), 1);
    EXPECT_EQ(lich->GetHp(), lichHp + static_cast<std::int64_t>(static_cast<float>(lich->GetMaxHp()) * 0.3f));
    EXPECT_EQ(monk->GetHp(), monkHp);
    EXPECT_EQ(audio.PlayingSounds() - before, 2) << "and the heal";
    EXPECT_TRUE(StepUntilEvent(*caster, Event::Move, 60)) << "the cast motion ends";
}

// Nobody damaged in reach: no sound, and the boss is back in AIMove in the step it entered.
TEST_F(BossCloseAttackTest, WithEveryBossAtFullHpTheHealEndsInItsOwnStepWithoutASound) {
    skillprocesstest::SkillTestAudio audio;
    audio.Register(Sound::MonkCastHealMagic);
    const engine::Vector3 at = PlayerCentre() + engine::Vector3(0.0f, 8.0f, 0.0f);
    EnemySpineMiddleBossObject* caster = StillBoss(kBossRow, at);
    EnemySpineMiddleBossObject* monk = StillBoss(kMonk, at + engine::Vector3(-2.0f, 0.0f, 0.0f));
    ASSERT_NE(caster, nullptr);
    ASSERT_NE(monk, nullptr);
    const int before = audio.PlayingSounds();
    caster->ChangeAttackState(12);
    Step();
    EXPECT_TRUE(caster->IsMoving()) << "back to AIMove in the step it entered the attack";
    EXPECT_EQ(caster->ActionProcesser(), nullptr) << "the heal is over";
    Steps(120);
    EXPECT_EQ(audio.PlayingSounds(), before);
    EXPECT_EQ(caster->GetHp(), caster->GetMaxHp());
}

TEST(BossHealTargets, TheMoreDamagedFirstAndTheNearerOnATie) {
    using Param = EnemyAttackProcessTargetHealMagic::HealTargetParam;
    const EnemyAttackProcessTargetHealMagic::HealTargetComparer before;
    EXPECT_TRUE(before(Param{nullptr, 9.0f, 0.5f}, Param{nullptr, 1.0f, 0.2f}));
    EXPECT_FALSE(before(Param{nullptr, 1.0f, 0.2f}, Param{nullptr, 9.0f, 0.5f}));
    EXPECT_TRUE(before(Param{nullptr, 1.0f, 0.3f}, Param{nullptr, 4.0f, 0.3f}));
    EXPECT_FALSE(before(Param{nullptr, 4.0f, 0.3f}, Param{nullptr, 4.0f, 0.3f})) << "equal";
}

// --- The dash.

TEST(BossDashDistance, TheTravelCountsTheBrakingOnlyUntilTheStop) {
    struct Case {
        const char* name;
        Dash::GenericParam param;
        float frames;
    };
    // Back 20 frames at -0.2, 30 at +0.4: 8 units/s at the end of the acceleration.
    const auto profile = [](int decTime, float decSpeed) {
        Dash::GenericParam p;
        p.StockAccTime = 20;
        p.StockAccSpeed = 0.2f;
        p.AccTime = 30;
        p.AccSpeed = 0.4f;
        p.DecTime = decTime;
        p.DecSpeed = decSpeed;
        return p;
    };
    const Case cases[] = {{"stops after 26.7 of 40 frames", profile(40, 0.3f), 8.0f / 0.3f},
                          {"still running after 40 frames", profile(40, 0.1f), 40.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float m = c.frames;
        const float travel =
            (-0.2f * 20 * 30 + 0.4f * 900 / 2 - 0.2f * 400 / 2 + 8.0f * m - c.param.DecSpeed * m * m / 2) /
            60.0f;
        EXPECT_NEAR(Dash::CalcDashDistance(c.param), travel, 1e-4f);
    }
}

// Row 113: the strip from the boss's centre along the aim, half a boss scale longer than the
// predicted travel and a boss scale wide, for its 60 frames after the first 20; the back-step and
// the rush; the braking that reaches 0 stands for the rest of its 40 frames; the steel titan's
// dust and rush sound (the row names neither); AIMove at the end, the dust gone.
TEST_F(BossCloseAttackTest, TheDashShowsItsStripRushesBrakesAndStands) {
    skillprocesstest::SkillTestAudio audio;
    audio.Register(Sound::SteeltitanRushAttack);
    EnemySpineMiddleBossObject* boss = StillBoss(kTitan, PlayerCentre() + engine::Vector3(-7.0f, 0.0f, 0.0f));
    ASSERT_NE(boss, nullptr);
    auto dash = Attack<Dash>(*boss, 3);
    ASSERT_NE(dash, nullptr);
    EXPECT_EQ(dash->Params().SearchTime, 60);
    // The strip comes when the timer reaches 20, at the 20th step after the entering one.
    EXPECT_EQ(StepsUntil([&] { return dash->Phase() == 1; }), 20);
    AttackingSignRect* strip = dash->Sign();
    ASSERT_NE(strip, nullptr);
    const float scale = boss->GetEnemyScale();
    EXPECT_NEAR(strip->RectShapeWidth(), dash->DashDistance() + scale * 0.5f, 1e-4f);
    EXPECT_NEAR(strip->RectShapeHeight(), scale, 1e-4f);
    EXPECT_NEAR(DegreesBetween(dash->AttackAngle(), 0.0f), 0.0f, 1.0f);
    EXPECT_LT((strip->transform()->position() - boss->GetCenterPosition()).magnitude(), 0.02f);
    // The warning's first step is the strip's own.
    EXPECT_EQ(StepsUntil([&] { return dash->Phase() == 2; }), 59);
    EXPECT_EQ(dash->Sign(), nullptr);
    const int before = audio.PlayingSounds();
    EXPECT_EQ(StepsUntil([&] { return dash->Phase() == 3; }), 21);
    EXPECT_LT(dash->RunSpeed(), 0.0f) << "it stepped back";
    ASSERT_NE(dash->DashEffect(), nullptr);
    EXPECT_EQ(dash->DashEffect()->name().rfind("EnemySteeltitanDashEffect", 0), 0u)
        << dash->DashEffect()->name();
    EXPECT_EQ(audio.PlayingSounds() - before, 1);
    EXPECT_EQ(StepsUntil([&] { return dash->Phase() == 4; }), 31);
    StepsUntil([&] { return dash->RunSpeed() == 0.0f; });
    ASSERT_EQ(dash->Phase(), 4) << "stopped within the braking";
    // Driven at speed 0 for the rest of the braking, the body slows down step by step.
    std::vector<float> moved;
    engine::Vector3 last = boss->transform()->position();
    while (dash->Phase() == 4 && moved.size() < 100) {
        Step();
        moved.push_back((boss->transform()->position() - last).magnitude());
        last = boss->transform()->position();
        EXPECT_FLOAT_EQ(dash->RunSpeed(), 0.0f);
    }
    ASSERT_GT(moved.size(), 5u) << "the rest of the braking";
    for (std::size_t i = 1; i < moved.size(); ++i)
        EXPECT_LE(moved[i], moved[i - 1] + 1e-5f) << "step " << i;
    EXPECT_LT(moved.back(), moved.front() * 0.5f) << "it comes to a stand";
    const engine::ObjectRef<engine::GameObject> dust(dash->DashEffect());
    EXPECT_TRUE(StepUntilEvent(*boss, Event::Move, 10));
    Step();
    EXPECT_EQ(dust.Get(), nullptr) << "the exit takes the dust";
}

// The red cap's dash (row 4, action 3) names no effect and no sound: the rush lends the steel
// titan's dust and plays its rush sound; then the red cap comes back to AIMove.
TEST_F(BossCloseAttackTest, TheRedCapsDashTakesTheSteelTitansDustAndRushSound) {
    skillprocesstest::SkillTestAudio audio;
    audio.Register(Sound::SteeltitanRushAttack);
    EnemySpineMiddleBossObject* redCap =
        StillBoss(kRedCap, PlayerCentre() + engine::Vector3(-7.0f, 0.0f, 0.0f));
    ASSERT_NE(redCap, nullptr);
    auto dash = Attack<Dash>(*redCap, 3);
    ASSERT_NE(dash, nullptr);
    EXPECT_EQ(dash->Params().SearchTime, 60);
    EXPECT_EQ(dash->Params().StockAccTime, 20);
    EXPECT_FLOAT_EQ(dash->Params().DecSpeed, 0.3f);
    StepsUntil([&] { return dash->Phase() == 2; });
    const int before = audio.PlayingSounds();
    StepsUntil([&] { return dash->Phase() == 3; });
    ASSERT_EQ(dash->Phase(), 3);
    ASSERT_NE(dash->DashEffect(), nullptr);
    EXPECT_EQ(dash->DashEffect()->name().rfind("EnemySteeltitanDashEffect", 0), 0u)
        << dash->DashEffect()->name();
    EXPECT_EQ(audio.PlayingSounds() - before, 1);
    EXPECT_TRUE(StepUntilEvent(*redCap, Event::Move, 200));
}

// StockAccTime 0 (row 133): the back-step lasts one step, then the rush starts.
TEST_F(BossCloseAttackTest, ADashWithoutBackStepBacksOneStep) {
    EnemySpineMiddleBossObject* boss =
        StillBoss(kBossRow, PlayerCentre() + engine::Vector3(-7.0f, 0.0f, 0.0f));
    ASSERT_NE(boss, nullptr);
    auto dash = Attack<Dash>(*boss, 13);
    ASSERT_NE(dash, nullptr);
    StepsUntil([&] { return dash->Phase() == 2; });
    ASSERT_EQ(dash->Phase(), 2);
    EXPECT_EQ(StepsUntil([&] { return dash->Phase() == 3; }), 1);
}

// --- What the preload refuses.

TEST_F(BossCloseAttackTest, TheCloseAttackRowsRefuseWhatTheirKindsCannotUse) {
    using Attack = KorvoMasterData::MasterEnemyAttack;
    struct Case {
        const char* name;
        EnemyDefs::Kind kind;
        int actionId;
        std::function<void(Attack&)> spoil;
        std::string text;
    };
    using Kind = EnemyDefs::Kind;
    const Case cases[] = {
        {"a dash of five entries", Kind::BossFireSteeltitan, 3,
         [](Attack& row) { row.versatile_string_value = "20:2000:30:4000:40"; },
         "row 113 (DashAttack, EnemyAttackProcessDashAttack): versatile_string_value entry 5 (DecSpeed) is "
         "missing"},
        {"a dash entry of no number", Kind::BossFireSteeltitan, 3,
         [](Attack& row) { row.versatile_string_value = "20:fast:30:4000:40:3000"; },
         "entry 1 (StockAccSpeed) 'fast' is not an integer"},
        {"a slash of the circle's object", Kind::BossFireSteeltitan, 1,
         [](Attack& row) { row.attack_asset_id = "EnemyAttackSteeltitanCircleSlash"; },
         "row 111 (SwordSlash, EnemyAttackProcessSwordSlash): attack_asset_id "
         "'EnemyAttackSteeltitanCircleSlash' "
         "names no EnemyAttackSteeltitanSlash kind"},
        {"a circle slash of no object", Kind::BossFireSteeltitan, 2,
         [](Attack& row) { row.attack_asset_id = ""; },
         "attack_asset_id '' names no EnemyAttackSteeltitanCircleSlash kind"},
        {"a sickle of an arrow", Kind::BossFireLich, 3,
         [](Attack& row) { row.attack_asset_id = "EnemyArrow"; },
         "row 122 (LichSickleSlash, EnemyAttackProcessLichSickleSlash): attack_asset_id 'EnemyArrow' names "
         "no "
         "EnemyAttackLichSickleSlash kind"},
        {"a surround area whose explosions have no life", Kind::BossFireMonk, 2,
         [](Attack& row) { row.life_time = 0; },
         "row 119 (SurroundArea, EnemyAttackProcessSurroundArea): life_time"},
        {"a negative heal", Kind::BossFireMonk, 1, [](Attack& row) { row.versatile_value2 = -1; },
         "row 118 (TargetHealMagic, EnemyAttackProcessTargetHealMagic): versatile_value2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Attack row = enemies->GetEnemyAttack(c.kind, c.actionId);
        EXPECT_EQ(EnemyAttack::Check(row, nullptr), std::nullopt) << "the sample row is fit";
        c.spoil(row);
        row.Initialize({});
        const std::optional<std::string> unmet = EnemyAttack::Check(row, nullptr);
        ASSERT_TRUE(unmet.has_value());
        EXPECT_NE(unmet->find(c.text), std::string::npos) << *unmet;
    }
}

// The preload pools what the rows lend: the cut and sickle their attack_asset_id, the surround
// area its green explosions.
TEST_F(BossCloseAttackTest, TheRowsNameTheKindsTheyLend) {
    struct Case {
        EnemyDefs::Kind kind;
        int actionId;
        Loaded lent;
    };
    for (const Case& c :
         {Case{EnemyDefs::Kind::BossFireSteeltitan, 1, Loaded::EnemyAttackSteeltitanSlash},
          Case{EnemyDefs::Kind::BossFireSteeltitan, 2, Loaded::EnemyAttackSteeltitanCircleSlash},
          Case{EnemyDefs::Kind::BossFireLich, 3, Loaded::EnemyAttackLichSickleSlash},
          Case{EnemyDefs::Kind::BossFireMonk, 2, Loaded::EnemyAttackGreenExplosion}}) {
        SCOPED_TRACE(NameOf(c.lent));
        const std::vector<EnemyZakoLentKind> lent =
            EnemyAttack::LentKinds(enemies->GetEnemyAttack(c.kind, c.actionId));
        ASSERT_EQ(lent.size(), 1u);
        EXPECT_EQ(lent.front().kind, c.lent);
        EXPECT_GT(lent.front().defaultCount, 0);
    }
    EXPECT_TRUE(
        EnemyAttack::LentKinds(enemies->GetEnemyAttack(EnemyDefs::Kind::BossFireSteeltitan, 3)).empty())
        << "the dash's dust is made, not pooled";
}

// --- A guest.

// A guest 25 frames behind the host on a 30-frame warning swings 5 frames after entering.
class SlashGuestTest : public BossGuestTest {
  protected:
    void SetUp() override {
        BossGuestTest::SetUp();
        if (HasFatalFailure()) return;
        using Kind = EnemyDefs::Kind;
        engine::Task<void> load = enemies->LoadEnemyKindsAsync({Kind::BossFireSteeltitan});
        ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
        catalogue->Pool()->RegisterEnemyTemplate(enemies->GetLoadedEnemyObject(Kind::BossFireSteeltitan),
                                                 Kind::BossFireSteeltitan, 1);
        EnemyObject::SetupParam param = Param(kTitan, map, 1, 2);
        param.spawnerMaster = nullptr;
        titan = dynamic_cast<EnemySpineMiddleBossObject*>(map->InstanceMapEnemy(param));
        ASSERT_NE(titan, nullptr);
        titan->transform()->SetPosition(maps->GetMapStartPosition(1) + engine::Vector3(4.0f, 8.0f, 0.0f));
        Step();
    }
    EnemySpineMiddleBossObject* titan = nullptr;
};

TEST_F(SlashGuestTest, AGuestTwentyFiveFramesLateSwingsFiveFramesAfterEntering) {
    room->SetServerTime(100417);
    RPCBossEnemyStateNetworkObject attack = titan->GetBossEnemyRPCState();
    attack.StateEventId = BossEnemyObject::Id(Event::Attack);
    attack.EventStateSequenceId = 1;
    attack.StateTimeStamp = 100000;
    attack.ActionId = 1;
    ASSERT_TRUE(titan->ReflectRPCBossState(attack));
    Step();
    ASSERT_EQ(titan->CurrentStateName(), "EnemySpineMiddleBossObject::AttackState");
    EXPECT_NEAR(titan->StateAdjustTime, 25.02f, 1e-3f);
    auto slash = std::dynamic_pointer_cast<EnemyAttackProcessSwordSlash>(titan->ActionProcesser());
    ASSERT_NE(slash, nullptr);
    int steps = 0;
    while (steps < 60 && slash->Phase() == 0) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 5);
}

}  // namespace
}  // namespace bosstest

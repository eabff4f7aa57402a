// The water sword's process, slashes and big slashes for player 1 on the sample rows (72: slashes
// 6 frames after the swing, level 5 with one shockwave 1.5 ahead after each; 73: three slashes with
// two shockwaves each, a big slash every 4 s, two under a rarity buff, the standing slash of the
// gods-rare buff) against sample enemies on quest 10002's first map.
#include <cmath>
#include <set>

#include "SkillProcessFixture.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"
#include "ingame/skills/weapons/WaterSword/EquipmentSkillEvolvedWaterSwordBigSlash.h"
#include "ingame/skills/weapons/WaterSword/EquipmentSkillWaterSwordSlashAttack.h"
#include "ingame/skills/weapons/WaterSword/PlayerSkillProcessWaterSword.h"

namespace skillprocesstest {
namespace {

using WaterSword = PlayerSkillProcessWaterSword;
using Slash = EquipmentSkillWaterSwordSlashAttack;
using BigSlash = EquipmentSkillEvolvedWaterSwordBigSlash;
using Direction = Player::HorizontalDirection;

// The water sword's rolling-slash (64) and gods-rare (107) modes with buff skills 1351 and 1352.
constexpr const char* kWaterSwordBuffRows = R"(
INSERT INTO master_buff_skill_effect_modes (id, key, name, enable, indirect_effect_mode, effect_param_index, limit_check_param_index) VALUES
    (64, 'RollingSlashForEvolvedAquaCyclone', 'Rolling slashes', 1, 0, 1, 0),
    (107, 'GodsRareForEvolvedWaterSword', 'Standing slashes', 1, 0, 1, 0);
INSERT INTO master_buff_skills (id, enable, generation, del_flg, condition_mode, type, description, sub_description, effect_mode, gain_type, value_format1, value_format2, value_format3, target, check_timing, battle_timing) VALUES
    (1351, 1, 'g1', 0, 1, 3, 'Rolling slashes', '', 64, 2, 2, 0, 0, 1, 2, 0),
    (1352, 1, 'g1', 0, 1, 3, 'Standing slashes', '', 107, 2, 2, 0, 0, 1, 2, 0);
)";
// These two ids must match the rows inserted above: 1351 carries effect mode 64 and 1352 carries
// mode 107. Changing an id in one place leaves the tests asking for a buff that the rows do not
// define.
constexpr int kLegendBuff = 1351;
constexpr int kGodsBuff = 1352;

// This list decides what the form test can notice, as it records a kind as lent only while walking
// this list. A kind left out here would pass any expectation that it is never lent, and would also
// be ignored when that test waits for the pools to fill up again.
const std::initializer_list<Kind> kAllKinds = {Kind::ESWaterSwordSlash,
                                               Kind::ESEWaterSwordSlash,
                                               Kind::ESWaterSwordShockwave,
                                               Kind::ESEWaterSwordShockwave,
                                               Kind::ESEWaterSwordBigSlash,
                                               Kind::ESEWaterSwordBigSlashEx,
                                               Kind::ESEWaterSwordStationalBigSlash};

class WaterSwordTest : public FollowedProcessTest<WaterSword> {
  protected:
    std::string Patch() const override { return kWaterSwordBuffRows; }

    // Returns -1 when the slash has no collider. No real circle has that radius, so a comparison
    // with a curve value fails cleanly instead of the test reading through a null pointer.
    static float Radius(const BigSlash& slash) {
        const engine::CircleCollider2D* collider = slash.BigSlashCollider();
        return collider ? collider->radius() : -1.0f;
    }
    // The transform moves first because the body is then set from the transform's new position,
    // with z dropped. Both must agree, or the owner would stand in two places at once for code
    // that reads one or the other.
    void MoveOwner(Vector3 by) {
        PlayerOf()->transform()->SetPosition(PlayerOf()->transform()->position() + by);
        if (auto* body = PlayerOf()->GetComponent<engine::Rigidbody2D>())
            body->SetPosition(engine::Vector2(PlayerOf()->transform()->position().x,
                                              PlayerOf()->transform()->position().y));
    }
};

// Sets up a slash directly, without the process, for each facing. The expected turns fit 90 minus
// the angle when facing right (90 - 30 = 60, 90 - 180 = -90) and the mirrored angle minus 90 when
// facing left (30 - 90 = -60).
TEST_F(WaterSwordTest, ASlashTurnsByItsOwnersFacingAndSitsOnTheOwnerAlsoInThePause) {
    struct Case {
        Direction dir;
        float angle;
        float turn;
    };
    for (const Case& c : {Case{Direction::Right, 30.0f, 60.0f}, Case{Direction::Left, 30.0f, -60.0f},
                          Case{Direction::Right, 180.0f, -90.0f}}) {
        SCOPED_TRACE("facing " + std::to_string(static_cast<int>(c.dir)) + " at " + std::to_string(c.angle));
        auto* slash = Lend<Slash>(Kind::ESWaterSwordSlash, Center());
        ASSERT_NE(slash, nullptr);
        slash->Setup(1, 10.0f, 1.0f, &Params(SkillKind::WaterSword, 1), c.angle, c.dir, 1.0f);
        Step();
        // The remainder folds the difference into -180 to 180, so a turn read back as 300 still
        // equals the expected -60: 300 + 60 = 360, which folds to 0.
        EXPECT_NEAR(std::remainder(slash->transform()->localEulerAngles().z - c.turn, 360.0f), 0.0f, 1e-3f);
        ASSERT_NE(slash->offset.Get(), nullptr);
        EXPECT_NEAR(engine::Quaternion::Angle(slash->offset->localRotation(),
                                              engine::Quaternion::Euler(0.0f, 180.0f, 90.0f)),
                    0.0f, 1e-2f)
            << "the graphics child turned a half round and stood up";
        // The owner is moved while the game is paused, so the slash can match the new centre only
        // if it keeps following during the pause.
        game->RequestPauseStatus(true);
        MoveOwner(Vector3(0.5f, 0.25f, 0.0f));
        Steps(2);
        EXPECT_NEAR((slash->transform()->position() - PlayerOf()->GetCenterPosition()).magnitude(), 0.0f,
                    1e-4f);
        game->RequestPauseStatus(false);
        // The step after Disappear lets the object go back to its pool before it is lent again.
        // Getting the same pointer matters, because the facing check below says something about
        // the reset only if this is the slash that was just used. After a right-facing case, Left
        // can come only from the reset.
        slash->Disappear();
        Step();
        ASSERT_EQ(Lend<Slash>(Kind::ESWaterSwordSlash, Center()), slash)
            << "the pool lends the last returned";
        EXPECT_EQ(slash->PlayerHorizontalDir(), Direction::Left) << "the reset faces left";
        slash->Disappear();
        Step();
    }
}

// The ratio is bounded from below at one: 1.5 gives speed 1.5, while 0.5 leaves the particles at 1
// rather than slowing them. The 1.5 case is also the one that proves the reset, since the other
// two never leave speed one.
TEST_F(WaterSwordTest, OnlyARatioAboveOneSpeedsTheParticlesAndAReturnedSlashIsBackAtSpeedOne) {
    for (const auto& [ratio, speed] : {std::pair{1.5f, 1.5f}, std::pair{1.0f, 1.0f}, std::pair{0.5f, 1.0f}}) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        auto* slash = Lend<Slash>(Kind::ESEWaterSwordSlash, Center());
        ASSERT_NE(slash, nullptr);
        // Without this guard an empty particle list would let both loops below pass without
        // checking anything.
        ASSERT_FALSE(slash->particles.empty());
        slash->Setup(1, 10.0f, 1.0f, &Params(SkillKind::EvolvedWaterSword, 1), 0.0f, Direction::Left, ratio);
        Step();
        for (const auto& ref : slash->particles)
            EXPECT_FLOAT_EQ(ref->main.simulationSpeed, speed);
        slash->Disappear();
        Step();
        ASSERT_EQ(Lend<Slash>(Kind::ESEWaterSwordSlash, Center()), slash)
            << "the pool lends the last returned";
        for (const auto& ref : slash->particles)
            EXPECT_FLOAT_EQ(ref->main.simulationSpeed, 1.0f);
        slash->Disappear();
        Step();
    }
}

// Runs the same script for both kinds of big slash. They share the growth curve, the halt in the
// pause and the release at the end of life, and differ in whether they follow the owner.
TEST_F(WaterSwordTest, TheBigSlashsReachFollowsItsCurveStopsInThePauseAndOnlyTheMovingOneFollows) {
    const Skill::LevelParams& evolved = Params(SkillKind::EvolvedWaterSword, 1);
    const Skill::LevelParams* row = WaterSword::SubEffect(evolved, 1);
    ASSERT_NE(row, nullptr);
    for (const auto& [kind, stational] : {std::pair{Kind::ESEWaterSwordBigSlash, false},
                                          std::pair{Kind::ESEWaterSwordStationalBigSlash, true}}) {
        SCOPED_TRACE(stational ? "standing" : "moving");
        const Vector3 lentAt = PlayerOf()->GetCenterPosition();
        auto* slash = Lend<BigSlash>(kind, lentAt);
        ASSERT_NE(slash, nullptr);
        slash->Setup(1, row, 10.0f, 1.0f, 0.0f, Direction::Right, stational, nullptr);
        Step();
        ASSERT_NE(slash->BigSlashCollider(), nullptr);
        // The radius is compared with the bare curve value, so this setup must leave the collider
        // unscaled. Changing the size passed to Setup would need the same factor here.
        const float half = slash->explosionCurve.Evaluate(0.5f);
        // LifeTime is a float counted in frames. Rounding keeps a value such as 29.9999 at 30,
        // where a plain cast would give 29 and shift the expected middle by one.
        const int lifeFrames = static_cast<int>(std::lround(row->LifeTime()));
        int atHalf = 0;
        // Each match overwrites atHalf, so the last matching frame counts, and the loop runs a few
        // frames past the middle to catch a late one. With a life of 60 it watches frames 1 to 34
        // and expects 30. If the value is never met, atHalf stays 0 and the check fails.
        for (int frame = 1; frame < lifeFrames / 2 + 5; ++frame) {
            Step();
            if (std::fabs(Radius(*slash) - half) < 1e-5f) atHalf = frame;
        }
        EXPECT_EQ(atHalf, lifeFrames / 2) << "the curve's middle exactly at half the life";
        // Two steps pass before the radius is noted, so a pause that takes effect a step late does
        // not count as growth. The five steps after that must not change it.
        game->RequestPauseStatus(true);
        Steps(2);
        const float paused = Radius(*slash);
        Steps(5);
        EXPECT_FLOAT_EQ(Radius(*slash), paused);
        game->RequestPauseStatus(false);
        MoveOwner(Vector3(1.0f, 0.0f, 0.0f));
        Steps(2);
        // After the owner moves one unit right, the moving slash must be at the new centre, while
        // the standing one must still be where it was lent.
        const Vector3 expected = stational ? lentAt : PlayerOf()->GetCenterPosition();
        EXPECT_NEAR((slash->transform()->position() - expected).magnitude(), 0.0f, 1e-4f);
        ASSERT_TRUE(StepUntil([&] { return slash->IsReleased(); }, lifeFrames));
        // Undoes the earlier move so the second kind starts with the owner in the same place as
        // the first.
        MoveOwner(Vector3(-1.0f, 0.0f, 0.0f));
        Step();
    }
}

// For each case the process runs with the given buffs, and the kinds seen out of their pools are
// compared with two lists. A kind named in neither list is not checked, such as the slashes and
// shockwaves in the rarity buff cases.
TEST_F(WaterSwordTest, EachFormLendsItsOwnObjectsAndTheBuffsChooseTheBigSlashes) {
    struct Case {
        SkillKind kind;
        int level;
        std::vector<int> buffs;
        std::vector<Kind> lent, never;
    };
    // The first case shows that the gods-rare buff does nothing for the normal sword. For the
    // evolved one, the legend buff swaps the plain big slash for the Ex one, and the gods-rare
    // buff does the same and adds the standing slash.
    const Case cases[] = {
        {SkillKind::WaterSword,
         1,
         {kGodsBuff},
         {Kind::ESWaterSwordSlash},
         {Kind::ESWaterSwordShockwave, Kind::ESEWaterSwordSlash, Kind::ESEWaterSwordBigSlash,
          Kind::ESEWaterSwordBigSlashEx}},
        {SkillKind::WaterSword,
         5,
         {},
         {Kind::ESWaterSwordSlash, Kind::ESWaterSwordShockwave},
         {Kind::ESEWaterSwordShockwave, Kind::ESEWaterSwordBigSlash}},
        {SkillKind::EvolvedWaterSword,
         1,
         {},
         {Kind::ESEWaterSwordSlash, Kind::ESEWaterSwordShockwave, Kind::ESEWaterSwordBigSlash},
         {Kind::ESWaterSwordSlash, Kind::ESEWaterSwordBigSlashEx, Kind::ESEWaterSwordStationalBigSlash}},
        {SkillKind::EvolvedWaterSword,
         1,
         {kLegendBuff},
         {Kind::ESEWaterSwordBigSlashEx},
         {Kind::ESEWaterSwordBigSlash, Kind::ESEWaterSwordStationalBigSlash}},
        {SkillKind::EvolvedWaterSword,
         1,
         {kGodsBuff},
         {Kind::ESEWaterSwordBigSlashEx, Kind::ESEWaterSwordStationalBigSlash},
         {Kind::ESEWaterSwordBigSlash}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.kind) + " " + std::to_string(c.level) + " with " +
                     std::to_string(c.buffs.size()) + " buffs");
        EnemyObject* enemy = AddEnemy(Center() + Vector3(6.0f, 6.0f, 0.0f));
        ASSERT_NE(Follow(c.kind, c.level, c.buffs), nullptr);
        std::set<Kind> seen;
        // Each pool is taken to hold five objects, so fewer than five idle means one is out.
        // Another pool size in the sample data would break this test of use. Looking after every
        // single step keeps short-lived objects from being missed.
        for (int step = 0; step < 240; ++step) {
            Step();
            for (Kind kind : kAllKinds)
                if (Idle(kind) < 5) seen.insert(kind);
        }
        for (Kind kind : c.lent)
            EXPECT_TRUE(seen.contains(kind)) << static_cast<int>(kind);
        for (Kind kind : c.never)
            EXPECT_FALSE(seen.contains(kind)) << static_cast<int>(kind);
        // The skill goes first so that nothing new is lent while the pools drain. Waiting for all
        // of them matters because an object left over from this case would be recorded as seen in
        // the next.
        Skills().AttackSkills().Remove(c.kind);
        engine::Destroy(enemy->gameObject());
        ASSERT_TRUE(StepUntil([&] { return LentOf(kAllKinds) == 0; }, 300));
    }
}

// The move direction is set before the process starts, so the first shockwave already uses it.
// Straight up means an angle of 90 and a start offset of (0, 1.5).
TEST_F(WaterSwordTest, AShockwaveStartsItsFrontDistanceAheadAlongTheLastMoveAngle) {
    PlayerOf()->SetLastMoveDirection(Vector3(0.0f, 1.0f, 0.0f));
    AddEnemy(Center() + Vector3(6.0f, 6.0f, 0.0f));
    ASSERT_NE(Follow(SkillKind::WaterSword, 5), nullptr);
    AttackSkillCommonBullet* shockwave = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The assignment inside the condition keeps the shockwave from the very step it was
            // first seen, before it has flown far from its start.
            return (shockwave = FirstActive<AttackSkillCommonBullet>(Kind::ESWaterSwordShockwave)) != nullptr;
        },
        60));
    const Vector3 offset = shockwave->transform()->position() - PlayerOf()->GetCenterPosition();
    // Flight along the angle changes y alone, so x is held tightly while y gets a margin of 0.35,
    // or 0.175 for each of two steps.
    EXPECT_NEAR(offset.x, 0.0f, 1e-3f);
    EXPECT_NEAR(offset.y, 1.5f, 0.35f) << "1.5 x ScaleRate 1 ahead, at most two steps flown";
    EXPECT_NEAR(shockwave->damageHitAngle, 90.0f, 1e-3f);
}

// The counterpart to the gods-rare case above, where a standing slash does appear while the
// process lives. Here the process is removed while the Ex slash is still out, so the slash
// outlives it and must vanish without leaving a successor.
TEST_F(WaterSwordTest, ABigSlashVanishingAfterItsProcessLeavesNoStandingSlash) {
    AddEnemy(Center() + Vector3(6.0f, 6.0f, 0.0f));
    ASSERT_NE(Follow(SkillKind::EvolvedWaterSword, 1, {kGodsBuff}), nullptr);
    ASSERT_TRUE(StepUntil([&] { return LentOf({Kind::ESEWaterSwordBigSlashEx}) > 0; }, 30));
    Skills().AttackSkills().Remove(SkillKind::EvolvedWaterSword);
    Step();
    ASSERT_TRUE(StepUntil([&] { return LentOf({Kind::ESEWaterSwordBigSlashEx}) == 0; }, 300));
    // Gives a standing slash lent a step or two late the chance to show up before the count is
    // taken.
    Steps(2);
    EXPECT_EQ(LentOf({Kind::ESEWaterSwordStationalBigSlash}), 0);
}

}  // namespace
}  // namespace skillprocesstest

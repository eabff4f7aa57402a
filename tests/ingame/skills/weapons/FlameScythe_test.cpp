// The flame scythe's process and scythes for player 1 on the sample rows (82: scythes 0.5 in front
// of the owner at 5 units a second, 1.5 inside a boss; 83: big scythes at 6, 2 inside a boss, its
// three bonus scythes 0.2 s apart at 1 inside a boss, its ring of four 2 from the owner turning 3
// degrees a frame, raised again 3 s after it has gone) against sample enemies on quest 10002's
// first map.
#include <cmath>
#include <set>

#include "SkillProcessFixture.h"
#include "ingame/skills/weapons/FlameScythe/EquipmentSkillEvolvedFlameScytheRotatingScythe.h"
#include "ingame/skills/weapons/FlameScythe/EquipmentSkillFlameScythe.h"
#include "ingame/skills/weapons/FlameScythe/PlayerSkillProcessFlameScythe.h"

namespace skillprocesstest {
namespace {

using FlameScythe = PlayerSkillProcessFlameScythe;
using Scythe = EquipmentSkillFlameScythe;
using RotatingScythe = EquipmentSkillEvolvedFlameScytheRotatingScythe;

// The flame scythe's bonus-scythe (70) and ring (112) modes with buff skills 1321 and 1322.
constexpr const char* kFlameScytheBuffRows = R"(
INSERT INTO master_buff_skill_effect_modes (id, key, name, enable, indirect_effect_mode, effect_param_index, limit_check_param_index) VALUES
    (70, 'FlareSickleForEvolvedFlareTyphoon', 'Bonus scythes', 1, 0, 1, 0),
    (112, 'GodsRareForEvolvedFlameScythe', 'Ring of scythes', 1, 0, 1, 0);
INSERT INTO master_buff_skills (id, enable, generation, del_flg, condition_mode, type, description, sub_description, effect_mode, gain_type, value_format1, value_format2, value_format3, target, check_timing, battle_timing) VALUES
    (1321, 1, 'g1', 0, 1, 3, 'Bonus scythes', '', 70, 2, 2, 0, 0, 1, 2, 0),
    (1322, 1, 'g1', 0, 1, 3, 'Ring of scythes', '', 112, 2, 2, 0, 0, 1, 2, 0);
)";
// Must equal the ids inserted by the rows above, since the tests hand these numbers to Follow as
// the owner's buffs.
constexpr int kBonusBuff = 1321;
constexpr int kRingBuff = 1322;

// Runs the process for the owner through Follow, or throws a single scythe without any process
// through Fly. The buff rows are present in every test but act only when a test passes their ids.
class FlameScytheTest : public FollowedProcessTest<FlameScythe> {
  protected:
    std::string Patch() const override { return kFlameScytheBuffRows; }

    // The scythes of the kind lent since the last call (each use once).
    std::vector<Scythe*> NewScythes(Kind kind) {
        // Pooled objects are lent again and again, so a pointer cannot tell a new throw from an
        // old one. The attack instance uid can, and inserting it in seen makes each throw appear
        // in one call only.
        std::vector<Scythe*> fresh;
        for (Scythe* scythe : Active<Scythe>(kind))
            if (seen.insert(scythe->attackInstanceUid).second) fresh.push_back(scythe);
        return fresh;
    }
    // A plain scythe thrown right from 0.5 beside the owner's centre through enemies centred at
    // the distances (each hit by it); its speed each step is the boss speed exactly while it
    // touches a boss.
    struct Flight {
        // Steps spent touching a boss. It stays 0 when the scythe meets only common enemies.
        int slowSteps = 0;
        // Changes from fast to slow. Two bosses that the scythe touches without a gap count as one
        // stretch.
        int slowStretches = 0;
        float leftAt = 0.0f;  // where the last slow stretch ended
    };
    // Puts enemies on the line to the right of the owner, throws one scythe through them and
    // follows it step by step. Enemies and scythe are removed at the end, so a test can call it
    // several times and compare the flights.
    Flight Fly(const std::vector<float>& distances) {
        std::vector<EnemyObject*> enemies;
        for (float x : distances)
            enemies.push_back(AddEnemyCentredAt(Vector3(x, 0.0f, 0.0f)));
        Step();
        const Skill::LevelParams& row = Params(SkillKind::FlameScythe, 1);
        auto* scythe = Lend<Scythe>(Kind::ESFlameScythe, Center() + Vector3(0.5f, 0.0f, 0.0f));
        EXPECT_NE(scythe, nullptr);
        Flight flight;
        if (!scythe) return flight;
        scythe->Setup(1, 10.0f, 1.0f, &row, FlameScythe::CreateMainExtraParam(row), 0.0f);
        // Units per step at 60 steps a second: about 0.083 at full speed and 0.025 inside a boss.
        const float fast = 5.0f / 60.0f, slow = 1.5f / 60.0f;
        bool wasSlow = false;
        // The step limit keeps a scythe that never ends from hanging the test. One still flying
        // then is ended by hand below.
        for (int step = 0; step < 200 && !scythe->IsReleased(); ++step) {
            Step();
            // Contact and speed are read after the same step, so the expectation ties them
            // together: a speed that changed a step late would fail.
            const bool isSlow = scythe->IsTouchingBoss();
            EXPECT_FLOAT_EQ(scythe->CurrentMovePerFrame(), isSlow ? slow : fast);
            if (isSlow && !wasSlow) ++flight.slowStretches;
            // The distance from the owner's centre at which the scythe became fast again. A later
            // stretch overwrites it, so the last one counts.
            if (!isSlow && wasSlow) flight.leftAt = scythe->transform()->position().x - Center().x;
            flight.slowSteps += isSlow ? 1 : 0;
            wasSlow = isSlow;
        }
        for (EnemyObject* enemy : enemies) {
            // Lost health proves that the scythe really met the enemy. Without it, a flight that
            // missed everything would also report no slow steps.
            EXPECT_LT(enemy->GetHp(), kEnemyHp) << "it cuts through every enemy";
            engine::Destroy(enemy->gameObject());
        }
        if (!scythe->IsReleased()) scythe->Disappear();
        Step();
        return flight;
    }
    // The result lies between -180 and 180 while a scythe's own angle may lie outside, so the two
    // are compared through std::remainder by 360.
    float AngleTo(const engine::Vector3& position) const {
        return std::atan2(position.y - Center().y, position.x - Center().x) * 180.0f / 3.14159265f;
    }

    std::set<decltype(Scythe::attackInstanceUid)> seen;
};

TEST_F(FlameScytheTest, OnlyTheEvolvedScytheThrowsBonusScythesOrRaisesARingAndOnlyUnderItsBuffs) {
    struct Case {
        SkillKind kind;
        int level;
        std::vector<int> buffs;
        bool big, small, ring;
    };
    // The small kind has two roles: it is the plain weapon's main scythe and the evolved weapon's
    // bonus scythe. That is why the first case expects small ones although the plain weapon
    // ignores both buffs.
    const Case cases[] = {
        {SkillKind::FlameScythe, 5, {kBonusBuff, kRingBuff}, false, true, false},
        {SkillKind::EvolvedFlameScythe, 1, {}, true, false, false},
        {SkillKind::EvolvedFlameScythe, 1, {kBonusBuff}, true, true, false},
        {SkillKind::EvolvedFlameScythe, 1, {kRingBuff}, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.kind) + " with " + std::to_string(c.buffs.size()) + " buffs");
        EnemyObject* enemy = AddEnemy(Center() + Vector3(3.0f, 0.0f, 0.0f));
        ASSERT_NE(Follow(c.kind, c.level, c.buffs), nullptr);
        bool big = false, small = false, ring = false;
        for (int step = 0; step < 90; ++step) {
            Step();
            // Five objects of each kind rest in the pool when none is in use, so fewer than 5
            // means one is out. The flags stay set once true because a scythe may come and go
            // within the 90 steps.
            big = big || Idle(Kind::ESEFlameScythe) < 5;
            small = small || Idle(Kind::ESFlameScythe) < 5;
            ring = ring || Idle(Kind::ESEFlameScytheRotatingScythe) < 5;
        }
        EXPECT_EQ(big, c.big);
        EXPECT_EQ(small, c.small);
        EXPECT_EQ(ring, c.ring);
        // The process goes first so that it throws nothing more, and the wait lets all scythes
        // return. One left over would count as thrown in the next case.
        Skills().AttackSkills().Remove(c.kind);
        engine::Destroy(enemy->gameObject());
        ASSERT_TRUE(StepUntil(
            [&] {
                return LentOf({Kind::ESFlameScythe, Kind::ESEFlameScythe,
                               Kind::ESEFlameScytheRotatingScythe}) == 0;
            },
            200));
    }
}

TEST_F(FlameScytheTest, EachBonusScytheWaitsItsDelayAndIsAimedAtTheTargetNearestAtItsOwnThrow) {
    EnemyObject* enemy = AddEnemyCentredAt(Vector3(3.0f, 0.0f, 0.0f));
    ASSERT_NE(Follow(SkillKind::EvolvedFlameScythe, 1, {kBonusBuff}), nullptr);
    std::vector<Scythe*> big;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Asking through NewScythes also marks the main scythe as seen, so the later check for
            // a repeated main throw does not find this one again.
            for (Scythe* scythe : NewScythes(Kind::ESEFlameScythe))
                big.push_back(scythe);
            return !big.empty();
        },
        60));
    ASSERT_EQ(big.size(), 1u);
    EXPECT_NEAR(big[0]->damageHitAngle, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(big[0]->Extra().BonusScytheStartDelay, 0.0f) << "the main scythe starts at once";
    EXPECT_FLOAT_EQ(big[0]->Extra().BossHittingSpeed, 2.0f);
    // It appears 0.6 out and has moved one step of 6 / 60 = 0.1, so it stands 0.7 from the centre.
    EXPECT_NEAR((big[0]->transform()->position() - Center()).magnitude(), 0.6f + 6.0f / 60.0f, 1e-3f)
        << "its offset and its first step";
    // Each bonus scythe 12 frames after the last, aimed where the enemy then stands.
    const Vector3 spots[] = {Vector3(0.0f, 3.0f, 0.0f), Vector3(-3.0f, 0.0f, 0.0f),
                             Vector3(0.0f, -3.0f, 0.0f)};
    // The third angle may come back as -90 or 270. The remainder by 360 below treats both as the
    // same direction.
    const float angles[] = {90.0f, 180.0f, -90.0f};
    for (int j = 0; j < 3; ++j) {
        SCOPED_TRACE("bonus scythe " + std::to_string(j));
        // The scythe aims at the enemy's centre, which may lie off its transform position.
        // Subtracting the difference puts the centre, not the transform, on the chosen spot.
        const Vector3 lift = enemy->GetCenterPosition() - enemy->transform()->position();
        MoveEnemy(*enemy, Center() + spots[j] - lift);
        int frames = 0;
        std::vector<Scythe*> small;
        // Looks before it steps, so frames is the number of steps since the last throw: 0.2 s at
        // 60 a second is 12. The enemy was moved before this wait, so the right angle shows that
        // the aim is taken at the throw and not when the main scythe left.
        while ((small = NewScythes(Kind::ESFlameScythe)).empty() && frames < 30) {
            Step();
            ++frames;
        }
        ASSERT_EQ(small.size(), 1u);
        EXPECT_EQ(frames, 12);
        EXPECT_NEAR(std::remainder(small[0]->damageHitAngle - angles[j], 360.0f), 0.0f, 1.0f);
        EXPECT_FLOAT_EQ(small[0]->Extra().BonusScytheStartDelay, 0.2f);
        EXPECT_FLOAT_EQ(small[0]->Extra().BossHittingSpeed, 1.0f) << "position 1 of the bonus row";
        // A bonus scythe starts 0.3 out and has made one step of 0.1, which gives 0.4.
        EXPECT_NEAR((small[0]->transform()->position() - Center()).magnitude(), 0.3f + 6.0f / 60.0f, 1e-3f);
        EXPECT_EQ(NewScythes(Kind::ESEFlameScythe).size(), 0u) << "the repeat waits for the last bonus";
    }
}

// The sample enemy as a middle boss.
class FlameScytheBossTest : public FlameScytheTest {
  protected:
    // Keeps the buff rows of the base class and adds the change to enemy 101, since an override
    // replaces the whole patch.
    std::string Patch() const override {
        return std::string(kFlameScytheBuffRows) + "UPDATE master_enemies SET category = 2 WHERE id = 101;";
    }
};

TEST_F(FlameScytheBossTest, AScytheSlowsInsideBossesUntilBothHaveLeft) {
    const Flight one = Fly({3.0f});
    EXPECT_EQ(one.slowStretches, 1);
    EXPECT_GT(one.leftAt, 3.0f);
    // The bosses are 0.8 apart, close enough that the scythe reaches the second before it has left
    // the first. With a gap between them there would be two stretches.
    const Flight two = Fly({3.0f, 3.8f});
    EXPECT_EQ(two.slowStretches, 1) << "slow from the first entry to the last exit";
    // The second boss moves the exit about 0.8 further out. The 0.5 leaves a margin.
    EXPECT_GT(two.leftAt, one.leftAt + 0.5f) << "the second boss keeps it slow";
}

// The same places as the two bosses above, but with enemies of the ordinary category. Fly itself
// checks the full speed at every step.
TEST_F(FlameScytheTest, AScytheFliesThroughCommonEnemiesAtItsSpeed) {
    const Flight flight = Fly({3.0f, 3.8f});
    EXPECT_EQ(flight.slowSteps, 0);
}

TEST_F(FlameScytheTest, TheRingOfFourCirclesAtQuarterTurnsUntilItsOwnerDiesAndRisesAgainAfterRevival) {
    // A target about 8.5 away, far outside the ring's radius of 2.
    AddEnemy(Center() + Vector3(6.0f, 6.0f, 0.0f));
    FlameScythe* process = Follow(SkillKind::EvolvedFlameScythe, 1, {kRingBuff});
    ASSERT_NE(process, nullptr);
    ASSERT_TRUE(StepUntil([&] { return process->GeneratedRotatingScytheList().size() == 4u; }, 5));
    Steps(2);
    std::vector<RotatingScythe*> ring;
    for (const auto& ref : process->GeneratedRotatingScytheList())
        ring.push_back(ref.Get());
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("scythe " + std::to_string(k));
        ASSERT_NE(ring[k], nullptr);
        // Scythe k stands k quarter turns after the first: for k = 3 the difference is 270, and
        // taking 270 away leaves 0.
        EXPECT_FLOAT_EQ(
            std::remainder(ring[k]->PositionAngle() - ring[0]->PositionAngle() - 90.0f * k, 360.0f), 0.0f);
        EXPECT_NEAR(std::remainder(ring[k]->PositionAngle(), 90.0f),
                    std::remainder(ring[0]->PositionAngle(), 90.0f), 1e-3f);
        EXPECT_NEAR((ring[k]->transform()->position() - Center()).magnitude(), 2.0f, 1e-3f);
        // The place worked out from the transform must agree with the angle the scythe reports
        // about itself.
        EXPECT_NEAR(
            std::remainder(AngleTo(ring[k]->transform()->position()) - ring[k]->PositionAngle(), 360.0f),
            0.0f, 0.01f);
    }
    const float before = ring[0]->PositionAngle();
    Steps(10);
    EXPECT_NEAR(ring[0]->PositionAngle() - before, 30.0f, 1e-3f) << "3 degrees a frame, counter-clockwise";
    game->RequestPauseStatus(true);
    // Two steps pass before the angle is noted, so the pause has taken hold when the comparison
    // starts.
    Steps(2);
    const float paused = ring[0]->PositionAngle();
    Steps(5);
    EXPECT_FLOAT_EQ(ring[0]->PositionAngle(), paused);
    game->RequestPauseStatus(false);
    // 120 steps at 3 degrees are one full turn. A count of 4 afterwards means that no scythe ran
    // out and no further ring was added.
    Steps(120);
    EXPECT_EQ(LentOf({Kind::ESEFlameScytheRotatingScythe}), 4) << "no life time, never a second ring";

    PlayerOf()->statuses.SetCurrentHp(0);
    ASSERT_TRUE(StepUntil([&] { return LentOf({Kind::ESEFlameScytheRotatingScythe}) == 0; }, 5))
        << "the owner's death ends them";
    // Only the number lent is checked from here on, because the new ring belongs to another
    // process than the one the pointer above names.
    PlayerOf()->ReviveSpecifiedValue(Player::ReviveReason::LocalPlayer, 100);
    EXPECT_TRUE(StepUntil([&] { return LentOf({Kind::ESEFlameScytheRotatingScythe}) == 4; }, 400))
        << "the revived owner's new process raises a new ring";
}

// The ring's scythes with one hit each.
class FlameScytheShortRingTest : public FlameScytheTest {
  protected:
    // One hit for each ring scythe, so that the enemy placed on the circle uses the ring up.
    std::string Patch() const override {
        return std::string(kFlameScytheBuffRows) +
               "UPDATE master_skill_effects SET penetration_count = 1 WHERE id = 8351;";
    }
};

TEST_F(FlameScytheShortRingTest, TheNextRingRisesTheRingsCoolTimeAfterItsLastScytheHasGone) {
    // The enemy stands at distance 2, right on the ring's circle. A full turn takes 360 / 3 = 120
    // frames, so each scythe meets it within the 130 steps allowed.
    AddEnemyCentredAt(Vector3(0.0f, 2.0f, 0.0f));
    ASSERT_NE(Follow(SkillKind::EvolvedFlameScythe, 1, {kRingBuff}), nullptr);
    ASSERT_TRUE(StepUntil([&] { return LentOf({Kind::ESEFlameScytheRotatingScythe}) == 4; }, 5));
    ASSERT_TRUE(StepUntil([&] { return LentOf({Kind::ESEFlameScytheRotatingScythe}) < 4; }, 130));
    ASSERT_TRUE(StepUntil([&] { return LentOf({Kind::ESEFlameScytheRotatingScythe}) == 0; }, 130))
        << "each has passed the enemy once";
    // The cool time runs from the last scythe's end. Counted from the first one's, the new ring
    // would already be up during these 170 steps, since the scythes pass the enemy a quarter turn,
    // or 30 frames, apart.
    Steps(170);
    EXPECT_EQ(LentOf({Kind::ESEFlameScytheRotatingScythe}), 0) << "the ring's cool time of 180 frames";
    EXPECT_TRUE(StepUntil([&] { return LentOf({Kind::ESEFlameScytheRotatingScythe}) == 4; }, 20));
}

TEST_F(FlameScytheTest, ReplacingTheProcessTakesItsRingAwayBeforeTheNewOneRaisesItsOwn) {
    AddEnemy(Center() + Vector3(6.0f, 6.0f, 0.0f));
    ASSERT_NE(Follow(SkillKind::EvolvedFlameScythe, 1, {kRingBuff}), nullptr);
    ASSERT_TRUE(StepUntil([&] { return LentOf({Kind::ESEFlameScytheRotatingScythe}) == 4; }, 5));
    Skills().AttackSkills().Remove(SkillKind::EvolvedFlameScythe);
    ASSERT_TRUE(StepUntil([&] { return LentOf({Kind::ESEFlameScytheRotatingScythe}) == 0; }, 3));
    FlameScythe* second = Follow(SkillKind::EvolvedFlameScythe, 1, {kRingBuff});
    ASSERT_NE(second, nullptr);
    // Checked at every step, because two rings together for only a moment would be missed by a
    // look at the end.
    for (int step = 0; step < 60; ++step) {
        Step();
        ASSERT_LE(LentOf({Kind::ESEFlameScytheRotatingScythe}), 4);
    }
    EXPECT_EQ(LentOf({Kind::ESEFlameScytheRotatingScythe}), 4);
    // All four scythes are in the second process's own list, so none is left over from the first.
    EXPECT_EQ(second->GeneratedRotatingScytheList().size(), 4u);
}

}  // namespace
}  // namespace skillprocesstest

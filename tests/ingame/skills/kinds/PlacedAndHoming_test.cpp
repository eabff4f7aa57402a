// The placed and homing objects on their sample rows: the lightning chain process (6005: SkillNum
// 3, RepeatTime 12 frames) and its dragon (6001: 12 units a second, ChainMax 3, HitStopSec 0.1,
// UntrackingSec 0.15); the cutter process (201: RangeRate 6) and its blades (201: 15 units a
// second braking 0.01 a step; 2101: 18 a second, 0.015); the kamaitachi process (5601: Distance
// 25, CoolTime 120 frames; 18301: the rush and its explosion 18350) and its whirlwind (5601:
// AttackNum 3, Interval 0.2 s, LifeTime 360 frames); the parabola process (6801: RangeRate 8,
// RepeatTime 18 frames, CoolTime 120) and its shell (6801: 6 units a second) and area (6850);
// lent and set up as the processes do.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/kinds/GuillotineCutter/AttackSkillGuillotineCutter.h"
#include "ingame/skills/kinds/Kamaitachi/AttackSkillKamaitachi.h"
#include "ingame/skills/kinds/LightningChain/AttackSkillLightningChain.h"
#include "ingame/skills/kinds/LightningChain/PlayerSkillProcessLightningChain.h"
#include "ingame/skills/kinds/MiddleRangeParabola/AttackSkillMiddleRangeParabola.h"

namespace skillprocesstest {
namespace {

using ChainTarget = AttackSkillLightningChain::ChainTargetInfo;

class PlacedAndHomingTest : public SkillProcessTest {
  protected:
    // Row 6001 copied as the sub-effect rows 6090 to 6092 with ChainMax 0, 3 (re-hit after 0.1 s)
    // and 1.
    std::string Patch() const override {
        const std::string kept =
            "enable, generation, skill_id, level, description, full_description, damage_type, "
            "in_game_buff_id, "
            "player_in_game_buff_id, sub_effect_ids, element, shield_damage, burst_gauge_value, skill_num, "
            "penetration_count, range_category, range_setting, hit_stop_second, life_time, effective_rate, "
            "effect_kind, can_self_hit, cool_time, repeat_time, increase_skill_num_by_buff, speed_rate, "
            "scale_rate, forward_position_offset, wall_hit_size_rate, range_rate, "
            "erase_enemy_bullet_setting, "
            "damage_angle_type, knockback_type, knockback_target, can_receive_knockback_buff, "
            "support_effect, "
            "multiple_add_effect";
        std::string sql;
        for (const auto& [id, versatile, rehit] :
             {std::tuple{6090, "0:1000:1500", 5000}, std::tuple{6091, "3:1000:1500", 1000},
              std::tuple{6092, "1:1000:1500", 5000}})
            sql +=
                "INSERT INTO master_skill_effects (id, is_sub_effect, hit_repeat_sec, "
                "versatile_string_value, " +
                kept + ") SELECT " + std::to_string(id) + ", 1, " + std::to_string(rehit) + ", '" +
                versatile + "', " + kept + " FROM master_skill_effects WHERE id = 6001;\n";
        return sql;
    }
    const Skill::LevelParams& ChainRow(int id) { return RowParams(SampleRow(id), SkillKind::LightningChain); }

    AttackSkillLightningChain* LendChain(const Skill::LevelParams& params, ChainTarget first,
                                         Kind kind = Kind::AttackSkillLightningChain) {
        auto* chain = Lend<AttackSkillLightningChain>(kind, Center() + Vector3(0.5f, 0.0f, 0.0f));
        if (chain) chain->Setup(1, &params, 10.0f, 1.0f, false, std::move(first), nullptr);
        return chain;
    }

    // The chains that showed since the last call, with the frame they showed at.
    std::vector<std::pair<Kind, int>> CollectChains(int frame) {
        std::vector<std::pair<Kind, int>> shown;
        for (AttackSkillLightningChain* chain : engine::FindObjectsByType<AttackSkillLightningChain>()) {
            const std::pair<AttackSkillLightningChain*, int> key{chain, chain->attackInstanceUid};
            if (chain->IsReleased() || std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
            seen.push_back(key);
            shown.emplace_back(chain->LoadedObjects(), frame);
        }
        return shown;
    }

    std::vector<std::pair<AttackSkillLightningChain*, int>> seen;
};

TEST_F(PlacedAndHomingTest, AChainOfChainMax0EndsAsSoonAsItStarts) {
    EnemyObject* enemy = AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    AttackSkillLightningChain* ends = LendChain(ChainRow(6090), ChainTarget(*enemy));
    AttackSkillLightningChain* flies = LendChain(ChainRow(6092), ChainTarget(*enemy));
    ASSERT_NE(ends, nullptr);
    ASSERT_NE(flies, nullptr);
    Step();  // the hidden step, then Play
    EXPECT_TRUE(ends->IsReleased());
    EXPECT_EQ(ends->Jumps(), 0);
    EXPECT_FALSE(flies->IsReleased()) << "ChainMax 1 flies on";
}

// Alone on the map, the reached enemy is left out of the next draw: the search finds nothing,
// clears the previous target, and one fixed step later draws the same enemy again.
TEST_F(PlacedAndHomingTest, ALoneCandidateIsReachedAgainOneStepAfterAFailedSearch) {
    EnemyObject* enemy = AddEnemy(Center() + Vector3(3.0f, 0.0f, 0.0f));
    AttackSkillLightningChain* chain = LendChain(ChainRow(6091), ChainTarget(*enemy));
    ASSERT_NE(chain, nullptr);
    ASSERT_TRUE(StepUntil([&] { return chain->Jumps() == 1; }, 120));
    EXPECT_FALSE(chain->PreviousChainTargetInfo().has_value()) << "the failed search cleared it";
    EXPECT_EQ(chain->rig.Get()->velocity().magnitude(), 0.0f) << "standing still after the search";
    const Vector3 at = chain->transform()->position();
    Step();
    const engine::Vector2 velocity = chain->rig.Get()->velocity();
    const Vector3 toEnemy = enemy->GetCenterPosition() - at;
    EXPECT_NEAR(velocity.magnitude(), 12.0f, 1e-3f) << "homing again";
    EXPECT_GT(velocity.x * toEnemy.x + velocity.y * toEnemy.y, 0.0f) << "towards the same enemy";
    ASSERT_TRUE(StepUntil([&] { return chain->Jumps() == 2 || chain->IsReleased(); }, 120));
    EXPECT_EQ(chain->Jumps(), 2);
    EXPECT_EQ(chain->PreviousChainTargetInfo()->TargetEnemy.Get(), enemy);
}

// A reached target: UntrackingSec (9 frames) of straight flight past it, then HitStopSec (6
// frames) standing still; an enemy damaged on the way that is not the target counts no jump.
TEST_F(PlacedAndHomingTest, AChainFliesPastItsTargetStandsStillThenJumpsOnlyOnItsTarget) {
    EnemyObject* onTheWay = AddEnemy(Center() + Vector3(2.5f, 0.0f, 0.0f));
    EnemyObject* target = AddEnemy(Center() + Vector3(6.0f, 0.0f, 0.0f));
    AttackSkillLightningChain* chain = LendChain(ChainRow(6092), ChainTarget(*target));
    ASSERT_NE(chain, nullptr);
    const std::int64_t wayHp = onTheWay->GetHp();
    ASSERT_TRUE(StepUntil([&] { return onTheWay->GetHp() < wayHp; }, 60));
    EXPECT_EQ(chain->Jumps(), 0) << "the enemy on the way is no target";
    const std::int64_t targetHp = target->GetHp();
    ASSERT_TRUE(StepUntil([&] { return target->GetHp() < targetHp; }, 60));
    int moving = 0;
    int still = 0;
    while (!chain->IsReleased() && moving + still < 40) {
        Step();
        if (chain->IsReleased()) break;
        (chain->rig.Get()->velocity().magnitude() > 0.0f ? moving : still) += 1;
    }
    EXPECT_TRUE(chain->IsReleased()) << "ChainMax 1 reached";
    EXPECT_NEAR(moving, 9, 1);
    EXPECT_NEAR(still, 6, 1);
}

TEST_F(PlacedAndHomingTest, ABreakableNearerThanTheNearestEnemyIsTheFirstTarget) {
    AddEnemy(Center() + Vector3(5.0f, 0.0f, 0.0f));
    StandingBreakable& breakable = AddBreakable(Center() + Vector3(0.0f, 2.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::LightningChain, 1);
    Host()->BeginProcessorsSync();
    Step();
    const auto* process = static_cast<PlayerSkillProcessLightningChain*>(Process(SkillKind::LightningChain));
    ASSERT_NE(process, nullptr);
    const std::optional<ChainTarget> first = process->GetFirstChainTargetInfo();
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->ChainTargetIsEemy());
    EXPECT_EQ(first->BreakableObjectUUID, breakable.GetObjectUUID());
}

// Row 6005 shoots 3 chains 12 frames apart (kind 104); the evolved row 6101 lends kind 105.
TEST_F(PlacedAndHomingTest, ThreeChainsStartRepeatTimeApartEachOfItsFormsKind) {
    struct Case {
        SkillKind kind;
        int level;
        Kind lent;
        int player;
    };
    for (const Case& c :
         {Case{SkillKind::LightningChain, 5, Kind::AttackSkillLightningChain, 1},
          Case{SkillKind::EvolvedLightningChain, 1, Kind::AttackSkillEvolvedLightningChain, 2}}) {
        SCOPED_TRACE(c.player);
        AddEnemy(Center(c.player) + Vector3(4.0f, 0.0f, 0.0f));
        Skills(c.player).SetAttackSkillLevel(c.kind, c.level);
        Host(c.player)->BeginProcessorsSync();
        std::vector<std::pair<Kind, int>> shown;
        for (int frame = 0; frame < 100 && shown.size() < 3; ++frame) {
            Step();
            for (const auto& chain : CollectChains(frame))
                shown.push_back(chain);
        }
        ASSERT_EQ(shown.size(), 3u);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].first, c.lent);
            if (i > 0) {
                EXPECT_EQ(shown[i].second - shown[i - 1].second, 12) << "chain " << i;
            }
        }
        Host(c.player)->EndProcessorsSync();
    }
}

// Row 201 throws at a target exactly RangeRate (6) away, not at one a hair farther; that shot
// still costs its RepeatTime (12 frames) before the cool time (120).
TEST_F(PlacedAndHomingTest, ACutterIsThrownAtATargetExactlyAtRangeRateButNotAHairFarther) {
    EnemyObject* enemy = AddEnemyCentredAt(Vector3(6.01f, 0.0f, 0.0f));
    EXPECT_GT((enemy->GetCenterPosition() - Center()).sqrMagnitude(), 36.0f);
    Skills().SetAttackSkillLevel(SkillKind::Cutter, 1);
    Host()->BeginProcessorsSync();
    Steps(5);
    EXPECT_EQ(Host()->GetTally(SkillKind::Cutter).lent, 0) << "a hair farther";
    const Vector3 lift = enemy->GetCenterPosition() - enemy->transform()->position();
    MoveEnemy(*enemy, Center() + Vector3(6.0f, 0.0f, 0.0f) - lift);
    Step();
    ASSERT_EQ((enemy->GetCenterPosition() - Center()).sqrMagnitude(), 36.0f);
    Steps(12 + 120 - 10);
    EXPECT_EQ(Host()->GetTally(SkillKind::Cutter).lent, 0) << "the cycle's waits run on";
    EXPECT_TRUE(StepUntil([&] { return Host()->GetTally(SkillKind::Cutter).lent == 1; }, 12));
}

// A plain blade brakes until it turns (0.25 units a frame less 0.01 a step: about 3 units out),
// then homes onto its owner's centre and leaves there.
TEST_F(PlacedAndHomingTest, APlainBladeTurnsAndHomesOntoItsOwnersCentre) {
    const Vector3 from = Center() + Vector3(0.5f, 0.0f, 0.0f);
    auto* blade = Lend<AttackSkillGuillotineCutter>(Kind::AttackSkillCutter, from);
    ASSERT_NE(blade, nullptr);
    blade->Setup(1, 10.0f, 1.0f, &Params(SkillKind::Cutter, 1), from + Vector3(3.0f, 0.0f, 0.0f));
    float farthest = 0.0f;
    int homingFrom = -1;
    Vector3 last = from;
    for (int frame = 0; frame < 200 && !blade->IsReleased(); ++frame) {
        Step();
        if (blade->IsReleased()) break;
        last = blade->transform()->position();
        farthest = std::max(farthest, last.x - Center().x);
        if (homingFrom < 0 && blade->IsHoming()) homingFrom = frame;
    }
    EXPECT_TRUE(blade->IsReleased());
    EXPECT_NEAR(farthest, 0.5f + 0.25f * 25.0f / 2.0f, 0.4f);
    EXPECT_GE(homingFrom, 20);
    EXPECT_LT((last - Center()).magnitude(), 0.3f) << "it leaves on its owner's centre";
}

// Thrown at its own start point the blade has no direction: it turns at once and is back within
// 6 frames per unit of the way.
TEST_F(PlacedAndHomingTest, ABladeThrownAtItsOwnStartPointTurnsAtOnceAndHomesBack) {
    const Vector3 from = Center() + Vector3(2.0f, 0.0f, 0.0f);
    auto* blade = Lend<AttackSkillGuillotineCutter>(Kind::AttackSkillCutter, from);
    ASSERT_NE(blade, nullptr);
    blade->Setup(1, 10.0f, 1.0f, &Params(SkillKind::Cutter, 1), from);
    Step();
    EXPECT_TRUE(blade->IsHoming());
    EXPECT_TRUE(StepUntil([&] { return blade->IsReleased(); }, 2 + 12));
}

// The guillotine flies through its owner once after its first turn before it homes in.
TEST_F(PlacedAndHomingTest, AGuillotineBladePassesThroughItsOwnerOnceBeforeItHomesIn) {
    const Vector3 from = Center() + Vector3(0.5f, 0.0f, 0.0f);
    auto* blade = Lend<AttackSkillGuillotineCutter>(Kind::AttackSkillGuillotine, from);
    ASSERT_NE(blade, nullptr);
    blade->Setup(1, 10.0f, 1.0f, &Params(SkillKind::Guillotine, 1), from + Vector3(3.0f, 0.0f, 0.0f));
    float behind = 0.0f;
    bool behindBeforeHoming = false;
    for (int frame = 0; frame < 400 && !blade->IsReleased(); ++frame) {
        Step();
        if (blade->IsReleased()) break;
        const float x = blade->transform()->position().x - Center().x;
        behind = std::min(behind, x);
        if (x < -0.5f && !blade->IsHoming()) behindBeforeHoming = true;
    }
    EXPECT_TRUE(blade->IsReleased());
    EXPECT_TRUE(behindBeforeHoming) << "through the owner and out the other side";
    EXPECT_LT(behind, -1.0f);
}

// Distance 25 is a squared distance: a target 5 units away gets a whirlwind, one a hair farther
// is dropped at once (no RepeatTime) and the cycle goes to its cool time.
TEST_F(PlacedAndHomingTest, KamaitachiDistance25AdmitsTargetsUpTo5Units) {
    EnemyObject* enemy = AddEnemyCentredAt(Vector3(0.0f, 5.01f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::Kamaitachi, 1);
    Host()->BeginProcessorsSync();
    Steps(5);
    EXPECT_EQ(Host()->GetTally(SkillKind::Kamaitachi).lent, 0) << "a hair farther";
    const Vector3 lift = enemy->GetCenterPosition() - enemy->transform()->position();
    MoveEnemy(*enemy, Center() + Vector3(0.0f, 5.0f, 0.0f) - lift);
    Step();
    ASSERT_EQ((enemy->GetCenterPosition() - Center()).sqrMagnitude(), 25.0f);
    Steps(120 - 10);
    EXPECT_EQ(Host()->GetTally(SkillKind::Kamaitachi).lent, 0) << "the cool time runs";
    EXPECT_TRUE(StepUntil([&] { return Host()->GetTally(SkillKind::Kamaitachi).lent == 1; }, 8))
        << "the dropped shot took no RepeatTime";
}

// An enemy entering the whirlwind is slashed 3 times, 12 frames apart, each a new attack.
TEST_F(PlacedAndHomingTest, AWhirlwindOfAttackNum3AtInterval02SlashesAt0_12_24) {
    EnemyObject* enemy = AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    auto* whirlwind = Lend<AttackSkillKamaitachi>(Kind::AttackSkillKamaitachi, enemy->GetCenterPosition());
    ASSERT_NE(whirlwind, nullptr);
    whirlwind->Setup(1, &Params(SkillKind::Kamaitachi, 1), 10.0f, 1.0f, false, nullptr);
    EXPECT_EQ(whirlwind->AttackNum(), 3);
    EXPECT_FLOAT_EQ(whirlwind->IntervalFrame(), 12.0f);
    std::vector<int> hitFrames;
    std::int64_t hp = enemy->GetHp();
    for (int frame = 0; frame < 80; ++frame) {
        Step();
        if (enemy->GetHp() < hp) hitFrames.push_back(frame);
        hp = enemy->GetHp();
    }
    ASSERT_EQ(hitFrames.size(), 3u);
    EXPECT_EQ(hitFrames[1] - hitFrames[0], 12);
    EXPECT_EQ(hitFrames[2] - hitFrames[0], 24);
}

// The rush and its explosion 2.5 s (150 frames) later stand on the target's point of the rush,
// though the target has walked away.
TEST_F(PlacedAndHomingTest, TheAssistRushAndItsExplosionStandOnOnePoint) {
    EnemyObject* enemy = AddEnemy(Center() + Vector3(3.0f, 0.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::AssistEvolvedKamaitachi, 1);
    Host()->BeginProcessorsSync();
    struct Shown {
        Vector3 at;
        int frame = -1;
    };
    Shown rush, explosion;
    for (int frame = 0; frame < 300 && explosion.frame < 0; ++frame) {
        Step();
        for (AttackSkillCommonStational* object : engine::FindObjectsByType<AttackSkillCommonStational>()) {
            if (object->IsReleased()) continue;
            Shown& shown =
                object->LoadedObjects() == Kind::AttackAssistSkillEvolvedKamaitachi ? rush : explosion;
            if (shown.frame >= 0) continue;
            shown = {object->transform()->position(), frame};
            if (&shown == &rush) MoveEnemy(*enemy, Center() + Vector3(-3.0f, 1.0f, 0.0f));
        }
    }
    ASSERT_GE(rush.frame, 0);
    ASSERT_GE(explosion.frame, 0);
    EXPECT_NEAR(explosion.frame - rush.frame, 150, 1);
    EXPECT_LT((explosion.at - rush.at).magnitude(), 1e-4f);
    EXPECT_EQ(LentOf({Kind::AttackSkillKamaitachi, Kind::AttackSkillEvolvedKamaitachi}), 0);
}

// A target exactly RangeRate (8) away starts a cycle (the first test is "farther than") but gets
// no shell (a shot needs "nearer than"): the cycle's waits run before the next shell, for a
// target come nearer meanwhile.
TEST_F(PlacedAndHomingTest, AParabolaTargetExactlyAtRangeRateStartsACycleButGetsNoShell) {
    EnemyObject* enemy = AddEnemyCentredAt(Vector3(8.0f, 0.0f, 0.0f));
    ASSERT_EQ((enemy->GetCenterPosition() - Center()).sqrMagnitude(), 64.0f);
    Skills().SetAttackSkillLevel(SkillKind::MiddleRangeParabola, 1);
    Host()->BeginProcessorsSync();
    Steps(5);
    EXPECT_EQ(Host()->GetTally(SkillKind::MiddleRangeParabola).lent, 0);
    MoveEnemy(*enemy, enemy->transform()->position() - Vector3(1.0f, 0.0f, 0.0f));
    Steps(18 + 120 - 10);
    EXPECT_EQ(Host()->GetTally(SkillKind::MiddleRangeParabola).lent, 0) << "the started cycle's waits";
    EXPECT_TRUE(StepUntil([&] { return Host()->GetTally(SkillKind::MiddleRangeParabola).lent == 1; }, 12));
}

// Beyond RangeRate no cycle starts: a target come nearer gets its shell at once.
TEST_F(PlacedAndHomingTest, AParabolaTargetBeyondRangeRateStartsNoCycle) {
    EnemyObject* enemy = AddEnemyCentredAt(Vector3(8.01f, 0.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::MiddleRangeParabola, 1);
    Host()->BeginProcessorsSync();
    Steps(30);
    EXPECT_EQ(Host()->GetTally(SkillKind::MiddleRangeParabola).lent, 0);
    MoveEnemy(*enemy, enemy->transform()->position() - Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(StepUntil([&] { return Host()->GetTally(SkillKind::MiddleRangeParabola).lent == 1; }, 4));
}

// At 6 units a second: 12 units fly 120 frames at 0.1 a frame; 2 units would take 20 frames but
// fly the minimum 60 at 2/60 a frame. The image is 4 units up at mid-flight and back at landing,
// where the shell leaves its area.
TEST_F(PlacedAndHomingTest, AShellFliesItsLengthAtLeastOneSecondOnAnArcFourUnitsHigh) {
    struct Case {
        float length;
        float frames;
        float speed;
    };
    float y = 0.0f;
    for (const Case& c : {Case{12.0f, 120.0f, 6.0f}, Case{2.0f, 60.0f, 2.0f}}) {
        SCOPED_TRACE(c.length);
        const Vector3 from = Center() + Vector3(-6.0f, y, 0.0f);
        y += 3.0f;
        auto* shell = Lend<AttackSkillMiddleRangeParabola>(Kind::AttackSkillMiddleRangeParabola, from);
        ASSERT_NE(shell, nullptr);
        shell->Setup(1, from, from + Vector3(c.length, 0.0f, 0.0f),
                     &Params(SkillKind::MiddleRangeParabola, 1), 10.0f, 1.0f);
        const engine::Transform* image = shell->imageObject.Get();
        ASSERT_NE(image, nullptr);
        const float ground = image->localPosition().y;
        Step();  // the hidden step, then Play and the first step of the flight
        EXPECT_FLOAT_EQ(shell->TotalTimer(), c.frames);
        EXPECT_NEAR(shell->Speed(), c.speed, 1e-4f);
        float highest = 0.0f;
        float lift = 0.0f;
        int flown = 0;
        while (!shell->IsReleased() && flown < 200) {
            Step();
            ++flown;
            if (shell->IsReleased()) break;
            lift = image->localPosition().y - ground;
            highest = std::max(highest, lift);
        }
        EXPECT_NEAR(flown, c.frames + 1, 1) << "the flight and the burst's step";
        EXPECT_NEAR(highest, 4.0f, 0.01f);
        EXPECT_NEAR(lift, 0.0f, 1e-3f) << "back at landing";
        Step();  // the area's hidden step
        AttackSkillMiddleRangeParabolaAreaAttack* area = nullptr;
        for (auto* candidate : engine::FindObjectsByType<AttackSkillMiddleRangeParabolaAreaAttack>())
            if (!candidate->IsReleased()) area = candidate;
        ASSERT_NE(area, nullptr);
        EXPECT_NEAR((area->transform()->position() - (from + Vector3(c.length, 0.0f, 0.0f))).magnitude(),
                    0.0f, 0.05f);
        ASSERT_TRUE(StepUntil([&] { return area->IsReleased(); }, 200));
    }
}

}  // namespace
}  // namespace skillprocesstest

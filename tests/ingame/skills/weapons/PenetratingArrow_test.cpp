// The penetrating arrow's process and objects for player 1 on the sample rows (34 level 5: two
// volleys of 4 arrows on an arc of 100 degrees 0.5 from the owner; 35: its big arrow 3550 at 4
// units a second, 2 inside a boss, pulling with 3000 over 2.5; random rains 3551 within 3 of the
// owner; following rains 3552 over the targets within 6; the resonance 162 dropping rains 16251
// within 0.5) against sample enemies on quest 10002's first map.
#include <cmath>
#include <set>

#include "SkillProcessFixture.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingArrow.h"
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingArrowRain.h"
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingArrowVacuum.h"
#include "ingame/skills/weapons/PenetratingArrow/EquipmentSkillPenetratingTargetFollowArrowRain.h"
#include "ingame/skills/weapons/PenetratingArrow/PlayerSkillProcessPenetratingArrow.h"

namespace skillprocesstest {
namespace {

using ArrowProcess = PlayerSkillProcessPenetratingArrow;
using Arrow = EquipmentSkillPenetratingArrow;
using TargetInfo = AttackSkillObject::SkillTargetInfo;

// The arrow's random-rain (73) and following-rain (99) modes with buff skills 1331 and 1332.
constexpr const char* kArrowBuffRows = R"(
INSERT INTO master_buff_skill_effect_modes (id, key, name, enable, indirect_effect_mode, effect_param_index, limit_check_param_index) VALUES
    (73, 'ArrowRainForEvolvedTempest', 'Arrow rains', 1, 0, 1, 0),
    (99, 'GodsRareForEvolvedPenetratingArrow', 'Following rains', 1, 0, 1, 0);
INSERT INTO master_buff_skills (id, enable, generation, del_flg, condition_mode, type, description, sub_description, effect_mode, gain_type, value_format1, value_format2, value_format3, target, check_timing, battle_timing) VALUES
    (1331, 1, 'g1', 0, 1, 3, 'Arrow rains', '', 73, 2, 2, 0, 0, 1, 2, 0),
    (1332, 1, 'g1', 0, 1, 3, 'Following rains', '', 99, 2, 2, 0, 0, 1, 2, 0);
)";
// Must equal the ids in the rows above, as Follow gives them to the owner by number.
constexpr int kRainBuff = 1331;
constexpr int kFollowBuff = 1332;

float Degrees(Vector3 from, Vector3 to) {
    return MathMisc::CalcAngle(from, to);
}

// Offers two ways to test: Follow runs the whole process for the owner, and FlyBig throws one big
// arrow without it. The buff rows change nothing until a test names their ids.
class PenetratingArrowTest : public FollowedProcessTest<ArrowProcess> {
  protected:
    std::string Patch() const override { return kArrowBuffRows; }

    // The objects of the kind lent since the last call, each use once.
    template <class T>
    std::vector<T*> Fresh(Kind kind) {
        // An object returned to the pool is lent again under the same pointer, so uses are told
        // apart by their uid. One set serves all types and kinds, and asking for one kind marks
        // nothing of another.
        std::vector<T*> fresh;
        for (T* object : Active<T>(kind))
            if (seen.insert(object->attackInstanceUid).second) fresh.push_back(object);
        return fresh;
    }
    // A big arrow thrown right from 0.5 beside the owner's centre through the enemies.
    struct Flight {
        // Counts changes from full to boss speed. Bosses touched without a gap between them make
        // one stretch.
        int slowStretches = 0;
        // Distance from the owner's centre where the last slow stretch ended. It stays 0 if the
        // arrow never slowed or never left the boss.
        float leftAt = 0.0f;
    };
    // Throws one big arrow through enemies on its line and checks its speed at each step. It
    // removes the enemies and the arrow before it returns, so that flights in one test do not
    // disturb each other.
    Flight FlyBig(const std::vector<float>& distances) {
        std::vector<EnemyObject*> enemies;
        for (float x : distances)
            enemies.push_back(AddEnemyCentredAt(Vector3(x, 0.0f, 0.0f)));
        Step();
        // The big arrow has a parameter row of its own, the first sub-effect of the evolved bow's
        // row. Setup takes that one and not the bow's.
        const Skill::LevelParams& big =
            (*Params(SkillKind::ExEvolvedPenetratingArrow, 1).SubEffectParams())[0];
        auto* arrow = Lend<Arrow>(Kind::ESEPenetratingArrowBig, Center() + Vector3(0.5f, 0.0f, 0.0f));
        Flight flight;
        EXPECT_NE(arrow, nullptr);
        if (!arrow) return flight;
        // The last argument makes it a big arrow. The tests pass false for the small one.
        arrow->Setup(1, &big, 10.0f, 1.0f, 0.0f, true);
        bool wasSlow = false;
        for (int step = 0; step < 300 && !arrow->IsReleased(); ++step) {
            Step();
            const bool slow = arrow->IsTouchingBoss();
            // Contact and speed are read after the same step: 4 / 60, about 0.067, in the open and
            // 2 / 60, about 0.033, while it touches a boss.
            EXPECT_FLOAT_EQ(arrow->CurrentMovePerFrame(), (slow ? 2.0f : 4.0f) / 60.0f);
            if (slow && !wasSlow) ++flight.slowStretches;
            if (!slow && wasSlow) flight.leftAt = arrow->transform()->position().x - Center().x;
            wasSlow = slow;
        }
        for (EnemyObject* enemy : enemies)
            engine::Destroy(enemy->gameObject());
        // An arrow still flying after the 300 steps is ended by hand, and the step after it runs
        // before the next flight begins.
        if (!arrow->IsReleased()) arrow->Disappear();
        Step();
        return flight;
    }

    std::set<int> seen;
};

TEST_F(PenetratingArrowTest, AVolleyAppearsOnItsArcInIntegerStepsAndEachArrowFliesAtTheTarget) {
    struct Case {
        int shotNum, wide;
        std::vector<float> offsets;
    };
    // The gap between arrows is a whole number: 100 degrees over 3 gaps give 33, so four arrows
    // stand at -50, -17, 16 and 49, and the arc ends one degree short of 50. A single arrow goes
    // straight ahead whatever the width.
    const Case cases[] = {{1, 0, {0.0f}},
                          {1, 60, {0.0f}},
                          {3, 60, {-30.0f, 0.0f, 30.0f}},
                          {4, 100, {-50.0f, -17.0f, 16.0f, 49.0f}}};
    for (const Case& c : cases) {
        ArrowProcess::ExtraParam extra;
        extra.ShotNum = c.shotNum;
        extra.ShotSpawnerWideDegree = c.wide;
        std::vector<float> offsets;
        for (int i = 0; i < c.shotNum; ++i)
            offsets.push_back(ArrowProcess::ShotOffset(extra, i));
        EXPECT_EQ(offsets, c.offsets) << c.shotNum << " arrows over " << c.wide;
    }
    // Level 5: 4 arrows over 100 degrees, 0.5 out, 3 frames apart, at 8 units a second.
    EnemyObject* enemy = AddEnemyCentredAt(Vector3(0.0f, 3.0f, 0.0f));
    ASSERT_NE(Follow(SkillKind::ExPenetratingArrow, 5), nullptr);
    std::vector<Arrow*> volley;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Arrows are gathered in the order in which they appear, so the last entry is the
            // newest and has flown the shortest way.
            for (Arrow* arrow : Fresh<Arrow>(Kind::ESPenetratingArrow))
                volley.push_back(arrow);
            return volley.size() >= 4u;
        },
        60));
    // The wait stops at the first step with four or more. Exactly four means that the last step
    // did not bring several at once.
    ASSERT_EQ(volley.size(), 4u) << "one at a time";
    const float offsets[] = {-50.0f, -17.0f, 16.0f, 49.0f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("arrow " + std::to_string(i));
        EXPECT_FALSE(volley[i]->IsBig());
        EXPECT_FALSE(volley[i]->IsTouchingBoss());
    }
    // The last arrow showed this step: one step out of its spawn point.
    Arrow* last = volley[3];
    // Goes back one step of 8 / 60 along the flight direction to find the spawn point. This works
    // only for the arrow that appeared in this very step, as the earlier ones have flown further.
    const Vector3 spawn =
        last->transform()->position() - MathMisc::AngleToDirection(last->damageHitAngle) * (8.0f / 60.0f);
    EXPECT_NEAR((spawn - Center()).magnitude(), 0.5f, 1e-3f);
    // The target is straight above the owner, so the arc is centred on 90 degrees and the last
    // arrow starts at 90 + 49 = 139.
    EXPECT_NEAR(std::remainder(Degrees(Center(), spawn) - (90.0f + offsets[3]), 360.0f), 0.0f, 0.1f);
    // Measured from the arrow's own spawn point. An arrow aimed in parallel to the line from the
    // owner's centre would miss this angle.
    EXPECT_NEAR(std::remainder(last->damageHitAngle - Degrees(spawn, enemy->GetCenterPosition()), 360.0f),
                0.0f, 0.1f)
        << "it flies from its own point at the target";
}

TEST_F(PenetratingArrowTest, RainsGoToTheNearestTargetsFirstAndOnlyABreakableObjectCountsAtTheRadius) {
    ArrowProcess* process = Follow(SkillKind::ExEvolvedPenetratingArrow, 1);
    ASSERT_NE(process, nullptr);
    // Three objects at distances 1, 2 and 3, each in another place, so that the sorted order can
    // only be a, b, c.
    StandingBreakable& a = AddBreakable(Center() + Vector3(1.0f, 0.0f, 0.0f));
    StandingBreakable& b = AddBreakable(Center() + Vector3(2.0f, 0.0f, 0.0f));
    StandingBreakable& c = AddBreakable(Center() + Vector3(0.0f, -3.0f, 0.0f));
    std::vector<TargetInfo> list;
    ASSERT_TRUE(process->GetTargetInfoList(Center(), 5.0f, list));
    std::vector<TargetInfo> sorted;
    // The list is sorted into a second vector. The distribution below takes targets from the front
    // and so relies on this order.
    ArrowProcess::SortTargetInfoListByDistance(Center(), list, sorted);
    ASSERT_EQ(sorted.size(), 3u);
    const auto id = [](const TargetInfo& info) { return info.breakableObjectUUID; };
    EXPECT_EQ(id(sorted[0]), a.GetObjectUUID());
    EXPECT_EQ(id(sorted[1]), b.GetObjectUUID());
    EXPECT_EQ(id(sorted[2]), c.GetObjectUUID());
    struct Case {
        int rains;
        std::vector<std::uint16_t> expected;
    };
    // Every target gets rains / targets, and what is left over goes to the nearest: 5 over 3 is
    // one each and 2 more for a and b. A target's rains come one after another, so the order is a,
    // a, b, b, c. With 2 rains the farthest gets none.
    const Case cases[] = {
        {5, {a.GetObjectUUID(), a.GetObjectUUID(), b.GetObjectUUID(), b.GetObjectUUID(), c.GetObjectUUID()}},
        {2, {a.GetObjectUUID(), b.GetObjectUUID()}},
        {3, {a.GetObjectUUID(), b.GetObjectUUID(), c.GetObjectUUID()}},
        {0, {}},
    };
    for (const Case& rain : cases) {
        std::vector<std::uint16_t> got;
        for (const TargetInfo& info : ArrowProcess::DistributeArrowRainTarget(rain.rains, sorted))
            got.push_back(id(info));
        EXPECT_EQ(got, rain.expected) << rain.rains << " rains";
    }
    // Without targets there are no rains, whatever number is asked for.
    EXPECT_TRUE(ArrowProcess::DistributeArrowRainTarget(3, {}).empty());
    // At exactly the radius: the breakable object counts, the enemy does not.
    breakables.clear();
    AddBreakable(Center() + Vector3(4.0f, 0.0f, 0.0f));
    // The list still holds the three entries from above. A size of 1 shows that the call fills it
    // anew and does not append.
    ASSERT_TRUE(process->GetTargetInfoList(Center(), 4.0f, list));
    EXPECT_EQ(list.size(), 1u);
    breakables.clear();
    AddEnemyCentredAt(Vector3(-4.0f, 0.0f, 0.0f));
    EXPECT_FALSE(process->GetTargetInfoList(Center(), 4.0f, list));
    // The same enemy counts as soon as the radius is a little larger than its distance, so for
    // enemies the limit itself is excluded.
    EXPECT_TRUE(process->GetTargetInfoList(Center(), 4.01f, list));
    EXPECT_TRUE(process->GetTargetInfoList(Center(), 0.0f, list)) << "radius 0: every enemy";
}

TEST_F(PenetratingArrowTest, OnlyTheBigArrowWakesItsVacuumAndItPullsACommonEnemyTowardsItself) {
    const Skill::LevelParams& row = Params(SkillKind::ExEvolvedPenetratingArrow, 1);
    const Skill::LevelParams& big = (*row.SubEffectParams())[0];
    // Set up with the bow's own row and the small flag, 2 units below the big arrow, to show that
    // only the big flag wakes a vacuum.
    auto* small = Lend<Arrow>(Kind::ESEPenetratingArrow, Center() + Vector3(0.0f, -2.0f, 0.0f));
    ASSERT_NE(small, nullptr);
    small->Setup(1, &row, 10.0f, 1.0f, 0.0f, false);
    EnemyObject* pulled = MakeEnemy(Center() + Vector3(1.5f, 1.2f, 0.0f), ++lastEnemyId);
    // MakeEnemy alone is followed by this entry in the map's enemy dictionary under the same id,
    // so the number must be raised once only, in the line before.
    map->GetEnemyDictionary().GetOrAdd(4).Set(lastEnemyId, pulled);
    auto* arrow = Lend<Arrow>(Kind::ESEPenetratingArrowBig, Center() + Vector3(0.0f, 0.0f, 0.0f));
    ASSERT_NE(arrow, nullptr);
    arrow->Setup(1, &big, 10.0f, 1.0f, 0.0f, true);
    Step();
    ASSERT_NE(arrow->vacuum.Get(), nullptr);
    EXPECT_TRUE(arrow->vacuum->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(arrow->vacuum->Force(), 3000.0f);
    EXPECT_FLOAT_EQ(arrow->vacuum->collider->radius(), 2.5f);
    // Setup moves the big arrow 1.0 ahead of the point where it was lent, and one step adds 4 /
    // 60.
    EXPECT_NEAR((arrow->transform()->position() - Center()).x, 1.0f + 4.0f / 60.0f, 1e-3f)
        << "the big arrow starts its offset on";
    // A small arrow may hold no vacuum at all or one that is switched off. Both are accepted.
    if (EquipmentSkillPenetratingArrowVacuum* none = small->vacuum.Get())
        EXPECT_FALSE(none->gameObject()->activeSelf());
    // Only the gap in y is compared. The arrow flies along x, so the gap in x changes even without
    // a pull, while the one in y shrinks only if the enemy moves.
    const float before = std::abs(pulled->transform()->position().y - arrow->transform()->position().y);
    float fastest = 0.0f;
    for (int step = 0; step < 10; ++step) {
        Step();
        if (auto* body = pulled->GetComponent<engine::Rigidbody2D>())
            fastest = std::max(fastest, body->velocity().magnitude());
    }
    EXPECT_LT(std::abs(pulled->transform()->position().y - arrow->transform()->position().y), before - 0.05f);
    // However strong the force of 3000 is, the pulled enemy must not go faster than 15 units a
    // second.
    EXPECT_LE(fastest, 15.0f + 1e-3f);
}

// The sample enemy as a middle boss.
class PenetratingArrowBossTest : public PenetratingArrowTest {
  protected:
    // Keeps the buff rows and makes sample enemy 101 a boss. The override replaces the base
    // class's patch, so both parts have to be joined here.
    std::string Patch() const override {
        return std::string(kArrowBuffRows) + "UPDATE master_enemies SET category = 2 WHERE id = 101;";
    }
};

TEST_F(PenetratingArrowBossTest, ABigArrowSlowsUntilBothBossesHaveLeftAndPullsNoBoss) {
    const Flight one = FlyBig({3.0f});
    EXPECT_EQ(one.slowStretches, 1);
    // With 0.8 between them the arrow touches the second boss before it leaves the first, so it
    // stays slow throughout and gets fast again about 0.8 later than with one boss.
    const Flight two = FlyBig({3.0f, 3.8f});
    EXPECT_EQ(two.slowStretches, 1);
    EXPECT_GT(two.leftAt, one.leftAt + 0.5f) << "the second boss keeps it slow";
    // A boss inside the vacuum stays where it stands.
    EnemyObject* boss = MakeEnemy(Center() + Vector3(1.5f, 1.2f, 0.0f), ++lastEnemyId);
    map->GetEnemyDictionary().GetOrAdd(4).Set(lastEnemyId, boss);
    const Skill::LevelParams& big = (*Params(SkillKind::ExEvolvedPenetratingArrow, 1).SubEffectParams())[0];
    // Arrow and boss stand where the pull test puts them with a common enemy, well inside the
    // vacuum's 2.5. The only difference is the enemy's category.
    auto* arrow = Lend<Arrow>(Kind::ESEPenetratingArrowBig, Center());
    ASSERT_NE(arrow, nullptr);
    arrow->Setup(1, &big, 10.0f, 1.0f, 0.0f, true);
    const Vector3 at = boss->transform()->position();
    Steps(10);
    // The whole position is compared, not just y, as a boss must not be moved in any direction.
    EXPECT_NEAR((boss->transform()->position() - at).magnitude(), 0.0f, 1e-3f);
}

TEST_F(PenetratingArrowTest, TheResonanceDropsRainsOnlyAndTheEvolvedBowRainsUnderItsBuff) {
    struct Case {
        SkillKind kind;
        std::vector<int> buffs;
        bool arrows, rains;
    };
    // The resonance rains without a buff and shoots no arrows. The rain buff adds rains to the
    // evolved bow's arrows but does nothing for the plain bow.
    const Case cases[] = {
        {SkillKind::ResonanceSkillExPenetratingArrow, {}, false, true},
        {SkillKind::ExEvolvedPenetratingArrow, {}, true, false},
        {SkillKind::ExEvolvedPenetratingArrow, {kRainBuff}, true, true},
        {SkillKind::ExPenetratingArrow, {kRainBuff}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.kind) + " with " + std::to_string(c.buffs.size()) + " buffs");
        EnemyObject* enemy = AddEnemy(Center() + Vector3(3.0f, 0.0f, 0.0f));
        ASSERT_NE(Follow(c.kind, 1, c.buffs), nullptr);
        bool arrows = false, rains = false;
        float farthest = 0.0f;
        for (int step = 0; step < 120; ++step) {
            Step();
            // Counts the small arrows of the plain and the evolved bow together, since a case uses
            // only one of them.
            arrows = arrows || LentOf({Kind::ESPenetratingArrow, Kind::ESEPenetratingArrow}) > 0;
            for (auto* rain : Active<EquipmentSkillPenetratingArrowRain>(Kind::ESEPenetratingArrowRain)) {
                rains = true;
                // Keeps the largest distance over all steps. In the cases without rain it stays 0,
                // so the limit below says something only where rains fell.
                farthest = std::max(farthest, (rain->transform()->position() - Center()).magnitude());
            }
        }
        EXPECT_EQ(arrows, c.arrows);
        EXPECT_EQ(rains, c.rains);
        EXPECT_LE(farthest, 3.0f + 1e-3f) << "within the rain's RangeRate";
        Skills().AttackSkills().Remove(c.kind);
        engine::Destroy(enemy->gameObject());
        // Rains that have already dropped may outlast their process. Waiting for the last one
        // keeps it from being counted in the next case.
        ASSERT_TRUE(StepUntil([&] { return LentOf({Kind::ESEPenetratingArrowRain}) == 0; }, 300));
    }
}

TEST_F(PenetratingArrowTest, FollowingRainsSpreadOverTheNearTargetsStickToThemAndSearchWhenOneDies) {
    // In the middle of the enemies' open arena: a target outside its walkable ground is lost.
    PlayerOf()->transform()->SetPosition(
        Vector3(attacktest::kArenaSide / 2.0f, attacktest::kArenaSide / 2.0f, 0.0f));
    Step();
    // Targets at 2 and 4 are within the detect radius. The one at 7 is not and must receive no
    // rain.
    EnemyObject* nearer = AddEnemyCentredAt(Vector3(2.0f, 0.0f, 0.0f));
    EnemyObject* farther = AddEnemyCentredAt(Vector3(0.0f, 4.0f, 0.0f));
    AddEnemyCentredAt(Vector3(-7.0f, 0.0f, 0.0f));  // beyond the detect radius of 6
    ASSERT_NE(Follow(SkillKind::ExEvolvedPenetratingArrow, 1, {kFollowBuff}), nullptr);
    using FollowRain = EquipmentSkillPenetratingTargetFollowArrowRain;
    std::vector<FollowRain*> rains;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (FollowRain* rain : Fresh<FollowRain>(Kind::ESEPenetratingTargetFollowArrowRain))
                rains.push_back(rain);
            return rains.size() >= 3u;
        },
        60));
    // Gives null both for a rain without a target and for one whose target is not an enemy, so the
    // comparisons below fail and do not crash on the missing target.
    const auto targetOf = [](const FollowRain& rain) {
        return rain.GetCurrentTagetInfo() ? rain.GetCurrentTagetInfo()->targetEnemy.Get() : nullptr;
    };
    // Three rains over two targets: one each and the spare one to the nearest, so two fall on the
    // enemy at 2 and one on the enemy at 4.
    EXPECT_EQ(targetOf(*rains[0]), nearer);
    EXPECT_EQ(targetOf(*rains[1]), nearer);
    EXPECT_EQ(targetOf(*rains[2]), farther);
    Steps(3);
    for (FollowRain* rain : rains) {
        EXPECT_EQ(rain->CurrentStateEventId(), FollowRain::StateEventId::FollowTarget);
        // A following rain lies on its target's centre. The 0.2 leaves room for the enemy's
        // movement within a step.
        EXPECT_NEAR((rain->GetCurrentPosition() - targetOf(*rain)->GetCenterPosition()).magnitude(), 0.0f,
                    0.2f);
    }
    // The nearer enemy dies: its rains search and approach the nearest one left.
    nearer->isDead = true;
    // The enemy is only marked dead and its object remains, so the rains have to notice the mark.
    // From its place at (2, 0) the enemy at (0, 4) is about 4.5 away and the third one 9, so the
    // search must choose the former.
    ASSERT_TRUE(
        StepUntil([&] { return targetOf(*rains[0]) == farther && targetOf(*rains[1]) == farther; }, 10));
    // The new target is known before the rain has reached it, hence a second and longer wait for
    // the state to return to following.
    ASSERT_TRUE(StepUntil(
        [&] { return rains[0]->CurrentStateEventId() == FollowRain::StateEventId::FollowTarget; }, 120))
        << "it glides there and follows";
    EXPECT_NEAR((rains[0]->GetCurrentPosition() - farther->GetCenterPosition()).magnitude(), 0.0f, 0.2f);
}

}  // namespace
}  // namespace skillprocesstest

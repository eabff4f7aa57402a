// The fire arrow on the real parts: charges one after another, the arrow along the facing at the
// charge's end, the first patch at the launch point, and a patch's burning and harmless fading.
#include <set>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "ingame/player/buffs/InGameBuffProcesser.h"
#include "ingame/skills/kinds/FireArrow/FireArrowAttackObjects.h"

namespace skillprocesstest {
namespace {

// Runs the skill's charge, arrow and patches by stepping the game and reading the objects in play.
// Two tests let the owner's process launch everything from a skill level, while the last lends a
// single patch and sets it up by hand, so its burning can be timed without a charge or an arrow.
class FireArrowTest : public SkillProcessTest {
  protected:
    template <class T>
    static std::vector<T*> InPlay() {
        std::vector<T*> objects;
        // The type search can also return objects that have already been released, so these are
        // dropped before anything is counted.
        for (T* object : engine::FindObjectsByType<T>())
            if (!object->IsReleased()) objects.push_back(object);
        return objects;
    }

    // The level has to be set before the sync, after which the process is looked up. Callers check
    // the result for null.
    PlayerSkillProcessBase* Own(SkillKind kind, int level) {
        Skills().SetAttackSkillLevel(kind, level);
        Host()->BeginProcessorsSync();
        return Process(kind);
    }
};

TEST_F(FireArrowTest, TheChargesOfACycleComeOneAfterAnother) {
    AddEnemy(Center() + Vector3(0.0f, 12.0f, 0.0f));
    ASSERT_NE(Own(SkillKind::FireArrow, 5), nullptr);
    const Skill::LevelParams& row = Params(SkillKind::FireArrow, 5);
    ASSERT_EQ(row.SkillNum(), 3);
    // Keyed by pointer and uid together, because a released charge object may be lent again and
    // the pointer alone would then count two charges as one.
    std::set<std::pair<AttackSkillFireArrowStartAttack*, int>> charges;
    std::size_t most = 0;
    // The sum for one charge is cut to whole steps before it is multiplied by three, one share for
    // each charge of the cycle.
    const int cycle = 3 * static_cast<int>(row.LifeTime() + 30.0f + row.RepeatTime() + 2.0f);
    for (int step = 0; step < cycle; ++step) {
        Step();
        const auto live = InPlay<AttackSkillFireArrowStartAttack>();
        most = std::max(most, live.size());
        for (AttackSkillFireArrowStartAttack* charge : live)
            charges.emplace(charge, charge->attackInstanceUid);
    }
    EXPECT_EQ(charges.size(), 3u);
    EXPECT_EQ(most, 1u) << "never two charges at once";
    // Three charges and three arrows make six, so a count above six needs patches as well.
    EXPECT_GT(Host()->GetTally(SkillKind::FireArrow).lent, 6) << "the charges, their arrows and patches";
}

TEST_F(FireArrowTest,
       TheArrowFliesAlongTheFacingAtTheChargesEndFromWhereTheChargeEndedAndLaysItsFirstPatchThere) {
    AddEnemy(Center() + Vector3(0.0f, 12.0f, 0.0f));
    ASSERT_NE(Own(SkillKind::FireArrow, 1), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !InPlay<AttackSkillFireArrowStartAttack>().empty(); }, 10));
    EXPECT_FLOAT_EQ(PlayerOf()->GetLastMoveAngle(), 90.0f) << "facing up at the start";
    // The owner turns right during the charge.
    Steps(5);
    // The turn comes after the 90 degree check and before the charge ends, so an arrow at 0
    // degrees must have read the facing at the end.
    PlayerOf()->SetLastMoveDirection(Vector3(1.0f, 0.0f, 0.0f));
    AttackSkillFireArrowStartAttack* charge = InPlay<AttackSkillFireArrowStartAttack>().front();
    Vector3 chargeAt;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Refreshed on each check while the charge lives, so it keeps the last place seen
            // before the release.
            if (!charge->IsReleased()) chargeAt = charge->transform()->position();
            return !InPlay<AttackSkillFireArrowBullet>().empty();
        },
        120));
    // Found once it plays (and has flown its first step).
    AttackSkillFireArrowBullet* arrow = InPlay<AttackSkillFireArrowBullet>().front();
    // SpeedRate is distance per second, and 60 steps make a second.
    const float step = arrow->levelParams->SpeedRate() / 60.0f;
    EXPECT_NEAR(arrow->damageHitAngle, PlayerOf()->GetLastMoveAngle(), 0.01f);
    EXPECT_NEAR(arrow->damageHitAngle, 0.0f, 0.01f) << "the facing at the charge's end";
    EXPECT_NEAR(Vector3::Distance(arrow->transform()->position(), chargeAt), step, 0.01f);
    // The distance alone would accept any direction; an x difference of a full step leaves only
    // the right.
    EXPECT_NEAR(arrow->transform()->position().x - chargeAt.x, step, 0.01f) << "to the right";
    Step();
    const auto patches = InPlay<AttackSkillFireArrowFireRoad>();
    ASSERT_EQ(patches.size(), 1u) << "a patch at the launch point";
    EXPECT_LT(Vector3::Distance(patches.front()->transform()->position(), chargeAt), 0.05f);
    // Then one each interval of its flight.
    const float interval =
        PlayerSkillProcessFireArrow::CreateExtraParam((*Params(SkillKind::FireArrow, 1).SubEffectParams())[1])
            .DamageRoadIntervalDistance;
    ASSERT_GT(interval, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return InPlay<AttackSkillFireArrowFireRoad>().size() >= 3; }, 60));
    const auto road = InPlay<AttackSkillFireArrowFireRoad>();
    // Only y is compared, since the patches lie at different x along a flight to the right.
    for (AttackSkillFireArrowFireRoad* patch : road)
        EXPECT_NEAR(patch->transform()->position().y, chargeAt.y, 0.05f) << "along the arrow's flight";
}

TEST_F(FireArrowTest, APatchBurnsEnemiesAndBuffsThePartnersInItThenFadesForASecondThatDealsNothing) {
    const Skill::LevelParams& fireRoad = (*Params(SkillKind::FireArrow, 1).SubEffectParams())[1];
    ASSERT_NE(fireRoad.PlayerInGameBuffId(), InGameBuffDefs::Kind{});
    ASSERT_FALSE(fireRoad.Master().CanSelfHit());
    const Vector3 at = Center(2);
    EnemyObject* enemy = AddEnemy(at);
    // The owner joins the partner inside the patch, so its missing buff can't be put down to
    // distance.
    PlayerOf(1)->transform()->SetPosition(PlayerOf(2)->transform()->position());
    Step();
    auto* patch = Lend<AttackSkillFireArrowFireRoad>(Kind::AttackSkillFireArrowFireRoad, at);
    patch->Setup(1, &fireRoad, 10.0f, 1.0f, at);
    const std::int64_t hp = enemy->GetHp();
    ASSERT_TRUE(StepUntil([&] { return enemy->GetHp() < hp; }, 10)) << "it burns";
    EXPECT_TRUE(PlayerOf(2)->GetInGameBuffProcesser()->GetCalcParams().IsBuffed()) << "the partner's buff";
    EXPECT_FALSE(PlayerOf(1)->GetInGameBuffProcesser()->GetCalcParams().IsBuffed()) << "not the owner's";
    ASSERT_TRUE(StepUntil([&] { return !patch->IsBurning(); }, static_cast<int>(fireRoad.LifeTime()) + 2));
    const std::int64_t faded = enemy->GetHp();
    // 55 steps stay just short of the 60 in a second; the release must then follow within 10 more.
    Steps(55);
    EXPECT_FALSE(patch->IsReleased()) << "it fades for a second";
    EXPECT_EQ(enemy->GetHp(), faded) << "the fading second deals nothing";
    EXPECT_TRUE(StepUntil([&] { return patch->IsReleased(); }, 10));
}

}  // namespace
}  // namespace skillprocesstest

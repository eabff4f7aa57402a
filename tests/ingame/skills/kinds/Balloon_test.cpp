// The balloons on their sample rows (4001 to 4005, 4101): the first balloon of a cycle beside its
// owner, the float, the pause, and the blast's chain (the patterns' RepeatHitFrame 6: the n-th
// enemy of a blast damaged n x 0.1 s after its contact); lent and set up as the process does.
#include <algorithm>
#include <vector>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/skills/kinds/Balloon/AttackSkillBalloon.h"

namespace skillprocesstest {
namespace {

class BalloonTest : public SkillProcessTest {
  protected:
    AttackSkillBalloon* Shown() const {
        for (AttackSkillBalloon* balloon : engine::FindObjectsByType<AttackSkillBalloon>())
            if (!balloon->IsReleased() && balloon->gameObject()->activeSelf()) return balloon;
        return nullptr;
    }
    const Skill::LevelParams& Pattern(SkillKind kind, int index) {
        return (*Params(kind, 1).SubEffectParams())[static_cast<std::size_t>(index)];
    }
};

// Facing left at the start, the owner's first balloon stands 1.5 to its left and 0.5 up.
TEST_F(BalloonTest, TheFirstBalloonOfACycleStandsBesideTheOwnerOnItsFacingSide) {
    AddEnemy(Center() + Vector3(0.0f, 20.0f, 0.0f));
    ASSERT_EQ(PlayerOf()->GetHorizontalDirection(), Player::HorizontalDirection::Left);
    const Vector3 expected = PlayerOf()->transform()->localPosition() + Vector3(-1.5f, 0.5f, 0.0f);
    Skills().SetAttackSkillLevel(SkillKind::Balloon, 1);
    Host()->BeginProcessorsSync();
    ASSERT_TRUE(StepUntil([&] { return Shown() != nullptr; }, 60));
    const Vector3 at = Shown()->transform()->position();
    EXPECT_NEAR(at.x, expected.x, 1e-3f);
    EXPECT_NEAR(at.y, expected.y, 0.1f) << "it has just begun to climb";
    EXPECT_LT(Shown()->CurrentPattern(), 2);
}

// The float pushes a balloon up until it climbs faster than SpeedRate; the action pause stops it
// dead, and it goes on at SpeedRate up when the pause ends.
TEST_F(BalloonTest, ABalloonClimbsAtSpeedRateAndStandsStillInThePause) {
    const Skill::LevelParams& pattern = Pattern(SkillKind::Balloon, 0);
    auto* balloon = Lend<AttackSkillBalloon>(Kind::AttackSkillBalloon, Center() + Vector3(0.0f, -3.0f, 0.0f));
    ASSERT_NE(balloon, nullptr);
    balloon->Setup(1, &pattern, 10.0f, 1.0f, 0, nullptr);
    Steps(30);
    const float climb = balloon->rig->velocity().y;
    EXPECT_GT(climb, pattern.SpeedRate());
    EXPECT_LT(climb, pattern.SpeedRate() * 1.2f);
    game->RequestPauseStatus(true);
    Steps(2);
    const Vector3 held = balloon->transform()->position();
    Steps(5);
    EXPECT_EQ(balloon->transform()->position(), held);
    EXPECT_FLOAT_EQ(balloon->rig->velocity().y, 0.0f);
    game->RequestPauseStatus(false);
    Step();
    EXPECT_GE(balloon->rig->velocity().y, pattern.SpeedRate());
    EXPECT_LT(balloon->rig->velocity().y, pattern.SpeedRate() * 1.2f);
    balloon->Disappear();
}

// A balloon touched by an enemy explodes. The first enemy in the blast is damaged at once, the
// second 6 frames (0.1 s) after its contact and the third 12 frames (0.2 s) after its contact;
// the balloon leaves after the blast.
TEST_F(BalloonTest, ABlastDamagesItsSecondEnemy0_1sAndItsThird0_2sAfterContact) {
    const Skill::LevelParams& pattern = Pattern(SkillKind::Balloon, 0);
    ASSERT_EQ(pattern.RepeatHitFrame(), 6);
    auto* balloon = Lend<AttackSkillBalloon>(Kind::AttackSkillBalloon, Center() + Vector3(0.0f, -3.0f, 0.0f));
    ASSERT_NE(balloon, nullptr);
    balloon->Setup(1, &pattern, 10.0f, 1.0f, 0, nullptr);
    std::vector<EnemyObject*> enemies;
    for (int i = 0; i < 3; ++i)
        enemies.push_back(AddEnemy(Center() + Vector3(6.0f * static_cast<float>(i + 1), 20.0f, 0.0f)));
    Steps(2);
    std::vector<std::int64_t> hp;
    for (EnemyObject* enemy : enemies)
        hp.push_back(enemy->GetHp());
    std::vector<int> moved(3, -1);
    std::vector<int> damaged(3, -1);
    for (int frame = 0; frame < 24; ++frame) {
        // One enemy onto the balloon every 3 frames.
        if (frame % 3 == 0 && frame / 3 < 3) {
            MoveEnemy(*enemies[frame / 3], balloon->transform()->position());
            moved[frame / 3] = frame;
        }
        Step();
        for (int i = 0; i < 3; ++i)
            if (damaged[i] < 0 && enemies[i]->GetHp() < hp[i]) damaged[i] = frame;
    }
    ASSERT_TRUE(std::all_of(damaged.begin(), damaged.end(), [](int f) { return f >= 0; }));
    EXPECT_EQ(balloon->ExplosionContacts(), 3);
    // An enemy moved before a step is touched in that step.
    EXPECT_LE(damaged[0] - moved[0], 1) << "the first at once, the blast on a step after the body's contact";
    EXPECT_EQ(damaged[1] - moved[1], 6);
    EXPECT_EQ(damaged[2] - moved[2], 12);
    EXPECT_TRUE(StepUntil([&] { return balloon->IsReleased(); }, 20)) << "gone after the blast";
    for (EnemyObject* enemy : enemies) {
        map->GetEnemyDictionary().GetOrAdd(4).Remove(enemy->GetEnemyId());
        engine::Destroy(enemy->gameObject());
    }
    Step();
}

// A normal balloon that meets no enemy explodes at the end of its life (240 frames) and leaves
// once its blast has played (0.4 s).
TEST_F(BalloonTest, ANormalBalloonExplodesAtItsLifesEndAndLeavesAfterTheBlast) {
    const Skill::LevelParams& pattern = Pattern(SkillKind::Balloon, 0);
    ASSERT_EQ(static_cast<int>(pattern.LifeTime()), 240);
    auto* balloon = Lend<AttackSkillBalloon>(Kind::AttackSkillBalloon, Center() + Vector3(0.0f, -3.0f, 0.0f));
    ASSERT_NE(balloon, nullptr);
    balloon->Setup(1, &pattern, 10.0f, 1.0f, 0, nullptr);
    const int idle = Idle(Kind::AttackSkillBalloon);
    Steps(238);
    EXPECT_TRUE(balloon->CanBodyHit());
    Steps(4);
    EXPECT_FALSE(balloon->CanBodyHit()) << "exploding";
    EXPECT_FALSE(balloon->IsReleased());
    ASSERT_TRUE(StepUntil([&] { return balloon->IsReleased(); }, 40));
    EXPECT_EQ(Idle(Kind::AttackSkillBalloon), idle + 1);
}

}  // namespace
}  // namespace skillprocesstest

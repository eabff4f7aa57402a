// The salamanders on their sample rows (7001 to 7005, 7101: SkillNum 3, EvolvedInjectionNum 3,
// EvolvedInterval 600, RepeatTime 18 frames; 18101): the swarm's volley, the lizard's image and
// its one bomb (7050, 7150).
#include <cmath>
#include <vector>

#include "SkillProcessFixture.h"
#include "engine/object/Transform.h"
#include "ingame/skills/kinds/Salamander/AttackSkillSalamander.h"

namespace skillprocesstest {
namespace {

using SalamanderTest = SkillProcessTest;

// An evolved volley sends 3 x 3 lizards, 10 frames (600 / 60) after each, and RepeatTime after
// each shot's last.
TEST_F(SalamanderTest, AnEvolvedVolleySendsSkillNumTimesEvolvedInjectionNumLizardsTenFramesApart) {
    AddEnemy(Center() + Vector3(0.0f, 20.0f, 0.0f));
    Skills().SetAttackSkillLevel(SkillKind::EvolvedSalamander, 1);
    Host()->BeginProcessorsSync();
    std::vector<int> sentAt;
    for (int frame = 0; frame < 200; ++frame) {
        const int lent = Host()->GetTally(SkillKind::EvolvedSalamander).lent;
        Step();
        for (int i = lent; i < Host()->GetTally(SkillKind::EvolvedSalamander).lent; ++i)
            sentAt.push_back(frame);
    }
    ASSERT_GE(sentAt.size(), 9u);
    for (std::size_t i = 1; i < 9; ++i)
        EXPECT_EQ(sentAt[i] - sentAt[i - 1], i % 3 == 0 ? 10 + 18 : 10) << "lizard " << i;
    EXPECT_EQ(sentAt.size(), 9u) << "then CoolTime (120 frames)";
}

// The art faces -x: a lizard turns to its angle minus 180 and, with its image inverted (a target
// to the right), is mirrored vertically.
TEST_F(SalamanderTest, ALizardTurnsToItsAngleMinus180AndMirrorsItsInvertedImage) {
    struct Case {
        float angle;
        bool inverted;
    };
    for (const Case& c : {Case{0.0f, true}, Case{180.0f, false}, Case{90.0f, false}}) {
        SCOPED_TRACE(c.angle);
        auto* lizard = Lend<AttackSkillSalamander>(Kind::AttackSkillSalamander, Center());
        ASSERT_NE(lizard, nullptr);
        lizard->Setup(c.inverted, 1, &Params(SkillKind::Salamander, 1), 10.0f, 1.0f, c.angle, false, nullptr);
        Step();
        EXPECT_NEAR(std::remainder(lizard->transform()->localEulerAngles().z - (c.angle - 180.0f), 360.0f),
                    0.0f, 1e-3f);
        EXPECT_EQ(lizard->transform()->localScale().y < 0.0f, c.inverted);
        lizard->Disappear();
    }
}

// An enemy and a wall on the lizard's way touch it in the same step: one bomb, which hits the
// enemy. A lizard meeting nothing bursts where its life ends.
TEST_F(SalamanderTest, ASecondTriggerInOneStepMakesNoSecondBomb) {
    const Vector3 from = Center() + Vector3(0.0f, -3.0f, 0.0f);
    EnemyObject* enemy = AddEnemy(from + Vector3(2.0f, 0.0f, 0.0f));
    MakeWall(enemy->GetCenterPosition());
    const int idleBombs = Idle(Kind::AttackSkillEvolvedSalamanderBomb);
    auto* lizard = Lend<AttackSkillSalamander>(Kind::AttackSkillSalamander, from);
    ASSERT_NE(lizard, nullptr);
    lizard->Setup(true, 1, &Params(SkillKind::Salamander, 1), 10.0f, 1.0f, 0.0f, false, nullptr);
    const std::int64_t hp = enemy->GetHp();
    ASSERT_TRUE(StepUntil([&] { return lizard->IsReleased(); }, 40));
    EXPECT_EQ(Idle(Kind::AttackSkillEvolvedSalamanderBomb), idleBombs - 1);
    Steps(3);
    EXPECT_LT(enemy->GetHp(), hp);
    ASSERT_TRUE(StepUntil([&] { return Idle(Kind::AttackSkillEvolvedSalamanderBomb) == idleBombs; }, 40));

    auto* lone =
        Lend<AttackSkillSalamander>(Kind::AttackSkillSalamander, Center() + Vector3(0.0f, 3.0f, 0.0f));
    ASSERT_NE(lone, nullptr);
    lone->Setup(false, 1, &Params(SkillKind::Salamander, 1), 10.0f, 1.0f, 90.0f, false, nullptr);
    const int idle = Idle(Kind::AttackSkillEvolvedSalamanderBomb);
    Steps(59);
    EXPECT_FALSE(lone->IsReleased());
    ASSERT_TRUE(StepUntil([&] { return lone->IsReleased(); }, 3)) << "its 60 frames";
    EXPECT_EQ(Idle(Kind::AttackSkillEvolvedSalamanderBomb), idle - 1);
}

}  // namespace
}  // namespace skillprocesstest

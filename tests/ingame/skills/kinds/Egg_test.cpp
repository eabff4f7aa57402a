// The eggs on their sample rows (4801 to 4805, 4901, 18201): the evolved egg (4 units a second,
// RollingSec 1.5 s) hatching once its owner has a target, breathing its breath 4950 (a second)
// from the firing root of the target's side and rolling on along its throw; and the breath its
// life's end may end.
#include <cmath>
#include <vector>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"
#include "ingame/skills/kinds/Egg/AttackSkillEgg.h"

namespace skillprocesstest {
namespace {

class EggTest : public SkillProcessTest {
  protected:
    AttackSkillEgg* ThrowEvolvedEgg(float angle) {
        auto* egg = Lend<AttackSkillEgg>(Kind::AttackSkillEvolvedEgg, Center() + Vector3(0.0f, -2.0f, 0.0f));
        if (egg) egg->Setup(1, Host(), &Params(SkillKind::EvolvedEgg, 1), 10.0f, 1.0f, angle, false, nullptr);
        return egg;
    }
    static float VelocityAngle(const AttackSkillEgg& egg) {
        const engine::Vector2 v = egg.rig->velocity();
        return MathMisc::CalcAngle(Vector3(v.x, v.y, 0.0f));
    }
    void RemoveEnemy(EnemyObject* enemy) {
        map->GetEnemyDictionary().GetOrAdd(4).Remove(enemy->GetEnemyId());
        engine::Destroy(enemy->gameObject());
        Step();
    }
};

// With no target the egg rolls past its RollingSec; once an enemy stands to one side it stops,
// breathes from that side (mirrored to the left) and then rolls on along its throw at SpeedRate.
TEST_F(EggTest, AnEvolvedEggHatchesOnceATargetExistsAndRollsOnAtFullSpeed) {
    for (const float side : {-3.0f, 3.0f}) {
        SCOPED_TRACE(side);
        AttackSkillEgg* egg = ThrowEvolvedEgg(0.0f);
        ASSERT_NE(egg, nullptr);
        const float speed = Params(SkillKind::EvolvedEgg, 1).SpeedRate();
        Steps(100);
        EXPECT_EQ(egg->Hatchings(), 0) << "no target yet";
        EXPECT_NEAR(egg->rig->velocity().magnitude(), speed, 1e-3f);
        const int idleBreaths = Idle(Kind::AttackSkillEvolvedEggBleath);
        EnemyObject* enemy = AddEnemy(egg->transform()->position() + Vector3(side, 2.0f, 0.0f));
        ASSERT_TRUE(StepUntil([&] { return egg->Hatchings() == 1; }, 5));
        Step();
        EXPECT_NEAR(egg->rig->velocity().magnitude(), 0.0f, 1e-3f) << "stopped to hatch";
        const Vector3 d = enemy->GetCenterPosition() - egg->transform()->position();
        const float facing = MathMisc::CalcAngle(d) + (side < 0.0f ? 180.0f : 0.0f);
        EXPECT_NEAR(std::remainder(egg->transform()->localEulerAngles().z - facing, 360.0f), 0.0f, 20.0f);
        EXPECT_EQ(egg->dragon->beginParticle->transform()->localScale().x < 0.0f, side < 0.0f);
        ASSERT_TRUE(
            StepUntil([&] { return Idle(Kind::AttackSkillEvolvedEggBleath) == idleBreaths - 1; }, 40));
        ASSERT_NE(egg->OwnBleath(), nullptr);
        EXPECT_EQ(egg->OwnBleath()->transform()->position().x < egg->transform()->position().x, side < 0.0f)
            << "breathed from the target's side";
        ASSERT_TRUE(StepUntil([&] { return egg->rig->velocity().magnitude() > 0.0f; }, 120));
        Step();
        EXPECT_NEAR(egg->rig->velocity().magnitude(), speed, 1e-3f);
        EXPECT_NEAR(std::remainder(VelocityAngle(*egg), 360.0f), 0.0f, 1e-2f) << "along its throw";
        egg->Disappear();
        RemoveEnemy(enemy);
    }
}

// The breath ends by its own LifeTime and goes back to its pool; lent again (all five, so also
// the one the egg had) it is no longer the egg's, and the egg's life end leaves it burning.
TEST_F(EggTest, AnEggsLifeEndEndsNoBreathThatIsNoLongerItsOwnLending) {
    AttackSkillEgg* egg = ThrowEvolvedEgg(90.0f);
    ASSERT_NE(egg, nullptr);
    EnemyObject* enemy = AddEnemy(Center() + Vector3(4.0f, 4.0f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return egg->OwnBleath() != nullptr; }, 150));
    ASSERT_TRUE(StepUntil([&] { return egg->OwnBleath() == nullptr; }, 70)) << "its breath ran its LifeTime";
    std::vector<AttackSkillCommonStational*> others;
    // Lent with the egg row's 240 frames, so that they outlive the egg.
    const Skill::LevelParams& longer = Params(SkillKind::EvolvedEgg, 1);
    while (Idle(Kind::AttackSkillEvolvedEggBleath) > 0) {
        auto* other = Lend<AttackSkillCommonStational>(Kind::AttackSkillEvolvedEggBleath, Center());
        ASSERT_NE(other, nullptr);
        other->Setup(2, &longer, 10.0f, 1.0f, 0.0f, false, true, false, true, nullptr, nullptr, false);
        others.push_back(other);
    }
    EXPECT_EQ(egg->OwnBleath(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return egg->IsReleased(); }, 100));
    for (AttackSkillCommonStational* other : others)
        EXPECT_FALSE(other->IsReleased());
    for (AttackSkillCommonStational* other : others)
        other->Disappear();
    RemoveEnemy(enemy);
}

}  // namespace
}  // namespace skillprocesstest

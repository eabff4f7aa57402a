// The spear's process on sample player 1 with the sample rows: ExSpear 3201-3205 with their balls
// 3251-3255, ExEvolvedSpear 3301 with 3350-3353.
#include <algorithm>
#include <cmath>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearBallAttack.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearExplotion.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearRoadAttack.h"
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearSlashAttack.h"
#include "ingame/skills/weapons/Spear/PlayerSkillProcessSpear.h"

namespace skillprocesstest {
namespace {

using Ball = EquipmentSkillSpearBallAttack;

class SpearProcessTest : public SkillProcessTest {
  protected:
    PlayerSkillProcessSpear* Own(SkillKind kind, int level) {
        Skills().SetAttackSkillLevel(kind, level);
        Host()->BeginProcessorsSync();
        return dynamic_cast<PlayerSkillProcessSpear*>(Process(kind));
    }
    template <class T>
    static std::vector<T*> Active() {
        std::vector<T*> live;
        for (T* object : engine::FindObjectsByType<T>())
            if (!object->IsReleased()) live.push_back(object);
        return live;
    }
    int Lent(SkillKind kind) const { return Host()->GetTally(kind).lent; }
};

TEST_F(SpearProcessTest, ThreeBallsStartEvenlyAt0_120And240DegreesBesideTheThrust) {
    AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    ASSERT_NE(Own(SkillKind::ExSpear, 3), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Active<Ball>().size() == 3; }, 120));
    EXPECT_EQ(Active<EquipmentSkillSpearSlashAttack>().size(), 1u);
    // Direction 0 is clockwise: each ball has turned the same d in [0, one step] below its start.
    const float speed = (*Params(SkillKind::ExSpear, 3).SubEffectParams())[0].SpeedRate();
    std::vector<float> below;
    for (const Ball* ball : Active<Ball>())
        below.push_back(std::fmod(120.0f - std::fmod(ball->positionAngle() + 720.0f, 120.0f), 120.0f));
    for (float d : below) {
        EXPECT_NEAR(d, below.front(), 0.01f);
        EXPECT_LE(d, speed + 0.01f);
    }
    std::vector<float> starts;
    for (const Ball* ball : Active<Ball>())
        starts.push_back(std::round(std::fmod(ball->positionAngle() + below.front() + 720.0f, 360.0f)));
    std::sort(starts.begin(), starts.end());
    EXPECT_EQ(starts, (std::vector<float>{0.0f, 120.0f, 240.0f}));
    EXPECT_EQ(Lent(SkillKind::ExSpear), 4);
}

TEST_F(SpearProcessTest, TheNextThrustWaitsForTheBallsAndCoolTimeAndABallEndedOutsidePlayEndsItsWait) {
    AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    PlayerSkillProcessSpear* process = Own(SkillKind::ExSpear, 5);
    ASSERT_NE(process, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Active<Ball>().size() == 4; }, 120));
    const int firstCycle = Lent(SkillKind::ExSpear);
    EXPECT_EQ(firstCycle, 5);
    // A game over mid-cycle: the balls end while the quest is not in play.
    game->battleContext.currentStateEventId = QuestStateEventId::GameOver;
    for (Ball* ball : Active<Ball>())
        ball->Disappear();
    Steps(200);
    // The continue: the same process attacks again.
    game->battleContext.currentStateEventId = QuestStateEventId::Gaming;
    ASSERT_TRUE(StepUntil([&] { return Lent(SkillKind::ExSpear) > firstCycle; }, 400));
    EXPECT_EQ(Process(SkillKind::ExSpear), process);
}

class SpearNoBallTest : public SpearProcessTest {
  protected:
    std::string Patch() const override {
        return "UPDATE master_skill_effects SET skill_num = 0 WHERE id = 3251;";
    }
};

TEST_F(SpearNoBallTest, ABallCountOf0LendsNoBallAndTheCycleGoesOnWhenTheThrustEnds) {
    AddEnemy(Center() + Vector3(4.0f, 0.0f, 0.0f));
    ASSERT_NE(Own(SkillKind::ExSpear, 1), nullptr);
    const Skill::LevelParams& row = Params(SkillKind::ExSpear, 1);
    ASSERT_TRUE(StepUntil([&] { return Lent(SkillKind::ExSpear) == 1; }, 60));
    const int cycle = static_cast<int>(row.LifeTime() + row.CoolTime());
    ASSERT_TRUE(StepUntil([&] { return Lent(SkillKind::ExSpear) == 2; }, cycle + 10));
    EXPECT_TRUE(Active<Ball>().empty());
}

TEST_F(SpearProcessTest, TheEvolvedThrustBoostsLaysARoadPieceEveryUnitAndEndsInTheExplosion) {
    AddEnemy(Center() + Vector3(4.0f, 6.0f, 0.0f));
    PlayerSkillProcessSpear* process = Own(SkillKind::ExEvolvedSpear, 1);
    ASSERT_NE(process, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !Active<EquipmentSkillSpearSlashAttack>().empty(); }, 120));
    EXPECT_TRUE(process->IsActiveDamageRoad());
    // The owner walks 0.1 a step for 35 steps: 3.5 units, three road pieces.
    Vector3 at = PlayerOf()->transform()->position();
    for (int i = 0; i < 35; ++i) {
        at.x += 0.1f;
        PlayerOf()->transform()->SetPosition(at);
        Step();
    }
    EXPECT_EQ(Active<EquipmentSkillSpearRoadAttack>().size(), 3u);
    EXPECT_FLOAT_EQ(process->StopCounter(), 0.0f);
    // Standing still counts action frames.
    Steps(10);
    EXPECT_GE(process->StopCounter(), 9.0f);
    ASSERT_TRUE(StepUntil([&] { return !Active<EquipmentSkillSpearExplotion>().empty(); }, 300));
    EXPECT_FALSE(process->IsActiveDamageRoad());
    const EquipmentSkillSpearExplotion* explosion = Active<EquipmentSkillSpearExplotion>().front();
    ASSERT_TRUE(explosion->landedDamageRate.has_value());
    EXPECT_FLOAT_EQ(*explosion->landedDamageRate, 1.5f);
}

}  // namespace
}  // namespace skillprocesstest

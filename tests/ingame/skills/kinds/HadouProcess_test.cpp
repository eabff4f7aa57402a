// The wave shot's process on sample rows 5201 (Hadou) and 5301 (EvolvedHadou): the waves leave
// along the owner's last move whatever the enemies' places, only while an enemy is on the map, and
// end on the wall in their way.
#include <cmath>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"

namespace skillprocesstest {
namespace {

struct WaveCase {
    const char* name;
    SkillKind kind;
    Kind wave;
};

class HadouProcessTest : public SkillProcessTest, public testing::WithParamInterface<WaveCase> {
  protected:
    // The first wave of the kind in flight, if any.
    AttackSkillCommonBullet* FlyingWave() const {
        for (AttackSkillCommonBullet* bullet : engine::FindObjectsByType<AttackSkillCommonBullet>())
            if (!bullet->IsReleased() && bullet->LoadedObjects() == GetParam().wave) return bullet;
        return nullptr;
    }
    // The owner facing left, the kind owned and its process begun.
    void OwnFacingLeft() {
        PlayerOf(1)->SetLastMoveDirection(Vector3(-1.0f, 0.0f, 0.0f));
        Skills(1).SetAttackSkillLevel(GetParam().kind, 1);
        Host(1)->BeginProcessorsSync();
    }
};

TEST_P(HadouProcessTest, AWaveWaitsForAnEnemyThenLeavesAlongTheLastMoveWithTheEnemyBehind) {
    OwnFacingLeft();
    Steps(90);
    EXPECT_EQ(FlyingWave(), nullptr) << "no enemy on the map, no wave";
    AddEnemy(Center() + Vector3(3.0f, 0.0f, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return FlyingWave() != nullptr; }, 10));
    AttackSkillCommonBullet* wave = FlyingWave();
    EXPECT_NEAR(std::remainder(wave->damageHitAngle - 180.0f, 360.0f), 0.0f, 1e-3f);
    const Vector3 from = Center() - Vector3(wave->levelParams->ForwardPositionOffset(), 0.0f, 0.0f);
    // Found after the step it was lent in: at most one step of flight from its start.
    const float step = wave->levelParams->SpeedRate() / 60.0f;
    EXPECT_LE(wave->transform()->position().x, from.x + 1e-3f);
    EXPECT_GE(wave->transform()->position().x, from.x - step - 1e-3f);
    EXPECT_NEAR(wave->transform()->position().y, from.y, 1e-3f);
    const float x = wave->transform()->position().x;
    Steps(5);
    EXPECT_LT(wave->transform()->position().x, x - 0.1f) << "away from the enemy";
    EXPECT_NEAR(wave->transform()->position().y, from.y, 1e-3f);
}

TEST_P(HadouProcessTest, AWaveEndsOnTheWallInItsWay) {
    AddEnemy(Center() + Vector3(3.0f, 0.0f, 0.0f));
    MakeWall(Center() - Vector3(3.0f, 0.0f, 0.0f));
    OwnFacingLeft();
    ASSERT_TRUE(StepUntil([&] { return FlyingWave() != nullptr; }, 10));
    AttackSkillCommonBullet* wave = FlyingWave();
    const engine::ObjectRef<AttackSkillCommonBullet> live(wave);
    const float lifeFrames = wave->levelParams->LifeTime();
    ASSERT_GT(lifeFrames, 40.0f) << "a life longer than the way to the wall";
    int frames = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            ++frames;
            return !live.Get() || wave->IsReleased();
        },
        40));
    EXPECT_LT(static_cast<float>(frames), lifeFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Waves, HadouProcessTest,
    testing::Values(WaveCase{"Hadou", SkillKind::Hadou, Kind::AttackSkillHadou},
                    WaveCase{"EvolvedHadou", SkillKind::EvolvedHadou, Kind::AttackSkillEvolvedHadou}),
    [](const testing::TestParamInfo<WaveCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skillprocesstest

// The flashes on their sample rows (6601 to 6605: a 125-degree fan of radius 3 half a unit in front
// of the owner along its last move, LifeTime 18 frames, its blow-up 6650 to 6654 12 frames; the
// evolved 6701) after their charge-up glows.
#include <algorithm>
#include <string>
#include <vector>

#include "SkillProcessFixture.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/Transform.h"
#include "ingame/skills/kinds/Flash/AttackSkillFlash.h"
#include "ingame/skills/kinds/Flash/PlayerSkillProcessFlash.h"

namespace skillprocesstest {
namespace {

class FlashTest : public SkillProcessTest {
  protected:
    void Start(SkillKind kind, int level = 1) {
        if (!enemy) enemy = AddEnemy(Center() + Vector3(0.0f, 1.5f, 0.0f));
        Skills().SetAttackSkillLevel(kind, level);
        Host()->BeginProcessorsSync();
    }
    EnemyObject* enemy = nullptr;
};

// The charge-up glow shows at once and the flash is lent as it goes: 0.5 s, evolved 0.9 s.
struct ChargeCase {
    SkillKind kind;
    Kind glow;
    Kind flash;
    int frames;
};
class FlashChargeTest : public FlashTest, public testing::WithParamInterface<ChargeCase> {};

TEST_P(FlashChargeTest, TheChargeLastsItsLengthThenTheFlashIsLent) {
    const ChargeCase c = GetParam();
    const int glows = Idle(c.glow);
    const int flashes = Idle(c.flash);
    Start(c.kind);
    int glowAt = -1;
    int flashAt = -1;
    for (int frame = 0; frame < 120 && flashAt < 0; ++frame) {
        Step();
        if (glowAt < 0 && Idle(c.glow) < glows) glowAt = frame;
        if (Idle(c.flash) < flashes) flashAt = frame;
    }
    ASSERT_GE(glowAt, 0);
    ASSERT_GE(flashAt, 0);
    EXPECT_EQ(flashAt - glowAt, c.frames);
    EXPECT_EQ(Idle(c.glow), glows) << "the glow went back as the flash came";
}

INSTANTIATE_TEST_SUITE_P(
    Forms, FlashChargeTest,
    testing::Values(ChargeCase{SkillKind::Flash, Kind::AttackSkillFlashStartEffect, Kind::AttackSkillFlash,
                               30},
                    ChargeCase{SkillKind::EvolvedFlash, Kind::AttackSkillEvolvedFlashStartEffect,
                               Kind::AttackSkillEvolvedFlash, 54}),
    [](const testing::TestParamInfo<ChargeCase>& info) { return NameOf(info.param.kind); });

// Three enemies in the fan are hit in one step: three sparks, one at each enemy's centre.
TEST_F(FlashTest, ThreeEnemiesHitAtOnceLeaveThreeSparks) {
    const std::vector<EnemyObject*> enemies = {AddEnemy(Center() + Vector3(0.0f, 1.5f, 0.0f)),
                                               AddEnemy(Center() + Vector3(-0.8f, 1.6f, 0.0f)),
                                               AddEnemy(Center() + Vector3(0.8f, 1.6f, 0.0f))};
    enemy = enemies.front();
    const int sparks = Idle(Kind::AttackSkillFlashHitEffect);
    Start(SkillKind::Flash);
    ASSERT_TRUE(StepUntil([&] { return Host()->GetTally(SkillKind::Flash).hits > 0; }, 60));
    EXPECT_EQ(Host()->GetTally(SkillKind::Flash).hits, 3);
    EXPECT_EQ(sparks - Idle(Kind::AttackSkillFlashHitEffect), 3);
    Step();  // the sparks show
    for (EnemyObject* hit : enemies) {
        const auto found = engine::FindObjectsByType<AttackSkillFlashEffect>();
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const AttackSkillFlashEffect* spark) {
            return !spark->IsReleased() && spark->LoadedObjects() == Kind::AttackSkillFlashHitEffect &&
                   spark->transform()->position() == hit->GetCenterPosition();
        }));
    }
}

// A level-up during the charge replaces the process: its glow goes back at once, not left for good.
TEST_F(FlashTest, AGlowChargingWhenItsProcessEndsGoesBack) {
    Start(SkillKind::Flash);
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto* process = static_cast<PlayerSkillProcessFlash*>(Process(SkillKind::Flash));
            return process && process->ChargeEffect();
        },
        10));
    const engine::ObjectRef<AttackSkillFlashEffect> glow(
        static_cast<PlayerSkillProcessFlash*>(Process(SkillKind::Flash))->ChargeEffect());
    Step();
    Skills().SetAttackSkillLevel(SkillKind::Flash, 2);
    ASSERT_TRUE(StepUntil([&] { return !glow.Get() || glow.Get()->IsReleased(); }, 5));
}

}  // namespace
}  // namespace skillprocesstest

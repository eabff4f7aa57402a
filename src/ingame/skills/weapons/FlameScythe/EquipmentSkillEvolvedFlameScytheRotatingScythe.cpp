/*
 * Carries a scythe around its owner by setting its position outright at each step instead of
 * giving it a velocity. Setup stores the starting angle and a completion source, Play starts the
 * loop that turns and places it, and the disappeared callback completes the source for whoever
 * waits on it.
 */
#include "ingame/skills/weapons/FlameScythe/EquipmentSkillEvolvedFlameScytheRotatingScythe.h"

#include "engine/object/Transform.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"

void EquipmentSkillEvolvedFlameScytheRotatingScythe::Setup(int playerId, const ::Skill::LevelParams* param,
                                                           float attackPower, float shieldDamageRate,
                                                           float angle) {
    AttackSkillCommonBase::Setup(
        playerId, param, attackPower, shieldDamageRate, 0.0f, false, true, false, false, nullptr,
        [](AttackSkillObject& self) {
            static_cast<EquipmentSkillEvolvedFlameScytheRotatingScythe&>(self)
                .waitForDisappearedTaskSource.TrySetResult();
        },
        true);
    positionAngle = angle;
    // Setup replaces the source, so a caller must take WaitForDisappearedTask after Setup; a task
    // taken earlier belongs to the old source.
    waitForDisappearedTaskSource = engine::CompletionSource<>();
}

void EquipmentSkillEvolvedFlameScytheRotatingScythe::Reset() {
    positionAngle = 0.0f;
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    AttackSkillCommonBase::Reset();
}

void EquipmentSkillEvolvedFlameScytheRotatingScythe::Play() {
    AttackSkillCommonBase::Play();
    // The base Play can leave the scythe released, and then no loop may start.
    if (IsReleased()) return;
    RotationLoopAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
}

engine::Task<void> EquipmentSkillEvolvedFlameScytheRotatingScythe::RotationLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        const ::Player* owner = Player();
        if (!owner) co_return;
        // With a SpeedRate of 3 and an action delta of 2 frames, 90 degrees becomes 96. The angle
        // is not wrapped at 360.
        positionAngle += GetActionDT() * levelParams->SpeedRate();
        damageHitAngle = positionAngle;
        transform()->SetPosition(owner->GetCenterPosition() + MathMisc::AngleToDirection(positionAngle) *
                                                                  levelParams->ForwardPositionOffset());
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

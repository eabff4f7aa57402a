/*
 * Shapes and places a water column and reports its end to whoever waits for it. Setup stores the
 * emitter and the wanted height and arms a completion source; Play turns the height into local
 * units, starts following the emitter and stretches the picture and collider. The base's
 * disappearance callback completes the source, which is what the whale's attack loop waits for.
 */
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowWhalesBlow.h"

namespace {
// Frames left for the end animation between its trigger and Disappear.
constexpr float kWhalesBlowEndFrames = 60.0f;
}

void EquipmentSkillEvolvedWaterCrossbowWhalesBlow::Setup(int playerId, const ::Skill::LevelParams* param,
                                                         float attackPower, float shieldDamageRate,
                                                         engine::Transform* emitter, float height) {
    AttackSkillCommonBase::Setup(
        playerId, param, attackPower, shieldDamageRate, 0.0f, false, true, false, true, nullptr,
        [](AttackSkillObject& self) {
            static_cast<EquipmentSkillEvolvedWaterCrossbowWhalesBlow&>(self)
                .waitForDisappearedTaskSource.TrySetResult();
        },
        false);
    emitterTransform = engine::ObjectRef<engine::Transform>(emitter);
    blowHeight = height;
    // Each use needs a fresh source: one already completed would let the next waiter through at
    // once.
    waitForDisappearedTaskSource = engine::CompletionSource<>();
}

void EquipmentSkillEvolvedWaterCrossbowWhalesBlow::Reset() {
    actualWhalesBlowHeight = 0.0f;
    blowHeight = 0.0f;
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    emitterTransform = {};
    AttackSkillCommonBase::Reset();
}

void EquipmentSkillEvolvedWaterCrossbowWhalesBlow::Play() {
    AttackSkillCommonBase::Play();
    if (IsReleased()) return;
    const float scaleRate = levelParams->ScaleRate();
    // The column's local height is multiplied by the object's scale, so the wanted height is
    // divided by it first: height 6 at scale 1.5 gives 4, which shows as 6. A zero scale gives 0
    // instead of a division by zero.
    actualWhalesBlowHeight = scaleRate != 0.0f ? blowHeight / scaleRate : 0.0f;
    SyncEmitterPositionAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
    ApplyEffectScale();
}

void EquipmentSkillEvolvedWaterCrossbowWhalesBlow::ApplyEffectScale() {
    if (engine::Transform* column = offsetTransform.Get()) {
        engine::Vector3 stretched = column->localScale();
        stretched.y = actualWhalesBlowHeight;
        column->SetLocalScale(stretched);
    }
    if (engine::BoxCollider2D* pillar = attackCollier.Get()) {
        // A box is placed by its centre, so half the height keeps its foot at the emitter: height
        // 4 gives offset 2 and spans 0 to 4. The width stays at its constant.
        pillar->SetOffset(engine::Vector2(WaterPillarColliderOffset.x, actualWhalesBlowHeight * 0.5f));
        pillar->SetSize(engine::Vector2(WaterPillarColliderSize.x, actualWhalesBlowHeight));
    }
}

engine::Task<void> EquipmentSkillEvolvedWaterCrossbowWhalesBlow::SyncEmitterPositionAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        // PlaceAt is virtual, so this one loop serves both the column and its top. Without an
        // emitter the piece stays where it is.
        if (const engine::Transform* emitter = emitterTransform.Get())
            transform()->SetPosition(PlaceAt(emitter->position()));
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> EquipmentSkillEvolvedWaterCrossbowWhalesBlow::DisappearByFrameTime(
    float lifeFrame, engine::CancellationToken cancel) {
    co_await DelayFrameByActionDeltaTime(lifeFrame, cancel);
    // A missing animator skips only the trigger; the end delay still runs. With lifeFrame 120 the
    // trigger comes at frame 120 and Disappear at 180.
    if (engine::SpriteAnimator* animator = effectAnimator.Get()) animator->SetTrigger(HashEndTrigger);
    co_await DelayFrameByActionDeltaTime(kWhalesBlowEndFrames, cancel);
    Disappear();
}

/*
 * Runs an expanding ring through two loops that Play starts side by side: one keeps it on the
 * owner's centre, the other scales it up, closes it and makes it disappear. Both hold the same
 * cancellation token, so they stop together. Setup wires the collider's hits and a completion
 * source that the ring's disappearance resolves, which lets the firing process wait for its end.
 */
#include "ingame/skills/weapons/FireWand/EquipmentSkillEvolvedFireWandRadialShockwave.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "ingame/player/Player.h"

void EquipmentSkillEvolvedFireWandRadialShockwave::Setup(int playerId, const ::Skill::LevelParams* param,
                                                         float playerAttackPower,
                                                         float playerShieldDamageRate) {
    AttackSkillCommonBase::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, 0.0f, false,
                                 true, false, false, nullptr, nullptr, false);
    if (CommonAdditionalCollider* collider = shockwaveCollider.Get()) {
        engine::ObjectRef<EquipmentSkillEvolvedFireWandRadialShockwave> self(this);
        auto hit = [self](engine::Collider2D& other) {
            if (EquipmentSkillEvolvedFireWandRadialShockwave* ring = self.Get()) ring->OnHitTrigger(other);
        };
        collider->Setup(hit, hit, nullptr);
    }
    // Each use needs a fresh source, since one already completed by an earlier use would end the
    // next wait at once. The wait task must therefore be taken after Setup.
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    onDisappeared = [](AttackSkillObject& self) {
        static_cast<EquipmentSkillEvolvedFireWandRadialShockwave&>(self)
            .waitForDisappearedTaskSource.TrySetResult();
    };
}

void EquipmentSkillEvolvedFireWandRadialShockwave::Reset() {
    // The growth loop leaves the collider off when it finishes, so it is switched on again for the
    // next use.
    if (CommonAdditionalCollider* collider = shockwaveCollider.Get()) collider->EnableCollider(true);
    waitForDisappearedTaskSource = engine::CompletionSource<>();
    AttackSkillCommonBase::Reset();
}

void EquipmentSkillEvolvedFireWandRadialShockwave::Play() {
    AttackSkillCommonBase::Play();
    // If the ring is already released after the base Play, neither loop starts.
    if (IsReleased()) return;
    const engine::CancellationToken cancel = CancelByReleaseSelfOrDestroyPlayerOrDie();
    SyncPositionAsync(cancel).Forget();
    AttackMainAsync(cancel).Forget();
}

engine::Task<void> EquipmentSkillEvolvedFireWandRadialShockwave::SyncPositionAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        // While no owner is found the ring keeps its last position.
        if (const ::Player* owner = Player()) transform()->SetPosition(owner->GetCenterPosition());
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> EquipmentSkillEvolvedFireWandRadialShockwave::AttackMainAsync(
    engine::CancellationToken cancel) {
    if (CommonAdditionalCollider* collider = shockwaveCollider.Get()) collider->EnableCollider(true);
    transform()->SetLocalScale(engine::Vector3::zero);
    const float end = levelParams ? levelParams->ScaleRate() : 1.0f;
    const float duration = lifeTime;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // Time is added before the size is set, so the first visible size is above zero. With a
        // lifetime of 60, a ScaleRate of 3 and steps of 1, the size is 0.05 after the first step
        // and 1.5 after 30. A lifetime of 0 skips the loop, and with it the division.
        elapsed += GetActionDT();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        const float size = end * t;
        transform()->SetLocalScale(engine::Vector3(size, size, size));
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
    transform()->SetLocalScale(engine::Vector3(end, end, end));
    if (CommonAdditionalCollider* collider = shockwaveCollider.Get()) collider->EnableCollider(false);
    if (engine::SpriteAnimator* animator = effectAnimator.Get()) animator->SetTrigger(HashEndTrigger);
    co_await DelayFrameByActionDeltaTime(CloseFrame, cancel);
    Disappear();
}

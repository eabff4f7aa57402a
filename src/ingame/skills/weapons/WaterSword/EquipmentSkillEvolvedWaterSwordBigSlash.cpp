/*
 * Runs a slash whose circle collider changes radius along a curve over its life, either following
 * the owner or staying put. Setup stores the side and the stational flag, which Play and its loop
 * then read, so Setup must come first; Reset clears them again.
 */
#include "ingame/skills/weapons/WaterSword/EquipmentSkillEvolvedWaterSwordBigSlash.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "ingame/skills/weapons/WaterSword/WaterSwordSlashPlacement.h"

void EquipmentSkillEvolvedWaterSwordBigSlash::Setup(int playerId, const ::Skill::LevelParams* param,
                                                    float playerAttackPower, float playerShieldDamageRate,
                                                    float angle, HorizontalDirection dir, bool stational,
                                                    OnDisappeared disappeared) {
    AttackSkillCommonBase::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, angle, false,
                                 true, false, true, nullptr, std::move(disappeared), false);
    playerHorizontalDir = dir;
    isStationalAttack = stational;
}

void EquipmentSkillEvolvedWaterSwordBigSlash::Play() {
    AttackSkillCommonBase::Play();
    // The base Play may already have released the object; going on would start the loop on a
    // released slash.
    if (IsReleased()) return;
    bigSlashCollider =
        engine::ObjectRef<engine::CircleCollider2D>(gameObject()->GetComponent<engine::CircleCollider2D>());
    WaterSwordSlashPlacement::ApplyAngle(*this, damageHitAngle, playerHorizontalDir, offset.Get(),
                                         {engine::Vector3::zero, engine::Vector3(0.0f, 180.0f, 90.0f)});
    BigSlashAttackLoopAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

void EquipmentSkillEvolvedWaterSwordBigSlash::Reset() {
    AttackSkillCommonBase::Reset();
    playerHorizontalDir = HorizontalDirection::Left;
    isStationalAttack = false;
    bigSlashCollider = {};
}

engine::Task<void> EquipmentSkillEvolvedWaterSwordBigSlash::BigSlashAttackLoopAsync(
    engine::CancellationToken cancel) {
    const float lifeFrames = lifeTime;
    float elapsed = 0.0f;
    for (;;) {
        // Progress is clamped: with a life of 40, elapsed 10 evaluates the curve at 0.25, and 50
        // stays at 1. A life of 0 goes straight to 1, avoiding the division. The first radius is
        // set before any wait.
        if (engine::CircleCollider2D* collider = bigSlashCollider.Get())
            collider->SetRadius(explosionCurve.Evaluate(
                lifeFrames > 0.0f ? std::clamp(elapsed / lifeFrames, 0.0f, 1.0f) : 1.0f));
        if (!isStationalAttack) WaterSwordSlashPlacement::PlaceOnOwner(*this);
        // The loop has no end of its own; cancellation through the token stops it here.
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        elapsed += GetActionDT();
    }
}

/*
 * Holds a small chakram beside its owner and then launches it. Setup must come before Play, which
 * starts two tasks that share isEnableFollowPlayer: the follow loop rewrites the position while
 * the flag is set, and AttckMainAsync clears it after the delay and hands the movement to the
 * bullet base.
 */
#include "ingame/skills/weapons/WaterGodsChakram/EquipmentSkillEvolvedExWaterGodsChakramSmallBullet.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/signs/ShapeColliderGenerators.h"
#include "ingame/core/InGamePlayerSoundAccessHelper.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/Player.h"

void EquipmentSkillEvolvedExWaterGodsChakramSmallBullet::Setup(int playerId,
                                                               const ::Skill::LevelParams* param,
                                                               float attackPower, float shieldDamageRate,
                                                               float shotAngle, int index, float stop,
                                                               bool isEnableWallHitBounce) {
    AttackSkillCommonBase::Setup(playerId, param, attackPower, shieldDamageRate, shotAngle, false, true,
                                 false, true, nullptr, nullptr, false);
    bulletIndex = index;
    stopSeconds = stop;
    // Both colliders get the same ellipse, so walls and targets meet the same outline.
    for (const auto& generator : {damageColliderGenerator, wallHitColliderGenerator})
        if (EllipseShapeColliderGenerator* shape = generator.Get())
            shape->GenerateEllipseShapeCollider(RadiusX, RadiusY);
    if (CommonAdditionalCollider* hit = damageHitCollider.Get()) {
        // The handler is given twice so that lasting contacts are reported as well as new ones. It
        // holds a bare this and must not be called once this object is gone.
        const auto forward = [this](engine::Collider2D& other) { OnHitTrigger(other); };
        hit->Setup(forward, forward, nullptr);
    }
    // Set in both cases, since Reset leaves the wall object as it was.
    if (engine::GameObject* wall = wallHitColliderObject.Get()) wall->SetActive(isEnableWallHitBounce);
    // Keeps the base from launching at the start; AttckMainAsync does that later.
    accelerateOnStart = false;
}

void EquipmentSkillEvolvedExWaterGodsChakramSmallBullet::Reset() {
    isEnableFollowPlayer = false;
    bulletIndex = 0;
    stopSeconds = 0.0f;
    AttackSkillCommonBullet::Reset();
}

void EquipmentSkillEvolvedExWaterGodsChakramSmallBullet::Play() {
    AttackSkillCommonBullet::Play();
    // The base's Play may already have released the object, and no task may start then.
    if (IsReleased()) return;
    // Has to be set before the follow loop starts, which would otherwise end at its first test.
    isEnableFollowPlayer = true;
    AttckMainAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
    FollowPlayerLoopAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
}

engine::Task<void> EquipmentSkillEvolvedExWaterGodsChakramSmallBullet::FollowPlayerLoopAsync(
    engine::CancellationToken cancel) {
    while (isEnableFollowPlayer) {
        const ::Player* owner = Player();
        // With the centre at (10, 0), direction (1, 0) and an offset of 5 the place is (15, 0).
        if (owner && levelParams)
            transform()->SetPosition(owner->GetCenterPosition() + MathMisc::AngleToDirection(damageHitAngle) *
                                                                      levelParams->ForwardPositionOffset());
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> EquipmentSkillEvolvedExWaterGodsChakramSmallBullet::AttckMainAsync(
    engine::CancellationToken cancel) {
    co_await DelaySecondByActionDeltaTime(stopSeconds, cancel);
    // One index speaks for the ring, so the sound is requested once and not per chakram.
    if (bulletIndex == 0)
        if (InGamePlayerSoundAccessHelper* sounds = SoundAccessHelper())
            sounds->RequestPlayInGamePlayerSound(KorvoAudioDefinition::InGamePlayerSound::Kind::
                                                     EquipmentSkill_EvolvedWaterGodsChakram_ShootMiniChakram);
    // Cleared before the launch; otherwise the follow loop would pull the chakram back at the next
    // fixed step.
    isEnableFollowPlayer = false;
    StartAccelerate();
    transform()->SetLocalRotation(engine::Quaternion::identity);
}

void EquipmentSkillEvolvedExWaterGodsChakramSmallBullet::OnHitTrigger(engine::Collider2D& collider) {
    OnTriggerCommon(collider, *this);
}

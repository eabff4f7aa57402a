/*
 * Runs a shark that bites in sets and swims to another enemy between them. Setup stores the
 * values, then Play prepares the transform and collider and starts GenerateBiteAttackLoopAsync,
 * which awaits the first bite, the repeated bites and the chase in turn. The coroutines and the
 * physics callbacks meet in two flags: isEnableAttackCollision decides whether contacts count as
 * hits, and chasingNextTargetEnemy lets FixedUpdate move the shark until arrival or contact clears
 * it. Reset puts the per-use values and the collider radius back so that the object can be set up
 * again.
 */
#include "ingame/skills/weapons/WaterCrossbow/EquipmentSkillEvolvedWaterCrossbowBiteShark.h"

#include "audio/AudioManager.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/core/EnemyObject.h"
#include "ingame/field/MapManager.h"
#include "ingame/field/MapObject.h"
#include "ingame/player/Player.h"
#include "ingame/skills/weapons/WaterCrossbow/PlayerSkillProcessWaterCrossbow.h"
#include "ingame/skills/weapons/WaterCrossbow/WaterCrossbowFlip.h"

namespace {

// Squared so that no root is needed: 4 stands for a distance of 2.
constexpr float kBiteNearDistanceSquared = 4.0f;
// Measured on the first bite's timer, which adds up GetActionDT.
constexpr float kFirstBiteParticlePause = 12.0f;
constexpr float kBiteFreshParticleLifeUsed = 0.1f;

// A reference that yields no object is passed over, so each effect may be absent.
void SetBiteEffectActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* effect = object.Get()) effect->SetActive(active);
}

}  // namespace

// Only stores values; nothing moves or bites until Play. param is dereferenced here, so it must
// not be null.
void EquipmentSkillEvolvedWaterCrossbowBiteShark::Setup(
    int playerId, const ::Skill::LevelParams* param, float attackPower, float shieldDamageRate, float angle,
    bool maxRarity, int setTotalCount, float totalFrame, float hitIntervalFrame, int firstRepeatFrame,
    float radiusRatio, float firstDamageRate, bool reverse, PlayerSkillProcessWaterCrossbow* process,
    std::function<void()> onPlaySe, OnDisappeared disappeared) {
    // Saves the unscaled radius once, before SetupComponents multiplies it. With radius 2 and
    // ratio 1.5 the collider becomes 3 and Reset returns it to 2; without the saved value a second
    // use would start from 3 and reach 4.5.
    if (const engine::CircleCollider2D* circle = hitCollider.Get(); circle && !originalHitColliderRadius)
        originalHitColliderRadius = circle->radius();
    SetupSkill(playerId, attackPower, shieldDamageRate, param, false);
    SetOnTriggerSetting(false, true);
    damageHitAngle = angle;
    // Divides a per-second speed into sixtieths: a SpeedRate of 12 gives 0.2 for each unit of
    // action time.
    movePerFrame = param->SpeedRate() / 60.0f;
    isMaxRarity = maxRarity;
    biteAttackSetTotalCount = setTotalCount;
    biteAttackTotalFrame = totalFrame;
    biteAttackHitIntervalFrame = hitIntervalFrame;
    firstBiteHitRepeatFrame = firstRepeatFrame;
    attackColliderRadiusRatio = radiusRatio;
    firstBiteAttackDamageRate = firstDamageRate;
    requireReverseTexture = reverse;
    skillProcesser = engine::ObjectRef<PlayerSkillProcessWaterCrossbow>(process);
    onPlayContinuousBiteSe = std::move(onPlaySe);
    onDisappeared = std::move(disappeared);
    // Kept apart because the first bite overwrites repeatHitFrame; the repeated bites put this
    // value back.
    originalHitRepeatFrame = param->RepeatHitFrame();
    baseAlpha = CalcAlphaOnDistanceFromPlayer(playerId, param->SkillKind());
}

// The order matters: the scale is read before SetupComponents multiplies it, and the angle and
// picture are set before the loop starts. The loop is not awaited, and its token ends it when the
// object is released or the player destroyed.
void EquipmentSkillEvolvedWaterCrossbowBiteShark::Play() {
    AttackSkillObject::Play();
    // The base Play can leave the object released, in which case no loop may be started.
    if (IsReleased()) return;
    originalScale = transform()->localScale();
    SetAlphaRederers();
    SetupComponents();
    ApplyAngle();
    FlipTextureYAxis();
    GenerateBiteAttackLoopAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

// The two ratios return to 1, the neutral factor, while counters and timings return to 0.
void EquipmentSkillEvolvedWaterCrossbowBiteShark::Reset() {
    AttackSkillObject::Reset();
    originalScale = engine::Vector3::zero;
    isMaxRarity = false;
    movePerFrame = 0.0f;
    biteAttackSetTotalCount = 0;
    biteAttackTotalFrame = 0.0f;
    biteAttackHitIntervalFrame = 0.0f;
    biteAttackSetCount = 0;
    firstBiteHitRepeatFrame = 0;
    originalHitRepeatFrame = 0;
    nextTargetEnemyPosition = engine::Vector3::zero;
    chasingNextTargetEnemy = false;
    isEnableAttackCollision = false;
    requireReverseTexture = false;
    attackColliderRadiusRatio = 1.0f;
    firstBiteAttackDamageRate = 1.0f;
    // Undoes the scaling from SetupComponents. The saved radius itself stays, so later Setup calls
    // do not measure again.
    if (engine::CircleCollider2D* circle = hitCollider.Get(); circle && originalHitColliderRadius)
        circle->SetRadius(*originalHitColliderRadius);
    skillProcesser = {};
    onPlayContinuousBiteSe = nullptr;
}

// Compares squared length over all three axes, strictly: an offset of (1, 1, 0) gives 2 and is
// near, while (2, 0, 0) gives 4 and is not.
bool EquipmentSkillEvolvedWaterCrossbowBiteShark::IsNearToTarget(engine::Vector3 targetPosition,
                                                                 engine::Vector3 currentPosition) {
    const engine::Vector3 apart = targetPosition - currentPosition;
    return apart.x * apart.x + apart.y * apart.y + apart.z * apart.z < kBiteNearDistanceSquared;
}

// Without a level row the answer is false.
bool EquipmentSkillEvolvedWaterCrossbowBiteShark::IsEvolved() const {
    return levelParams && levelParams->SkillKind() == SkillDefs::Kind::EvolvedWaterCrossbow;
}

// The radius is multiplied in place, so it must hold the unscaled value on entry. A ratio of 0 or
// below leaves it unchanged.
void EquipmentSkillEvolvedWaterCrossbowBiteShark::SetupComponents() {
    transform()->SetLocalScale(originalScale * scale);
    if (engine::CircleCollider2D* circle = hitCollider.Get(); circle && attackColliderRadiusRatio > 0.0f)
        circle->SetRadius(circle->radius() * attackColliderRadiusRatio);
    biteAttackSetCount = 0;
    chasingNextTargetEnemy = false;
    nextTargetEnemyPosition = engine::Vector3::zero;
}

// An angle of 90 gives no turn and an angle of 0 turns the object by -90. FixedUpdate applies the
// same offset during a chase.
void EquipmentSkillEvolvedWaterCrossbowBiteShark::ApplyAngle() {
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle - 90.0f));
}

void EquipmentSkillEvolvedWaterCrossbowBiteShark::FlipTextureYAxis() {
    FlipWaterCrossbowPicture(firstBiteAttackParticleRenderer, requireReverseTexture);
    FlipWaterCrossbowPicture(repeatBiteAttackParticleRenderer, requireReverseTexture);
    FlipWaterCrossbowPicture(moveParticleRenderer, requireReverseTexture);
}

// Replaces the flag given to Setup: a target to the left sets it, one straight above or below
// clears it.
void EquipmentSkillEvolvedWaterCrossbowBiteShark::UpdateTextureDirection() {
    requireReverseTexture = nextTargetEnemyPosition.x < transform()->position().x;
    FlipTextureYAxis();
}

// The set count is tested after the bites, so at least one set runs. A total of 3 gives three sets
// with two chases between them, provided an enemy is found each time.
engine::Task<void> EquipmentSkillEvolvedWaterCrossbowBiteShark::GenerateBiteAttackLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        isEnableAttackCollision = false;
        // The causer position is the inhale centre only while a set runs; it is cleared before the
        // chase or the end.
        if (const engine::Transform* inhale = inhaleCenterTransform.Get())
            SetDamageCauserPosition(inhale->position());
        co_await FirstBiteAttackAsync(cancel);
        co_await DelayFrameByActionDeltaTime(secondBiteStartDelayDeltaTime, cancel);
        co_await RepeatBiteAttackLoopAsync(cancel);
        ++biteAttackSetCount;
        SetDamageCauserPosition(std::nullopt);
        if (biteAttackSetCount >= biteAttackSetTotalCount) break;
        // A missing owner, map manager or map counts as finding no enemy, which ends the loop.
        const ::Player* owner = Player();
        const MapManager* maps = MapManager::Instance();
        const MapObject* map = owner && maps ? maps->GetMapObject(owner->CurrentMapId) : nullptr;
        const EnemyObject* next =
            map ? map->GetMostNearObject(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false,
                                         transform()->position(), 0.0f, false)
                : nullptr;
        if (!next) break;
        // The position is copied once, so the shark swims to where the enemy stood and does not
        // follow it.
        nextTargetEnemyPosition = next->GetCenterPosition();
        damageHitAngle = MathMisc::CalcAngle(transform()->position(), nextTargetEnemyPosition);
        chasingNextTargetEnemy = true;
        if (firstBiteAttackEffecct.Get() && repeatBiteAttackEffecct.Get()) {
            SetBiteEffectActive(firstBiteAttackEffecct, false);
            SetBiteEffectActive(repeatBiteAttackEffecct, false);
        }
        SetBiteEffectActive(moveEffect, true);
        UpdateTextureDirection();
        // FixedUpdate clears the flag on arrival, OnContact on touching an enemy.
        while (chasingNextTargetEnemy)
            co_await engine::NextFrame(cancel);
    }
    Disappear();
}

// Damage and repeat frame are set after the start delay but before collisions are switched on, so
// the first contact already uses them. The first-bite effect stays visible until
// RepeatBiteAttackLoopAsync hides it.
engine::Task<void> EquipmentSkillEvolvedWaterCrossbowBiteShark::FirstBiteAttackAsync(
    engine::CancellationToken cancel) {
    SetBiteEffectActive(moveEffect, false);
    SetBiteEffectActive(repeatBiteAttackEffecct, false);
    SetBiteEffectActive(firstBiteAttackEffecct, true);
    co_await DelayFrameByActionDeltaTime(firstBiteStartDelayDeltaTime, cancel);
    OverrideDamage(playerAttackPower, firstBiteAttackDamageRate, 0);
    repeatHitFrame = firstBiteAttackRepeatHitFrame;
    isEnableAttackCollision = true;
    if (const ::Player* owner = Player(); owner && owner->IsCurrentPlayer())
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio->PlayInGamePlayerSound(
                KorvoAudioDefinition::InGamePlayerSound::Kind::EquipmentSkill_CrossBow_BiteShark, 0.0f,
                nullptr, nullptr);
    // Time is added after each wait, so a length of 20 at 1 per pass takes 20 passes; a length of
    // 0 takes none.
    for (float timer = 0.0f; timer < static_cast<float>(firstBiteHitRepeatFrame);) {
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
        timer += GetActionDT();
        // Past this point the bite no longer hits and the repeat effect is already shown. Running
        // it again on later passes changes nothing.
        if (timer > firstBiteEndDelayDeltaTime) {
            SetBiteEffectActive(repeatBiteAttackEffecct, true);
            isEnableAttackCollision = false;
        }
        // Holds the repeat particle still until RepeatBiteAttackLoopAsync plays it. At 1 per pass
        // the first pause comes at 13, since the test is strict.
        if (timer > kFirstBiteParticlePause)
            if (engine::ParticleSystem* particle = repeatBiteAttackParticle.Get()) particle->Pause();
    }
}

// The interval timer starts full, so the first pass triggers at once. With an interval of 10, a
// total of 30 and 1 per pass, triggers fall at 1, 11 and 21, and the loop ends at 30. Collisions
// stay on between triggers.
engine::Task<void> EquipmentSkillEvolvedWaterCrossbowBiteShark::RepeatBiteAttackLoopAsync(
    engine::CancellationToken cancel) {
    float intervalTimer = biteAttackHitIntervalFrame;
    float elapsed = 0.0f;
    OverrideDamage(playerAttackPower, levelParams->EffectiveRate(), 0);
    repeatHitFrame = originalHitRepeatFrame;
    if (engine::ParticleSystem* particle = repeatBiteAttackParticle.Get()) particle->Play();
    SetBiteEffectActive(firstBiteAttackEffecct, false);
    // Not awaited: the sound loop runs beside this one and stops with the token, not with the end
    // of the bites.
    PlayContinuousAttackSeLoopAsync(cancel).Forget();
    for (;;) {
        const float dt = GetActionDT();
        intervalTimer += dt;
        elapsed += dt;
        if (elapsed >= biteAttackTotalFrame) break;
        if (intervalTimer >= biteAttackHitIntervalFrame) {
            intervalTimer = 0.0f;
            isEnableAttackCollision = true;
            if (biteHitEffect.Get()) {
                // Switching off first makes the effect restart, since activating an already active
                // object does nothing.
                SetBiteEffectActive(biteHitEffect, false);
                SetBiteEffectActive(biteHitEffect, true);
            }
        }
        co_await engine::NextFrame(cancel);
    }
    SetBiteEffectActive(repeatBiteAttackEffecct, false);
    isEnableAttackCollision = false;
    SetBiteEffectActive(biteHitEffect, false);
}

// No particle system, no value for its first particle, or an owner who is not this device's player
// all give false.
bool EquipmentSkillEvolvedWaterCrossbowBiteShark::IsBiteParticleFresh() const {
    const engine::ParticleSystem* particle = repeatBiteAttackParticle.Get();
    const std::optional<float> used = particle ? particle->FirstParticleLifeUsed() : std::nullopt;
    const ::Player* owner = Player();
    return used && *used < kBiteFreshParticleLifeUsed && owner && owner->IsCurrentPlayer();
}

// Waits while the process reports the continuous sound as playing, then calls the callback once
// and plays the sound whenever the particle is fresh. A process that is gone ends the wait instead
// of blocking it.
engine::Task<void> EquipmentSkillEvolvedWaterCrossbowBiteShark::PlayContinuousAttackSeLoopAsync(
    engine::CancellationToken cancel) {
    for (;;) {
        const PlayerSkillProcessWaterCrossbow* process = skillProcesser.Get();
        if (!process || !process->GetIsPlayContinuousBiteSe()) break;
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
    if (onPlayContinuousBiteSe) onPlayContinuousBiteSe();
    for (;;) {
        while (!IsBiteParticleFresh())
            co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance())
            audio->PlayInGamePlayerSound(
                KorvoAudioDefinition::InGamePlayerSound::Kind::EquipmentSkill_CrossBow_BiteShark, 0.0f,
                nullptr, nullptr);
        // Without this wait a particle that is still fresh would keep the loop spinning within one
        // pass.
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

// Moves only during a chase, along the angle fixed when the chase began. Arrival is tested after
// the step, so the new position counts at once.
void EquipmentSkillEvolvedWaterCrossbowBiteShark::FixedUpdate() {
    if (IsReleased() || !IsEnableChaseTargetMode() || !chasingNextTargetEnemy) return;
    const float dt = GetActionDT();
    transform()->SetPosition(transform()->position() +
                             MathMisc::AngleToDirection(damageHitAngle) * (dt * movePerFrame));
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, damageHitAngle - 90.0f));
    if (IsNearToTarget(nextTargetEnemyPosition, transform()->position())) chasingNextTargetEnemy = false;
}

// Touching any object tagged Enemy ends the chase, not just the chosen target. Collisions are off
// while chasing, so that touch does no damage; the next first bite does.
void EquipmentSkillEvolvedWaterCrossbowBiteShark::OnContact(engine::Collider2D& other) {
    if (IsReleased()) return;
    if (chasingNextTargetEnemy && other.gameObject()->CompareTag("Enemy")) chasingNextTargetEnemy = false;
    if (isEnableAttackCollision) OnTriggerCommon(other, *this);
}

void EquipmentSkillEvolvedWaterCrossbowBiteShark::OnTriggerEnter2D(engine::Collider2D& other) {
    OnContact(other);
}

// Stay is needed as well as enter: an enemy already overlapping when collisions switch on causes
// no new enter.
void EquipmentSkillEvolvedWaterCrossbowBiteShark::OnTriggerStay2D(engine::Collider2D& other) {
    OnContact(other);
}

/*
 * Moves a hitting object in a straight line until its life runs out. Setup stores the rush angle,
 * the drawing side, the lateness and the taunt record; Play turns the trigger on and starts
 * ChargeAsync, which keeps moving the object until its token is cancelled. DisappearByFrameTime
 * works beside that loop: it ends the hits, plays the ending and makes the object disappear. Reset
 * clears the stored state between uses.
 */
#include "ingame/tap/skills/ChargingHorse/TapSkillChargingHorse.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/PlayerManager.h"

TapSkillChargingHorse::TapSkillChargingHorse() : endHash(engine::SpriteAnimator::StringToHash("end")) {}

void TapSkillChargingHorse::Setup(int playerId, const ::Skill::LevelParams* param, float attackPower,
                                  float shieldDamageRate, float rushAngle, int fixedDamage, float tauntFrames,
                                  bool left, int timeStamp) {
    TapSkillAttackObject::Setup(playerId, param, attackPower, shieldDamageRate, fixedDamage, rushAngle, false,
                                true, true, timeStamp, nullptr, nullptr, true);
    isLeft = left;
    const PlayerManager* players = PlayerManager::Instance();
    // Lateness is taken only in network play; otherwise the field keeps the 0 that Reset left.
    if (players && players->IsNetworkPlay()) delayedFrameByTimeStamp = DelayedFrameByTimeStamp();
    hatedEnemies = {playerId, tauntFrames, {}};
    onDamage = [this](AttackSkillObject&, EnemyObject& enemy) { hatedEnemies.SetForceHateEnemy(enemy); };
}

void TapSkillChargingHorse::Play() {
    TapSkillAttackObject::Play();
    if (IsReleased()) return;
    FlipDirection();
    transform()->SetLocalRotation(engine::Quaternion::identity);
    // A use that ran to its fade left the trigger off, so it has to be turned on again here.
    SetDetectColliderEnabled(true);
    ChargeAsync(CancelByReleaseSelfOrDestroyPlayerOrDie()).Forget();
}

void TapSkillChargingHorse::FlipDirection() {
    if (engine::Transform* drawing = offsetTransform.Get())
        drawing->SetLocalRotation(isLeft ? engine::Quaternion::Euler(0.0f, 180.0f, 0.0f)
                                         : engine::Quaternion::identity);
}

engine::Task<void> TapSkillChargingHorse::ChargeAsync(engine::CancellationToken cancel) {
    const engine::Vector3 direction = MathMisc::AngleToDirection(damageHitAngle);
    // A SpeedRate of 12 gives 0.2 units a frame, which the loop multiplies by the action time of
    // each pass.
    const float movePerFrame = levelParams->SpeedRate() / 60.0f;
    while (!cancel.IsCancellationRequested()) {
        transform()->SetPosition(transform()->position() + direction * (movePerFrame * GetActionDT()));
        co_await NextUnpausedPass(engine::PlayerLoopTiming::FixedUpdate, cancel);
    }
}

engine::Task<void> TapSkillChargingHorse::DisappearByFrameTime(float lifeFrame,
                                                               engine::CancellationToken cancel) {
    // With a life of 180 frames and a lateness of 30 the wait is 150, so a copy that started late
    // does not outlast its life by that much.
    co_await DelayFrameByActionDeltaTime(lifeFrame - delayedFrameByTimeStamp, cancel);
    if (cancel.IsCancellationRequested()) co_return;
    // The movement loop goes on through the fade, so the trigger goes off first; otherwise the
    // fading horse would still hit what it passes.
    SetDetectColliderEnabled(false);
    if (engine::SpriteAnimator* animator = effectAnimator.Get()) animator->SetTrigger(endHash);
    co_await DelaySecondByActionDeltaTime(FadeOutDuration, cancel);
    if (!cancel.IsCancellationRequested()) Disappear();
}

void TapSkillChargingHorse::SetDetectColliderEnabled(bool enabled) {
    if (engine::Collider2D* collider = detectCollider.Get()) collider->SetEnabled(enabled);
}

void TapSkillChargingHorse::Reset() {
    hatedEnemies = {};
    delayedFrameByTimeStamp = 0.0f;
    isLeft = false;
    TapSkillAttackObject::Reset();
}

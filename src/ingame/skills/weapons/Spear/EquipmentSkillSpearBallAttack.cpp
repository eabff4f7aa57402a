/*
 * Moves two kinds of ball: one circles the owner at Range, the other flies straight outward from
 * the point where a circling ball was. In both, a movement loop alone writes position, scale and
 * rotation, the enter and exit tasks merely change a scale factor which that loop applies, and
 * AliveAsync times the phases and ends the ball. All these tasks share one token, so releasing the
 * ball or destroying the player stops them together. A circling ball also completes a task when it
 * ends and may call a handler with itself, from which a released ball can take angle and range.
 */
#include "ingame/skills/weapons/Spear/EquipmentSkillSpearBallAttack.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "ingame/core/GameManager.h"
#include "ingame/player/Player.h"

namespace {

// Turns frame counts into seconds: an enterFrame of 30 is a wait of 0.5 seconds.
constexpr float kTargetFrameRate = 60.0f;

// Offset at an angle counted counter-clockwise from the x axis: 90 degrees and distance 2 give
// about (0, 2, 0).
engine::Vector3 AlongAngle(float degrees, float distance) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    return engine::Vector3(std::cos(radians) * distance, std::sin(radians) * distance, 0.0f);
}

}  // namespace

// Only the value 1 selects Left; a missing parameter list or another value leaves the struct's
// default.
EquipmentSkillSpearBallAttack::ExtraParam EquipmentSkillSpearBallAttack::CreateExtraParam(
    const Skill::LevelParams& levelParams) {
    ExtraParam param;
    const auto* versatile = levelParams.VersatileParams();
    const int index = static_cast<int>(VersatileIndex::RotateDirection);
    if (versatile && versatile->IntOrZero(index) == 1) param.rotateDirection = RotateDirection::Left;
    return param;
}

void EquipmentSkillSpearBallAttack::Setup(int playerId, const ::Skill::LevelParams* param,
                                          float playerAttackPower, float playerShieldDamageRate, float angle,
                                          bool requireReleaseFireBall, OnDestroyBall onDestroyBall) {
    AttackSkillCommonBullet::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, angle, false,
                                   true, false, false, nullptr, nullptr, true);
    accelerateOnStart = false;
    positionAngle_ = angle;
    // A completed source cannot be used twice: with the one from an earlier life, a waiter would
    // go on at once. Take the task to wait for after Setup, as this replaces it.
    waitForDisAppearedTaskSource = engine::CompletionSource<>();
    requireReleaseFireBall_ = requireReleaseFireBall;
    onDestroyBall_ = std::move(onDestroyBall);
    // The cast holds because the handler is installed on objects of this class alone. It is set
    // after the base Setup, which receives null handlers.
    onDisappeared = [](AttackSkillObject& self) {
        static_cast<EquipmentSkillSpearBallAttack&>(self).OnBallDisappeared();
    };
}

void EquipmentSkillSpearBallAttack::Reset() {
    AttackSkillCommonBullet::Reset();
    positionAngle_ = 0.0f;
    appearScale = 0.0f;
    originalScale = engine::Vector3::zero;
    waitForDisAppearedTaskSource = engine::CompletionSource<>();
    requireReleaseFireBall_ = false;
    onDestroyBall_ = nullptr;
}

void EquipmentSkillSpearBallAttack::Play() {
    AttackSkillCommonBullet::Play();
    if (IsReleased()) return;
    appearScale = 0.0f;
    // The full size must be recorded before the scale is zeroed, otherwise every later product
    // with appearScale would be zero and the ball would stay invisible.
    originalScale = transform()->localScale();
    transform()->SetLocalScale(engine::Vector3::zero);
    AliveAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> EquipmentSkillSpearBallAttack::AliveAsync(engine::CancellationToken cancel) {
    RollingAsync(CreateExtraParam(*levelParams).rotateDirection, cancel).Forget();
    EnterAsync(cancel).Forget();
    const float enter = static_cast<float>(enterFrame);
    const float exit = static_cast<float>(exitFrame);
    co_await DelaySecondByActionDeltaTime(enter / kTargetFrameRate, cancel);
    if (IsNormalEvolved()) {
        // The evolved ball has no shrinking phase: in the same example it stays 270 frames after
        // growing and vanishes at full size.
        co_await DelayFrameByActionDeltaTime(lifeTime - enter, cancel);
        Disappear();
        co_return;
    }
    co_await DelayFrameByActionDeltaTime(lifeTime - enter - exit, cancel);
    ExitAsync(cancel).Forget();
    co_await DelaySecondByActionDeltaTime(exit / kTargetFrameRate, cancel);
    Disappear();
}

engine::Task<void> EquipmentSkillSpearBallAttack::RollingAsync(RotateDirection direction,
                                                               engine::CancellationToken cancel) {
    const float sign = direction == RotateDirection::Left ? 1.0f : -1.0f;
    for (;;) {
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (IsPause()) continue;
        // GetActionDT counts in frames, so SpeedRate is degrees per frame here: 3 turns the ball
        // 180 degrees in 60 frames. Left raises the angle, which is counter-clockwise.
        positionAngle_ += sign * GetActionDT() * levelParams->SpeedRate();
        damageHitAngle = positionAngle_;
        const ::Player* owner = Player();
        // Without an owner the angle still advances, but the ball stays where it was last placed.
        if (!owner) continue;
        transform()->SetPosition(owner->GetCenterPosition() + AlongAngle(positionAngle_, Range()));
        transform()->SetLocalScale(originalScale * appearScale);
        transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, positionAngle_));
    }
}

// Each step adds its share of the whole: with enterFrame 20 and a step of 1 the factor grows by
// 0.05 and reaches 1 after 20 steps. The limit catches a last step that overshoots.
engine::Task<void> EquipmentSkillSpearBallAttack::EnterAsync(engine::CancellationToken cancel) {
    for (float elapsed = 0.0f; elapsed < static_cast<float>(enterFrame);) {
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (IsPause()) continue;
        const float dt = GetActionDT();
        elapsed += dt;
        appearScale = std::min(1.0f, appearScale + dt / static_cast<float>(enterFrame));
    }
}

// Shrinks from whatever appearScale has reached. The lower limit keeps an overshooting last step
// from giving a negative scale, which would mirror the ball.
engine::Task<void> EquipmentSkillSpearBallAttack::ExitAsync(engine::CancellationToken cancel) {
    for (float elapsed = 0.0f; elapsed < static_cast<float>(exitFrame);) {
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (IsPause()) continue;
        const float dt = GetActionDT();
        elapsed += dt;
        appearScale = std::max(0.0f, appearScale - dt / static_cast<float>(exitFrame));
    }
}

// True only while the quest is in its Gaming state and the owner exists and is active in the
// hierarchy.
bool EquipmentSkillSpearBallAttack::IsOwnerInPlay() const {
    const ManagerHolder* holder = GetManagerHolder();
    const GameManager* game = holder ? holder->GameManager() : nullptr;
    if (!game || game->battleContext.currentStateEventId.Value() != QuestStateEventId::Gaming) return false;
    const ::Player* owner = Player();
    return owner && owner->gameObject()->activeInHierarchy();
}

void EquipmentSkillSpearBallAttack::OnBallDisappeared() {
    // The process's cycle waits for this task: it completes however the ball ends.
    waitForDisAppearedTaskSource.TrySetResult();
    // Holds back only the handler: a ball that ends outside play still completes the task above
    // but does not report itself.
    if (!IsOwnerInPlay()) return;
    if (requireReleaseFireBall_ && onDestroyBall_) onDestroyBall_(*this);
}

// Reads the old ball's angle and range right away, so it must be called before that ball is Reset,
// which zeroes its angle.
void EquipmentSkillSpearReleasedBallAttack::Setup(int playerId, const ::Skill::LevelParams* param,
                                                  const EquipmentSkillSpearBallAttack& oldBall,
                                                  float playerAttackPower, float playerShieldDamageRate) {
    Setup(playerId, param, oldBall.positionAngle(), oldBall.Range(), playerAttackPower,
          playerShieldDamageRate);
}

void EquipmentSkillSpearReleasedBallAttack::Setup(int playerId, const ::Skill::LevelParams* param,
                                                  float ballAngle, float ballRange, float playerAttackPower,
                                                  float playerShieldDamageRate) {
    // Set ahead of the base Setup, which is given this angle as its direction.
    positionAngle_ = ballAngle;
    initialRange = ballRange;
    AttackSkillCommonBullet::Setup(playerId, param, playerAttackPower, playerShieldDamageRate, positionAngle_,
                                   false, true, false, false, nullptr, nullptr, true);
    accelerateOnStart = false;
}

void EquipmentSkillSpearReleasedBallAttack::Reset() {
    AttackSkillCommonBullet::Reset();
    originalScale = engine::Vector3::zero;
    disappearScale = 1.0f;
    positionAngle_ = 0.0f;
    playerPositionOnReleased = engine::Vector3::zero;
    releasedDistance = 0.0f;
    initialRange = 0.0f;
}

void EquipmentSkillSpearReleasedBallAttack::Play() {
    AttackSkillCommonBullet::Play();
    if (IsReleased()) return;
    originalScale = transform()->localScale();
    disappearScale = 1.0f;
    AliveAsync(CancelByReleaseSelfOrDestroyPlayerToken()).Forget();
}

engine::Task<void> EquipmentSkillSpearReleasedBallAttack::AliveAsync(engine::CancellationToken cancel) {
    const ::Player* owner = Player();
    // With no owner there is no centre to fly out from, so the ball ends at once.
    if (!owner) {
        Disappear();
        co_return;
    }
    // The origin is fixed once, before the movement starts, so the ball does not follow the
    // owner's later steps.
    playerPositionOnReleased = owner->GetCenterPosition();
    ReleasingAsync(cancel).Forget();
    // RangeRate is the distance flown beyond the starting radius: with initialRange 2 and
    // RangeRate 5 the shrinking begins once the ball is more than 7 from the origin. It keeps
    // flying while it shrinks.
    co_await engine::WaitUntil([this] { return releasedDistance > levelParams->RangeRate(); },
                               engine::PlayerLoopTiming::FixedUpdate, cancel);
    ExitAsync(cancel).Forget();
    co_await DelaySecondByActionDeltaTime(static_cast<float>(exitFrame) / kTargetFrameRate, cancel);
    Disappear();
}

engine::Task<void> EquipmentSkillSpearReleasedBallAttack::ReleasingAsync(engine::CancellationToken cancel) {
    for (;;) {
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (IsPause()) continue;
        if (!Player()) {
            // Pushes the distance past the limit, so that the wait in AliveAsync ends and the ball
            // goes away although it no longer moves.
            releasedDistance = levelParams->RangeRate() + 1.0f;
            continue;
        }
        // Frames become seconds here, so SpeedRate is distance per second, unlike the circling
        // ball's degrees per frame: 6 moves the ball 0.1 per frame.
        releasedDistance += GetActionDT() / kTargetFrameRate * levelParams->SpeedRate();
        transform()->SetPosition(playerPositionOnReleased +
                                 AlongAngle(positionAngle_, initialRange + releasedDistance));
        transform()->SetLocalScale(originalScale * disappearScale);
        // The graphics are turned back a quarter, so a ball flying at 90 degrees, straight up, has
        // rotation 0. The circling ball uses its angle unchanged.
        transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, positionAngle_ - 90.0f));
    }
}

// Lowers the factor from 1 to 0 over exitFrame frames, 0.1 per step of 1 when exitFrame is 10. The
// size changes on screen only as ReleasingAsync applies the factor.
engine::Task<void> EquipmentSkillSpearReleasedBallAttack::ExitAsync(engine::CancellationToken cancel) {
    for (float elapsed = 0.0f; elapsed < static_cast<float>(exitFrame);) {
        co_await engine::Yield(engine::PlayerLoopTiming::FixedUpdate, cancel);
        if (IsPause()) continue;
        const float dt = GetActionDT();
        elapsed += dt;
        disappearScale = std::max(0.0f, disappearScale - dt / static_cast<float>(exitFrame));
    }
}

/*
 * Adds to the simple bullet's set-up what three close-range cuts need: a timed collider
 * switch-off, a mirrored child rotation, or a child collider slid forward on update. The base
 * set-up runs first, and a missing template object skips the extra part. Because objects are used
 * again, each set-up also restores the collider state, rotation or position that an earlier use
 * changed.
 */
#include "ingame/enemies/attacks/slashes/EnemyAttackSlashes.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"

void EnemyAttackSteeltitanCircleSlash::Setup(float shotAngle, int power, float npcRate,
                                             float autoPlayingNpcRate, float speed, float life,
                                             ElementDefs::Type element, WallAction wall, bool penetrationFlg,
                                             InGameBuffDefs::Kind buff, float sizeRate, int eraseSetting,
                                             bool barrier, std::optional<float> mutekiFrame, bool autoLife,
                                             PositionCallback onDestroy, PositionCallback onHitWall) {
    EnemyAttackSimpleBulletBaseObject::Setup(
        shotAngle, power, npcRate, autoPlayingNpcRate, speed, life, element, wall, penetrationFlg, buff,
        sizeRate, eraseSetting, barrier, mutekiFrame, autoLife, std::move(onDestroy), std::move(onHitWall));
    if (!myCollider) return;
    myCollider->SetEnabled(true);
    // Not awaited: Setup returns at once, and the wait runs on under the token of this use.
    ColliderOffAsync(UseToken()).Forget();
}

engine::Task<void> EnemyAttackSteeltitanCircleSlash::ColliderOffAsync(engine::CancellationToken token) {
    co_await DelayFrameByActionDeltaTime(HitFrames, token);
    if (myCollider) myCollider->SetEnabled(false);
}

void EnemyAttackLichSickleSlash::Setup(bool isLeft, float shotAngle, EnemyObject* context,
                                       const KorvoMasterData::MasterEnemyAttack& master) {
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, context, master, true);
    if (!offsetTransform) return;
    // The pool lends the sweep as the template has it; the mirror is laid on per use.
    if (!templateRotation_) templateRotation_ = offsetTransform->localRotation();
    // Undoes the mirror of an earlier left-facing use; a right-facing one is finished after this.
    offsetTransform->SetLocalRotation(*templateRotation_);
    if (!isLeft) return;
    const engine::Vector3 euler = offsetTransform->localEulerAngles();
    // Brings an angle into the range from 0 up to 360: for -90 the floor is -1, which gives 270,
    // and 450 becomes 90.
    const auto positive = [](float degrees) { return degrees - std::floor(degrees / 360.0f) * 360.0f; };
    offsetTransform->SetLocalRotation(
        engine::Quaternion::Euler(180.0f, positive(euler.y), positive(euler.z)));
}

void EnemyAttackSpearStub::Setup(float shotAngle, int power, float npcRate, float autoPlayingNpcRate,
                                 float speed, float life, ElementDefs::Type element, WallAction wall,
                                 bool penetrationFlg, InGameBuffDefs::Kind buff, float sizeRate,
                                 int eraseSetting, bool barrier, std::optional<float> mutekiFrame,
                                 bool autoLife, PositionCallback onDestroy, PositionCallback onHitWall) {
    EnemyAttackSimpleBulletBaseObject::Setup(
        shotAngle, power, npcRate, autoPlayingNpcRate, speed, life, element, wall, penetrationFlg, buff,
        sizeRate, eraseSetting, barrier, mutekiFrame, autoLife, std::move(onDestroy), std::move(onHitWall));
    reach_ = speed;
    duration_ = life;
    time_ = 0.0f;
    if (!targetCollider) return;
    // Read once only, because after a use the collider rests wherever its thrust ended.
    if (!startPosition_) startPosition_ = targetCollider->localPosition();
    targetCollider->SetLocalPosition(*startPosition_);
}

void EnemyAttackSpearStub::Update() {
    EnemyAttackSimpleBulletBaseObject::Update();
    if (IsReleased() || !targetCollider || !startPosition_) return;
    time_ += GetActionDT();
    // The part of the thrust done, held at 1 once the time is up. A duration of 0 or less counts
    // as complete, which avoids a division by zero and puts the collider at full reach on the
    // first update.
    const float t = duration_ > 0.0f ? std::clamp(time_ / duration_, 0.0f, 1.0f) : 1.0f;
    // Computed from the start position instead of added step by step, so rounding does not build
    // up: with reach 3 and 5 of 10 frames gone, the collider is 1.5 up.
    targetCollider->SetLocalPosition(*startPosition_ + engine::Vector3(0.0f, 1.0f, 0.0f) * (t * reach_));
}

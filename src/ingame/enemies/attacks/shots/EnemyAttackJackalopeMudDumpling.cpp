/*
 * Moves the shot along its angle while only the child picture hops, so the object's own position
 * stays on the straight path. Awake stores the picture's template position, Setup resets the hop
 * and links the second collider, and MoveProgress rebuilds the picture's place from that stored
 * position.
 */
#include "ingame/enemies/attacks/shots/EnemyAttackJackalopeMudDumpling.h"

#include <cmath>
#include <numbers>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"

namespace {
// One hop in 40 frames.
constexpr float kJumpPerFrame = 0.025f;
}  // namespace

void EnemyAttackJackalopeMudDumpling::Awake() {
    EnemyAttackSimpleBulletBaseObject::Awake();
    if (imageObject) originalImagePosition = imageObject->transform()->localPosition();
}

void EnemyAttackJackalopeMudDumpling::Setup(float shotAngle, EnemyObject* context,
                                            const KorvoMasterData::MasterEnemyAttack& master,
                                            PositionCallback onDestroy) {
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, context, master, true, std::move(onDestroy), {});
    speedPerFrame = IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed);
    jumpTimer = 0.0f;
    jumpOffsetY = 0.0f;
    if (imageObject) imageObject->transform()->SetLocalPosition(originalImagePosition);
    if (damageCollider)
        damageCollider->Setup([this](engine::Collider2D& other) { OnHitCollider(other); }, {}, {});
}

void EnemyAttackJackalopeMudDumpling::OnHitCollider(engine::Collider2D& other) {
    // Contacts of damageCollider arrive through its callback, so a released shot is filtered out
    // here before the shared hit handling.
    if (IsReleased()) return;
    OnTriggerCommon2D(other);
}

void EnemyAttackJackalopeMudDumpling::MoveProgress(float dt) {
    transform()->SetPosition(Position() + MathMisc::AngleToDirection(angle) * (speedPerFrame * dt));
    jumpTimer += dt * kJumpPerFrame;
    // Taking off 1 instead of resetting to 0 keeps the overshoot, so the hops hold their rhythm
    // when dt is uneven.
    if (jumpTimer >= 1.0f) jumpTimer -= 1.0f;
    // Half a sine wave per hop: after 10 frames the timer is 0.25 and the height about 0.71, after
    // 20 frames it is the peak of 1.
    jumpOffsetY = std::sin(jumpTimer * std::numbers::pi_v<float>);
    if (imageObject)
        imageObject->transform()->SetLocalPosition(originalImagePosition +
                                                   engine::Vector3(0.0f, jumpOffsetY, 0.0f));
}

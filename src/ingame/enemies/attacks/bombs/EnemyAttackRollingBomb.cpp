/*
 * Rolls a bomb in a straight line and reports its position to the thrower when it ends. Setup
 * works out the end of the roll in advance for the warning circle, and MoveProgress uses the same
 * speed conversion, so the two agree. The hop moves only the picture, not the bomb's own position.
 */
#include "ingame/enemies/attacks/bombs/EnemyAttackRollingBomb.h"

#include <cmath>
#include <numbers>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ColoredMeshRenderer.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/player/PlayerDamageCollisionObject.h"

void EnemyAttackRollingBomb::Awake() {
    EnemyAttackSimpleBulletBaseObject::Awake();
    hop.Bind(imageObject);
}

void EnemyAttackRollingBomb::Setup(EnemyObject* owner, float rollAngle,
                                   const KorvoMasterData::MasterEnemyAttack& rollingBombMaster,
                                   float explosionScale, PositionCallback explosion) {
    // Staying hits are on, which the ignored first touch in OnTriggerEnter2D relies on.
    EnemyAttackSimpleBulletBaseObject::Setup(rollAngle, owner, rollingBombMaster, true,
                                             [this](engine::Vector3 at) { OnExploded(at); }, {});
    onExplosion = std::move(explosion);
    jumpTimer = 0.0f;
    // Puts the picture of a reused bomb back on the ground.
    hop.Lift(0.0f);
    // Speed per frame times life frames: 0.1 units a frame over 90 frames gives 9 units.
    length = IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed) * lifeTime;
    warning.Show(Position() + MathMisc::AngleToDirection(angle) * length, explosionScale, lifeTime);
    SetMaterialColor(BombFlash::defaultColor);
}

void EnemyAttackRollingBomb::OnTriggerEnter2D(engine::Collider2D& other) {
    // Only the entering contact is dropped for the player's damage collision; other colliders go
    // on to the base.
    if (other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag)) return;
    EnemyAttackSimpleBulletBaseObject::OnTriggerEnter2D(other);
}

void EnemyAttackRollingBomb::MoveProgress(float dt) {
    const float step = IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed) * dt;
    transform()->SetPosition(Position() + MathMisc::AngleToDirection(angle) * step);
    jumpTimer += dt * JumpRate;
    // Subtracting keeps the remainder, so the rhythm does not drift: 0.99 + 0.025 wraps to 0.015.
    // The sine below thus runs over half a turn, from 0 up to 1 at 0.5 and back.
    if (jumpTimer >= 1.0f) jumpTimer -= 1.0f;
    hop.Lift(std::sin(jumpTimer * std::numbers::pi_v<float>));
    SetMaterialColor(BombFlash::ColorAt(timer));
}

void EnemyAttackRollingBomb::OnExploded(engine::Vector3 position) {
    warning.Remove();
    if (onExplosion) onExplosion(position);
    SetMaterialColor(BombFlash::defaultColor);
}

void EnemyAttackRollingBomb::SetMaterialColor(engine::Color color) {
    currentColor = color;
    if (spriteRenderer) spriteRenderer->SetColor(color);
}

void EnemyAttackRollingBomb::OnFinalize() {
    warning.Remove();
}

/*
 * Moves a bomb straight along its angle while an arc lifts its picture. The arc's flight time
 * serves as both the bullet's life and the warning's duration, so the circle lasts as long as the
 * flight. The base reports the end through a callback, which finishes the bomb's own business
 * before the thrower's handler runs.
 */
#include "ingame/enemies/attacks/bombs/EnemyAttackBomb.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ColoredMeshRenderer.h"
#include "ingame/core/IngameUtility.h"
#include "ingame/core/MathMisc.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"
#include "ingame/player/PlayerDamageCollisionObject.h"

void EnemyAttackBomb::Awake() {
    EnemyAttackSimpleBulletBaseObject::Awake();
    arc.Bind(imageObject);
}

void EnemyAttackBomb::Setup(EnemyObject* owner, float shotAngle,
                            const KorvoMasterData::MasterEnemyAttack& master, float length,
                            float explosionScale, PositionCallback explosion) {
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, owner, master, true,
                                             [this](engine::Vector3 at) { OnLanded(at); }, {});
    onExplosion = std::move(explosion);
    // Needs the base's moveSpeed, and has to precede the reads of the arc's time and length below.
    arc.Begin(length, IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed));
    SetLifeFrame(arc.TotalTimer());
    // The landing point is reckoned from the present position, so the bomb must be in place before
    // its set-up.
    warning.Show(Position() + MathMisc::AngleToDirection(angle) * arc.Length(), explosionScale,
                 arc.TotalTimer());
    SetMaterialColor(defaultColor);
}

void EnemyAttackBomb::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject()->CompareTag(PlayerDamageCollisionObject::Tag)) return;
    EnemyAttackSimpleBulletBaseObject::OnTriggerEnter2D(other);
}

void EnemyAttackBomb::MoveProgress(float dt) {
    const float step = IngameUtility::GetFrameTimeSpeedByUnitPerSec(moveSpeed) * dt;
    transform()->SetPosition(Position() + MathMisc::AngleToDirection(angle) * step);
    arc.Raise(timer);
    // Frame 35 is plain (35 mod 20 = 15), frame 45 bright (5) and frame 55 plain again (15).
    SetMaterialColor(BombFlash::ColorAt(timer));
}

void EnemyAttackBomb::OnLanded(engine::Vector3 position) {
    EnemyZakoProcessBase::PlayEnemySound(
        KorvoAudioDefinition::InGameEnemySoundDefs::Kind::BomberBombExplosion);
    warning.Remove();
    if (onExplosion) onExplosion(position);
    SetMaterialColor(defaultColor);
}

void EnemyAttackBomb::SetMaterialColor(engine::Color color) {
    currentColor = color;
    if (spriteRenderer) spriteRenderer->SetColor(color);
}

void EnemyAttackBomb::OnFinalize() {
    // Takes the circle away for an end that does not pass through OnLanded.
    warning.Remove();
}

EnemyAttackAreaCircle* EnemyAttackBomb::AreaCircle() const {
    return warning.Get();
}

/*
 * Flies a bomb to a fixed landing point in a timed arc and calls the thrower's handler when it
 * lands. Setup fixes the arc and the warning circle; Update then moves, lifts and tints the bomb
 * until the arc reports the landing. Other endings pass through OnFinalize, which removes the
 * warning without calling the handler.
 */
#include "ingame/enemies/attacks/bombs/EnemyAttackPoisonBomb.h"

#include "engine/object/Transform.h"
#include "engine/render/ColoredMeshRenderer.h"
#include "ingame/core/MathMisc.h"

void EnemyAttackPoisonBomb::Awake() {
    EnemyAttackSimpleBulletBaseObject::Awake();
    arc.Bind(imageObject);
}

void EnemyAttackPoisonBomb::Setup(float shotAngle, EnemyObject* owner,
                                  const KorvoMasterData::MasterEnemyAttack& master, float length,
                                  float explosionScale, PositionCallback explosion) {
    // Any end takes the warning; only the landing explodes.
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, owner, master, false,
                                             [this](engine::Vector3) { OnFinalize(); }, {});
    onExplosion = std::move(explosion);
    // The base set-up must have run first, as lifeTime and angle come from it.
    arc.BeginTimed(length, lifeTime, JumpHeight);
    warning.Show(Position() + MathMisc::AngleToDirection(angle) * length, explosionScale, arc.TotalTimer());
    SetMaterialColor(BombFlash::defaultColor);
}

void EnemyAttackPoisonBomb::Update() {
    EnemyAttackSimpleBulletBaseObject::Update();
    // Checked after the base's update, which may itself have ended the bomb.
    if (IsReleased() || IsPause() || alreadyEraseEnemyBullet) return;
    const float step = arc.StepPerFrame() * GetEnemyDT();
    transform()->SetPosition(Position() + MathMisc::AngleToDirection(angle) * step);
    arc.Raise(timer);
    SetMaterialColor(BombFlash::ColorAt(timer));
    if (arc.Landed(timer)) Explode();
}

void EnemyAttackPoisonBomb::Explode() {
    // Set before the handler runs, so that Update cannot explode the bomb a second time.
    alreadyEraseEnemyBullet = true;
    warning.Remove();
    if (onExplosion) onExplosion(Position());
    OnRequestDestroyObject();
}

void EnemyAttackPoisonBomb::SetMaterialColor(engine::Color color) {
    currentColor = color;
    if (spriteRenderer) spriteRenderer->SetColor(color);
}

void EnemyAttackPoisonBomb::OnFinalize() {
    warning.Remove();
    SetMaterialColor(BombFlash::defaultColor);
}

/*
 * Takes a pool through active, fading and gone on top of the simple bullet's update. Setup
 * switches off the automatic life end, so CommonUpdate compares the timer with the life, turns the
 * colliders off and requests destruction once the fade is over.
 */
#include "ingame/enemies/attacks/shots/EnemyPoison.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/ColoredMeshRenderer.h"

void EnemyPoison::Setup(float shotAngle, EnemyObject* owner,
                        const KorvoMasterData::MasterEnemyAttack& master) {
    EnemyAttackSimpleBulletBaseObject::Setup(shotAngle, owner, master, false, {}, {});
    // A reused pool still carries the low alpha its last fade left in matColor.
    matColor.a = 1.0f;
    phase = PoisonPhase::Active;
    alpha = 1.0f;
    fadeTimer = 0.0f;
    SetCollidersEnabled(true);
    SetMaterialColor(matColor);
}

void EnemyPoison::SetMaterialColor(engine::Color color) {
    matColor = color;
    if (spriteRenderer) spriteRenderer->SetColor(color);
}

void EnemyPoison::CommonUpdate() {
    EnemyAttackSimpleBulletBaseObject::CommonUpdate();
    // The base update may have ended this use, and a pause must hold the fade too.
    if (IsReleased() || IsPause()) return;
    if (phase == PoisonPhase::Active && timer > lifeTime) {
        SetCollidersEnabled(false);
        phase = PoisonPhase::Fading;
        fadeTimer = 0.0f;
        return;
    }
    if (phase != PoisonPhase::Fading) return;
    // From the frames faded, not by steps taken off alpha: the sum of 60 steps of 1/60 stays above 0.
    fadeTimer += GetEnemyDT();
    // After 30 faded frames this gives 1 - 30 / 60 = 0.5; the lower bound catches a step that
    // overshoots frame 60.
    alpha = std::max(1.0f - fadeTimer / FadeFrame, 0.0f);
    if (alpha > 0.0f) {
        SetMaterialColor(engine::Color(matColor.r, matColor.g, matColor.b, alpha));
        return;
    }
    phase = PoisonPhase::Gone;
    OnRequestDestroyObject();
}

void EnemyPoison::SetCollidersEnabled(bool enabled) {
    for (engine::Collider2D* collider : gameObject()->GetComponents<engine::Collider2D>())
        collider->SetEnabled(enabled);
}

/*
 * Keeps a one-shot animated notice on its enemy's centre and removes its own game object once
 * either reference is lost or the motion has played through.
 */
#include "ingame/enemies/core/marks/EnemyShieldBreakUI.h"

#include "engine/anim/SpriteAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/enemies/core/EnemyObject.h"

void EnemyShieldBreakUI::Setup(EnemyObject& enemy) {
    owner = engine::ObjectRef<EnemyObject>(&enemy);
    transform()->SetPosition(enemy.GetCenterPosition());
}

void EnemyShieldBreakUI::Update() {
    const engine::SpriteAnimator* animation = animator.Get();
    const EnemyObject* enemy = owner.Get();
    // The null tests come first, so the animator is dereferenced only when it still resolves.
    if (!enemy || !animation || animation->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f) {
        engine::Destroy(gameObject());
        return;
    }
    transform()->SetPosition(enemy->GetCenterPosition());
}

EnemyObject* EnemyShieldBreakUI::Owner() const {
    return owner.Get();
}

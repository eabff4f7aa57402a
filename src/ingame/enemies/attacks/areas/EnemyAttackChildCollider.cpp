/*
 * Passes each staying contact of a child collider up to the parent's attack, looking that
 * component up afresh every time.
 */
#include "ingame/enemies/attacks/areas/EnemyAttackChildCollider.h"

#include "engine/object/GameObject.h"
#include "ingame/enemies/attacks/areas/IEnemyAttackParentCollider.h"

void EnemyAttackChildCollider::OnTriggerStay2D(engine::Collider2D& other) {
    if (!parentCollider) return;
    if (auto* attack = parentCollider->GetComponent<IEnemyAttackParentCollider>())
        attack->OnChildTriggerStay2D(other);
}

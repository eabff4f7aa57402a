#include "ingame/enemies/attacks/areas/EnemyAttackChildCollider.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "ingame/enemies/attacks/areas/IEnemyAttackParentCollider.h"

void EnemyAttackChildCollider::OnTriggerStay2D(engine::Collider2D& other) {
    if (!parentCollider) return;
    if (auto* parent = parentCollider->gameObject()->GetComponent<IEnemyAttackParentCollider>())
        parent->OnChildTriggerStay2D(other);
}

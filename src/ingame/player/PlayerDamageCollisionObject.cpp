/*
 * Ties a circle trigger to its player and hands the attack signs it enters to a callback. Setup
 * has to run first, because contacts are ignored while the callback is empty.
 */
#include "ingame/player/PlayerDamageCollisionObject.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "ingame/catalogue/signs/IAttackSign.h"

void PlayerDamageCollisionObject::Setup(Player& playerObject, float radius,
                                        std::function<void(IAttackSign&)> onHitAttackSign_) {
    myPlayer = &playerObject;
    if (!myCollider) myCollider = gameObject()->GetComponent<engine::CircleCollider2D>();
    if (myCollider) myCollider->SetRadius(radius);
    onHitAttackSign = std::move(onHitAttackSign_);
}

void PlayerDamageCollisionObject::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!onHitAttackSign || !other.gameObject()->CompareTag(AttackSignTag)) return;
    // The sign component may sit on a parent of the tagged collider, so the search climbs and
    // stops at the nearest one.
    for (engine::Transform* t = other.transform(); t; t = t->parent())
        if (IAttackSign* sign = t->gameObject()->GetComponent<IAttackSign>()) {
            onHitAttackSign(*sign);
            return;
        }
}

/*
 * Builds a registry entry from an enemy pointer; a null enemy gives an empty handle and null
 * pointers.
 */
#include "ingame/field/RegisteredEnemy.h"

#include "ingame/enemies/core/EnemyObject.h"

namespace MapObjectParts {

RegisteredEnemy::RegisteredEnemy(EnemyObject* enemy)
    : id_(enemy ? enemy->handle() : engine::HandleId{}),
      enemy_(enemy),
      centre_(enemy ? enemy->CenterTransform() : nullptr) {}

}  // namespace MapObjectParts

/*
 * Picks a flight direction at the first entry, then moves along it on each update while the life
 * lasts. moveAngle holds a direction vector, not degrees, and later entries leave both it and the
 * life count alone, so an interrupted flight goes on as before.
 */
#include "ingame/enemies/zako/MoveStraight/EnemyZakoProcessMoveStraight.h"

#include <optional>

#include "engine/object/Transform.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/player/Player.h"

EnemyZakoProcessRequirements EnemyZakoProcessMoveStraight::Requirements() {
    EnemyZakoProcessRequirements needs;
    needs.monsterFields = {EnemyZakoLifeTime::Field()};
    return needs;
}

void EnemyZakoProcessMoveStraight::Enter() {
    if (!IsFirstEntry()) return;
    EnemySpriteSmallObject& monster = *Context;
    // Stays empty only when the spawner's direction is taken, which is used as given.
    std::optional<engine::Vector3> aim;
    if (const Player* target = monster.GetTargetPlayerBySpawner())
        aim = target->GetCenterPosition();
    else if (monster.IsTargetAngleSetted())
        moveAngle = monster.GetTargetAngle();
    else if (const Player* target = monster.GetTargetPlayer())
        aim = target->GetCenterPosition();
    else
        aim = engine::Vector3::zero;
    if (aim) {
        engine::Vector3 direction = *aim - monster.transform()->position();
        // Depth is dropped before normalising so it cannot shorten the planar part: from (1, 1) to
        // (4, 5) gives (0.6, 0.8).
        direction.z = 0.0f;
        moveAngle = direction.normalized();
    }
    lifeTime.Restart(*Context);
}

void EnemyZakoProcessMoveStraight::Update() {
    EnemySpriteSmallObject& monster = *Context;
    // Stepped first, so the update that ends the life makes no move.
    if (!lifeTime.Step(monster)) return;
    monster.Move(monster.MoveSpeed, moveAngle, true);
}

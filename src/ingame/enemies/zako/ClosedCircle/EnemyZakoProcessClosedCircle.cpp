/*
 * Steers towards a player at a fixed interval of steps instead of in each one, handing the
 * movement a velocity together with the time it has to last. The step count and the life start at
 * the first entry and run on through later ones.
 */
#include "ingame/enemies/zako/ClosedCircle/EnemyZakoProcessClosedCircle.h"

#include "engine/loop/Time.h"
#include "ingame/enemies/core/EnemySpriteSmallObject.h"
#include "ingame/player/Player.h"

EnemyZakoProcessRequirements EnemyZakoProcessClosedCircle::Requirements() {
    EnemyZakoProcessRequirements needs;
    needs.monsterFields = {EnemyZakoLifeTime::Field()};
    return needs;
}

// The interval in seconds: a fixed step of 0.02 s gives 0.2 s for 10 steps.
EnemyZakoProcessClosedCircle::EnemyZakoProcessClosedCircle()
    : processIntervalSec(engine::Time::fixedDeltaTime() * static_cast<float>(processIntervalFrame)) {}

void EnemyZakoProcessClosedCircle::Enter() {
    if (!IsFirstEntry()) return;
    lifeTime.Restart(*Context);
    processCount = 0;
}

void EnemyZakoProcessClosedCircle::Update() {
    if (!lifeTime.Step(*Context)) return;
    // The count starts at 0, so the first step steers at once, then steps 10, 20 and so on.
    if (processCount % processIntervalFrame == 0) UpdateLow();
    ++processCount;
}

void EnemyZakoProcessClosedCircle::UpdateLow() {
    EnemySpriteSmallObject& monster = *Context;
    const Player* aim = monster.GetTargetPlayerBySpawner();
    if (!aim) aim = monster.GetTargetPlayer();
    // With no player the next try comes a full interval later.
    if (!aim) return;
    const engine::Vector3 direction = (aim->GetCenterPosition() - monster.GetCenterPosition()).normalized();
    monster.MoveByEverySec(direction * monster.MoveSpeed, processIntervalSec, true);
}

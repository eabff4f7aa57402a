/*
 * Steps a falling arrival until it lands, then hands every update to the inherited chase.
 */
#include "ingame/enemies/zako/StoneGolem/EnemyZakoProcessStoneGolem.h"

#include "ingame/enemies/core/EnemySpriteSmallObject.h"

void EnemyZakoProcessStoneGolem::Enter() {
    if (!IsFirstEntry()) return;
    arrival.Begin(*Context, true);
    arrival.GenerateAttackSign(*Context);
    phase = StoneGolemPhase::Entry;
}

void EnemyZakoProcessStoneGolem::Update() {
    if (phase == StoneGolemPhase::Entry) {
        arrival.UpdatePositionAndShadow(*Context, Context->GetEnemyDT());
        // Landing only changes the phase; the first walking step comes with the next update.
        if (arrival.TryLand(*Context)) phase = StoneGolemPhase::Walk;
        return;
    }
    if (phase == StoneGolemPhase::Walk) ChaseTarget();
}

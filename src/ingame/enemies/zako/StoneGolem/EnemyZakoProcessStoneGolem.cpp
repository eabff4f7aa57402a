#include "ingame/enemies/zako/StoneGolem/EnemyZakoProcessStoneGolem.h"

#include "ingame/enemies/core/EnemySpriteSmallObject.h"

EnemyZakoProcessRequirements EnemyZakoProcessStoneGolem::Requirements() {
    return EnemyZakoFallingArrival::Requirements();
}

void EnemyZakoProcessStoneGolem::Initialize() {
    EnemyZakoProcessBase::Initialize();
    EnemyZakoFallingArrival::Hide(*Context);
}

void EnemyZakoProcessStoneGolem::Enter() {
    if (!IsFirstEntry()) return;
    arrival.Begin(*Context, true);
    arrival.GenerateAttackSign(*Context);
    phase = StoneGolemPhase::Entry;
}

void EnemyZakoProcessStoneGolem::Update() {
    if (phase == StoneGolemPhase::Entry) {
        arrival.UpdatePositionAndShadow(*Context, Context->GetEnemyDT());
        if (arrival.TryLand(*Context)) phase = StoneGolemPhase::Walk;
        return;
    }
    if (phase == StoneGolemPhase::Walk) ChaseTarget();
}

void EnemyZakoProcessStoneGolem::Exit() {
    if (arrival.Falling()) arrival.ReleaseAttackSign(*Context);
    EnemyZakoProcessBase::Exit();
}

/*
 * Waits out the lifetime on the action clock and then hands the object back to its pool, with a
 * flag limiting each setup to one return.
 */
#include "ingame/enemies/core/TapSkillPetRifySmokeEffect.h"

#include "ingame/enemies/core/EnemyLending.h"

void TapSkillPetRifySmokeEffect::Setup() {
    isReleasedObject = false;
    ReleaseLaterAsync().Forget();
}

engine::Task<void> TapSkillPetRifySmokeEffect::ReleaseLaterAsync() {
    co_await DelaySecondByActionDeltaTime(lifeTimeSecond);
    if (isReleasedObject) co_return;
    isReleasedObject = true;
    EnemyLending::Return(IngameManagerDefs::LoadedObjects::TapSkillPetRifySmokeEffect, gameObject());
}

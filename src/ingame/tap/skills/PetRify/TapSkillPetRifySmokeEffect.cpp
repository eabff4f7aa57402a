/*
 * Gives a lent smoke object back to its pool after a delay.
 */
#include "ingame/tap/skills/PetRify/TapSkillPetRifySmokeEffect.h"

#include "ingame/catalogue/IngameManagerBase.h"

void TapSkillPetRifySmokeEffect::Setup() {
    // A reused object still carries true from its last release; left so, the new wait would end
    // without giving it back.
    isReleasedObject = false;
    ReleaseAsync(CancelAsPopupBase()).Forget();
}

engine::Task<void> TapSkillPetRifySmokeEffect::ReleaseAsync(engine::CancellationToken cancel) {
    co_await DelaySecondByActionDeltaTime(lifeTimeSecond, cancel);
    if (cancel.IsCancellationRequested() || isReleasedObject) co_return;
    isReleasedObject = true;
    if (IngameManagerBase* manager = IngameManagerBase::Instance())
        manager->ReleasePoolObject(IngameManagerDefs::LoadedObjects::TapSkillPetRifySmokeEffect,
                                   gameObject());
}

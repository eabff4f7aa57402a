#pragma once
// The short smoke of the petrify's dog costume: the costume display lends it from the pool of its
// kind, places and scales it at the enemy, then calls Setup; lifeTimeSecond seconds later on the
// action clock it goes back to that pool, once.
#include "engine/task/Task.h"
#include "ingame/core/ActionObject.h"

class TapSkillPetRifySmokeEffect final : public ActionObject {
  public:
    void Setup();

    bool IsReleasedObject() const { return isReleasedObject; }

    // Template field.
    float lifeTimeSecond = 1.0f;

  private:
    engine::Task<void> ReleaseAsync(engine::CancellationToken cancel);

    bool isReleasedObject = false;
};

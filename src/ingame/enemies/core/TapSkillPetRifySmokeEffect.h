#pragma once
// The puff of smoke a dog costume ends with (kind 353): lent from its pool, placed and started by
// the costume, it returns itself to that pool once, lifeTimeSecond of action time later.
#include "engine/task/Task.h"
#include "ingame/core/ActionObject.h"

class TapSkillPetRifySmokeEffect final : public ActionObject {
  public:
    static constexpr const char* kTypeName = "TapSkillPetRifySmokeEffect";

    void Setup();
    bool IsReleasedObject() const { return isReleasedObject; }

    // Template field.
    float lifeTimeSecond = 1.0f;

  private:
    engine::Task<void> ReleaseLaterAsync();

    bool isReleasedObject = false;
};

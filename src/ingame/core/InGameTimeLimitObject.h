#pragma once
// Removes its object lifeTimeSecond seconds of game time after it started, calling the action
// stored with SetOnDestoryAction just before; neither happens when the object goes earlier.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"

class InGameTimeLimitObject : public engine::Behaviour {
  public:
    float lifeTimeSecond = 1.0f;

    // Replaces any earlier action.
    void SetOnDestoryAction(std::function<void()> action) { onDestoryAction_ = std::move(action); }
    engine::Task<void> LifeAync();

  protected:
    void Start() override;

  private:
    std::function<void()> onDestoryAction_;
};

#pragma once
// Beside a particle system: runs Callback each time the system has stopped (its stop action).
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/task/CallbackList.h"

class ParticleSystemStopNotifier : public engine::Behaviour {
  public:
    std::function<void()> Callback;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::CallbackId subscription_ = 0;
};

#pragma once
// A burst played at a touch: its UI particle host's systems play together, and when the last of
// them has stopped (each reports through its stop notifier) OnStop runs once per play.
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

class ParticleSystemStopNotifier;
class UIParticle;

class TapEffect : public engine::Behaviour {
  public:
    engine::ObjectRef<UIParticle> uiParticle;
    std::vector<engine::ObjectRef<ParticleSystemStopNotifier>> particleSystemStopNotifiers;
    std::function<void()> OnStop;

    void Play();
    int StoppedCount() const { return stoppedCount; }

  protected:
    void Awake() override;

  private:
    void OnStopParticle();

    int stoppedCount = 0;
};

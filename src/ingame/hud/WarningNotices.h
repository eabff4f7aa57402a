#pragma once
// The enemy spawner's warning: the monsters-coming text (MonstersCommingUI, on GameNotice) and the
// red flash of the screen (WarningRedFlush, on BlackBackGround), each gone after 180 action frames;
// the flash pulses up to alpha 0.25 and back once per 60.
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Image;
}

class MonstersCommingUI : public engine::Behaviour {
  public:
    static constexpr float LifeFrames = 180.0f;
    float Timer() const { return timer; }

  protected:
    void Start() override { timer = 0.0f; }
    void Update() override;

  private:
    float timer = 0.0f;
};

class WarningRedFlush : public engine::Behaviour {
  public:
    static constexpr float LifeFrames = 180.0f;
    static constexpr float PulseFrames = 60.0f;
    static constexpr float MaxAlpha = 0.25f;

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::ObjectRef<engine::Image> image;
    float timer = 0.0f;
    engine::Color originalColor;
    float colorTimer = 0.0f;
};

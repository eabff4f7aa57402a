#pragma once
// Countdown labels on the action clock. WaveWaitingTextUI: "待機 n" with the whole seconds left
// before a wave, gone when its map or wave is no longer current or its time is up.
// WarpCountdownTextUI: "5" down to "1", 60 action frames each, gone after 300.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Text;
}

class WaveWaitingTextUI : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::Text> timerText;

    void Setup(int mapId, int wave, float remainTime);

  protected:
    void Start() override;
    void Update() override;

  private:
    int mapId = 0;
    int wave = 0;
    // Frames.
    float remainTime = 0.0f;
};

class WarpCountdownTextUI : public engine::Behaviour {
  public:
    static constexpr float CountdownFrames = 300.0f;

    engine::ObjectRef<engine::Text> text;

    // The number shown for the frames left: (int)(timer / 60 + 1) clamped to 1..5.
    static int DisplayNumber(float timer);

  protected:
    void Start() override;
    void Update() override;

  private:
    void Show();
    float timer = 0.0f;
};

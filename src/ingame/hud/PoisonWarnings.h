#pragma once
// The poison fog's labels. PoisonCautionUI (on GameNotice for the whole battle): a wave-animated
// call to get out while the current player stands in the fog, switched only on a change.
// PoisonStatusUI: the notice that poison gas is rising, shown once the fog's remaining time is
// over.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class Player;

class PoisonCautionUI : public engine::Behaviour {
  public:
    static constexpr const char* CautionText = "<wave a=1 f=2 w=3>毒から抜け出せ！</wave>";

    // In its control state with HP above 0, its area's map exists and its centre lies in that
    // map's poison fog.
    static bool IsInPoison(const Player& player);
    bool IsTextActive() const { return isTextActive; }

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::ObjectRef<engine::Text> text;
    bool isTextActive = false;
};

class PoisonStatusUI : public engine::Behaviour {
  public:
    static constexpr const char* StatusText = "<wiggle>毒ガス発生中！</wiggle>";

    engine::ObjectRef<engine::GameObject> shadowObject;
    engine::ObjectRef<engine::GameObject> descriptionObject;
    engine::ObjectRef<engine::Text> shadowText;
    engine::ObjectRef<engine::Text> descriptionText;

    void SetActive(bool active);
    bool IsActive() const { return isActive; }
    // Ignored while time > 0; the first call at or below 0 sets the text and shows the label.
    void SetPoisonRemainTime(float time);

  protected:
    void Start() override;

  private:
    bool isActive = false;
    int setSecond = -1;
    bool stable = false;
};

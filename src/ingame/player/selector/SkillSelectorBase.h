#pragma once
// The base of the level-up skill panels: who chooses, the time left from the previous panel of
// the run, how many skills this panel took, and whether its buttons take taps. Main thread.
#include "engine/object/Behaviour.h"

class SkillSelectorBase : public engine::Behaviour {
  public:
    // Stores the four values only.
    virtual void Setup(int playerId, int lotId, int rerollCost, float lastRemainingTime);
    // Notifications of the panels that sell skills; nothing here.
    virtual void OnUpdateRemainCoin() {}
    virtual void OnUpdateRemainSkillPoint() {}
    virtual void OnGetSkill() {}

    int GetDecideCouont() const { return decideCount; }
    int GetPlayerCoin() const { return 0; }

    bool EnableButtonInput = false;

  protected:
    int playerId = 0;
    int lotId = 0;
    int rerollCost = 0;
    // Frames.
    float lastRemainingTime = 0.0f;
    int decideCount = 0;
};

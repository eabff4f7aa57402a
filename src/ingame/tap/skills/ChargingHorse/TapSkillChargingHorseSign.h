#pragma once
// The charging horse's sign: a lane ScaleRate wide and as long as the horse's whole run (SpeedRate
// over its life), from ForwardPositionOffset ahead of the caster along the current aim; walls do
// not shorten it and it writes no sign point.
#include "ingame/tap/framework/TapSkillSignObject.h"

class TapSkillChargingHorseSign final : public TapSkillSignObject {
  public:
    float TotalMoveDistance() const { return totalMoveDistance; }

  protected:
    void StartSign() override;
    void UpdatePosture() override;

  private:
    AttackingSignRect* signRect = nullptr;
    float totalMoveDistance = 0.0f;
};

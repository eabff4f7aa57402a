#pragma once
// The crystal turret's end effect: a plain picture (no attack object) made where the turret
// shattered, which shows for LifeFrames action frames and then destroys itself.
#include "ingame/core/ActionObject.h"

class TapItemCrystalTurretDestroy final : public ActionObject {
  public:
    static constexpr float LifeFrames = 30.0f;

    // Scaled by the turret's scale; gone after LifeFrames.
    void Show(float turretScale);
};

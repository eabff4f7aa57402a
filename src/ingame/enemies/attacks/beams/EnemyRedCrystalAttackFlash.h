#pragma once
// The flash that marks a straight beam's start (kind 448): made from its template at the boss's
// centre, it shows for kLifeFrames frames of the action clock and goes.
#include "ingame/core/ActionObject.h"

class EnemyRedCrystalAttackFlash final : public ActionObject {
  public:
    static constexpr const char* kTypeName = "EnemyRedCrystalAttackFlash";
    static constexpr float kLifeFrames = 30.0f;

  protected:
    void Start() override;
};

#pragma once
// A short flash made from its template where it is wanted (a straight beam's start, kind 448; the
// green crystal's heal, 449; a broken snowball, 446; a city boss's broken random bullet, 504-507,
// 523-526, 542-545): it shows for kLifeFrames frames of the action clock and goes.
#include "ingame/core/ActionObject.h"

class EnemyRedCrystalAttackFlash final : public ActionObject {
  public:
    static constexpr const char* kTypeName = "EnemyRedCrystalAttackFlash";
    static constexpr float kLifeFrames = 30.0f;

  protected:
    void Start() override;
};

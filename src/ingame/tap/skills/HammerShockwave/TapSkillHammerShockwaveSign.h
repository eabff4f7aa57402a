#pragma once
// The hammer shockwave's sign: a full circle of the shockwave's reach (half its ScaleRate) at the
// impact point, ImpactOffset x ScaleRate ahead of the caster along the current aim.
#include "engine/math/Vector3.h"
#include "ingame/tap/framework/TapSkillSignObject.h"

class TapSkillHammerShockwaveSign final : public TapSkillSignObject {
  protected:
    void StartSign() override;
    void UpdatePosture() override;

  private:
    void PlaceCircle();

    EnemyAttackAreaCircle* signCircle = nullptr;
    engine::Vector3 impactOffset;
};

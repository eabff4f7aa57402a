#pragma once
// The Shout's sign: a 90-degree fan of radius ScaleRate, ShockwaveOffset ahead of the caster along
// the current aim, following the caster and the aim.
#include "ingame/tap/framework/TapSkillSignObject.h"

class TapSkillShoutSign final : public TapSkillSignObject {
  protected:
    void StartSign() override;
    void UpdatePosture() override;

  private:
    void PlaceCircle();

    EnemyAttackAreaCircle* signCircle = nullptr;
    float shockwaveOffset = 0.0f;
};

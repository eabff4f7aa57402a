#pragma once
// The heal circle's sign: a full circle of radius ScaleRate at the caster's centre.
#include "ingame/tap/framework/TapSkillSignObject.h"

class TapSkillHealFieldSign final : public TapSkillSignObject {
  protected:
    void StartSign() override;
    void UpdatePosture() override;

  private:
    EnemyAttackAreaCircle* signCircle = nullptr;
};

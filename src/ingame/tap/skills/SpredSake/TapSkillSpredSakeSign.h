#pragma once
// The falling barrel's sign: a full circle of the explosion's reach (half its ScaleRate) around the
// caster, following the caster.
#include "ingame/tap/framework/TapSkillSignObject.h"

class TapSkillSpredSakeSign final : public TapSkillSignObject {
  protected:
    void StartSign() override;
    void UpdatePosture() override;

  private:
    EnemyAttackAreaCircle* signCircle = nullptr;
};

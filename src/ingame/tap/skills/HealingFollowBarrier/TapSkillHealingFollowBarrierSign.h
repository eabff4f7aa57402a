#pragma once
// The healing follow barrier's sign: the barrier's circle (half its ScaleRate) around the caster,
// following the caster. It aims at nothing.
#include "ingame/tap/framework/TapSkillSignObject.h"

class TapSkillHealingFollowBarrierSign final : public TapSkillSignObject {
  protected:
    void StartSign() override;
    void UpdatePosture() override;

  private:
    EnemyAttackAreaCircle* signCircle = nullptr;
};

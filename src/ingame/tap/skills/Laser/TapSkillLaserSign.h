#pragma once
// The laser's sign: a rectangle from ForwardPositionOffset ahead of the caster along the current
// aim to the first wall (MaxBeamLength at most), ScaleRate wide, following the caster.
#include "ingame/tap/framework/TapSkillSignObject.h"
#include "ingame/tap/skills/Laser/TapSkillLaserProcess.h"

class TapSkillLaserSign final : public TapSkillSignObject {
  protected:
    void StartSign() override;
    void UpdatePosture() override;

  private:
    TapSkillLaserProcess::ExtraParam extraParam;
    AttackingSignRect* signRect = nullptr;
};

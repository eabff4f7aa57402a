#pragma once
// The diffusion heal's sign: one line per bullet of the fan around the current aim, from
// ShotOffset ahead of the caster to the first wall, as far as a bullet flies at most.
#include <vector>

#include "ingame/tap/framework/TapSkillSignObject.h"
#include "ingame/tap/skills/DiffusionHeal/TapSkillDiffusionHealProcess.h"

class TapSkillDiffusionHealSign final : public TapSkillSignObject {
  protected:
    void StartSign() override;
    void UpdatePosture() override;

  private:
    void PlaceRects(bool setup);

    TapSkillDiffusionHealProcess::ExtraParam extraParam;
    std::vector<AttackingSignRect*> singRectList;
    float totalMoveDistance = 0.0f;
};

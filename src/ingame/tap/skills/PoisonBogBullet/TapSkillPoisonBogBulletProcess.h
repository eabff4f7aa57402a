#pragma once
// The poison bog bullet tap skill (89): one bullet ShotOffset ahead of the caster along the aim,
// then the process ends at once. The bullet charges in place for ChargeTime seconds (a late copy
// less), flies straight, and where it vanishes while the quest is in play it leaves the explosion
// of sub-effect 0 and the bog of sub-effect 1 (no row 0: neither; no row 1: no bog).
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillTable.h"

class TapSkillPoisonBogBulletProcess final : public TapSkillProcessBase {
  public:
    enum class VersatileIndex : int { ShotOffset = 0, ChargeTime = 1 };
    enum class SubEffectIndex : int { Explosion = 0, PoisonBog = 1 };
    struct ExtraParam {
        // World units ahead of the caster's centre.
        float ShotOffset = 0.0f;
        float ChargeSec = 0.0f;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // The class's line of the tap-skill table.
    static TapSkillTable::Entry TableEntry();

  protected:
    void StartProcess() override;
};

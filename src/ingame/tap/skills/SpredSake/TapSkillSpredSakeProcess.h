#pragma once
// The falling barrel tap skill (85): one barrel at the caster's centre, then the process ends at
// once. The barrel falls on its own and bursts into the explosion of sub-effect 0, which damages
// and taunts the enemies around it (the caster's device only). It does not aim.
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillTable.h"

class TapSkillSpredSakeProcess final : public TapSkillProcessBase {
  public:
    enum class VersatileIndex : int { FallStartOffset = 0, FallAccelSpeed = 1, FallAccelFrame = 2 };
    enum class SubEffectIndex : int { Explosion = 0 };
    struct ExtraParam {
        // Height of the picture above the barrel's origin at the start.
        float FallStartOffset = 0.0f;
        // Added to the fall speed each frame while the fall accelerates.
        float FallAccelSpeed = 0.0f;
        // Frames from the cast during which the fall accelerates.
        int FallAccelFrame = 0;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // The explosion's row (sub-effect 0), or null.
    static const Skill::LevelParams* ExplosionParams(const Skill::LevelParams& levelParams);
    // The class's line of the tap-skill table.
    static TapSkillTable::Entry TableEntry();

  protected:
    void StartProcess() override;
};

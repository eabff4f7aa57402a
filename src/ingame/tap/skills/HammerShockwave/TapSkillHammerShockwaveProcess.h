#pragma once
// The hammer shockwave tap skill (86): one hammer ImpactOffset x ScaleRate ahead of the caster
// along the aim (mirrored when the caster faces left), then the process ends at once. The hammer
// grows, swings up and slams down; the slam releases the shockwave of sub-effect 0 at the impact
// point, which damages and taunts the enemies there (the caster's device only).
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillTable.h"

class TapSkillHammerShockwaveProcess final : public TapSkillProcessBase {
  public:
    enum class VersatileIndex : int {
        ImpactOffset = 0,
        ScaleUpDelay = 1,
        ScaleUpRate = 2,
        SwingUpAngle = 3,
        SwingDownStartDelay = 4,
        SwingDownSpeed = 5
    };
    enum class SubEffectIndex : int { Shockwave = 0 };
    struct ExtraParam {
        // From the caster to the impact point, before the scale.
        float ImpactOffset = 0.0f;
        // Frames from the cast until the hammer grows.
        float ScaleUpDelay = 0.0f;
        float ScaleUpRate = 1.0f;
        // Degrees.
        int SwingUpAngle = 0;
        // Frames between the growth and the swing.
        float SwingDownStartDelay = 0.0f;
        // Degrees per frame, added each frame of the downswing.
        float SwingDownSpeed = 0.0f;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // The shockwave's row (sub-effect 0), or null.
    static const Skill::LevelParams* ShockwaveParams(const Skill::LevelParams& levelParams);
    // The class's line of the tap-skill table.
    static TapSkillTable::Entry TableEntry();

  protected:
    void StartProcess() override;
};

#pragma once
// What the kinds that cast a blast at the sign's point share (the healing bomb, the raging demon):
// versatile 0 is the sign's reach at a full slide and 1 the distance along the aim without a sign;
// the sign's circle is the blast row's (half its ScaleRate) ForwardPositionOffset ahead of the
// caster, kept off the obstacle by its radius.
#include <vector>

#include "ingame/tap/framework/TapSkillAimedCircleSign.h"
#include "ingame/tap/framework/TapSkillTable.h"

struct TapSkillAimedBlast {
    enum class VersatileIndex : int { LimitDistance = 0, NoSignDistance = 1 };
    struct ExtraParam {
        // The reach of the sign at a full slide.
        float LimitDistance = 0.0f;
        // The distance along the aim without a sign.
        float NoSignDistance = 0.0f;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // The two positions for the kind's line of the tap-skill table.
    static std::vector<TapSkillTable::VersatilePosition> VersatilePositions();
    // The sign's values for the row with the blast's row (null: a circle of radius 0).
    static TapSkillAimedCircleSign::AimValues SignAim(const Skill::LevelParams& levelParams,
                                                      const Skill::LevelParams* blast);
};

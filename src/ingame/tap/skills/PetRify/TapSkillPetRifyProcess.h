#pragma once
// The petrify tap skill (127): a spinning bone lobbed toward the point the sign aimed at (without a
// sign: NoSignDistance along the aim) bursts where it vanishes into the explosion of sub-effect 0,
// whose in-game buff petrifies; the explosion taunts each enemy it hits once toward the caster
// (ForceHateEffectSec, the caster's device only) and asks for the dog costume of sub-effect 1. The
// process ends within its start.
#include "ingame/tap/framework/TapSkillLobbingProcess.h"
#include "ingame/tap/framework/TapSkillTable.h"

class TapSkillPetRifyProcess final : public TapSkillLobbingProcess {
  public:
    enum class SubEffectIndex : int { Explosion = 0, DogCostume = 1 };
    enum class VersatileIndex : int { LimitDistance = 0, NoSignDistance = 1, RotationDegreePerFrame = 2 };
    enum class ExplosionVersatileIndex : int { ForceHateEffectSec = 0 };
    struct ExtraParam {
        // The reach of the sign at a full slide.
        float LimitDistance = 0.0f;
        // The throw without a sign.
        float NoSignDistance = 0.0f;
        // The bone's spin in degrees a 60 Hz frame.
        float RotationDegreePerFrame = 0.0f;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // ForceHateEffectSec of the explosion's row.
    static float CreateExplosionExtraParam(const Skill::LevelParams& explosionParams);
    // The class's line of the tap-skill table.
    static TapSkillTable::Entry TableEntry();

  protected:
    void StartProcess() override;
};

#pragma once
// The charging horse tap skill (149): a horse spawned on the caster charges along the aim for the
// row's life, through walls, hitting what it passes and taunting each enemy it hits once toward the
// caster for ForceHateEffectTime plus the caster's hate-time buff seconds. The drawn horse faces
// away from the first wall behind the aim. The process ends within its start.
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillTable.h"

class TapSkillChargingHorseProcess final : public TapSkillProcessBase {
  public:
    enum class VersatileIndex : int { ForceHateEffectTime = 0 };
    struct ExtraParam {
        // ForceHateEffectTime in 60 Hz frames.
        float ForceHateEffectFrame = 0.0f;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // The sign base's wall distance.
    static float CalcDistanceToWall(engine::Vector3 startPosition, float angle);
    // The class's line of the tap-skill table.
    static TapSkillTable::Entry TableEntry();

  protected:
    void StartProcess() override;

  private:
    void GenerateChargingHorse(float forceHateEffectFrame, bool isLeft);
};

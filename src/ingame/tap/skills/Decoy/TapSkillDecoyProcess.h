#pragma once
// The decoy tap skill (92): a decoy that starts MoveStartOffset ahead of the caster, walks to the
// point the sign aimed at (without a sign: NoSignDistance along the aim, short of the first wall by
// half its ScaleRate), blinks for ExplosionStartDelay and bursts into the explosion of sub-effect 0.
// The process lives until the decoy is gone.
#include "ingame/tap/framework/TapSkillWalkingBombProcess.h"

class TapSkillDecoyProcess final : public TapSkillWalkingBombProcess {
  public:
    enum class VersatileIndex : int {
        MoveStartOffset = 0,
        MoveDistance = 1,
        ExplosionStartDelay = 2,
        NoSignDistance = 3
    };
    struct ExtraParam {
        // World units ahead of the caster's centre where the decoy starts.
        float MoveStartOffset = 0.0f;
        // The longest walk the sign allows.
        float MoveDistance = 0.0f;
        // The countdown at the goal, in 60 Hz frames.
        float ExplosionStartDelay = 0.0f;
        // The walk without a sign.
        float NoSignDistance = 0.0f;
    };

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // The class's line of the tap-skill table.
    static TapSkillTable::Entry TableEntry();

  protected:
    void StartProcess() override;

    TapSkillWalkingBomb* GenerateBomb(engine::Vector3 startPosition, engine::Vector3 goalPosition,
                                      AttackSkillObject::OnDisappeared onDisappeared) override;
};

#pragma once
// The time-stop bomb tap skill (125): a rabbit that starts ForwardPositionOffset ahead of the
// caster, hops to the point the sign aimed at (without a sign: NoSignDistance along the aim, short
// of the first wall by half its ScaleRate), swells to MaximumRabbitScale through its countdown and
// bursts there into the explosion of sub-effect 0, whose in-game buff stops time. Each enemy the
// explosion hits is taunted toward the caster once per cast, for ForceHateEffectSec (the caster's
// device only). The process lives until the rabbit is gone.
#include <memory>

#include "ingame/tap/framework/TapSkillHatedEnemies.h"
#include "ingame/tap/framework/TapSkillWalkingBombProcess.h"

class TapSkillTimeStopBombProcess final : public TapSkillWalkingBombProcess {
  public:
    enum class VersatileIndex : int {
        MoveDistance = 0,
        ExplosionStartDelaySec = 1,
        NoSignDistance = 2,
        MaximumRabbitScale = 3
    };
    enum class ExplosionVersatileIndex : int { ForceHateEffectSec = 0 };
    struct ExtraParam {
        // The longest hop the sign allows.
        float MoveDistance = 0.0f;
        float ExplosionStartDelaySec = 0.0f;
        // The hop without a sign.
        float NoSignDistance = 0.0f;
        // The scale at the end of the countdown.
        float MaximumRabbitScale = 0.0f;
    };
    // The taunt of one cast; the explosion's hits hold it, so it lives as long as they can come.
    using ForceHate = TapSkillHatedEnemies;

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // ForceHateEffectSec of the explosion's row.
    static float CreateExplosionExtraParam(const Skill::LevelParams& explosionParams);
    // The class's line of the tap-skill table.
    static TapSkillTable::Entry TableEntry();

    // The explosion at the centre (none without sub-effect 0).
    void GenerateExplostion(engine::Vector3 centerPosition);
    float ForceHateEffectFrame() const { return forceHate ? forceHate->forceHateEffectFrame : 0.0f; }

  protected:
    void StartProcess() override;
    TapSkillWalkingBomb* GenerateBomb(engine::Vector3 startPosition, engine::Vector3 goalPosition,
                                      AttackSkillObject::OnDisappeared onDisappeared) override;

  private:
    std::shared_ptr<ForceHate> forceHate;
};

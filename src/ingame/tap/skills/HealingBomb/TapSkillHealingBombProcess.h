#pragma once
// The healing bomb tap skill (150): the caster heals itself at the cast (on its own device: its
// tap-skill heal rate x its maximum HP x EffectiveRate + the initial fixed value), and a bomb is
// lobbed toward the point the sign aimed at (without a sign: NoSignDistance along the aim); where it
// vanishes it bursts into the heal field of sub-effect 0. The process ends within its start. Its
// versatile positions are TapSkillAimedBlast's.
#include "ingame/tap/framework/TapSkillAimedBlast.h"
#include "ingame/tap/framework/TapSkillLobbingProcess.h"
#include "ingame/tap/framework/TapSkillTable.h"

class TapSkillHealingBombProcess final : public TapSkillLobbingProcess {
  public:
    enum class SubEffectIndex : int { Explosion = 0 };
    // The heal field's row (sub-effect 0), or null.
    static const Skill::LevelParams* ExplosionParams(const Skill::LevelParams& levelParams);
    // The class's line of the tap-skill table.
    static TapSkillTable::Entry TableEntry();

  protected:
    void StartProcess() override;

  private:
    void HealSkillOwnerPlayer();
};

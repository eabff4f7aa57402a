#pragma once
// The egg's process (Egg, EvolvedEgg, AssistEvolvedEgg). Each cycle waits until an attack is
// possible, plays the form's appear sound once (this device's player only) and lends SkillNum
// eggs in one frame, each thrown along its own random angle from ForwardPositionOffset out of the
// owner's centre: the assist egg, the evolved egg, or by Pattern the small (1), middle (2) or large
// (3) egg (the evolved egg for any other value). It then waits LifeTime and CoolTime.
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class PlayerSkillProcessEgg final : public PlayerSkillProcessBase {
  public:
    // Sub-effect 0 of an evolved row: the dragon's breath.
    enum class SubEffectIndex : int { DragonBress = 0 };
    // The egg size of a normal row.
    enum class VersatileIndex : int { Pattern = 0 };
    // The rolling seconds before each hatching of an evolved row.
    enum class EvolvedVersatileIndex : int { RollingSec = 0 };

    static SkillProcessTable::Entry TableEntry();

    // The egg of the form and the row's Pattern.
    IngameManagerDefs::LoadedObjects GetEggAssetId(const Skill::LevelParams& params) const;

  protected:
    void Start() override;

  private:
    engine::Task<void> GenerateLoopAsync(engine::CancellationToken cancel);
};

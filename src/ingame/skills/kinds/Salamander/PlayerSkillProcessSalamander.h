#pragma once
// The salamander's process (Salamander, EvolvedSalamander, AssistEvolvedSalamander). Each cycle
// waits until an attack is possible and sends SkillNum shots RepeatTime apart; an evolved form
// sends EvolvedInjectionNum lizards a shot, EvolvedInterval / 60 frames after each. Every lizard
// runs from ForwardPositionOffset out of the owner's centre towards a target drawn anew (a
// skill-target enemy or a breakable of the map; the world point (1, 0, 0) without one), its image
// mirrored when the target lies to the right, with the form's shot sound for this device's player.
// CoolTime ends the cycle; a cycle begun fires all its lizards.
#include "engine/task/Task.h"
#include "ingame/skills/framework/PlayerSkillProcessBase.h"
#include "ingame/skills/framework/SkillProcessTable.h"
#include "masterdata/definitions/IngameManagerDefs.h"

class PlayerSkillProcessSalamander final : public PlayerSkillProcessBase {
  public:
    // Read on evolved rows only.
    enum class EvolvedVersatileIndex : int { EvolvedInjectionNum = 0, EvolvedInterval = 1 };
    // Sub-effect 0: the bomb a lizard bursts into.
    enum class SubEffectIndex : int { Bomb = 0 };

    static SkillProcessTable::Entry TableEntry();

    // The lizard of the form: the assist evolution's first, then the normal evolution's.
    IngameManagerDefs::LoadedObjects GetBulletAssetId() const;

  protected:
    void Start() override;

  private:
    engine::Task<void> GenerateSalamanderLoopAsync(engine::CancellationToken cancel);
    void SendLizard(const Skill::LevelParams& params);
};

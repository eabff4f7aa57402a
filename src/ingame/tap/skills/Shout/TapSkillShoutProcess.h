#pragma once
// The Shout tap skill (84): SkillNum fan-shaped shockwaves one after another in the cast's
// direction, each kept ShockwaveOffset ahead of the caster's centre while the caster moves, a
// pause of RepeatTime frames after each has ended. Every enemy a shockwave damages is taunted to
// target the caster for ForceHateEffectFrame frames, once per cast (the caster's device only).
// A shockwave the pool cannot lend ends the cast at once.
#include <memory>
#include <vector>

#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/tap/framework/TapSkillProcessBase.h"
#include "ingame/tap/framework/TapSkillTable.h"

class EnemyObject;

class TapSkillShoutProcess final : public TapSkillProcessBase {
  public:
    enum class VersatileIndex : int { ShockwaveOffset = 0, ForceHateEffectTime = 1 };
    struct ExtraParam {
        // World units from the caster's centre along the aim.
        float ShockwaveOffset = 0.0f;
        // The taunt's frames from the row (the caster's buff seconds come on top).
        float ForceHateEffectFrame = 0.0f;
    };
    // The enemies one cast has taunted, shared by its shockwaves.
    using HatedEnemies = std::vector<engine::ObjectRef<EnemyObject>>;

    static ExtraParam CreateExtraParam(const Skill::LevelParams& levelParams);
    // The class's line of the tap-skill table.
    static TapSkillTable::Entry TableEntry();

  protected:
    void StartProcess() override;

  private:
    engine::Task<void> AttackAsync();

    std::shared_ptr<HatedEnemies> hatedEnemies;
};

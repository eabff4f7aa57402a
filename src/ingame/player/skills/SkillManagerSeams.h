#pragma once
// What the skill manager asks of the upper floors of the battle, installed with Installed<I>:
// whether the in-game common resources are loaded (IngameManager; none installed: not yet), the
// skill icons (the HUD's SkillIcons; none installed: no icon) and the attack objects of a peer's
// replayed cast (the skills library; none installed: nothing is replayed).
#include <memory>

#include "engine/math/Vector3.h"
#include "ingame/player/skills/Skill.h"
#include "masterdata/definitions/IngameManagerDefs.h"
#include "masterdata/definitions/SkillDefs.h"

namespace engine {
struct Sprite;
}

class ISkillCommonResources {
  public:
    virtual ~ISkillCommonResources() = default;
    virtual bool IsLoadedCommonResources() const = 0;
};

class ISkillIconHolder {
  public:
    virtual ~ISkillIconHolder() = default;
    // The icon of the kind, or null when it has none.
    virtual std::shared_ptr<const engine::Sprite> GetSkillIcon(SkillDefs::Kind kind) const = 0;
};

class ISkillAttackReplay {
  public:
    virtual ~ISkillAttackReplay() = default;
    // Lends an attack object of the loaded kind at the position, set up from the parameters (not
    // owned; they outlive the object) for the player with attack power 0 and shield damage rate 0;
    // false when none was lent.
    virtual bool LendReplayedAttack(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position,
                                    int playerId, const Skill::LevelParams& params) = 0;
};

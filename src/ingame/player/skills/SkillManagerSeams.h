#pragma once
// What the skill manager asks of the upper floors of the battle, installed with Installed<I>:
// whether the in-game common resources are loaded (IngameManager; none installed: not yet) and
// the skill icons (the HUD's SkillIcons; none installed: no icon).
#include <memory>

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

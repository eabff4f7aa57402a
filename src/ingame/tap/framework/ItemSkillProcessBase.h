#pragma once
// Base of the item-skill processes: the short-lived component an item use (or the drink's pick-up)
// adds to the player's object. The common set-up takes the item's level-1 row, the sound helper
// and the cast's owner type, time stamp, position, angle and option id (the tornado id).
// Partial: the processes of the items come with them.
#include <memory>
#include <optional>

#include "engine/math/Vector3.h"
#include "ingame/core/InGamePlayerSoundAccessHelper.h"
#include "ingame/player/skills/Skill.h"
#include "ingame/skills/framework/SkillProcessBase.h"
#include "ingame/tap/framework/TapItemOwnerType.h"

class ItemSkillProcessBase : public SkillProcessBase {
  public:
    using OwnerType = TapItemObjectDefs::OwnerType;

    // The common set-up; an override runs it first.
    virtual void Setup(Player& player, Skill::Kind kind, OwnerType ownerType, engine::Vector3 position,
                       float angle, int startTimeStamp, std::optional<int> optionId);

    const Skill::LevelParams* LevelParams() const { return levelParams.get(); }
    OwnerType GetOwnerType() const { return ownerType; }

  protected:
    std::unique_ptr<Skill::LevelParams> levelParams;
    OwnerType ownerType = OwnerType::None;
    int startTimeStamp = 0;
    engine::Vector3 initialPosition;
    float initialAngle = 0.0f;
    std::optional<InGamePlayerSoundAccessHelper> SoundAccessHelper;
    std::optional<int> optionId;
};

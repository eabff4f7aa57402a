#pragma once
// Base of the item-skill processes: the short-lived component an item use (or the drink's pick-up)
// adds to the player's object. The common set-up takes the item's level-1 row, the sound helper
// and the cast's owner type, time stamp, position, angle and option id (the tornado id).
// LendItemObject lends a field object for the process; the object-lending processes set it up and
// end within their set-up (RequestDestroy), the others when the component starts.
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ingame/catalogue/IngameManagerBase.h"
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

    const Skill::LevelParams* LevelParams() const { return levelParams; }
    OwnerType GetOwnerType() const { return ownerType; }

  protected:
    // The T of an object lent (or made) from the pools at the position and rotation, no parent;
    // null when none was lent.
    template <class T>
    static T* LendItemObject(IngameManagerDefs::LoadedObjects kind, engine::Vector3 position = {},
                             engine::Quaternion rotation = engine::Quaternion::identity) {
        IngameManagerBase* manager = IngameManagerBase::Instance();
        return manager ? manager->LendOrInstantiate<T>(kind, position, rotation, nullptr) : nullptr;
    }

    // The object-lending processes' shape: lend a T at the origin, set it up with the cast (and
    // the extra arguments of T's Setup), end the process.
    template <class T, class... Extra>
    T* LendAndSetUpItemObject(IngameManagerDefs::LoadedObjects kind, Skill::Kind itemKind, int playerId,
                              Extra... extra) {
        T* object = LendItemObject<T>(kind);
        if (object)
            object->Setup(itemKind, playerId, ownerType, initialPosition, initialAngle, startTimeStamp,
                          extra...);
        RequestDestroy();
        return object;
    }

    const Skill::LevelParams* levelParams = nullptr;
    OwnerType ownerType = OwnerType::None;
    int startTimeStamp = 0;
    engine::Vector3 initialPosition;
    float initialAngle = 0.0f;
    std::optional<InGamePlayerSoundAccessHelper> SoundAccessHelper;
    std::optional<int> optionId;
};

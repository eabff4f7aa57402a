/*
 * Stores a cast's values in the process and looks up the item's row, so that a derived set-up can
 * act on them afterwards.
 */
#include "ingame/tap/framework/ItemSkillProcessBase.h"

#include "ingame/player/Player.h"
#include "ingame/player/skills/SkillManager.h"

void ItemSkillProcessBase::Setup(Player& player, Skill::Kind kind, OwnerType owner, engine::Vector3 position,
                                 float angle, int timestamp, std::optional<int> option) {
    SkillProcessBase::Setup(player);
    SkillManager* skills = SkillManager::Instance();
    levelParams = skills ? skills->KeptSkillLevelParams(&player, kind, Skill::FixedTapItemLevel) : nullptr;
    // Without a row or a manager holder the helper stays empty, so test it before use; levelParams
    // may be null too.
    if (levelParams && GetManagerHolder())
        SoundAccessHelper.emplace(&player, *GetManagerHolder(), *levelParams, false);
    ownerType = owner;
    startTimeStamp = timestamp;
    initialPosition = position;
    initialAngle = angle;
    optionId = option;
}

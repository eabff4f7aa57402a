#pragma once
// The floors and the field that the battle-timing buffs place (PlayerBuffParams lends them
// through BuffFloorObjects): the slow-down, iced and electric floors where the player walks or is
// hit and the slow-down field that goes along with the player are stationals that hit the enemies
// standing on them with their row's in-game buff; the heal floor hits nothing itself (the buff
// heals the players inside it) and plays its ending animation before it goes.
#include <string_view>

#include "engine/anim/SpriteAnimator.h"
#include "ingame/skills/framework/AttackSkillCommonStational.h"

class BuffSkillObjectSlowDownFloor final : public AttackSkillCommonStational {
  public:
    static constexpr std::string_view kTypeName = "BuffSkillObjectSlowDownFloor";
};
class BuffSkillObjectIcedFloor final : public AttackSkillCommonStational {
  public:
    static constexpr std::string_view kTypeName = "BuffSkillObjectIcedFloor";
};
class BuffSkillObjectSlowDownField final : public AttackSkillCommonStational {
  public:
    static constexpr std::string_view kTypeName = "BuffSkillObjectSlowDownField";
};
class BuffSkillObjectElectricFloor final : public AttackSkillCommonStational {
  public:
    static constexpr std::string_view kTypeName = "BuffSkillObjectElectricFloor";
};

class BuffSkillObjectHealHpFloor final : public AttackSkillCommonBase {
  public:
    static constexpr std::string_view kTypeName = "BuffSkillObjectHealHpFloor";
    static constexpr const char* hashEndTrigger = "end";

    // The common set-up of a heal floor (angle 0, not destroyed by walls, no staying hits, counted
    // as a tap-skill object, not ending by itself nor with its player), then the player's centre.
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate);
    // The common play, then turned to the hit angle.
    void Play() override;
    // Fires the animator's "end".
    void BeginEndingEffect();

    // Template field: the animator stand-in with the trigger "end".
    engine::ObjectRef<engine::SpriteAnimator> animator;
};

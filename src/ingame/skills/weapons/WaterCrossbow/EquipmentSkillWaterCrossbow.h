#pragma once
// A fish of the water crossbow (ESWaterCrossbow) or a sunfish of the evolved one
// (ESEWaterCrossbowSunFish): a common bullet flying straight at its angle for its life time, ended
// by walls (not by its owner's death); its picture is flipped when the shot goes left.
#include "engine/object/ObjectRef.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"

class EquipmentSkillWaterCrossbow final : public AttackSkillCommonBullet {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, bool requireReverseTexture);
    void Reset() override;
    void Play() override;

    bool RequireReverseTexture() const { return requireReverseTexture; }

    // Template field.
    engine::ObjectRef<engine::SpriteRenderer> flipParticleRenderer;

  private:
    bool requireReverseTexture = false;
};

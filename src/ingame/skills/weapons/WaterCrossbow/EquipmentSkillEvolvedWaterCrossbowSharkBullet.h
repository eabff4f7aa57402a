#pragma once
// A shark of the evolved water crossbow (ESEWaterCrossbowShark, under the legend-rare buff
// ESEWaterCrossbowRedShark): flies as a fish does; after the first enemy it damages it calls
// onHitSharkBullet once with its position, its hit angle and its flip, and flies on within its
// penetration count and life.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"

class EquipmentSkillEvolvedWaterCrossbowSharkBullet final : public AttackSkillCommonBullet {
  public:
    using OnHitSharkBullet = std::function<void(engine::Vector3, float, bool)>;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, bool requireReverseTexture,
               OnHitSharkBullet onHitSharkBullet);
    void Reset() override;
    void Play() override;
    void OnHitCollider(AttackSkillObject& self, EnemyObject& enemy);

    // Template field.
    engine::ObjectRef<engine::SpriteRenderer> flipParticleRenderer;

  private:
    OnHitSharkBullet onHitSharkBullet;
    bool requireReverseTexture = false;
};

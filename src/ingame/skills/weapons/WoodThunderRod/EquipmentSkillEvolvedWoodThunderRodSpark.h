#pragma once
// A spark around a lightning ball of the evolved wood thunder rod (ESEWoorThunderRodSpark): lives
// LifeTime frames hitting staying enemies while its circle grows toward 1.8 units, slowly at first
// (r += (1.8 - r) x clamp(dt x 0.1 / 60, 0, 1), dt its action frames so far); a wall ends it.
// Back in its pool it gets its template radius again.
#include <optional>

#include "engine/object/ObjectRef.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class EquipmentSkillEvolvedWoodThunderRodSpark final : public AttackSkillObject,
                                                       public engine::ITriggerStay2DHandler {
  public:
    static constexpr float MaxRadius = 1.8f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, bool canDestroyByWall, OnDisappeared onDisappeared);
    void Play() override;
    void Reset() override;
    void OnTriggerStay2D(engine::Collider2D& other) override { OnTriggerCommon(other, *this); }

    float Elapsed() const { return dt; }

    // Template field: the hit circle that grows.
    engine::ObjectRef<engine::CircleCollider2D> circleCollider;

  protected:
    void FixedUpdate() override;

  private:
    float dt = 0.0f;
    std::optional<float> templateRadius;
};

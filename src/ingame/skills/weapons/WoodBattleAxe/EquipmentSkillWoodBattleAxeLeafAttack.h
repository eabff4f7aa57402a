#pragma once
// A shot leaf of the evolved wood battle axe (ESEWoodBattleAxeLeafAttack,
// ESEWoodBattleAxeDifferentColorLeafAttack): flies SpeedRate units a second along its angle, turned
// to it (its leaf particle too), while the action runs; it hits each enemy once per entry and goes
// after LifeTime frames, when its penetration runs out, or at a wall when set up to.
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class EquipmentSkillWoodBattleAxeLeafAttack final : public AttackSkillObject,
                                                    public engine::ITriggerEnter2DHandler {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, bool canDestroyByWall, OnDisappeared onDisappeared);
    void Play() override;
    void Reset() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTriggerCommon(other, *this); }

    float MovePerFrame() const { return movePerFrame; }

    // Template field: the leaf's particles, their start rotation turned to the flight.
    engine::ObjectRef<engine::ParticleSystem> leafParticle;

  protected:
    void FixedUpdate() override;

  private:
    float movePerFrame = 0.0f;
};

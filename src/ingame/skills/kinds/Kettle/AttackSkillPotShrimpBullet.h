#pragma once
// The pot shrimp bullet (AttackSkillPotShrimpBullet; no catalogue kind lends it, templates carry
// it): a solid body kept at SpeedRate along its bounces by a VelocityKeeper over the current map
// (a body pressed to a stop is freed onto the walkable map, one it cannot free makes the bullet
// disappear), standing still in the action pause and going on afterwards. Its collisions run the
// common hit rule; it disappears after its LifeTime, on a wall tile, or at a wall when
// canDestroyByWall.
#include <memory>

#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "ingame/map/VelocityKeeper.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class MapAnalyzer;

class AttackSkillPotShrimpBullet final : public AttackSkillObject, public engine::ICollisionEnter2DHandler {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, bool canDestroyByWall, OnDisappeared onDisappeared);
    void Reset() override;
    void Play() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // The current map's analyser, or null (also the evolved kettle's shrimp bullet's walkable map).
    static const MapAnalyzer* CurrentMapAnalyzer();

    // Template field: the body.
    engine::ObjectRef<engine::Rigidbody2D> rig;

  protected:
    void FixedUpdate() override;

  private:
    const ::Skill::LevelParams* param = nullptr;
    std::unique_ptr<VelocityKeeper> velocityKeeper;
    const MapAnalyzer* mapAnalyzer = nullptr;
};

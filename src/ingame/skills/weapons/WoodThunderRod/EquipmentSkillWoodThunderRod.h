#pragma once
// A bolt of the wood thunder rod (ESWoodThunderRod, ESEWoodThunderRod, and a ball's
// ESEWoodThunderRodLightningBallAttack): turned to its angle + 90 degrees, it lives LifeTime frames;
// a player's bolt stays shotOffset from its owner's centre along its angle at every fixed step, a
// ball's bolt the same from its ball (RegisterBallAttack). A contact hits 10 action frames later
// when the collider and the bolt are both still there, whether or not they still touch; a wall
// ends it at once.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class EquipmentSkillWoodThunderRod final : public AttackSkillObject, public engine::ITriggerEnter2DHandler {
  public:
    static constexpr float HitDelayFrame = 10.0f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float angle, bool isPlayer, float shotOffset,
               OnDisappeared onDisappeared);
    void Play() override;
    void Reset() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Carried by the ball at the offset from it.
    void FollowBall(engine::Transform* ball, engine::Vector3 offset);

    bool IsPlayer() const { return isPlayer; }
    float ShotOffset() const { return shotOffset; }

  protected:
    void FixedUpdate() override;

  private:
    engine::Task<void> WaitOnTrigger(engine::ObjectRef<engine::Collider2D> collider,
                                     engine::CancellationToken cancel);
    void Follow();

    bool isPlayer = false;
    float shotOffset = 0.0f;
    engine::ObjectRef<engine::Transform> ballTransform;
    engine::Vector3 ballOffset;
};

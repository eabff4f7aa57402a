#pragma once
// A sword slash bound to the object it follows (AttackSkillKatana; no catalogue kind lends it: its
// lender sets it up and makes it a child of that object). It stands at (-1, 0) turned by its posture
// angle (-angle facing right, angle + 180 facing left) and 2.3 up, in its parent's space; its box
// hits entering enemies only from its 9th to its 18th action frame; it disappears when the effect
// of its first child has stopped. Walls do not end it.
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "engine/render/ParticleSystem.h"
#include "ingame/player/Player.h"
#include "ingame/skills/framework/AttackSkillObject.h"

class AttackSkillKatana final : public AttackSkillObject, public engine::ITriggerEnter2DHandler {
  public:
    static constexpr float HitStartFrame = 9.0f;
    static constexpr float HitEndFrame = 18.0f;

    void Setup(int playerId, float playerAttackPower, float playerShieldDamageRate,
               const ::Skill::LevelParams* param, float angle, ::Player::HorizontalDirection dir);
    void Reset() override;
    void Play() override;
    void SetPosture();
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTriggerCommon(other, *this); }

    float AdjAngle() const { return adjAngle; }
    float Timer() const { return timer; }

    // Template field: the slash's box.
    engine::ObjectRef<engine::Collider2D> boxCollider;

  protected:
    void FixedUpdate() override;

  private:
    engine::ObjectRef<engine::ParticleSystem> effect;
    ::Player::HorizontalDirection playerHorizontalDir = ::Player::HorizontalDirection::Left;
    float adjAngle = 0.0f;
    float timer = 0.0f;
};

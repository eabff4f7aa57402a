#pragma once
// The shots the kettles lend.
// - AttackSkillKettleParabolaBullet (AttackSkillKettleParabolaBullet,
//   AttackSkillEvolvedKettleParabolaBullet): flies straight along its shot angle over its distance
//   at SpeedRate (distance / (SpeedRate / 60) frames), its image hopping one unit per second of
//   flight (at most 2) on a sine arc; it disappears at the end of the flight or at a wall.
// - AttackSkillKettlePond (AttackSkillKettlePond, AttackSkillEvolvedKettlePond): hits what stands
//   in it for LifeTime frames, then fades 60 frames ("end") with its collider off and goes.
// - AttackSkillKettleInjection (AttackSkillKettleInjection, AttackSkillEvolvedKettleInjection):
//   the beam standing ForwardPositionOffset above its kettle's spout, pointing up, its y scale the
//   length to the first wall (at most maxBeamLength) over its 3-unit picture; it hits for LifeTime
//   frames, fades 60 frames and goes, and it ends with its owner's death.
// - AttackSkillEvolvedKettleShrimpBullet (AttackSkillEvolvedKettleOmnidirection): a spinning body
//   kept at SpeedRate along its bounces, gone after LifeTime, on a wall tile or when stuck.
#include <memory>
#include <optional>

#include "engine/anim/SpriteAnimator.h"
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/task/Task.h"
#include "ingame/map/VelocityKeeper.h"
#include "ingame/skills/kinds/Kettle/AttackSkillKettleCommonBullet.h"

class MapAnalyzer;

class AttackSkillKettleParabolaBullet final : public AttackSkillKettleCommonBullet {
  public:
    static constexpr float MaxJumpingHeight = 2.0f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float shotAngle, float distanceToTarget,
               AttackSkillObject::OnDisappeared onDisappeared);
    void Reset() override;
    void Play() override;

    float TotalTimer() const { return totalTimer; }
    float JumpingHeight() const { return jumpingHeight; }

    // Template field: the child showing the shot, lifted along the arc.
    engine::ObjectRef<engine::Transform> imageObject;

  private:
    engine::Task<void> FlightAsync(engine::CancellationToken cancel);

    engine::Vector3 originalImagePosition;
    float shotAngle = 0.0f;
    float distanceToTarget = 0.0f;
    float jumpingHeight = 0.0f;
    float totalTimer = 0.0f;
};

// The pond and the beam: a collider on for LifeTime frames, then the "end" fade.
class AttackSkillKettleFadingAttack : public AttackSkillKettleCommonBullet {
  public:
    static constexpr float effectFadeFrame = 60.0f;
    static constexpr const char* endHash = "end";

    bool IsHitting() const;

    // Template fields: the animator (trigger "end") and the trigger collider.
    engine::ObjectRef<engine::SpriteAnimator> animator;
    engine::ObjectRef<engine::Collider2D> attackCollider;

  protected:
    engine::Task<void> LifeAndFadeAsync(engine::CancellationToken cancel);
};

class AttackSkillKettlePond final : public AttackSkillKettleFadingAttack {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate);
    void Play() override;
};

class AttackSkillKettleInjection final : public AttackSkillKettleFadingAttack {
  public:
    static constexpr float BeamVisualLength = 3.0f;

    // Stands the beam ForwardPositionOffset above the spout, whatever the player.
    class EmitterPositionTracker final : public IPlayerPositionTrackable {
      public:
        engine::Vector3 GetAttackPosition(const ::Player& player) override;

        engine::ObjectRef<engine::Transform> emitterTransform;
        float shotOffset = 0.0f;
    };

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, engine::Transform* emitterTransform, float maxBeamLength);
    void Reset() override;
    void Play() override;
    // The length to the first wall up from the start at the angle (maxBeamLength when that is
    // nearer) over BeamVisualLength.
    float CalcBeamLengthRatio(engine::Vector3 startPosition, float beamAngle) const;

  private:
    engine::Task<void> WallWatchAsync(engine::CancellationToken cancel);

    float maxBeamLength = 0.0f;
    // Kept from one lend to the next.
    std::shared_ptr<EmitterPositionTracker> ownEmitterTracker_;
};

class AttackSkillEvolvedKettleShrimpBullet final : public AttackSkillKettleCommonBullet {
  public:
    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float shotAngle, float rotationSpeed);
    void Reset() override;
    void Play() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  private:
    engine::Task<void> KeepLoopAsync(engine::CancellationToken cancel);

    std::optional<VelocityKeeper> velocityKeeper;
    const MapAnalyzer* mapAnalyzer = nullptr;
};

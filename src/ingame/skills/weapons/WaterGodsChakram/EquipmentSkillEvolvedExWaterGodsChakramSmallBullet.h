#pragma once
// A small chakram of the evolved water gods chakram's rings (ESEExWaterGodsChakramSmallBullet).
// It keeps its place around its owner (its ForwardPositionOffset from the owner's centre along its
// shot angle) for stopSeconds, then flies straight out at SpeedRate; it ends LifeTime frames after
// its start. Index 0 of a ring plays the launch sound. It hits through its damage collider with
// staying hits; walls stop it not, its solid wall collider (active only when bouncing) rebounds.
#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/catalogue/effects/CommonAdditionalCollider.h"
#include "ingame/skills/framework/AttackSkillCommonBullet.h"

class EllipseShapeColliderGenerator;

class EquipmentSkillEvolvedExWaterGodsChakramSmallBullet final : public AttackSkillCommonBullet {
  public:
    static constexpr float RadiusX = 2.0f;
    static constexpr float RadiusY = 1.3f;

    void Setup(int playerId, const ::Skill::LevelParams* param, float playerAttackPower,
               float playerShieldDamageRate, float shotAngle, int bulletIndex, float stopSeconds,
               bool isEnableWallHitBounce);
    void Reset() override;
    void Play() override;

    int BulletIndex() const { return bulletIndex; }
    float StopSeconds() const { return stopSeconds; }
    bool IsEnableFollowPlayer() const { return isEnableFollowPlayer; }

    // Template fields.
    engine::ObjectRef<EllipseShapeColliderGenerator> damageColliderGenerator;
    engine::ObjectRef<CommonAdditionalCollider> damageHitCollider;
    engine::ObjectRef<EllipseShapeColliderGenerator> wallHitColliderGenerator;
    engine::ObjectRef<engine::GameObject> wallHitColliderObject;

  private:
    engine::Task<void> AttckMainAsync(engine::CancellationToken cancel);
    engine::Task<void> FollowPlayerLoopAsync(engine::CancellationToken cancel);
    void OnHitTrigger(engine::Collider2D& collider);

    int bulletIndex = 0;
    float stopSeconds = 0.0f;
    bool isEnableFollowPlayer = false;
};

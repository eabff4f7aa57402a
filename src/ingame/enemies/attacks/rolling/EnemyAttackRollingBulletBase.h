#pragma once
// A heavy shot that arrives from off its spot and then rolls (the tire, the falling snowball): for
// waitTime frames of the enemy clock its picture slides in from 10 units along arrivalAxis with
// both extra colliders off; then the camera shakes with its power, and it rolls along its angle at
// the row's speed. After 60 frames of rolling the extra colliders come on: the damage collider
// hits players like the shot's own, the solid wall collider breaks it on a "Wall". Its own trigger
// ignores walls. Every end (wall, non-penetrating player hit, life, clear) lends its break effect
// (none for kind 0) at its position with its scale, then runs the destroy callback.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/physics2d/ContactHandlers2D.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine
class CommonAdditionalCollider;

class EnemyAttackRollingBulletBase : public EnemyAttackSimpleBulletBaseObject,
                                     public engine::ICollisionEnter2DHandler {
  public:
    static constexpr float ArrivalDistance = 10.0f;
    static constexpr float EnableWallHitStartDelay = 60.0f;

    engine::ObjectRef<engine::GameObject> imageObject;
    engine::ObjectRef<CommonAdditionalCollider> damageHitCollider;
    engine::ObjectRef<engine::Collider2D> wallHitCollider;

    // Switches the damage and the wall collider together.
    void EnableColllider(bool isEnable);
    // The break effect at the shot's position with its local scale; nothing for kind 0.
    void GenerateBreakeEffect();
    void OnRequestDestroyObject() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    bool IsPossibleMove() const { return isPossibleMove; }
    float ElapsedFrameSinceStartMove() const { return elapsedFrameSinceStartMove; }
    IngameManagerDefs::LoadedObjects BreakEffectObject() const { return breakEffectObject; }

  protected:
    EnemyAttackRollingBulletBase(engine::Vector3 arrivalAxis, float travelAngle)
        : arrivalAxis(arrivalAxis), travelAngle(travelAngle) {}

    // The base set-up at the travel angle, then the shot's own life and arrival.
    void SetupRolling(float waitTime, IngameManagerDefs::LoadedObjects breakEffectObject, float lifeTime,
                      EnemyObject* context, const KorvoMasterData::MasterEnemyAttack& master,
                      int cameraShakePower, bool lifeTimeAutoUpdate, PositionCallback onDestroyCallback);
    void Awake() override;
    void Start() override;
    void MoveProgress(float dt) override;

  private:
    void OnHitCollider(engine::Collider2D& other);
    void SetImageOffset(float distance);

    engine::Vector3 arrivalAxis;
    float travelAngle;
    float waitTime = 0.0f;
    bool isPossibleMove = false;
    IngameManagerDefs::LoadedObjects breakEffectObject = IngameManagerDefs::LoadedObjects::None;
    float elapsedFrameSinceStartMove = 0.0f;
    int cameraShakePower = 0;
};

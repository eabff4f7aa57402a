#pragma once
// A shot lent by an EnemyAttackPoolableBulletPool and moved, with the other bullets of its volley,
// by an EnemyAttackPoolableBulletUpdateJob. It stays invisible (scale 0, collider off) until its
// set-up's placement runs on its next frame, and goes back to its pool instead of being destroyed.
#include "engine/math/Vector3.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

namespace engine {
class Collider2D;
}
class EnemyAttackPoolableBulletPool;

class EnemyAttackPoolableBulletBase : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackPoolableBulletBase";

    EnemyAttackPoolableBulletBase();

    using EnemyAttackSimpleBulletBaseObject::Setup;
    // The row set-up without callbacks; the placement at shotPosition follows on the next frame. A
    // scale override of 0 keeps the row's scale.
    virtual void Setup(engine::Vector3 shotPosition, float angle, EnemyObject* context,
                       const AttackParam& param, bool lifeTimeAutoUpdate, float initialScaleOverride);
    // Position, rotation about the view axis by the angle, scale, life and collider.
    virtual void OnInitializeBullet();

    // Back to its pool when active.
    void ReleaseBullet();
    // Released when active, then destroyed.
    void DestroyObject();
    void OnRequestDestroyObject() override;
    void ResetObject() override;

    void SetRotationSpeed(float speed) { rotationSpeed = speed; }
    void SetGoalPosition(engine::Vector3 goal);
    void SetLifeTimeOverride(float lifetime);
    void SetCanMoveBullet(bool canMove) { isCanMove = canMove; }
    void EnableCollider(bool isEnable);
    void EnableLifeTimeAutoUpdate(bool isEnable) { lifeTimeAutoUpdate = isEnable; }

    int BulletID() const { return bulletId; }
    void SetBulletID(int id) { bulletId = id; }
    void SetBulletPool(EnemyAttackPoolableBulletPool* pool) { bulletPool = pool; }
    EnemyAttackPoolableBulletPool* BulletPool() const { return bulletPool; }
    float RotationSpeed() const { return rotationSpeed; }
    bool StopWhenGoalReached() const { return stopWhenGoalReached; }
    engine::Vector3 GoalPosition() const { return goalPosition; }
    bool IsCanMove() const { return isCanMove; }
    float RemainLifeTime() const { return remainLifeTime; }
    void SetRemainLifeTime(float remain) { remainLifeTime = remain; }
    float MoveSpeed() const { return moveSpeed; }
    void SetMoveSpeed(float speed) { moveSpeed = speed; }
    float ShotAngle() const { return angle; }
    bool LifeTimeAutoUpdate() const { return lifeTimeAutoUpdate; }
    bool IsRequestInitializeBullet() const { return isRequestInitializeBullet; }

  protected:
    void Start() override;
    void Update() override;

    engine::Collider2D* bulletCollider = nullptr;
    int bulletId = 0;
    engine::Vector3 shotPosition;
    float initialScaleOverride = 0.0f;
    float rotationSpeed = 0.0f;
    bool stopWhenGoalReached = false;
    engine::Vector3 goalPosition;
    bool isCanMove = true;
    float remainLifeTime = 0.0f;
    bool isRequestInitializeBullet = false;
    EnemyAttackPoolableBulletPool* bulletPool = nullptr;

  private:
    // The per-frame step: the pending placement, the members' movement, the release at life's end.
    void PooledBulletStep();
};

/*
 * Only fixes the two values that set this shot apart, the arrival axis (0, 1, 0) and the travel
 * angle, and hands its set-up to SetupRolling; the waiting, landing, rolling and hits all run in
 * the base.
 */
#pragma once
// The falling snowball: its picture falls from 10 units above, then it rolls down (angle -90).
#include "ingame/enemies/attacks/rolling/EnemyAttackRollingBulletBase.h"

class EnemyAttackFreeFallBullet final : public EnemyAttackRollingBulletBase {
  public:
    static constexpr const char* kTypeName = "EnemyAttackFreeFallBullet";
    static constexpr float FallingStartY = ArrivalDistance;
    // Turning the base's travel vector (step, 0, 0) by -90 degrees gives (0, -step, 0), straight
    // down.
    static constexpr float FallingAngle = -90.0f;

    EnemyAttackFreeFallBullet()
        : EnemyAttackRollingBulletBase(engine::Vector3(0.0f, 1.0f, 0.0f), FallingAngle) {}

    // This overload would hide the inherited Setup overloads by name; the using declaration keeps
    // them callable.
    void Setup(float waitTime, IngameManagerDefs::LoadedObjects breakEffectObject, float lifeTime,
               EnemyObject* context, const KorvoMasterData::MasterEnemyAttack& master, int cameraShakePower,
               bool lifeTimeAutoUpdate, PositionCallback onDestroyCallback) {
        SetupRolling(waitTime, breakEffectObject, lifeTime, context, master, cameraShakePower,
                     lifeTimeAutoUpdate, std::move(onDestroyCallback));
    }
    using EnemyAttackSimpleBulletBaseObject::Setup;
};

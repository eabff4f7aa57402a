/*
 * Fixes the slide-in direction and the roll angle of a rolling bullet and leaves everything else
 * to EnemyAttackRollingBulletBase.
 */
#pragma once
// The tire: its picture slides in from 10 units to the right, then it rolls left (angle 180).
#include "ingame/enemies/attacks/rolling/EnemyAttackRollingBulletBase.h"

class EnemyAttackCrossBullet final : public EnemyAttackRollingBulletBase {
  public:
    static constexpr const char* kTypeName = "EnemyAttackCrossBullet";
    static constexpr float CrossStartX = ArrivalDistance;
    static constexpr float CrossAngle = 180.0f;

    EnemyAttackCrossBullet() : EnemyAttackRollingBulletBase(engine::Vector3(1.0f, 0.0f, 0.0f), CrossAngle) {}

    // Takes no angle, since the constructor has already passed it to the base. Declaring this
    // Setup hides the inherited overloads, which the using-declaration below brings back.
    void Setup(float waitTime, IngameManagerDefs::LoadedObjects breakEffectObject, float lifeTime,
               EnemyObject* context, const KorvoMasterData::MasterEnemyAttack& master, int cameraShakePower,
               bool lifeTimeAutoUpdate, PositionCallback onDestroyCallback) {
        SetupRolling(waitTime, breakEffectObject, lifeTime, context, master, cameraShakePower,
                     lifeTimeAutoUpdate, std::move(onDestroyCallback));
    }
    using EnemyAttackSimpleBulletBaseObject::Setup;
};

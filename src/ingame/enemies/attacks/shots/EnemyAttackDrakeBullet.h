#pragma once
// The drake's fireball (kind 488): set up from the row, then SetupExtension gives it its turn rate
// (degrees a frame, shrinking by 1 % of itself each homingTime frames), its homing time (frames)
// and its target. Each fixed step of enemy time it turns toward a targetable target while the
// homing time lasts (at most dt x the turn rate), speeds up from the row's Speed toward the
// string's entry 0 / 10000 (units a second) over entry 1 / 10000 seconds, flies and spins 5
// degrees a frame; past the row's life it ends. Hits and walls are the simple bullet's.
#include "engine/object/ObjectRef.h"
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

class EnemyAttackDrakeBullet final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackDrakeBullet";

    void SetupExtension(float homingSpeed, float homingTime, Player* playerObject);
    // Replaces the base's life-and-move step.
    void CommonUpdate() override;

    float HomingSpeed() const { return homingSpeed; }
    float CurrentSpeed() const { return currentSpeed; }
    float BulletTimer() const { return bulletTimer; }

  private:
    float bulletTimer = 0.0f;
    float homingSpeed = 0.0f;
    float homingTime = 0.0f;
    engine::ObjectRef<Player> playerObject;
    float maxSpeed = 0.0f;
    float arriveMaxSec = 0.0f;
    float currentSpeed = 0.0f;
};

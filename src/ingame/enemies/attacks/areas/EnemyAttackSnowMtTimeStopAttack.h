#pragma once
// A fan of the snow-mountain boss's time stop (kind 559): a row bullet with its own life, turned to
// its angle, whose collider is a 60-degree fan generated at set-up. Its hits carry the row's
// damage and in-game buff.
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

class FanShapeColliderGenrator;
namespace engine {
class PolygonCollider2D;
}

class EnemyAttackSnowMtTimeStopAttack final : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackSnowMtTimeStopAttack";
    static constexpr float FanAngle = 60.0f;

    void Setup(float angle, EnemyObject* context, const KorvoMasterData::MasterEnemyAttack& master);
    engine::PolygonCollider2D* Collider() const { return collider; }

    // Template field.
    FanShapeColliderGenrator* colliderGenerator = nullptr;

  private:
    engine::PolygonCollider2D* collider = nullptr;
};

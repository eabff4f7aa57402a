#pragma once
// The spinning ball (kind 387) and the homing ball (kind 569): shots from the row that fly along
// their angle at the row's speed per second, the object turning 5 degrees per enemy frame. The
// homing ball turns toward its target player while that one is targetable, by at most its turn
// allowance x dt, the allowance shrinking by its reduction each enemy frame down to 0 (it never
// turns away). Hits, walls and the end are the simple bullet's.
#include "ingame/enemies/attacks/framework/EnemyAttackSimpleBulletBaseObject.h"

class EnemyAttackBall : public EnemyAttackSimpleBulletBaseObject {
  public:
    static constexpr const char* kTypeName = "EnemyAttackBall";

  protected:
    void MoveProgress(float dt) override;
    // Along the angle for dt enemy frames.
    void Fly(float dt);
    void Spin(float dt);
};

class EnemyAttackHomingBall final : public EnemyAttackBall {
  public:
    static constexpr const char* kTypeName = "EnemyAttackHomingBall";

    using EnemyAttackBall::Setup;
    // Plain values: walls stop it (wallStopFlg) or not, no erasure, scale 1, the player's re-hit
    // cooldown, its life ending by itself, no callbacks.
    void Setup(float angle, int attackPower, float npcDamageAdjustRate, float autoPlayingNpcDamageAdjustRate,
               float moveSpeed, float lifeTime, ElementDefs::Type elementType, bool wallStopFlg,
               bool penetrationFlg, InGameBuffDefs::Kind inGameBuffId, int playerId, float homingSpeed,
               float homingReduce);
    // From the row, its life ending by itself, no callbacks.
    void Setup(int playerId, float initaialRotatableAngle, float reduceRotatableAngle, float angle,
               EnemyObject* context, const KorvoMasterData::MasterEnemyAttack& master, bool useStayingHit,
               bool canRotate);

    float RotatableAngle() const { return initaialRotatableAngle; }

  protected:
    void MoveProgress(float dt) override;

  private:
    int playerId = 0;
    float initaialRotatableAngle = 0.0f;
    float reduceRotatableAngle = 0.0f;
    bool canRotate = true;
};

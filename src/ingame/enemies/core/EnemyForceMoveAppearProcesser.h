#pragma once
// The walk-in of an enemy placed outside the playable area: it walks in a straight line (the
// spawner row's appear_direction) with its collider off until walkable ground lies within
// MaxWallTickness + its half size + one step ahead, then turns collidable and walks through the
// wall until its back edge stands on walkable ground. The move is set every tenth step for the
// next ten; the ground is tested every step. The caller restores the enemy's layer once finished.
// The engine has no capsule collider: the half size is the enemy's damage-number offset.
#include "engine/math/Vector3.h"
#include "masterdata/definitions/EnemyForceMoveAppearProcesserDefs.h"

class EnemyObject;

class EnemyForceMoveAppearProcesser {
  public:
    enum class Phase : int { None = 0, MoveWalkableTile = 1, WalkingOnWall = 2, Finished = 3 };
    using DirectionKind = EnemyForceMoveAppearProcesserDefs::DirectionKind;
    static constexpr float MaxWallTickness = 2.0f;
    static constexpr int processIntervalFrame = 10;

    EnemyForceMoveAppearProcesser();
    void Setup(EnemyObject& enemy);
    // Once per fixed step of the walk-in; nothing without the enemy's map.
    void Progress();
    bool IsFinished() const { return phase == Phase::Finished; }
    Phase CurrentPhase() const { return phase; }
    engine::Vector3 MoveDirection() const { return moveDirection; }
    engine::Vector3 FowardingSearchVec() const { return fowardingSearchVec; }

  private:
    engine::Vector3 GetForceMoveAppearDirectionVector(DirectionKind kind) const;
    float GetForceMoveAppearColliderSize() const;
    DirectionKind ResolveAutoSetting() const;
    void StartWalk();

    float processIntervalSec;
    Phase phase = Phase::None;
    engine::Vector3 moveDirection;
    float collisionRadiusBigger = 0.0f;
    engine::Vector3 tailEdge;
    engine::Vector3 velocity;
    engine::Vector3 fowardingSearchVec;
    EnemyObject* enemyObject = nullptr;
    float forceMoveSpeed = 0.0f;
    int processCount = 0;
};

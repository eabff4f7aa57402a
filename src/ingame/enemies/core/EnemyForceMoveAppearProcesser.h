#pragma once
// The walk-in of an enemy placed outside the playable area. Partial: it finishes at once (the
// enemy stays where it was placed); the walk through the wall comes with the bosses.
#include "masterdata/definitions/EnemyForceMoveAppearProcesserDefs.h"

class EnemyObject;

class EnemyForceMoveAppearProcesser {
  public:
    enum class Phase : int { None = 0, MoveWalkableTile = 1, WalkingOnWall = 2, Finished = 3 };
    using DirectionKind = EnemyForceMoveAppearProcesserDefs::DirectionKind;

    void Setup(EnemyObject& enemy);
    void Progress() {}
    bool IsFinished() const { return phase == Phase::Finished; }

  private:
    Phase phase = Phase::None;
};

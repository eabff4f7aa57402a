#pragma once
// Kind 7, a formation crosser: at its first entry the monster moves itself to its place in its
// spawner's formation (pattern, d2, d3 of its row and its spawn sequence number) around the base
// point, then crosses the field along one axis, towards the base point's side, until its life
// (life_time frames) ends; it then leaves the field without a death.
#include "engine/math/Vector3.h"
#include "ingame/enemies/zako/framework/EnemyZakoFormation.h"
#include "ingame/enemies/zako/framework/EnemyZakoLifeTime.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessBetween final : public EnemyZakoProcessBase {
  public:
    // Pattern 0-11, d2, d3 and its life.
    static EnemyZakoProcessRequirements Requirements();
    static constexpr float MASTER_DIVISION_VALUE = EnemyZakoFormation::MASTER_DIVISION_VALUE;
    static constexpr float INTERVAL_MULTIPLICATION_VALUE = 2.0f;

    // The offset of monster s from the base point and its axis, by pattern (0-11; none and
    // horizontal for another).
    static EnemyZakoFormation::Offset CalcOffset(int pattern, int s, float d2, float d3);

    void Enter() override;
    void Update() override;

    bool IsMoveUpDown() const { return isMoveUpDown; }
    float EditedMovespeed() const { return editedMovespeed; }
    float LifeTimeCount() const { return lifeTime.Count(); }
    engine::Vector3 TargetPosition() const { return targetPosition; }

  private:
    void GetCalcPositionBySpqwnSequenceId();

    bool isMoveUpDown = false;
    EnemyZakoLifeTime lifeTime;
    engine::Vector3 targetPosition;
    float editedMovespeed = 0.0f;
};

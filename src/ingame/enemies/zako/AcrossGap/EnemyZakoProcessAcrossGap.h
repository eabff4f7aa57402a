#pragma once
// Kind 9, a formation crosser: at its first entry the monster moves itself to its place in its
// spawner's formation (a line or a circle around the base point, by pattern, d2, d3 of its row and
// its spawn sequence number), then runs at its master speed towards the base point and on past it
// until its life (life_time frames) ends; it then leaves the field without a death.
#include "engine/math/Vector3.h"
#include "ingame/enemies/zako/framework/EnemyZakoFormation.h"
#include "ingame/enemies/zako/framework/EnemyZakoLifeTime.h"
#include "ingame/enemies/zako/framework/EnemyZakoProcessBase.h"

class EnemyZakoProcessAcrossGap final : public EnemyZakoProcessBase {
  public:
    // Pattern 0-5, d2, d3 and its life.
    static EnemyZakoProcessRequirements Requirements();
    static constexpr float CIRCLE_DENOMINATOR = 30.0f;
    static constexpr float CIRCLE_START_ANGLE = 0.0f;
    static constexpr float CIRCLE_FILL = 180.0f;
    static constexpr float MASTER_DIVISION_VALUE = EnemyZakoFormation::MASTER_DIVISION_VALUE;

    // The offset of monster s from the base point, by pattern (0-5; none for another).
    static engine::Vector3 CalcOffset(int pattern, int s, float d2, float d3);

    void Enter() override;
    void Update() override;

    float EditedMoveSpeed() const { return editedMoveSpeed; }
    float LifeTimeCount() const { return lifeTime.Count(); }
    engine::Vector3 MoveAngle() const { return moveAngle; }
    engine::Vector3 TargetPosition() const { return targetPosition; }

  private:
    void GetCalcPositionBySpawnSequenceId();

    EnemyZakoLifeTime lifeTime;
    float editedMoveSpeed = 0.0f;
    engine::Vector3 moveAngle;
    engine::Vector3 targetPosition;
};

#pragma once
// A common object flying straight along its damage angle, turned to the angle - 90 degrees, at
// every unpaused fixed step from its start: at SpeedRate units a second, or, when it slows inside
// bosses and a boss is inside its damage collider (joined by a hit, left by the collider's exit),
// at its boss speed. Subclasses call PrepareFlight before AttackSkillCommonBase::Setup and
// BeginFlight after it.
#include "engine/task/Task.h"
#include "ingame/skills/framework/AttackSkillCommonBase.h"
#include "ingame/skills/framework/AttackTouchingBosses.h"

class AttackSkillStraightFlier : public AttackSkillCommonBase {
  public:
    void Reset() override;
    void Play() override;

    bool IsTouchingBoss() const { return slowsInsideBosses && touchingBosses.Any(); }
    // The speed of this step in units a frame.
    float CurrentMovePerFrame() const;

  protected:
    void PrepareFlight();
    void BeginFlight(float speedRate, float bossHittingSpeed, bool slowInsideBosses);

  private:
    engine::Task<void> FlyAsync(engine::CancellationToken cancel);

    float movePerFrame = 0.0f;
    float bossMovePerFrame = 0.0f;
    bool slowsInsideBosses = false;
    AttackTouchingBosses touchingBosses;
};

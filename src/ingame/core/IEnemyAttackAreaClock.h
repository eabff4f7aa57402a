#pragma once
// What the warning signs need of the enemy manager (in its manager slot): the enemies' action
// step factor and the pop-up curve of the attack areas.
class IEnemyAttackAreaClock {
  public:
    virtual ~IEnemyAttackAreaClock() = default;
    // The enemies' factor on the action clock's step (0 while they stand still).
    virtual float EnemyActionDT() const = 0;
    // The attack areas' size factor at pop-up time t in [0, 1]; it reaches 1 at the end.
    virtual float GetEnemyAttackAreaPopupScaleCurve(float t) const = 0;
};

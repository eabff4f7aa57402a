#pragma once
// A boss attack as its Attack state drives it: entered once, updated on every state update (each
// fixed step while the battle is not paused), exited when the state is left. Exit may run twice
// (the boss's destruction exits the process again) and tolerates it.
class IEnemyAttackProcess {
  public:
    virtual ~IEnemyAttackProcess() = default;
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;
};

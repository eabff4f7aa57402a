#pragma once
// An actor's update timing: the loop point its waits are evaluated at, whether it works in the
// fixed step, and the clock delta that matches (0 without a GameManager).
#include "engine/task/PlayerLoopTiming.h"

class ManagerHolder;

class IUpdation {
  public:
    virtual ~IUpdation() = default;
    virtual bool IsFixed() const = 0;
    virtual engine::PlayerLoopTiming LoopTiming() const = 0;
    virtual float GetActionDt(const ManagerHolder& managerHolder) const = 0;
};

// Per-frame timing: waits at Update, actionDT.
class Updation final : public IUpdation {
  public:
    bool IsFixed() const override { return false; }
    engine::PlayerLoopTiming LoopTiming() const override { return engine::PlayerLoopTiming::Update; }
    float GetActionDt(const ManagerHolder& managerHolder) const override;
};

// Fixed-step timing: waits at FixedUpdate, actionFixedDT.
class FixedUpdation final : public IUpdation {
  public:
    bool IsFixed() const override { return true; }
    engine::PlayerLoopTiming LoopTiming() const override { return engine::PlayerLoopTiming::FixedUpdate; }
    float GetActionDt(const ManagerHolder& managerHolder) const override;
};

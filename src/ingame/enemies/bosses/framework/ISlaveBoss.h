#pragma once
// What a desert slave boss tells the boss states it shares with the other bosses: how long it lies
// in FakeDead, whether and how far it rises again, and who hears of its fake death. The slave
// classes hand themselves to their boss (EnemySpineMiddleBossObject::SetSlaveBoss).
// Partial: the members of the slaves' joint special attack come with the desert bosses.
#include <functional>

class ISlaveBoss {
  public:
    virtual ~ISlaveBoss() = default;
    // Of the maximum HP, healed at the rise.
    virtual float ResurrectHpRate() const = 0;
    // Seconds on the enemy clock before the rise.
    virtual float FakeDeadSec() const = 0;
    virtual int ResurrectedCount() const = 0;
    virtual void SetResurrectedCount(int count) = 0;
    virtual bool CanResurrect() const = 0;
    // Invoked with the slave and the state's time stamp when it falls.
    std::function<void(ISlaveBoss&, int)> OnFakeDead;
};

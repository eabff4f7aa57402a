#pragma once
// The slave's side of a desert slave boss, set by hand: how long it lies, whether and by how much
// it rises, and what its fake death told.
#include <vector>

#include "ingame/enemies/bosses/framework/ISlaveBoss.h"

namespace bosstest {

class TestSlaveBoss : public ISlaveBoss {
  public:
    TestSlaveBoss() {
        OnFakeDead = [this](ISlaveBoss&, int stamp) { fakeDeadStamps.push_back(stamp); };
    }
    float ResurrectHpRate() const override { return resurrectHpRate; }
    float FakeDeadSec() const override { return fakeDeadSec; }
    int ResurrectedCount() const override { return resurrectedCount; }
    void SetResurrectedCount(int count) override { resurrectedCount = count; }
    bool CanResurrect() const override { return canResurrect; }

    float resurrectHpRate = 0.5f;
    float fakeDeadSec = 2.0f;
    int resurrectedCount = 0;
    bool canResurrect = true;
    std::vector<int> fakeDeadStamps;
};

}  // namespace bosstest

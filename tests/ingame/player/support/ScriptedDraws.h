#pragma once
// Draws of the skill lotteries answered from a script, installed for the object's life. A draw
// beyond the script, or one outside its range, fails the test.
#include <gtest/gtest.h>

#include <deque>

#include "ingame/player/skills/SkillLotUtility.h"

namespace skilltest {

class ScriptedDraws : public ISkillLotDraws {
  public:
    ScriptedDraws(std::deque<int> ints, std::deque<float> floats = {})
        : ints_(std::move(ints)), floats_(std::move(floats)) {}

    int Range(int minInclusive, int maxExclusive) override {
        if (ints_.empty()) {
            ADD_FAILURE() << "an integer draw beyond the script: Range(" << minInclusive << ", "
                          << maxExclusive << ")";
            return minInclusive;
        }
        const int value = ints_.front();
        ints_.pop_front();
        EXPECT_TRUE(value >= minInclusive && value < maxExclusive)
            << "scripted " << value << " for Range(" << minInclusive << ", " << maxExclusive << ")";
        return value;
    }
    float Range01() override {
        if (floats_.empty()) {
            ADD_FAILURE() << "a float draw beyond the script";
            return 0.0f;
        }
        const float value = floats_.front();
        floats_.pop_front();
        return value;
    }
    // True when every scripted draw was taken.
    bool Spent() const { return ints_.empty() && floats_.empty(); }

  private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    Installed<ISkillLotDraws>::Scope scope_{*this};
};

}  // namespace skilltest

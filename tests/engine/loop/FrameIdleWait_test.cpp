/*
 * Checks the deadline that a frame hands to registered idle waiters: the fixture adds one waiter
 * that stores it, and each test runs a frame and inspects it. The waiter captures the fixture, so
 * TearDown removes it before the engine is reset.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "LoopFixture.h"
#include "engine/loop/Time.h"
#include "engine/task/IdleWait.h"

using namespace engine;

namespace {

using WaitClock = IdleWait::Clock;

class FrameIdleWaitTest : public looptest::LoopTest {
  protected:
    void SetUp() override {
        LoopTest::SetUp();
        waiter_ = IdleWait::Add([this](WaitClock::time_point deadline) { deadline_ = deadline; });
    }
    void TearDown() override {
        IdleWait::Remove(waiter_);
        LoopTest::TearDown();
    }
    CallbackId waiter_ = 0;
    std::optional<WaitClock::time_point> deadline_;
};

}  // namespace

TEST_F(FrameIdleWaitTest, TheWaitersGetTheRestOfTheFramesBudget) {
    for (int rate : {60, 20}) {
        SCOPED_TRACE(rate);
        Time::SetTargetFrameRate(rate);
        // Cleared for each rate, or the 60 fps deadline could satisfy the check at 20.
        deadline_.reset();
        // The frame's real start is not visible here, so two readings bracket it.
        const WaitClock::time_point before = WaitClock::now();
        Frame();
        const WaitClock::time_point after = WaitClock::now();
        ASSERT_TRUE(deadline_);
        // The deadline is one period after the frame began, on the real clock.
        const auto period =
            std::chrono::duration_cast<WaitClock::duration>(std::chrono::duration<double>(1.0 / rate));
        EXPECT_GE(*deadline_ - period, before);
        EXPECT_LE(*deadline_ - period, after);
    }
}

TEST_F(FrameIdleWaitTest, AnUnpacedLoopDoesNotWait) {
    Time::SetTargetFrameRate(0);
    Frame();
    EXPECT_FALSE(deadline_);
}

/*
 * Lets a test run the shared scheduler pass by pass, with times it chooses, and clears out
 * leftover waits so that none resumes in the next test.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/task/Scheduler.h"

namespace tasktest {

// Drives the scheduler by hand: one pass per call, a frame = all points in loop order.
class SchedulerTest : public testing::Test {
  protected:
    void TearDown() override { engine::Scheduler::Main().CancelAllPending(); }

    void Pass(engine::PlayerLoopTiming timing, float dt = 1.0f / 60, float unscaled = -1) {
        engine::LoopPass pass;
        pass.timing = timing;
        pass.deltaTime = dt;
        // A negative value stands for `dt`, since 0 is a real elapsed time.
        pass.unscaledDeltaTime = unscaled < 0 ? dt : unscaled;
        // Counts passes, not frames: one Frame() adds five.
        pass.frameCount = ++frame_;
        engine::Scheduler::Main().RunPass(pass);
    }
    void Frame(float dt = 1.0f / 60) {
        for (auto t : {engine::PlayerLoopTiming::FixedUpdate, engine::PlayerLoopTiming::LastFixedUpdate,
                       engine::PlayerLoopTiming::Update, engine::PlayerLoopTiming::LateUpdate,
                       engine::PlayerLoopTiming::PostLateUpdate})
            Pass(t, dt);
    }
    long frame_ = 0;
};

}  // namespace tasktest

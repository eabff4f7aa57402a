/*
 * Checks the engine's time values against a manual clock, so each frame's measured delta is
 * exactly what the test passes to Frame. Values are read from three places: after a frame, inside
 * the callbacks of a component, and in the pass data given to polled waits. Together they pin down
 * how the measured delta is capped, scaled and split into fixed steps, and what a pause or a reset
 * does to the totals.
 */
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/loop/LoopFixture.h"
#include "engine/loop/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/task/Scheduler.h"

using namespace engine;
using looptest::LoopTest;

namespace {

class TimeTest : public LoopTest {};

// What the time looked like from inside the callbacks.
class TimeReader : public Behaviour {
  public:
    // The starting values are ones the test does not accept, so a callback that never ran fails
    // the checks. With several fixed steps in a frame, the last one's values remain.
    float fixedDelta = -1, fixedTime = -1, fixedTimeReadAsTime = -1, updateDelta = -1;
    bool inFixedDuringFixed = false, inFixedDuringUpdate = true;

  protected:
    void FixedUpdate() override {
        fixedDelta = Time::deltaTime();
        fixedTime = Time::fixedTime();
        fixedTimeReadAsTime = Time::time();
        inFixedDuringFixed = Time::inFixedTimeStep();
    }
    void Update() override {
        updateDelta = Time::deltaTime();
        inFixedDuringUpdate = Time::inFixedTimeStep();
    }
};

}  // namespace

TEST_F(TimeTest, FrameValuesAccumulateFromTheMeasuredDeltas) {
    EXPECT_EQ(Time::frameCount(), 0);
    Frame(0.1);
    EXPECT_EQ(Time::frameCount(), 1);
    Frame(0.1);
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
    // The default step is 1/60 s, so 0.2 s of frames makes 12 steps.
    EXPECT_FLOAT_EQ(Time::fixedTime(), 12 * (1.0f / 60));
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), 0.2);
    clock_->Advance(0.05);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), 0.25) << "read live, not per frame";
    // Frame time stays at 0.2 until another frame runs, although the clock has moved.
    EXPECT_FLOAT_EQ(Time::time(), 0.2f);
}

// A phone back from the background: its clock went on, its next frame is no longer than a frame.
TEST_F(TimeTest, TheFrameAfterAResumeIsMeasuredFromTheResume) {
    Frame(0.1);
    PlayerLoop::SetApplicationPause(true);
    // These 12 s count for the real time, 0.1 + 12 + 0.02 = 12.12, but not for the unscaled time,
    // 0.1 + 0.02 = 0.12.
    clock_->Advance(12.0);
    PlayerLoop::SetApplicationPause(false);
    Frame(0.02);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.12f);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), 12.12);
}

struct DeltaCase {
    double measured;
    float timeScale;
    float deltaTime;
};

// The order of cap and scale shows in the last case: 0.5 is capped to 1/3 and then doubled to 2/3.
// Scaling first would give 1.0, capped to 1/3. A scale of 0 gives a delta of 0 while the unscaled
// one still runs.
TEST_F(TimeTest, DeltaTimeIsCappedThenScaledWhileTheUnscaledDeltaIsNot) {
    const std::vector<DeltaCase> cases = {
        {0.1, 1, 0.1f}, {0.5, 1, 1.0f / 3}, {0.1, 0.5f, 0.05f}, {0.1, 0, 0}, {0.5, 2, 2.0f / 3},
    };
    for (const DeltaCase& c : cases) {
        SCOPED_TRACE("measured " + std::to_string(c.measured) + " at scale " + std::to_string(c.timeScale));
        Time::SetTimeScale(c.timeScale);
        Frame(c.measured);
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.deltaTime);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), static_cast<float>(c.measured));
    }
}

TEST_F(TimeTest, InsideAFixedStepDeltaTimeIsTheFixedStepAndTimeIsFixedTime) {
    Time::SetFixedDeltaTime(0.02f);
    TimeReader* reader = GameObject::Create("reader")->AddComponent<TimeReader>();
    // Two steps of 0.02 s fit into 0.05 s, so fixed time reaches 0.04 while Update sees the whole
    // 0.05.
    Frame(0.05);  // two steps
    EXPECT_FLOAT_EQ(reader->fixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(reader->fixedTime, 0.04f);
    EXPECT_FLOAT_EQ(reader->fixedTimeReadAsTime, 0.04f);
    EXPECT_TRUE(reader->inFixedDuringFixed);
    EXPECT_FLOAT_EQ(reader->updateDelta, 0.05f);
    EXPECT_FALSE(reader->inFixedDuringUpdate);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

namespace {

// A wait that never completes and records what each pass told it.
class PassRecorder final : public WaitNode {
  public:
    explicit PassRecorder(PlayerLoopTiming timing) : timing_(timing) {}
    // Nothing awaits this node, so it is given the no-op coroutine as the handle to resume.
    void Arm() { Suspend(std::noop_coroutine(), timing_, {}); }
    bool Poll(const LoopPass& pass) override {
        passes.push_back(pass);
        // Returning false keeps the wait registered for the next pass.
        return false;
    }
    std::vector<LoopPass> passes;

  private:
    PlayerLoopTiming timing_;
};

}  // namespace

// Fixed points report the step as deltaTime and the step divided by the time scale as the unscaled
// value: 0.02 / 0.5 = 0.04. Other points report the frame's own 0.05 scaled and 0.1 unscaled.
TEST_F(TimeTest, LoopPassesCarryTheFixedStepAtFixedPointsAndTheFrameDeltaElsewhere) {
    Time::SetFixedDeltaTime(0.02f);
    Time::SetTimeScale(0.5f);
    PassRecorder fixed(PlayerLoopTiming::FixedUpdate);
    PassRecorder last(PlayerLoopTiming::LastFixedUpdate);
    PassRecorder update(PlayerLoopTiming::Update);
    PassRecorder post(PlayerLoopTiming::PostLateUpdate);
    for (PassRecorder* r : {&fixed, &last, &update, &post})
        r->Arm();
    Frame(0.1);  // 0.05 scaled: two steps
    // Asserted because the elements are indexed below.
    ASSERT_EQ(fixed.passes.size(), 2u);
    ASSERT_EQ(last.passes.size(), 2u);
    ASSERT_EQ(update.passes.size(), 1u);
    ASSERT_EQ(post.passes.size(), 1u);
    EXPECT_FLOAT_EQ(fixed.passes[0].deltaTime, 0.02f);
    EXPECT_FLOAT_EQ(fixed.passes[0].unscaledDeltaTime, 0.04f);
    EXPECT_EQ(fixed.passes[1].timing, PlayerLoopTiming::FixedUpdate);
    EXPECT_FLOAT_EQ(update.passes[0].deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(update.passes[0].unscaledDeltaTime, 0.1f);
    EXPECT_EQ(post.passes[0].frameCount, 1);
    // The recorders never resume: each leaves the scheduler as it goes.
}

// A refused call logs one error and leaves the old value in place, which the defaults read after
// the block confirm.
TEST_F(TimeTest, BadSettingsAreRefusedAndResetRestoresTheDefaults) {
    {
        testsupport::LogCapture log({"SetTimeScale(-1", "SetFixedDeltaTime(0", "SetMaximumDeltaTime(-0.5"});
        Time::SetTimeScale(-1);
        Time::SetFixedDeltaTime(0);
        Time::SetMaximumDeltaTime(-0.5f);
        EXPECT_EQ(log.OfType(LogType::Error).size(), 3u);
    }
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 1.0f / 60);
    EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 1.0f / 3);

    // Every setting is moved off its default and frames are run, so that the reset has something
    // to undo in each value checked.
    Time::SetTimeScale(3);
    Time::SetFixedDeltaTime(0.02f);
    Time::SetMaximumDeltaTime(0.1f);
    Time::SetTargetFrameRate(30);
    Frames(3);
    PlayerLoop::ResetForTests();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 1.0f / 60);
    EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 1.0f / 3);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(Time::time(), 0);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartupAsDouble(), 0);
}

/*
 * Checks how many fixed steps a frame runs for a given frame length, step length and time scale,
 * and how waits behave while the time scale is 0. Each case calls SetUp and TearDown itself to get
 * a fresh loop, sets the Time values in between and hands chosen frame lengths to Frame. The steps
 * are counted by a component and compared with what PlayerLoop reports, while the waits run in
 * coroutines that note the frame they end in.
 */
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "engine/loop/LoopFixture.h"
#include "engine/loop/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

using namespace engine;
using looptest::LoopTest;

namespace {

// Counts the FixedUpdate calls of each frame.
class StepCounter : public Behaviour {
  public:
    std::vector<int> perFrame;

  protected:
    void FixedUpdate() override { ++steps_; }
    void Update() override {
        // The fixed steps of a frame run before its Update, so steps_ holds just this frame's
        // count here. Clearing it starts the count for the next frame.
        perFrame.push_back(steps_);
        steps_ = 0;
    }

  private:
    int steps_ = 0;
};

struct StepCase {
    std::string name;
    float fixedDeltaTime;
    float timeScale;
    std::vector<double> frames;  // measured frame lengths, seconds
    std::vector<int> steps;      // fixed steps expected in each frame
};

std::vector<double> Repeat(double seconds, int count) {
    return std::vector<double>(static_cast<std::size_t>(count), seconds);
}

class FixedStepsTest : public LoopTest {};

}  // namespace

TEST_F(FixedStepsTest, TheNumberOfFixedStepsInAFrameFollowsTheScaledDelta) {
    const float f60 = 1.0f / 60;
    // Time left over carries into the next frame. With 0.02 s steps, 1/60 s is too short for one,
    // while six frames make 0.1 s, exactly five steps, and the seventh adds too little for a
    // sixth. As a float, 1/60 is slightly larger than as a double, so a strict comparison would
    // already lose the step in the first case, and the long runs show whether such errors add up.
    const std::vector<StepCase> cases = {
        {"a 1/60 s frame: one step", f60, 1, {1.0 / 60}, {1}},
        {"a 1/30 s frame: exactly two steps", f60, 1, {1.0 / 30}, {2}},
        {"two 1/120 s frames: one step at the second", f60, 1, {1.0 / 120, 1.0 / 120}, {0, 1}},
        {"a 0.5 s frame is capped to 1/3 s: twenty steps", f60, 1, {0.5}, {20}},
        {"time scale 0: no steps", f60, 0, {1.0 / 60, 1.0 / 30}, {0, 0}},
        {"time scale 2: two steps per 1/60 s frame", f60, 2, {1.0 / 60}, {2}},
        {"0.02 s steps under 60 Hz frames", 0.02f, 1, Repeat(1.0 / 60, 7), {0, 1, 1, 1, 1, 1, 0}},
        {"ten minutes at 60 Hz keep one step per frame", f60, 1, Repeat(1.0 / 60, 36000),
         std::vector<int>(36000, 1)},
        {"ten minutes at 30 Hz keep two steps per frame", f60, 1, Repeat(1.0 / 30, 18000),
         std::vector<int>(18000, 2)},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Time::SetFixedDeltaTime(c.fixedDeltaTime);
        Time::SetTimeScale(c.timeScale);
        StepCounter* counter = GameObject::Create("counter")->AddComponent<StepCounter>();
        std::vector<int> reported;
        for (double seconds : c.frames) {
            Frame(seconds);
            reported.push_back(PlayerLoop::lastFrameFixedSteps());
        }
        EXPECT_EQ(counter->perFrame, c.steps);
        EXPECT_EQ(reported, c.steps);
        const long long total = std::accumulate(c.steps.begin(), c.steps.end(), 0LL);
        EXPECT_EQ(PlayerLoop::fixedStepsRun(), total);
        // Time spent in fixed steps has to be above zero exactly when at least one step ran.
        EXPECT_EQ(PlayerLoop::fixedStepsSeconds() > 0.0, total > 0);
        TearDown();
    }
}

TEST_F(FixedStepsTest, AtTimeScaleZeroOnlyPerFrameWaitsGoOnAndUnscaledOnesThereEnd) {
    // One second of 60 Hz frames stopped, then one second at time scale 1. A wait at a fixed
    // point holds while the scale is 0, unscaled ones included, and counts only the steps after.
    using Start = std::function<Task<void>(int* endedAt, const int* frame)>;
    auto at = [](auto makeWait) -> Start {
        // The captured makeWait lives in the lambda object, not in the coroutine's frame, so that
        // object has to outlive the task. Here it is held by the Start in cases, which lasts until
        // the end of the test.
        return [makeWait](int* endedAt, const int* frame) -> Task<void> {
            co_await makeWait();
            *endedAt = *frame;
        };
    };
    struct Case {
        const char* name;
        Start start;
        int endsFrom, endsTo;  // the frame (1-based) it ends at
    };
    // Half a second is 30 frames at 60 Hz, and the range of two frames leaves room for rounding in
    // the summed time. Waits held by the stop begin to count at frame 61: 60 + 30 gives 90, and
    // ten steps after the stop give 70.
    const Case cases[] = {
        {"unscaled Delay at Update ends during the stop",
         at([] { return Delay(0.5f, true, PlayerLoopTiming::Update); }), 30, 31},
        {"DelayFrame at Update ends during the stop",
         at([] { return DelayFrame(10, PlayerLoopTiming::Update); }), 10, 10},
        {"scaled Delay at Update waits for the restart",
         at([] { return Delay(0.5f, false, PlayerLoopTiming::Update); }), 90, 91},
        {"unscaled Delay at FixedUpdate waits for the restart",
         at([] { return Delay(0.5f, true, PlayerLoopTiming::FixedUpdate); }), 90, 91},
        {"DelayFrame at LastFixedUpdate waits for the restart",
         at([] { return DelayFrame(10, PlayerLoopTiming::LastFixedUpdate); }), 70, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Time::SetTimeScale(0);
        int frame = 0;
        int endedAt = 0;
        Task<void> task = c.start(&endedAt, &frame);
        // The coroutine reads frame while Frame runs, so it notes the current number, starting at
        // 1. A wait that does not end within 120 frames leaves endedAt at 0, which fails the lower
        // limit.
        for (frame = 1; frame <= 120 && endedAt == 0; ++frame) {
            // Set before frame 61 runs, so exactly 60 frames are stopped.
            if (frame == 61) Time::SetTimeScale(1);
            Frame(1.0 / 60);
        }
        EXPECT_GE(endedAt, c.endsFrom);
        EXPECT_LE(endedAt, c.endsTo);
        TearDown();
    }
}

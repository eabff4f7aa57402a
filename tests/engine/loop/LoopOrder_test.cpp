/*
 * Drives whole frames by hand and compares a journal of labels with the order the player loop must
 * keep. Probes write an entry for their callbacks, while coroutines, hooks and posted
 * continuations add their own to the same journal, so one list shows how they interleave. Most
 * tests clear the journal after setting up, so that it holds just the frames under test. The last
 * test swaps the journal for a clock component and a polled wait that share state, and reads the
 * order from the numbers they produce.
 */
#include <coroutine>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/loop/LoopFixture.h"
#include "engine/loop/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Probe.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

using namespace engine;
using looptest::LoopTest;
using objecttest::Journal;
using objecttest::Probe;
using Entries = std::vector<std::string>;

namespace {

// The same names label the wait passes and, with "hook." in front, the before-wait hooks. The
// return after the switch covers a value that matches no case.
const char* PointName(PlayerLoopTiming timing) {
    switch (timing) {
        case PlayerLoopTiming::FixedUpdate:
            return "pass.FixedUpdate";
        case PlayerLoopTiming::LastFixedUpdate:
            return "pass.LastFixedUpdate";
        case PlayerLoopTiming::Update:
            return "pass.Update";
        case PlayerLoopTiming::LateUpdate:
            return "pass.LateUpdate";
        case PlayerLoopTiming::PostLateUpdate:
            return "pass.PostLateUpdate";
    }
    return "?";
}

// Writes the point's name at every pass of it until the token is cancelled.
Task<void> MarkEveryPass(PlayerLoopTiming timing, Journal* journal, CancellationToken token) {
    // The try encloses the whole loop, so the exception thrown out of the wait on cancellation
    // ends the loop and lets the coroutine finish normally.
    try {
        while (true) {
            co_await Yield(timing, token);
            journal->Add(PointName(timing));
        }
    } catch (const OperationCanceledException&) {
    }
}

// Resumes through the main-thread queue, as a continuation posted from a worker thread would.
struct PostToMainThread {
    // Returning false makes the coroutine suspend each time, so it goes through the queue even
    // though the test already runs on the main thread.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { Scheduler::Main().PostToMainThread(handle); }
    void await_resume() const noexcept {}
};

Task<void> MarkFromMainThreadQueue(Journal* journal) {
    co_await PostToMainThread{};
    journal->Add("main-thread queue");
}

class LoopOrderTest : public LoopTest {
  protected:
    Journal journal;
};

}  // namespace

// Every kind of work a frame can run is registered once, then one frame is compared entry by
// entry. The 24 entries are p.Start, two fixed steps of 6 and 11 for the rest of the frame.
TEST_F(LoopOrderTest, SchedulerPassesCallbacksHooksAndDestructionRunInFrameOrder) {
    CancellationTokenSource stop;
    for (PlayerLoopTiming timing :
         {PlayerLoopTiming::FixedUpdate, PlayerLoopTiming::LastFixedUpdate, PlayerLoopTiming::Update,
          PlayerLoopTiming::LateUpdate, PlayerLoopTiming::PostLateUpdate})
        MarkEveryPass(timing, &journal, stop.Token()).Forget();
    Probe* probe = GameObject::Create("p")->AddComponent<Probe>(&journal, "p");
    GameObject* doomed = GameObject::Create("d");
    // The disabled probe gets no update callbacks, so d shows up in the frame only through its
    // OnDestroy.
    doomed->AddComponent<Probe>(&journal, "d")->SetEnabled(false);
    // Destroy is called during Update, yet d.OnDestroy is expected after the PostLateUpdate pass:
    // destruction waits until the frame's callbacks and waits are done.
    probe->actions["Update"] = [&] { Destroy(doomed); };
    PlayerLoop::AddPhysicsStep([&] { journal.Add("physics step"); });
    PlayerLoop::AddEndOfFrame([&] { journal.Add("end of frame"); });
    // timing is captured by value because the loop variable is gone by the time the hook runs,
    // while the journal is a fixture member and can be captured by reference.
    for (PlayerLoopTiming timing :
         {PlayerLoopTiming::FixedUpdate, PlayerLoopTiming::LastFixedUpdate, PlayerLoopTiming::Update,
          PlayerLoopTiming::LateUpdate, PlayerLoopTiming::PostLateUpdate})
        PlayerLoop::AddBeforeWaits(timing,
                                   [&, timing] { journal.Add(std::string("hook.") + PointName(timing)); });
    MarkFromMainThreadQueue(&journal).Forget();
    // Drops what creating the objects wrote, so the list begins with the frame itself.
    journal.Clear();

    Frame(1.0 / 30);  // two fixed steps
    // Within one step the hook comes before the waits of its point, and the physics step lies
    // between the FixedUpdate callbacks and the LastFixedUpdate point.
    const Entries fixedStep{"hook.pass.FixedUpdate", "pass.FixedUpdate",          "p.FixedUpdate",
                            "physics step",          "hook.pass.LastFixedUpdate", "pass.LastFixedUpdate"};
    // Start comes once, ahead of the first fixed step, and not again before the second.
    Entries expected{"p.Start"};
    expected.insert(expected.end(), fixedStep.begin(), fixedStep.end());
    expected.insert(expected.end(), fixedStep.begin(), fixedStep.end());
    for (const char* entry :
         {"main-thread queue", "hook.pass.Update", "pass.Update", "p.Update", "hook.pass.LateUpdate",
          "pass.LateUpdate", "p.LateUpdate", "hook.pass.PostLateUpdate", "pass.PostLateUpdate", "d.OnDestroy",
          "end of frame"})
        expected.push_back(entry);
    EXPECT_EQ(journal.entries, expected);
    // Ends the endless markers while the journal they write to still exists.
    stop.Cancel();
}

// The step in which b is created does not call it. Its Start comes before the second step, in
// which both get FixedUpdate, and from there on b follows a through the frame.
TEST_F(LoopOrderTest, ABehaviourEnabledInAFixedStepTakesPartInTheNextStepOfTheSameFrame) {
    Probe* first = GameObject::Create("a")->AddComponent<Probe>(&journal, "a");
    // Lets a's Awake, OnEnable and Start happen ahead of the frame under test.
    Frame();
    bool added = false;
    first->actions["FixedUpdate"] = [&] {
        // FixedUpdate runs twice in the frame below, and without the guard a second b would be
        // created.
        if (added) return;
        added = true;
        GameObject::Create("b")->AddComponent<Probe>(&journal, "b");
    };
    journal.Clear();
    Frame(1.0 / 30);
    EXPECT_EQ(journal.entries,
              (Entries{"a.FixedUpdate", "b.Awake", "b.OnEnable", "b.Start", "a.FixedUpdate", "b.FixedUpdate",
                       "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// A removal takes effect at once for a hook whose turn has not come, while an addition waits for
// the next run.
TEST_F(LoopOrderTest, HookChangesDuringARunApplyFromTheNextRun) {
    int removable = 0;
    CallbackId removableId = 0;
    int late = 0;
    // Reads removableId by reference, since the hook it names is added only afterwards. Being
    // registered first, this hook runs first and removes the other before its turn.
    PlayerLoop::AddEndOfFrame([&] {
        PlayerLoop::RemoveEndOfFrame(removableId);
        PlayerLoop::AddEndOfFrame([&] { ++late; });
    });
    removableId = PlayerLoop::AddEndOfFrame([&] { ++removable; });
    Frame();
    EXPECT_EQ(removable, 0) << "removed before its turn";
    EXPECT_EQ(late, 0) << "added during the run: next frame";
    Frame();
    // The second frame runs the hook added in the first. The one added in the second frame has not
    // run yet, so the count is 1 and not 2.
    EXPECT_EQ(late, 1);

    int physics = 0;
    const CallbackId id = PlayerLoop::AddPhysicsStep([&] { ++physics; });
    Frame(1.0 / 30);
    PlayerLoop::RemovePhysicsStep(id);
    Frame(1.0 / 30);
    // The first frame has two fixed steps and so two calls. The second frame, after the removal,
    // adds none.
    EXPECT_EQ(physics, 2);
}

// The nested call logs an error and returns. The outer frame goes on, with one Update entry and a
// frame count of 1 to show that nothing ran twice.
TEST_F(LoopOrderTest, RunningAFrameFromInsideAFrameIsRefused) {
    Probe* probe = GameObject::Create("p")->AddComponent<Probe>(&journal, "p");
    probe->actions["Update"] = [] { PlayerLoop::RunFrame(); };
    testsupport::LogCapture log({"RunFrame refused: a frame is already running"});
    Frame();
    EXPECT_TRUE(log.Contains(LogType::Error, "already running"));
    EXPECT_EQ(journal.Labels("Update").size(), 1u);
    EXPECT_EQ(Time::frameCount(), 1);
}

// Being disabled does not shut a behaviour out, but an inactive object does, whether it was active
// before or not. The repeated pause request adds no entries, so each of the two receivers gets one
// Pause and one Resume.
TEST_F(LoopOrderTest, ApplicationPauseReachesEveryAwokenBehaviourOfActiveObjectsOnChangesOnly) {
    GameObject::Create("enabled")->AddComponent<Probe>(&journal, "enabled");
    GameObject::Create("disabled")->AddComponent<Probe>(&journal, "disabled")->SetEnabled(false);
    GameObject* inactive = GameObject::Create("inactive");
    inactive->AddComponent<Probe>(&journal, "inactive");
    inactive->SetActive(false);
    GameObject* neverActive = GameObject::Create("neverActive");
    neverActive->SetActive(false);
    neverActive->AddComponent<Probe>(&journal, "neverActive");
    journal.Clear();

    PlayerLoop::SetApplicationPause(true);
    PlayerLoop::SetApplicationPause(true);
    EXPECT_TRUE(PlayerLoop::isApplicationPaused());
    PlayerLoop::SetApplicationPause(false);
    EXPECT_EQ(journal.entries,
              (Entries{"enabled.Pause", "disabled.Pause", "enabled.Resume", "disabled.Resume"}));
}

// The object is made at the Update wait, before the Update callbacks, so it gets them in the same
// frame. The fixed steps are over by then, hence no FixedUpdate entry.
TEST_F(LoopOrderTest, ABehaviourCreatedByACoroutineResumedAtTheUpdateWaitStartsAndUpdatesInThatFrame) {
    auto create = [](Journal* out) -> Task<void> {
        co_await Yield(PlayerLoopTiming::Update);
        GameObject::Create("late")->AddComponent<Probe>(out, "late");
    };
    Frame();
    create(&journal).Forget();
    journal.Clear();
    Frame();
    EXPECT_EQ(journal.entries,
              (Entries{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

namespace {

// Plays the in-game frame clock on the before-wait hook of the fixed step: each step the pause
// flag takes the request and the action delta of the step is set (the step in 60 Hz frame units,
// 0 while paused). Its values before the first step are 1.0 and not paused.
class FrameClock : public Behaviour {
  public:
    float actionFixedDT = 1.0f;
    bool paused = false;
    bool requestPause = false;

  protected:
    void OnEnable() override {
        hook_ = PlayerLoop::AddBeforeWaits(PlayerLoopTiming::FixedUpdate, [this] {
            // The flag is taken first because the next line depends on it; flag and delta then
            // change together, once per step. A step of 0.02 s gives 0.02 / (1 / 60) = 1.2 frame
            // units.
            paused = requestPause;
            actionFixedDT = paused ? 0.0f : Time::fixedDeltaTime() / (1.0f / 60.0f);
        });
    }
    // The hook holds this, so it must not stay registered once the component is disabled or
    // destroyed.
    void OnDisable() override { PlayerLoop::RemoveBeforeWaits(PlayerLoopTiming::FixedUpdate, hook_); }

  private:
    CallbackId hook_ = 0;
};

// The pause-aware frame wait of the actor base: at each pass of the fixed point, unless paused,
// the timer adds the clock's action delta; it completes when `frames` <= timer.
class ActionFrameWait final : public PointWait {
  public:
    ActionFrameWait(float frames, const FrameClock* clock, std::vector<float>* timers)
        : PointWait(PlayerLoopTiming::FixedUpdate, {}), frames_(frames), clock_(clock), timers_(timers) {}
    // Called once per pass; returning true completes the wait. The timer is recorded even while
    // paused, so a pause shows up as a repeated value. The clock's hook must have run earlier in
    // the same pass, or the first value would be built from the initial 1.0 instead of 1.2.
    bool Poll(const LoopPass&) override {
        if (!clock_->paused) timer_ += clock_->actionFixedDT;
        timers_->push_back(timer_);
        return !clock_->paused && frames_ <= timer_;
    }

  private:
    float frames_;
    const FrameClock* clock_;
    std::vector<float>* timers_;
    float timer_ = 0;
};

}  // namespace

TEST_F(LoopOrderTest, TheFrameClockHookRunsBeforeTheWaitsOfEachFixedStep) {
    struct Case {
        const char* name;
        float frames;
        std::vector<bool> pauseRequestedBeforeStep;  // by step, from the first
        std::vector<float> timers;                   // what the wait read at each pass
    };
    const Case cases[] = {
        {"3 frame units at 0.02 s steps complete at the third step", 3, {}, {1.2f, 2.4f, 3.6f}},
        {"0 frame units complete at the first pass", 0, {}, {1.2f}},
        {"a pause stops the timer, which goes on from its value",
         3,
         {false, true, true, false, false},
         {1.2f, 1.2f, 1.2f, 2.4f, 3.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh engine, because a reset brings back default settings and
        // drops the previous clock. The fixed delta therefore has to be set after this call.
        SetUp();
        Time::SetFixedDeltaTime(0.02f);
        FrameClock* clock = GameObject::Create("clock")->AddComponent<FrameClock>();
        std::vector<float> timers;
        bool done = false;
        // The coroutine takes everything as parameters, which are copied into its frame, so it
        // does not rely on the lambda object while suspended.
        auto wait = [](float frames, FrameClock* clock, std::vector<float>* timers,
                       bool* done) -> Task<void> {
            co_await ActionFrameWait(frames, clock, timers);
            *done = true;
        };
        wait(c.frames, clock, &timers, &done).Forget();
        // The limit of 10 turns a wait that never completes into a failed assertion instead of an
        // endless loop.
        for (std::size_t step = 0; step < 10 && !done; ++step) {
            // Steps beyond the end of the list count as not paused. In the pause case, steps 2 and
            // 3 hold the timer at 1.2, then it goes on to 2.4 and 3.6.
            clock->requestPause =
                step < c.pauseRequestedBeforeStep.size() && c.pauseRequestedBeforeStep[step];
            Frame(0.02);  // one fixed step a frame
        }
        ASSERT_TRUE(done);
        ASSERT_EQ(timers.size(), c.timers.size());
        for (std::size_t i = 0; i < timers.size(); ++i)
            EXPECT_FLOAT_EQ(timers[i], c.timers[i]) << "pass " << i + 1;
        TearDown();
    }
}

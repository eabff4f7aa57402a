#include <coroutine>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/loop/LoopFixture.h"
#include "engine/loop/Time.h"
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

TEST_F(LoopOrderTest, SchedulerPassesCallbacksHooksAndDestructionRunInFrameOrder) {
    CancellationTokenSource stop;
    for (PlayerLoopTiming timing :
         {PlayerLoopTiming::FixedUpdate, PlayerLoopTiming::LastFixedUpdate, PlayerLoopTiming::Update,
          PlayerLoopTiming::LateUpdate, PlayerLoopTiming::PostLateUpdate})
        MarkEveryPass(timing, &journal, stop.Token()).Forget();
    Probe* probe = GameObject::Create("p")->AddComponent<Probe>(&journal, "p");
    GameObject* doomed = GameObject::Create("d");
    doomed->AddComponent<Probe>(&journal, "d")->SetEnabled(false);
    probe->actions["Update"] = [&] { Destroy(doomed); };
    PlayerLoop::AddPhysicsStep([&] { journal.Add("physics step"); });
    PlayerLoop::AddEndOfFrame([&] { journal.Add("end of frame"); });
    MarkFromMainThreadQueue(&journal).Forget();
    journal.Clear();

    Frame(1.0 / 30);  // two fixed steps
    const Entries fixedStep{"pass.FixedUpdate", "p.FixedUpdate", "physics step", "pass.LastFixedUpdate"};
    Entries expected{"p.Start"};
    expected.insert(expected.end(), fixedStep.begin(), fixedStep.end());
    expected.insert(expected.end(), fixedStep.begin(), fixedStep.end());
    for (const char* entry : {"main-thread queue", "pass.Update", "p.Update", "pass.LateUpdate",
                              "p.LateUpdate", "pass.PostLateUpdate", "d.OnDestroy", "end of frame"})
        expected.push_back(entry);
    EXPECT_EQ(journal.entries, expected);
    stop.Cancel();
}

TEST_F(LoopOrderTest, ABehaviourEnabledInAFixedStepTakesPartInTheNextStepOfTheSameFrame) {
    Probe* first = GameObject::Create("a")->AddComponent<Probe>(&journal, "a");
    Frame();
    bool added = false;
    first->actions["FixedUpdate"] = [&] {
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

TEST_F(LoopOrderTest, HookChangesDuringARunApplyFromTheNextRun) {
    int removable = 0;
    int removableId = 0;
    int late = 0;
    PlayerLoop::AddEndOfFrame([&] {
        PlayerLoop::RemoveEndOfFrame(removableId);
        PlayerLoop::AddEndOfFrame([&] { ++late; });
    });
    removableId = PlayerLoop::AddEndOfFrame([&] { ++removable; });
    Frame();
    EXPECT_EQ(removable, 0) << "removed before its turn";
    EXPECT_EQ(late, 0) << "added during the run: next frame";
    Frame();
    EXPECT_EQ(late, 1);

    int physics = 0;
    const int id = PlayerLoop::AddPhysicsStep([&] { ++physics; });
    Frame(1.0 / 30);
    PlayerLoop::RemovePhysicsStep(id);
    Frame(1.0 / 30);
    EXPECT_EQ(physics, 2);
}

TEST_F(LoopOrderTest, RunningAFrameFromInsideAFrameIsRefused) {
    Probe* probe = GameObject::Create("p")->AddComponent<Probe>(&journal, "p");
    probe->actions["Update"] = [] { PlayerLoop::RunFrame(); };
    testsupport::LogCapture log({"RunFrame refused: a frame is already running"});
    Frame();
    EXPECT_TRUE(log.Contains(LogType::Error, "already running"));
    EXPECT_EQ(journal.Labels("Update").size(), 1u);
    EXPECT_EQ(Time::frameCount(), 1);
}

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

// The actor base's pause hooks and pause-aware waits on the manual clock.
#include "ingame/core/ActionObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/loop/LoopFixture.h"
#include "engine/task/CancellationToken.h"
#include "ingame/core/InGameFixture.h"

using engine::GameObject;
using engine::Task;
using engine::Time;

namespace {

// Records its pause hooks and the timer its waits sum, poll by poll.
class Actor : public ActionObject {
  public:
    // Holds the hooks in call order, so a test can compare the whole sequence and catch a hook
    // that came twice or not at all.
    std::vector<std::string> hooks;
    // Each entry is the running total after one read of the clock, so the size counts the polls
    // and the last entry is the time summed so far.
    std::vector<float> timer;

    // The waits read their time through this virtual call, which is how the record sees each poll.
    // The base value is returned unchanged, so recording does not alter when a wait ends. A direct
    // call from a test would add an entry too.
    float GetActionDT() override {
        const float dt = ActionObject::GetActionDT();
        timer.push_back((timer.empty() ? 0.0f : timer.back()) + dt);
        return dt;
    }
    void PauseIn() override { hooks.push_back("PauseIn"); }
    void PauseOut() override { hooks.push_back("PauseOut"); }
};

// Runs actors under a scene controller, reached as game_, whose pause flag the tests switch. Time
// moves only through Step and Frame, so the results are exact step counts.
class ActionObjectTest : public ingametest::InGameTest {
  protected:
    // The component belongs to its GameObject, so the returned pointer is good only until that
    // object is destroyed. Tests that destroy the object hold an ObjectRef or look at the task
    // instead.
    Actor* MakeActor() { return GameObject::Create("Actor")->AddComponent<Actor>(); }

    // Steps until the task is done; the number of steps it took, or -1 after `limit`.
    int StepsUntil(const Task<void>& task, int limit = 100) {
        // The step comes before the check, so the smallest answer is 1, even for a task that was
        // already complete. A test that cares about completion inside the call must check
        // IsCompleted first.
        for (int steps = 1; steps <= limit; ++steps) {
            Step();
            if (task.IsCompleted()) return steps;
        }
        // No expected count is negative, so a wait that never ends shows up as a failed comparison
        // instead of a hang.
        return -1;
    }
};

// One step of 0.02 s is worth 0.02 * 60 = 1.2 frame units. The sums are 1.2, 2.4 and 3.6, and the
// third is the first to reach 3, so the overshoot of 0.6 is simply dropped.
TEST_F(ActionObjectTest, AWaitOfThreeFrameUnitsAtTwoHundredthsEndsAtTheThirdFixedStep) {
    Time::SetFixedDeltaTime(0.02f);
    Actor* actor = MakeActor();
    Task<void> wait = actor->DelayFrameByActionDeltaTime(3.0f);
    EXPECT_EQ(StepsUntil(wait), 3);
    ASSERT_EQ(actor->timer.size(), 3u);
    EXPECT_NEAR(actor->timer[0], 1.2f, 1e-5f);
    EXPECT_NEAR(actor->timer[1], 2.4f, 1e-5f);
    EXPECT_NEAR(actor->timer[2], 3.6f, 1e-5f);
}

// With the default delta a step adds 1 unit. A wait of 2.5 therefore passes 1 and 2 and ends at 3,
// while zero and negative waits still take one step because the first check comes with the first
// poll.
TEST_F(ActionObjectTest, WaitsEndAtTheirTableStep) {
    struct Case {
        float frame;
        bool seconds;
        int steps;
    };
    const Case cases[] = {{0.0f, false, 1},
                          {-2.0f, false, 1},
                          {1.0f, false, 1},
                          {2.5f, false, 3},
                          {0.5f, true, 30}};  // 0.5 s = 30 frame units
    // Each case gets a fresh actor, so its timer record starts empty and no earlier wait adds to
    // it.
    for (const Case& c : cases) {
        Actor* actor = MakeActor();
        Task<void> wait = c.seconds ? actor->DelaySecondByActionDeltaTime(c.frame)
                                    : actor->DelayFrameByActionDeltaTime(c.frame);
        EXPECT_FALSE(wait.IsCompleted());  // never inside the call
        EXPECT_EQ(StepsUntil(wait), c.steps) << c.frame;
    }
}

// Two of the four units pass before the pause, ten paused steps add nothing, and two more steps
// finish the wait. Had the timer restarted, four steps would be needed after the pause; had it
// kept running, the wait would have ended during it.
TEST_F(ActionObjectTest, APauseStopsTheTimerWhichGoesOnFromTheSameValue) {
    Actor* actor = MakeActor();
    Task<void> wait = actor->DelayFrameByActionDeltaTime(4.0f);
    Step();
    Step();
    game_->RequestPauseStatus(true);
    for (int i = 0; i < 10; ++i)
        Step();
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_EQ(actor->timer, (std::vector<float>{1.0f, 2.0f}));  // no poll read the clock while paused
    game_->RequestPauseStatus(false);
    EXPECT_EQ(StepsUntil(wait), 2);
    EXPECT_EQ(actor->timer.back(), 4.0f);
}

// Covers both timings: the default one with no pause, then Update with a pause already in force
// when the wait begins. In the second part two paused steps pass without ending it, and the first
// step after the pause does.
TEST_F(ActionObjectTest, YieldPausableEndsAtTheNextPassWithoutAPause) {
    Actor* actor = MakeActor();
    Task<void> fixed = actor->YieldPausable();
    EXPECT_FALSE(fixed.IsCompleted());
    EXPECT_EQ(StepsUntil(fixed), 1);

    game_->RequestPauseStatus(true);
    Step();
    Task<void> perFrame = actor->YieldPausable(engine::PlayerLoopTiming::Update);
    Step();
    Step();
    EXPECT_FALSE(perFrame.IsCompleted());
    game_->RequestPauseStatus(false);
    EXPECT_EQ(StepsUntil(perFrame), 1);
}

// NextUnpausedPass is awaited directly, so this small coroutine wraps it in a Task whose state a
// test can poll. The actor is taken by reference and must outlive the wait; the token is taken by
// value so that the coroutine frame owns it across the suspension.
Task<void> AwaitNextUnpausedPass(Actor& actor, engine::PlayerLoopTiming timing,
                                 engine::CancellationToken token) {
    co_await actor.NextUnpausedPass(timing, std::move(token));
}

// The frameless form holds to YieldPausable's steps and ends with its token.
TEST_F(ActionObjectTest, NextUnpausedPassEndsAtTheNextPassWithoutAPauseAndWithItsToken) {
    Actor* actor = MakeActor();
    Task<void> fixed = AwaitNextUnpausedPass(*actor, engine::PlayerLoopTiming::FixedUpdate, {});
    EXPECT_FALSE(fixed.IsCompleted());
    EXPECT_EQ(StepsUntil(fixed), 1);

    game_->RequestPauseStatus(true);
    Step();
    Task<void> perFrame = AwaitNextUnpausedPass(*actor, engine::PlayerLoopTiming::Update, {});
    Step();
    Step();
    EXPECT_FALSE(perFrame.IsCompleted());
    game_->RequestPauseStatus(false);
    EXPECT_EQ(StepsUntil(perFrame), 1);

    // The pause stays on through the cancellation, so no unpaused pass can be what ends this wait;
    // the token alone does it.
    game_->RequestPauseStatus(true);
    Step();
    engine::CancellationTokenSource source;
    Task<void> cancelled =
        AwaitNextUnpausedPass(*actor, engine::PlayerLoopTiming::FixedUpdate, source.Token());
    Step();
    source.Cancel();
    Step();
    // A cancelled wait counts as completed as well as faulted, so IsCompleted alone does not tell
    // a caller that the pass was reached.
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_TRUE(cancelled.IsFaulted());
    game_->RequestPauseStatus(false);
}

// Three actors are made during a pause and see the same later changes: pause off, on, off. One of
// them is inactive during the middle change, so its record has a gap there and nothing is replayed
// when it wakes.
TEST_F(ActionObjectTest, PauseHooksHearChangesOnlyWhileTheActorsOwnObjectIsActive) {
    game_->RequestPauseStatus(true);
    Step();
    Actor* late = MakeActor();  // created while paused: no PauseIn, it asks IsPause
    EXPECT_TRUE(late->IsPause());
    Actor* parked = MakeActor();
    Actor* active = MakeActor();
    game_->RequestPauseStatus(false);
    Step();
    // Inactive when the pause begins, this actor gets no PauseIn. It is active again before the
    // pause ends, so it does get the PauseOut and ends up with two in a row. A hook that undoes
    // its partner must cope with that.
    parked->gameObject()->SetActive(false);
    game_->RequestPauseStatus(true);
    Step();
    parked->gameObject()->SetActive(true);
    game_->RequestPauseStatus(false);
    Step();
    EXPECT_EQ(late->hooks, (std::vector<std::string>{"PauseOut", "PauseIn", "PauseOut"}));
    EXPECT_EQ(parked->hooks, (std::vector<std::string>{"PauseOut", "PauseOut"}));
    EXPECT_EQ(active->hooks, (std::vector<std::string>{"PauseOut", "PauseIn", "PauseOut"}));
}

TEST_F(ActionObjectTest, DestroyByFrameTimeCallsBackAndDestroysUnlessCancelled) {
    Actor* timed = MakeActor();
    // The raw actor pointer dangles once the object is destroyed. The ObjectRef can still be asked
    // afterwards and then answers null.
    engine::ObjectRef<GameObject> timedObject = timed->gameObject();
    int callbacks = 0;
    // Two units take two steps: nothing happens at the first, and at the second both the callback
    // has run and the object is gone.
    Task<void> ending = timed->DestroyByFrameTime(2.0f, {}, [&] { ++callbacks; });
    Step();
    EXPECT_EQ(callbacks, 0);
    Step();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(timedObject.Get(), nullptr);

    Actor* kept = MakeActor();
    engine::ObjectRef<GameObject> keptObject = kept->gameObject();
    engine::CancellationTokenSource source;
    Task<void> cancelled = kept->DestroyByFrameTime(2.0f, source.Token(), [&] { ++callbacks; });
    Step();
    // Cancelled after one of its two units. The further steps go past the time when it would have
    // ended, and the callback count stays at the 1 left by the first actor, so cancelling skips
    // both the callback and the destruction.
    source.Cancel();
    Step();
    Step();
    Step();
    EXPECT_EQ(callbacks, 1);
    EXPECT_NE(keptObject.Get(), nullptr);
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_TRUE(cancelled.IsFaulted());
}

// SetUpdation(false) moves the polls to Update, yet each poll still adds a whole fixed delta,
// worth 1 unit. Three frames of half a fixed step therefore finish a wait of 3 units in the time
// of one and a half fixed steps.
TEST_F(ActionObjectTest, PerFrameTimingMovesTheWaitsToUpdateButKeepsTheFixedDelta) {
    Actor* actor = MakeActor();
    EXPECT_TRUE(actor->GetUpdation().IsFixed());
    actor->SetUpdation(false);
    EXPECT_FALSE(actor->GetUpdation().IsFixed());
    EXPECT_EQ(actor->GetUpdation().LoopTiming(), engine::PlayerLoopTiming::Update);
    // Frames of half a fixed step: a fixed step every other frame, a pass of Update every frame.
    Task<void> wait = actor->DelayFrameByActionDeltaTime(3.0f);
    Frame(Time::fixedDeltaTime() / 2);
    Frame(Time::fixedDeltaTime() / 2);
    EXPECT_FALSE(wait.IsCompleted());
    Frame(Time::fixedDeltaTime() / 2);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_EQ(actor->timer, (std::vector<float>{1.0f, 2.0f, 3.0f}));
}

// Five units need five steps, but the object goes after one. The wait must end as cancelled, since
// otherwise it would go on polling an actor that no longer exists.
TEST_F(ActionObjectTest, AWaitEndsWithItsActor) {
    Actor* actor = MakeActor();
    Task<void> wait = actor->DelayFrameByActionDeltaTime(5.0f);
    Step();
    engine::Destroy(actor->gameObject());
    Step();
    EXPECT_TRUE(wait.IsCanceled());
}

TEST_F(ActionObjectTest, CachesItsReferencesAndPoolKind) {
    Actor* actor = MakeActor();
    EXPECT_EQ(actor->MyGameObject(), actor->gameObject());
    EXPECT_EQ(actor->MyTransform(), actor->transform());
    actor->RegisterLoaded(IngameManagerDefs::LoadedObjects::EnemyArrow);
    EXPECT_EQ(actor->LoadedObjects(), IngameManagerDefs::LoadedObjects::EnemyArrow);
}

// Without a scene controller an actor says so and its clock stands still.
class ActorWithoutGame : public looptest::LoopTest {};

// The actor does not count as paused here, yet its delta is 0. The sum stays at 0 and never
// reaches 1 unit, so code that awaits such a wait does not continue.
TEST_F(ActorWithoutGame, ReportsTheMissingControllerAndNeverCountsTime) {
    // The capture is set up before the actor so that the message logged for the absent controller
    // falls within its lifetime.
    testsupport::LogCapture log({"found no GameManager"});
    Actor* actor = GameObject::Create("Actor")->AddComponent<Actor>();
    EXPECT_FALSE(actor->IsPause());
    EXPECT_EQ(actor->GetActionDT(), 0.0f);
    Task<void> wait = actor->DelayFrameByActionDeltaTime(1.0f);
    Frames(5);
    EXPECT_FALSE(wait.IsCompleted());
}

}  // namespace

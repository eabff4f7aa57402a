// Coroutines bound to a component that outlive a wait on the component's own tokens, or that
// start others, end cleanly at the teardown and at a scene change (ASan checks every read).
#include <memory>
#include <string>

#include "engine/loop/LoopFixture.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

using namespace engine;
using looptest::LoopTest;

namespace {

// Waits on a source it owns, plain or linked to its own destroy token, as screens do for their
// transitions. `alive` lives as long as the waiting frame.
class SourceWaiter : public Behaviour {
  public:
    SourceWaiter(bool linked, bool cancelInOnDestroy, bool retryAfterCancel)
        : linked_(linked), cancelInOnDestroy_(cancelInOnDestroy), retryAfterCancel_(retryAfterCancel) {}
    int cancelled = 0;

    // The parameter is stored in the coroutine's frame, so a weak pointer to it shows when the
    // frame is destroyed. The frame holds only a plain pointer to the component, which is why
    // resuming it after the component is gone would touch freed memory.
    Task<void> Wait(std::shared_ptr<int> alive) {
        // 100 seconds is far beyond the few frames a test runs, so only a cancellation or the
        // destruction of the frame ends this wait. OrCanceled returns the cancellation as a value,
        // which lets the code below go on after it.
        WaitResult result =
            co_await Delay(100.0f, true, PlayerLoopTiming::Update, source_->Token()).OrCanceled();
        if (result == WaitResult::Canceled) ++cancelled;
        // Goes on without the token, as a screen that plays its closing animation does.
        if (retryAfterCancel_)
            for (;;)
                co_await NextFrame();
    }

  protected:
    void Awake() override {
        // A linked source is cancelled along with the component's destroy token. A plain one is
        // cancelled only if OnDestroy does it, so without that the wait has to be ended by other
        // means.
        source_ = std::make_unique<CancellationTokenSource>(
            linked_ ? CancellationTokenSource::CreateLinkedTokenSource({GetCancellationTokenOnDestroy()})
                    : CancellationTokenSource());
    }
    void OnDestroy() override {
        if (cancelInOnDestroy_) source_->Cancel();
    }

  private:
    bool linked_;
    bool cancelInOnDestroy_;
    bool retryAfterCancel_;
    // Dies with the component, possibly while Wait is still suspended on a token from it.
    std::unique_ptr<CancellationTokenSource> source_;
};

// Its loop starts a helper fire-and-forget that finishes while the component's scene unloads.
class Starter : public Behaviour {
  public:
    enum class Helper { OnDestroyAsync, NextFrame, AwaitedThenForgotten };
    explicit Starter(Helper helper) : helper_(helper) {}
    int finished = 0;

    // Run and Finish hold their own copies of the pointer, so it expires only when both frames are
    // gone.
    Task<void> Run(std::shared_ptr<int> alive) {
        if (helper_ == Helper::AwaitedThenForgotten) {
            // In this mode Finish takes its NextFrame branch, so the helper and the loop both wait
            // for a frame before the loop awaits the helper.
            Task<void> helper = Finish(alive);
            co_await NextFrame();
            co_await helper;
        } else {
            Finish(alive).Forget();
        }
        co_await OnDestroyAsync();
        // This asks for another frame when the component is already being destroyed, so a new wait
        // begins during the unload and has to be cleaned up too.
        co_await NextFrame();
    }

  private:
    Task<void> Finish(std::shared_ptr<int> alive) {
        if (helper_ == Helper::OnDestroyAsync)
            co_await OnDestroyAsync();
        else
            co_await NextFrame();
        ++finished;
    }
    Helper helper_;
};

// Its loop awaits a job the component keeps as a member, so the job's frame outlives the loop's.
class JobKeeper : public Behaviour {
  public:
    Task<void> Run(std::shared_ptr<int> alive) {
        job_ = Job(alive);
        // Job does not return by itself, so Run stays suspended here until both are destroyed.
        // When Run's frame goes first, the end of the job must not resume it.
        co_await job_;
    }

  private:
    Task<void> Job(std::shared_ptr<int> alive) {
        for (;;)
            co_await NextFrame();
    }
    Task<void> job_;
};

class BoundTasksTest : public LoopTest {};

TEST_F(BoundTasksTest, AWaitOnASourceTheComponentOwnsEndsAtTheTeardownAndAtTheDestruction) {
    struct Case {
        const char* name;
        bool linked;
        bool cancelInOnDestroy;
        bool retryAfterCancel;
        bool teardown;  // else the object is destroyed first
    };
    const Case cases[] = {
        {"plain, teardown", false, false, false, true},
        {"linked, teardown", true, false, false, true},
        {"plain, cancelled in OnDestroy, teardown", false, true, false, true},
        {"linked, cancelled in OnDestroy, teardown", true, true, false, true},
        {"plain, waits again, teardown", false, false, true, true},
        {"linked, waits again, teardown", true, true, true, true},
        {"plain, destroyed", false, true, false, false},
        {"linked, destroyed", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called by hand to give each case a fresh loop. GoogleTest also makes its own calls
        // around the test, so the fixture has to bear two SetUp calls in a row and two TearDown
        // calls at the end.
        SetUp();
        GameObject* object = GameObject::Create("waiter");
        auto* waiter = object->AddComponent<SourceWaiter>(c.linked, c.cancelInOnDestroy, c.retryAfterCancel);
        auto alive = std::make_shared<int>(0);
        std::weak_ptr<int> frame = alive;
        // Moving the pointer leaves the coroutine's frame as its only owner, so the weak pointer
        // expires exactly when that frame is destroyed.
        waiter->Wait(std::move(alive)).Forget();
        Frames(3);
        EXPECT_EQ(waiter->BoundTaskCount(), 1u);
        if (!c.teardown) {
            Destroy(object);
            // The check comes after a whole frame, not straight after Destroy. From here on object
            // and waiter must not be used.
            Frame();
            EXPECT_TRUE(frame.expired());
        }
        PlayerLoop::Shutdown();
        EXPECT_TRUE(frame.expired()) << "the waiting frame outlived the teardown";
        // Anything still pending would later resume a frame that no longer exists.
        EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
        TearDown();
    }
}

TEST_F(BoundTasksTest, AHelperForgottenByABoundLoopThatFinishesDuringTheSceneUnloadLeavesNothingBehind) {
    const std::pair<const char*, Starter::Helper> helpers[] = {
        {"waits for the destruction", Starter::Helper::OnDestroyAsync},
        {"waits a frame", Starter::Helper::NextFrame},
        {"awaited after it finished", Starter::Helper::AwaitedThenForgotten},
    };
    for (const auto& [name, helper] : helpers) {
        SCOPED_TRACE(name);
        SetUp();
        // The next scene is empty, so whatever is left at the end must come from the unloaded one.
        SceneManager::RegisterSceneBuilder("Next", [](Scene&) {});
        auto alive = std::make_shared<int>(0);
        std::weak_ptr<int> frames = alive;
        GameObject* object = GameObject::Create("starter");
        auto* starter = object->AddComponent<Starter>(helper);
        starter->Run(std::move(alive)).Forget();
        ASSERT_TRUE(SceneManager::UnloadScene(scene_));
        SceneManager::LoadScene("Next");
        // Enough frames for the waits begun before or during the unload to be resumed or dropped.
        Frames(3);
        EXPECT_TRUE(frames.expired()) << "a frame outlived its scene";
        EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
        TearDown();
    }
}

TEST_F(BoundTasksTest, AJobKeptByTheComponentEndsAfterTheLoopAwaitingItWithoutTouchingTheLoop) {
    for (bool teardown : {false, true}) {
        SCOPED_TRACE(teardown ? "teardown" : "destroyed");
        SetUp();
        auto alive = std::make_shared<int>(0);
        std::weak_ptr<int> frames = alive;
        GameObject* object = GameObject::Create("keeper");
        object->AddComponent<JobKeeper>()->Run(std::move(alive)).Forget();
        // Lets the job go around its loop before it is ended, so that it is caught waiting in the
        // middle.
        Frames(2);
        if (teardown) {
            PlayerLoop::Shutdown();
        } else {
            Destroy(object);
            Frame();
        }
        // Run and Job each hold a copy of the pointer, so this proves that both frames are gone.
        EXPECT_TRUE(frames.expired());
        EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
        TearDown();
    }
}

}  // namespace

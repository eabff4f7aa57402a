// Coroutines bound to an object end with it and never resume into freed memory (ASan checks
// every read below).
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"
#include "engine/object/Probe.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Task.h"
#include "engine/task/ThreadSwitch.h"
#include "engine/task/Waits.h"

using namespace engine;
using namespace objecttest;

namespace {

// Writes through a plain pointer into the component, so resuming after the component is gone would
// touch freed memory. The shared pointer is there for its lifetime alone: the coroutine frame
// holds it until the frame is freed.
Task<void> TickOnce(int* hp, std::shared_ptr<int> alive) {
    co_await DelayFrame(5, PlayerLoopTiming::FixedUpdate);
    *hp += 1;
}

// Its loops wait without a token, as the battle's fire-and-forget loops do. `alive` lives as long
// as the loop's frame.
class Ticker : public Behaviour {
  public:
    // Counts the ticks of the loops, and lives in the component so that a late resume would be a
    // write to freed memory.
    int hp = 0;

    // Has no exit of its own, so it can only end together with its owner.
    Task<void> Loop(std::shared_ptr<int> alive) {
        for (;;) {
            co_await DelayFrame(5, PlayerLoopTiming::FixedUpdate);
            hp += 1;
        }
    }
    // The same through a helper that takes no owner: it is bound by being awaited.
    Task<void> LoopThroughHelper(std::shared_ptr<int> alive) {
        for (;;)
            co_await TickOnce(&hp, alive);
    }
    // Reads the field after the wait, so the result needs the component to be alive at that time.
    Task<int> TicksAfter(int frames) {
        co_await DelayFrame(frames, PlayerLoopTiming::Update);
        co_return hp;
    }
    // Leaves the main thread, waits there for the flag and comes back. The wait gives up after
    // 5000 sleeps of at least 1 ms, so a forgotten flag cannot hold the worker forever. Both
    // counters are touched only after the switch back, which makes them show whether the body was
    // resumed.
    Task<void> AwayOnThePool(std::atomic<bool>* release, int* after, std::shared_ptr<int> alive) {
        co_await SwitchToThreadPool();
        for (int i = 0; i < 5000 && !release->load(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        co_await SwitchToMainThread();
        hp += 1;
        ++*after;
    }

    // Owned by the component and destroyed with it, which is what releases whoever still waits on
    // it.
    CompletionSource<int> ready;
};

// Bound through its first parameter.
Task<void> LoopOn(Ticker& ticker, std::shared_ptr<int> alive) {
    for (;;) {
        co_await DelayFrame(5, PlayerLoopTiming::FixedUpdate);
        ticker.hp += 1;
    }
}

using LoopStart = std::function<Task<void>(Ticker&, std::shared_ptr<int>)>;

class LifetimeTest : public JournalTest {};

}  // namespace

TEST_F(LifetimeTest, ALoopBoundToAComponentNeverResumesAfterItsDestruction) {
    struct Form {
        const char* name;
        LoopStart start;
        // How many coroutines count as bound to the component while the loop waits. The helper
        // form has two: the outer loop and the helper it is awaiting.
        std::size_t boundTasks;
    };
    const Form forms[] = {
        {"member coroutine", [](Ticker& t, std::shared_ptr<int> a) { return t.Loop(std::move(a)); }, 1},
        {"through an awaited helper",
         [](Ticker& t, std::shared_ptr<int> a) { return t.LoopThroughHelper(std::move(a)); }, 2},
        {"first parameter", [](Ticker& t, std::shared_ptr<int> a) { return LoopOn(t, std::move(a)); }, 1},
    };
    enum class Ending { Object, ComponentAlone, Parent };
    const std::pair<const char*, Ending> endings[] = {
        {"object destroyed", Ending::Object},
        {"component destroyed alone", Ending::ComponentAlone},
        {"parent destroyed", Ending::Parent},
    };
    for (const Form& form : forms) {
        for (const auto& [endingName, ending] : endings) {
            SCOPED_TRACE(std::string(form.name) + ", " + endingName);
            // The fixture is set up and torn down for each combination, so the pending and object
            // counts below are not mixed with those of the previous one.
            SetUp();
            GameObject* parent = GameObject::Create("parent");
            GameObject* object = GameObject::Create("ticker", parent->transform());
            Ticker* ticker = object->AddComponent<Ticker>();
            auto alive = std::make_shared<int>(0);
            // The strong pointer is moved into the coroutine next, so this weak one expires
            // exactly when the last frame holding it is freed.
            std::weak_ptr<int> frame = alive;
            form.start(*ticker, std::move(alive)).Forget();
            Frames(10);
            // The loop waits five fixed steps per tick, so ten frames give ticks at the 5th and
            // the 10th.
            EXPECT_EQ(ticker->hp, 2);
            EXPECT_EQ(ticker->BoundTaskCount(), form.boundTasks);

            // The casts bring the three pointer types to their common base, which the conditional
            // expression needs.
            Destroy(ending == Ending::ComponentAlone ? static_cast<Object*>(ticker)
                    : ending == Ending::Object       ? static_cast<Object*>(object)
                                                     : static_cast<Object*>(parent));
            Frame();
            EXPECT_TRUE(frame.expired()) << "the loop's frame was not freed with its owner";
            EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
            // Long enough for two more ticks, so a loop still scheduled would resume here and
            // touch the destroyed component.
            Frames(10);
            if (ending == Ending::ComponentAlone) {
                // The one component left is the object's transform.
                EXPECT_EQ(object->componentCount(), 1) << "the object lives on without the component";
                // The parent and the object are both still in the scene, since only the component
                // was destroyed.
                EXPECT_EQ(scene_->objectCount(), 2u);
            }
            TearDown();
        }
    }
}

TEST_F(LifetimeTest, APooledObjectReturnedAndReLentInOneFixedStepRunsOnlyItsNewLoop) {
    // Returns the pooled component (deactivate its object, renew its handle, as a pool of
    // components does) and lends it again (activate, start its loop) from its FixedUpdate of the
    // 5th step, right after the old loop has ticked.
    class Pool : public Behaviour {
      public:
        GameObject* pooled = nullptr;
        Ticker* ticker = nullptr;
        std::weak_ptr<int> lentLoop;
        int step = 0;

      protected:
        void FixedUpdate() override {
            // Acts in the 5th step alone, the one in which the old loop's first wait ends.
            if (++step != 5) return;
            pooled->SetActive(false);
            ticker->RenewHandle();
            pooled->SetActive(true);
            // Overwrites the tick of the old loop, so whatever is counted beyond 100 happened
            // after the second lending began.
            ticker->hp = 100;
            auto alive = std::make_shared<int>(0);
            // Kept before the move, so the test can tell later that the new loop's frame is still
            // alive.
            lentLoop = alive;
            ticker->Loop(std::move(alive)).Forget();
        }
    };
    GameObject* pooled = GameObject::Create("pooled");
    Ticker* ticker = pooled->AddComponent<Ticker>();
    Pool* pool = GameObject::Create("pool")->AddComponent<Pool>();
    pool->pooled = pooled;
    pool->ticker = ticker;
    // Taken before the handle is renewed, so it stands for a reference left over from the first
    // lending.
    ObjectRef<Ticker> firstLending(ticker);
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> firstLoop = alive;
    ticker->Loop(std::move(alive)).Forget();

    Frames(5);
    EXPECT_EQ(ticker->hp, 100);
    EXPECT_TRUE(firstLoop.expired()) << "the loop of the first lending survived the return";
    EXPECT_EQ(firstLending.Get(), nullptr) << "a handle of the first lending still resolves";
    // Renewing cuts off the old handles only: one made now from the same component resolves.
    EXPECT_EQ(ObjectRef<Ticker>(ticker).Get(), ticker);
    Frames(5);
    // The new loop began in step 5 and waits five steps, so its first tick falls in step 10 and
    // gives 101. A surviving old loop would add its own tick and give 102.
    EXPECT_EQ(ticker->hp, 101) << "both lendings' loops ticked at the 10th step";
    EXPECT_FALSE(pool->lentLoop.expired());
    EXPECT_EQ(ticker->BoundTaskCount(), 1u);
}

TEST_F(LifetimeTest, ATaskEndedWithItsOwnerReadsAsCancelledToWhoeverHoldsOrAwaitsIt) {
    struct Case {
        const char* name;
        bool awaited;
    };
    for (Case c : {Case{"held", false}, Case{"awaited", true}}) {
        SCOPED_TRACE(c.name);
        GameObject* object = GameObject::Create("ticker");
        Ticker* ticker = object->AddComponent<Ticker>();
        // The wait of 100 frames is far longer than the test runs, so the task can end only
        // through its owner.
        Task<int> held = ticker->TicksAfter(100);
        std::string outcome = "pending";
        Task<void> awaiting;
        if (c.awaited) {
            // Not bound: a lambda awaits the component's task.
            auto await = [](Task<int> task, std::string* out) -> Task<void> {
                try {
                    co_await task;
                    *out = "completed";
                } catch (const OperationCanceledException&) {
                    *out = "canceled";
                }
            };
            // The closure is gone by the time the coroutine resumes. That does no harm because it
            // captures nothing: the task and the output pointer are parameters and live in the
            // coroutine frame. The task is moved away, so the held one is checked only in the
            // other case.
            awaiting = await(std::move(held), &outcome);
        }
        Frames(3);
        Destroy(object);
        Frame();
        if (c.awaited) {
            // The awaiter has already run its handler within the frame that destroyed the owner.
            EXPECT_EQ(outcome, "canceled");
            EXPECT_TRUE(awaiting.IsCompleted());
        } else {
            EXPECT_TRUE(held.IsCompleted());
            EXPECT_TRUE(held.IsCanceled());
            // A cancelled task has no value, so asking for the result throws the same exception an
            // awaiter would receive.
            EXPECT_THROW(held.GetResult(), OperationCanceledException);
        }
        EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
    }
}

TEST_F(LifetimeTest, AnAwaiterOfACompletionSourceHeldByADestroyedComponentIsReleased) {
    GameObject* object = GameObject::Create("ticker");
    Ticker* ticker = object->AddComponent<Ticker>();
    std::string outcome = "pending";
    std::weak_ptr<int> frame;
    {
        // Given to the awaiter for its lifetime, so the weak pointer outside the block shows when
        // that coroutine's frame is freed.
        auto alive = std::make_shared<int>(0);
        frame = alive;
        // `source` is read only up to the first suspension.
        auto await = [](const CompletionSource<int>& source, std::string* out,
                        std::shared_ptr<int>) -> Task<void> {
            try {
                // The reference is used to obtain the wait before suspending; afterwards the
                // component that holds the source may go away.
                co_await source.Wait();
                *out = "completed";
            } catch (const OperationCanceledException&) {
                *out = "canceled";
            }
        };
        // The awaiter keeps no copy of the source: only the component does.
        await(ticker->ready, &outcome, std::move(alive)).Forget();
    }
    Frames(3);
    EXPECT_EQ(outcome, "pending");
    Destroy(object);
    Frame();
    // The component and its source are destroyed at the end of this frame. The awaiter is only
    // scheduled then, because running foreign code in the middle of a destructor could reach a
    // half-destroyed object.
    EXPECT_EQ(outcome, "pending") << "resumed inside the component's destructor";
    Frame();
    // One frame later the scheduled awaiter resumes with the cancellation, runs its handler and
    // finishes, which also frees its frame.
    EXPECT_EQ(outcome, "canceled") << "not released at the next drain";
    EXPECT_TRUE(frame.expired());
    EXPECT_EQ(Scheduler::Main().PendingCount(), 0u);
}

TEST_F(LifetimeTest, OnDestroyAsyncCompletesAtTheStartOfTheDestructionWhileTheObjectIsAlive) {
    enum class Watched { Object, Component };
    struct Case {
        const char* name;
        Watched watched;
        bool destroyParent;
    };
    const Case cases[] = {
        {"the object", Watched::Object, false},
        {"the object, destroyed with its parent", Watched::Object, true},
        {"a component destroyed alone", Watched::Component, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.Clear();
        GameObject* parent = GameObject::Create("parent");
        Probe* probe = GameObject::Create("o", parent->transform())->AddComponent<Probe>(&journal, "p");
        // A watcher that is no component (a plain process), bound to nothing.
        auto watch = [](CancellationWait destroyed, Probe* watched, Journal* out) -> Task<void> {
            // The wait is a parameter held by the frame and is moved into the await.
            co_await std::move(destroyed);
            // Reads the label through the watched probe after resuming, which is valid only while
            // the probe still exists. That is the point under test.
            out->Add("watcher saw " + watched->label());
        };
        // The wait is taken from the object or from the component, depending on the case; the
        // watcher runs up to its suspension at once.
        watch(c.watched == Watched::Object ? probe->gameObject()->OnDestroyAsync() : probe->OnDestroyAsync(),
              probe, &journal)
            .Forget();
        Frame();
        journal.Clear();
        Destroy(c.destroyParent                ? static_cast<Object*>(parent)
                : c.watched == Watched::Object ? static_cast<Object*>(probe->gameObject())
                                               : static_cast<Object*>(probe));
        Frame();
        // The watcher's entry stands before OnDisable, so it was resumed before the destruction
        // took any step visible to the probe.
        EXPECT_EQ(journal.entries, (Entries{"p.FixedUpdate", "p.Update", "p.LateUpdate", "watcher saw p",
                                            "p.OnDisable", "p.OnDestroy"}));
        // When only the object or the component was destroyed, the parent is still there and is
        // removed before the next case.
        if (!c.destroyParent) Destroy(parent);
        Frame();
    }
}

TEST_F(LifetimeTest, ABoundCoroutineAwayOnTheThreadPoolIsEndedOnItsWayBack) {
    // Registers the thread running the test as the main one, the thread the coroutine switches
    // back to.
    SetMainThread(std::this_thread::get_id());
    GameObject* object = GameObject::Create("ticker");
    Ticker* ticker = object->AddComponent<Ticker>();
    std::atomic<bool> release{false};
    int after = 0;
    auto alive = std::make_shared<int>(0);
    std::weak_ptr<int> frame = alive;
    ticker->AwayOnThePool(&release, &after, std::move(alive)).Forget();
    // Destroyed while the coroutine may not return yet, since the flag is still false. It is set
    // only after the frame has removed the owner, so the way back always finds the owner gone.
    Destroy(object);
    Frame();
    release = true;
    // Bounded wait for the worker to post the way back; each frame pumps the main-thread queue.
    for (int i = 0; i < 2000 && !frame.expired(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame();
    }
    EXPECT_TRUE(frame.expired());
    // The counter belongs to the test and not to the component, so it can still be read here.
    EXPECT_EQ(after, 0) << "resumed after its owner was destroyed";
}

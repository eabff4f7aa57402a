#pragma once
// AsyncSemaphore: a counting semaphore for coroutines (no upper bound on the count). A wait takes
// a free slot at once when no one is queued; otherwise it queues, and Release hands the slot to
// the first waiter in arrival order, which resumes at the next pass of the Update point (never
// inside Release). A wait whose token is cancelled takes no slot: it leaves the queue, and a slot
// handed to it before it resumed goes on to the next waiter. A waiter whose owner is destroyed
// never resumes (the kernel's lifetime rule); a slot it held goes on the same way. When the
// semaphore goes, its queued waiters end cancelled. Main thread only.
#include <memory>

#include "engine/task/IntrusiveList.h"
#include "engine/task/Waits.h"

namespace engine {

class AsyncSemaphore {
    struct State;

  public:
    // 0 or more free slots; a negative count is refused (std::invalid_argument).
    explicit AsyncSemaphore(int initialCount);
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;
    ~AsyncSemaphore();

    class Wait final : public PointWait {
      public:
        Wait(std::shared_ptr<State> state, CancellationToken token);
        Wait(Wait&& other) noexcept;
        ~Wait() override;

        bool await_ready();
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) {
            PointWait::await_suspend(handle);
            if (!WasCanceled()) Enqueue();
        }
        void await_resume();
        bool Poll(const LoopPass&) override { return granted_; }

      private:
        friend class AsyncSemaphore;
        struct QueueHook : ListHook {
            Wait* wait = nullptr;
        };
        void Enqueue();

        std::shared_ptr<State> state_;
        CancellationToken token_;
        QueueHook queueHook_;
        // A slot was handed over while queued.
        bool granted_ = false;
        // The coroutine holds the slot (it went on with it).
        bool taken_ = false;
    };

    // Awaitable for one slot; the caller gives it back with Release. The token cancels this wait.
    Wait WaitAsync(CancellationToken token = {}) { return Wait(state_, std::move(token)); }
    // Frees one slot: to the first queued waiter that is not cancelled, or to the count.
    void Release() { Release(*state_); }

    // Free slots.
    int CurrentCount() const;
    // Waiters queued for a slot.
    std::size_t WaitingCount() const;

  private:
    static void Release(State& state);

    std::shared_ptr<State> state_;
};

}  // namespace engine

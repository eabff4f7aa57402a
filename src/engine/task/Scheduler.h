#pragma once
// The main-thread scheduler of awaiting coroutines. The frame loop runs one pass per loop point;
// a pass evaluates the waits registered before it began (a wait registered during a pass is
// first evaluated at the next pass of its point; waits kept from earlier passes come first) and
// resumes the completed ones. Waits whose token is cancelled are resumed, throwing
// OperationCanceledException, by DrainCanceled, which runs before and after every pass and when
// the loop destroys objects. The same drain ends, without resuming them, the coroutines whose
// owner has ended them (TaskOwner.h).
#include <array>
#include <atomic>
#include <coroutine>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>

#include "engine/task/CancellationToken.h"
#include "engine/task/IntrusiveList.h"
#include "engine/task/PlayerLoopTiming.h"
#include "engine/task/TaskFrame.h"

namespace engine {

class Scheduler;

// One suspended coroutine waiting at a loop point. Lives in the coroutine frame (inside an
// awaiter), so it never outlives the suspension it stands for. A wait may be moved before it is
// awaited, never while it waits.
class WaitNode : public ListHook {
  public:
    WaitNode() = default;
    WaitNode(WaitNode&&) noexcept {}
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;
    virtual ~WaitNode();

    // Evaluated once per pass of the node's point; true completes the wait.
    virtual bool Poll(const LoopPass& pass) = 0;

    bool WasCanceled() const { return canceled_; }
    // Throws OperationCanceledException if the wait ended by cancellation.
    void ThrowIfCanceled() const;

  protected:
    // Registers the node at `timing`, observing `token`.
    template <class P>
    void Suspend(std::coroutine_handle<P> handle, PlayerLoopTiming timing, const CancellationToken& token) {
        Begin(handle, detail::FrameOf(handle));
        SuspendAt(timing, token);
    }
    // Suspends without a loop point: the owner links the node into its own list and calls
    // ResumeNow when done. A cancelled token still resumes it through the scheduler, and so does
    // CancelAllPending, even if the owner has gone away meanwhile.
    template <class P>
    void SuspendUnscheduled(std::coroutine_handle<P> handle, const CancellationToken& token) {
        Begin(handle, detail::FrameOf(handle));
        SuspendOutside(token);
    }
    // Suspends until the awaited task completes (it resumes the coroutine) or is ended by its
    // owner (the wait then ends cancelled). False when the task has already completed.
    template <class P>
    bool SuspendAwaiting(std::coroutine_handle<P> handle, detail::PromiseBase& awaited) {
        Begin(handle, detail::FrameOf(handle));
        return AwaitTask(awaited);
    }
    // Back on the main thread, resumed at the loop's next main-thread pump.
    template <class P>
    void SuspendForMainThread(std::coroutine_handle<P> handle) {
        Begin(handle, detail::FrameOf(handle));
        PostToMainThread();
    }
    void ResumeNow();
    // Ends the wait by cancellation, resumed by the scheduler at its next drain.
    void CancelLater();
    // The coroutine runs again (after a resumption that did not go through the scheduler).
    void Unpark();

  private:
    friend class Scheduler;
    friend class detail::PromiseBase;
    void Begin(std::coroutine_handle<> handle, detail::PromiseBase* frame);
    void SuspendAt(PlayerLoopTiming timing, const CancellationToken& token);
    void SuspendOutside(const CancellationToken& token);
    bool AwaitTask(detail::PromiseBase& awaited);
    void PostToMainThread();
    void ObserveToken(const CancellationToken& token);
    struct TokenHook : CancelHook {
        WaitNode* owner = nullptr;
        void OnCanceled() override;
    };
    // Links an unscheduled wait into the scheduler, beside the owner's own list.
    struct UnscheduledHook : ListHook {
        WaitNode* owner = nullptr;
    };
    std::coroutine_handle<> handle_;
    detail::PromiseBase* frame_ = nullptr;
    // The task this node awaits (AwaitTask) while that task's frame lives.
    detail::PromiseBase* awaited_ = nullptr;
    TokenHook tokenHook_;
    UnscheduledHook unscheduledHook_;
    bool canceled_ = false;
    bool parkedOnMainThread_ = false;
    std::atomic<bool> postedToMainThread_{false};
    std::exception_ptr error_;
};

class Scheduler {
  public:
    static Scheduler& Main();

    // One pass of a loop point: drains cancellations, evaluates the waits of the point
    // registered before the pass began, resumes those done, drains cancellations again.
    void RunPass(const LoopPass& pass);
    // Resumes every wait whose token has been cancelled since the last drain, and ends the
    // coroutines whose owner has ended them.
    void DrainCanceled();
    // Runs what was posted to the main thread (SwitchToMainThread, log entries of workers);
    // called by the loop. What is posted while it runs waits for the next call.
    void PumpMainThreadQueue();
    // Thread-safe: queue a coroutine to be resumed, or a job to be run, on the main thread at the
    // next pump.
    void PostToMainThread(std::coroutine_handle<> handle);
    void PostToMainThread(std::function<void()> job);

    // Number of waits registered at a point (for diagnostics and tests).
    std::size_t PendingCount(PlayerLoopTiming timing) const;
    // All suspended waits: at loop points, unscheduled ones and cancelled ones not yet resumed.
    std::size_t PendingCount() const;

    // Teardown: cancels every pending wait (unscheduled ones included) and resumes them through
    // DrainCanceled until none is left (bounded).
    void CancelAllPending();

  private:
    friend class WaitNode;
    friend class detail::PromiseBase;
    struct Posted {
        WaitNode* node = nullptr;
        std::coroutine_handle<> handle;
        std::function<void()> job;
    };
    void Register(WaitNode* node, PlayerLoopTiming timing);
    void RegisterUnscheduled(WaitNode* node);
    void EnqueueCanceled(WaitNode* node);
    // Ends the wait by cancellation at the next drain.
    void Cancel(WaitNode* node);
    void Resume(WaitNode* node);
    // A node taken from the cancelled list or the main-thread queue: ended with its frame when
    // its owner has ended it, resumed otherwise.
    void Settle(WaitNode* node);
    void Post(Posted item);
    void ForgetPosted(WaitNode* node);

    std::array<IntrusiveList<WaitNode>, kPlayerLoopTimingCount> waits_;
    IntrusiveList<WaitNode::UnscheduledHook> unscheduled_;
    IntrusiveList<WaitNode> canceled_;
    // The node RunPass is polling; cleared if it goes with its frame meanwhile.
    WaitNode* polling_ = nullptr;
    mutable std::mutex postedMutex_;
    std::deque<Posted> posted_;
};

}  // namespace engine

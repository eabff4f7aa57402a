#pragma once
// The main-thread scheduler of awaiting coroutines. The frame loop runs one pass per loop point;
// a pass evaluates the waits registered before it began (a wait registered during a pass is
// first evaluated at the next pass of its point) and resumes the completed ones. Waits whose
// token is cancelled are resumed, throwing OperationCanceledException, by DrainCanceled, which
// runs before and after every pass and when the loop destroys objects.
#include <array>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "engine/task/IntrusiveList.h"
#include "engine/task/PlayerLoopTiming.h"

namespace engine {

class Scheduler;

// One suspended coroutine waiting at a loop point. Lives in the coroutine frame (inside an
// awaiter), so it never outlives the suspension it stands for.
class WaitNode : public ListHook {
  public:
    WaitNode() = default;
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;
    virtual ~WaitNode() = default;

    // Evaluated once per pass of the node's point; true completes the wait.
    virtual bool Poll(const LoopPass& pass) = 0;

    bool WasCanceled() const { return canceled_; }
    // Throws OperationCanceledException if the wait ended by cancellation.
    void ThrowIfCanceled() const;

  protected:
    // Registers the node at `timing`, observing `token`.
    void Suspend(std::coroutine_handle<> handle, PlayerLoopTiming timing, const CancellationToken& token);
    // Suspends without a loop point: the owner links the node into its own list and calls
    // ResumeNow when done. A cancelled token still resumes it through the scheduler, and so does
    // CancelAllPending, even if the owner has gone away meanwhile.
    void SuspendUnscheduled(std::coroutine_handle<> handle, const CancellationToken& token);
    void ResumeNow();

  private:
    friend class Scheduler;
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
    TokenHook tokenHook_;
    UnscheduledHook unscheduledHook_;
    bool canceled_ = false;
    std::exception_ptr error_;
};

class Scheduler {
  public:
    static Scheduler& Main();

    // One pass of a loop point: drains cancellations, evaluates the waits of the point
    // registered before the pass began, resumes those done, drains cancellations again.
    void RunPass(const LoopPass& pass);
    // Resumes every wait whose token has been cancelled since the last drain.
    void DrainCanceled();
    // Runs continuations posted from other threads (SwitchToMainThread); called by the loop.
    void PumpMainThreadQueue();
    // Thread-safe: queue a coroutine to be resumed on the main thread at the next pump.
    void PostToMainThread(std::coroutine_handle<> handle);

    // Number of waits registered at a point (for diagnostics and tests).
    std::size_t PendingCount(PlayerLoopTiming timing) const;
    // All suspended waits: at loop points, unscheduled ones and cancelled ones not yet resumed.
    std::size_t PendingCount() const;

    // Teardown: cancels every pending wait (unscheduled ones included) and resumes them through
    // DrainCanceled until none is left (bounded).
    void CancelAllPending();

  private:
    friend class WaitNode;
    void Register(WaitNode* node, PlayerLoopTiming timing);
    void RegisterUnscheduled(WaitNode* node);
    void EnqueueCanceled(WaitNode* node);
    void Resume(WaitNode* node);

    std::array<IntrusiveList<WaitNode>, kPlayerLoopTimingCount> waits_;
    IntrusiveList<WaitNode::UnscheduledHook> unscheduled_;
    IntrusiveList<WaitNode> canceled_;
    std::mutex postedMutex_;
    std::vector<std::coroutine_handle<>> posted_;
};

}  // namespace engine

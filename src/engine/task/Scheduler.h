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
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/task/CancellationToken.h"
#include "engine/task/PlayerLoopTiming.h"
#include "engine/task/TaskFrame.h"

namespace engine {

class Scheduler;
class TaskWait;

// How a pass decides that a wait at a loop point is done. The scheduler keeps the common rules
// (the next pass, a number of passes, summed deltas) in its own record of the wait and evaluates
// them there, without touching the coroutine frame; Custom calls the wait's Poll.
struct PollRule {
    enum class Kind : std::uint8_t { Custom, NextPass, Passes, ScaledTime, UnscaledTime };
    Kind kind = Kind::Custom;
    union {
        // Passes: done at this pass (0 and 1: the next one).
        int passes = 0;
        // ScaledTime, UnscaledTime: done at the first pass at which the summed deltas reach it.
        float seconds;
    };

    PollRule() = default;
    explicit PollRule(Kind ruleKind) : kind(ruleKind) {}
    bool IsTime() const { return kind == Kind::ScaledTime || kind == Kind::UnscaledTime; }

    static PollRule NextPass() { return PollRule(Kind::NextPass); }
    static PollRule Count(int passes) {
        PollRule rule(Kind::Passes);
        rule.passes = passes;
        return rule;
    }
    static PollRule Time(bool unscaled, float seconds) {
        PollRule rule(unscaled ? Kind::UnscaledTime : Kind::ScaledTime);
        rule.seconds = seconds;
        return rule;
    }
};

// One suspended coroutine waiting at a loop point. Lives in the coroutine frame (inside an
// awaiter), so it never outlives the suspension it stands for. A wait may be moved before it is
// awaited, never while it waits. The scheduler keeps its registration on its token beside its
// record in a wait list, and, once cancelled or ended, its place in the cancelled queue.
class WaitNode {
  public:
    WaitNode() = default;
    // Only a node that is not waiting is moved: it takes the rule a point wait keeps.
    WaitNode(WaitNode&& other) noexcept
        : slot_(other.slot_),
          slotList_(other.slotList_),
          flags_(static_cast<std::uint8_t>(other.flags_ & kRuleTaken)),
          keptKind_(other.keptKind_) {}
    WaitNode(const WaitNode&) = delete;
    WaitNode& operator=(const WaitNode&) = delete;
    virtual ~WaitNode() {
        // A wait resumed by the scheduler holds nothing any more: one test.
        if ((flags_ & kHeld) != 0 || postedToMainThread_.load(std::memory_order_acquire)) [[unlikely]]
            Release();
    }

    // Evaluated once per pass of the node's point when it waits by the custom rule; true
    // completes the wait. Waits outside the loop points are never evaluated.
    virtual bool Poll(const LoopPass&) { return false; }

    bool WasCanceled() const { return (flags_ & kCanceled) != 0; }
    // Throws OperationCanceledException if the wait ended by cancellation.
    void ThrowIfCanceled() const {
        if ((flags_ & (kCanceled | kFailed)) != 0) [[unlikely]]
            Throw();
    }
    // In the scheduler's cancelled queue, to be resumed cancelled or ended at its next drain.
    bool IsQueued() const { return (flags_ & kQueued) != 0; }

  protected:
    // Registers the node at `timing`, observing `token`, evaluated by `rule`.
    template <class P>
    void Suspend(std::coroutine_handle<P> handle, PlayerLoopTiming timing, const CancellationToken& token,
                 const PollRule& rule = {}) {
        Begin(handle, detail::FrameOf(handle));
        SuspendAt(timing, token, rule);
    }
    // Suspends without a loop point: the owner links the node into its own list and calls
    // ResumeNow when done. A cancelled token still resumes it through the scheduler, and so does
    // CancelAllPending, even if the owner has gone away meanwhile.
    template <class P>
    void SuspendUnscheduled(std::coroutine_handle<P> handle, const CancellationToken& token) {
        Begin(handle, detail::FrameOf(handle));
        SuspendOutside(token);
    }
    // Back on the main thread, resumed at the loop's next main-thread pump.
    template <class P>
    void SuspendForMainThread(std::coroutine_handle<P> handle) {
        Begin(handle, detail::FrameOf(handle));
        PostToMainThread();
    }
    void Begin(std::coroutine_handle<> handle, detail::PromiseBase* frame) {
        handle_ = handle;
        flags_ &= static_cast<std::uint8_t>(~(kCanceled | kTaskFrame));
        if (frame) flags_ |= kTaskFrame;
        if ((flags_ & kFailed) != 0) [[unlikely]]
            ForgetFailure();
    }
    void ResumeNow();
    // Ends the wait by cancellation, resumed by the scheduler at its next drain.
    void CancelLater();
    // The coroutine runs again (after a resumption that did not go through the scheduler).
    void Unpark() {
        if ((flags_ & kParked) != 0) Unparked();
    }
    // The frame's record of the wait it is suspended at points here.
    void Parked() { flags_ |= kParked; }
    // A point wait keeps its point and rule, until it suspends, in the fields the node uses while
    // listed, so that they cost the frame nothing: such a wait is awaited once.
    void KeepRule(PlayerLoopTiming timing, const PollRule& rule) {
        slotList_ = static_cast<std::uint8_t>(timing);
        keptKind_ = rule.kind;
        if (rule.IsTime())
            keptSeconds_ = rule.seconds;
        else
            keptPasses_ = rule.passes;
    }
    PlayerLoopTiming KeptTiming() const { return static_cast<PlayerLoopTiming>(slotList_); }
    // The kept rule, once (a second await throws std::logic_error).
    PollRule TakeRule() {
        if ((flags_ & kRuleTaken) != 0) [[unlikely]]
            ThrowRuleTaken();
        flags_ |= kRuleTaken;
        PollRule rule(keptKind_);
        if (rule.IsTime())
            rule.seconds = keptSeconds_;
        else
            rule.passes = keptPasses_;
        return rule;
    }

  private:
    friend class Scheduler;
    friend class TaskWait;
    friend class detail::PromiseBase;
    enum Flag : std::uint8_t {
        kCanceled = 1,
        // Its poll threw: the scheduler keeps the exception until the node goes.
        kFailed = 2,
        // Being evaluated by its custom rule.
        kPolled = 4,
        // In the cancelled queue, at slot_.
        kQueued = 8,
        // In a wait list of the scheduler, at slot_ of list slotList_.
        kListed = 16,
        // The frame's parkedAt_ may point here.
        kParked = 32,
        // What the destructor must let go of.
        kHeld = kFailed | kPolled | kQueued | kListed | kParked,
        // A point wait has suspended with its kept rule.
        kRuleTaken = 64,
        // handle_ is a Task frame's (Frame()).
        kTaskFrame = 128,
    };
    // The promise of the Task coroutine suspended here, while the node holds its handle.
    detail::PromiseBase* Frame() const {
        return (flags_ & kTaskFrame) != 0 && handle_ ? detail::PromiseAt(handle_.address()) : nullptr;
    }
    [[noreturn]] static void ThrowRuleTaken();
    void SuspendAt(PlayerLoopTiming timing, const CancellationToken& token, const PollRule& rule);
    void SuspendOutside(const CancellationToken& token);
    void PostToMainThread();
    void Unparked();
    [[noreturn]] void Throw() const;
    void ForgetFailure();
    // The destructor's part for a node still listed, parked, polled, failed or posted.
    void Release();
    std::coroutine_handle<> handle_;
    // The node's record in one of the scheduler's wait lists (a loop point's or the unscheduled
    // one) while kListed, its place in the cancelled queue while kQueued; before a point wait
    // suspends, its rule's passes or seconds and its point.
    union {
        std::uint32_t slot_ = 0;
        int keptPasses_;
        float keptSeconds_;
    };
    std::uint8_t slotList_ = 0;
    std::uint8_t flags_ = 0;
    // Read by a task completing on another thread: a byte of its own.
    std::atomic<bool> postedToMainThread_{false};
    PollRule::Kind keptKind_ = PollRule::Kind::Custom;
};

// The wait of a coroutine for a task (Task<T>::Awaiter): resumed by the task when it completes,
// or ended cancelled when its owner ends it.
class TaskWait : public WaitNode {
  public:
    TaskWait() = default;
    TaskWait(TaskWait&&) noexcept {}
    ~TaskWait() override {
        // Destroyed with its frame while awaiting a task that lives on: the task must not resume it.
        if (awaited_) [[unlikely]]
            ForgetAwaited();
    }

  protected:
    // Suspends until the awaited task completes (it resumes the coroutine) or is ended by its
    // owner (the wait then ends cancelled). False when the task has already completed.
    template <class P>
    bool SuspendAwaiting(std::coroutine_handle<P> handle, detail::PromiseBase& awaited) {
        Begin(handle, detail::FrameOf(handle));
        return AwaitTask(awaited);
    }

  private:
    friend class detail::PromiseBase;
    bool AwaitTask(detail::PromiseBase& awaited);
    void ForgetAwaited();
    // The task this waits for while that task's frame lives.
    detail::PromiseBase* awaited_ = nullptr;
    bool parkedOnMainThread_ = false;
};

class Scheduler {
  public:
    static Scheduler& Main() {
        Scheduler* scheduler = main_.load(std::memory_order_acquire);
        if (!scheduler) [[unlikely]]
            return MakeMain();
        return *scheduler;
    }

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
    friend class TaskWait;
    friend class detail::PromiseBase;
    struct Posted {
        WaitNode* node = nullptr;
        std::coroutine_handle<> handle;
        std::function<void()> job;
    };
    // A wait's registration on its token, while the wait is listed.
    struct TokenLink final : CancelHook {
        WaitNode* node = nullptr;
        void OnCanceled() override { Main().Cancel(node); }
    };
    // A wait of a list, with the state of its rule; a node that has left leaves a null.
    struct Slot {
        WaitNode* node = nullptr;
        // The coroutine frame, for the pass to ask for its memory ahead.
        void* frame = nullptr;
        // Set when the wait observes a token that can be cancelled.
        TokenLink* link = nullptr;
        PollRule::Kind kind = PollRule::Kind::Custom;
        union {
            struct {
                int passes;
                int passed;
            } count;
            struct {
                float seconds;
                float elapsed;
            } time;
        };
    };
    // The waits of a loop point (or the unscheduled ones) in registration order.
    struct SlotList {
        std::vector<Slot> slots;
        std::size_t live = 0;
        // Inside a pass over it (or the teardown's walk): the slots keep their places.
        int walking = 0;
    };
    static constexpr int kUnscheduledList = kPlayerLoopTimingCount;

    static Scheduler& MakeMain();
    // Lists the node, observing `token`.
    void Enlist(WaitNode* node, int list, const PollRule& rule, const CancellationToken& token);
    // Takes the node out of its list, if it is in one, and off its token.
    void Delist(WaitNode* node) {
        if ((node->flags_ & WaitNode::kListed) == 0) return;
        SlotList& list = lists_[node->slotList_];
        Vacate(list, list.slots[node->slot_]);
    }
    void Vacate(SlotList& list, Slot& slot) {
        slot.node->flags_ &= static_cast<std::uint8_t>(~WaitNode::kListed);
        slot.node = nullptr;
        --list.live;
        if (slot.link) [[unlikely]]
            FreeLink(slot);
    }
    void FreeLink(Slot& slot);
    // Takes a queued node out of the cancelled queue.
    void Dequeue(WaitNode* node) {
        canceled_[node->slot_] = nullptr;
        node->flags_ &= static_cast<std::uint8_t>(~WaitNode::kQueued);
    }
    // Drops the nulls once they outnumber the waits (not while the list is walked).
    void Compact(SlotList& list);
    // Evaluates a wait by its custom rule. False when the wait is done with for this pass
    // otherwise (gone with its frame or cancelled during its poll).
    bool PollCustom(SlotList& list, std::size_t index, const LoopPass& pass, bool& done);
    void EnqueueCanceled(WaitNode* node);
    // Ends the wait by cancellation at the next drain.
    void Cancel(WaitNode* node);
    void Resume(WaitNode* node);
    // Resumes a node that is in no list but its token's.
    void ResumeUnlisted(WaitNode* node);
    // A node taken from the cancelled list or the main-thread queue: ended with its frame when
    // its owner has ended it, resumed otherwise.
    void Settle(WaitNode* node);
    void Post(Posted item);
    void ForgetPosted(WaitNode* node);

    static inline std::atomic<Scheduler*> main_{nullptr};
    std::array<SlotList, kPlayerLoopTimingCount + 1> lists_;
    // The cancelled and ended waits in the order queued, the drain's place in them and the nulls
    // of nodes that went meanwhile.
    std::vector<WaitNode*> canceled_;
    std::size_t canceledHead_ = 0;
    // The token links made so far (as many as token waits were listed at once at most), and those
    // free.
    std::deque<TokenLink> links_;
    std::vector<TokenLink*> spareLinks_;
    // The exceptions of custom polls that threw, until their nodes go.
    std::vector<std::pair<const WaitNode*, std::exception_ptr>> failures_;
    // The node RunPass is polling; cleared if it goes with its frame meanwhile.
    WaitNode* polling_ = nullptr;
    mutable std::mutex postedMutex_;
    std::deque<Posted> posted_;
};

}  // namespace engine

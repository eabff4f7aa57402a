#pragma once
// The part of every Task coroutine's promise that the scheduler and the owners work with: the
// completion protocol between a task, its Task object and its awaiter, and the binding to an
// owner (TaskOwner.h). Task.h builds the typed promise on it.
#include <atomic>
#include <cassert>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <type_traits>

#include "engine/task/BlockPool.h"
#include "engine/task/TaskOwner.h"

namespace engine {

class Scheduler;
class WaitNode;
class TaskWait;

namespace detail {

// A task's state: one of these, or the address of the TaskWait that awaits it.
inline constexpr std::uintptr_t kNoContinuation = 0;
inline constexpr std::uintptr_t kDetached = 1;
inline constexpr std::uintptr_t kCompleted = 2;

// Logs an exception nobody awaited (cancellations are silent), on the main thread: from another
// thread the entry is queued to the main-thread queue.
void ReportUnobserved(const std::exception_ptr& exception) noexcept;

class PromiseBase;

// Base of Task<T>: the frame it holds. A frame ended by its owner leaves the Task empty and
// cancelled.
class TaskHolder {
  protected:
    TaskHolder() = default;
    std::coroutine_handle<> frame_;
    bool ended_ = false;

  private:
    friend class PromiseBase;
};

class PromiseBase {
  public:
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    // Frames live in recycled blocks (BlockPool.h).
    static void* operator new(std::size_t size) { return TakeBlock(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { GiveBlock(frame, size); }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            return self.promise().OnFinal(self);
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    // The locals are gone by now, and with them every wait the frame was parked at.
    void unhandled_exception() noexcept {
        parkedAt_ = nullptr;
        new (&exception_) std::exception_ptr(std::current_exception());
        failed_ = true;
    }

    bool IsCompleted() const noexcept { return state_.load(std::memory_order_acquire) == kCompleted; }
    bool HasException() const noexcept { return failed_; }
    void RethrowIfFailed() {
        observed_ = true;
        if (failed_) std::rethrow_exception(exception_);
    }

    // `awaiter` (suspending its coroutine) awaits this task. False when the task has already
    // completed (the awaiter then does not suspend). A bound awaiter binds this task to its owner.
    bool SetContinuation(TaskWait* awaiter, PromiseBase* awaiterFrame) noexcept;
    // The awaiter goes away with its frame: the continuation is dropped unless this task has
    // completed already.
    void ForgetAwaiter(TaskWait* awaiter) noexcept;
    // The Task lets go. True when the frame is finished and must be destroyed by the caller.
    bool Detach() noexcept;
    void SetHolder(TaskHolder* holder) noexcept { holder_ = holder; }

    // --- lifetime (main thread) ---
    TaskOwner* owner() const { return away_ ? awayLifetime_->owner : owner_; }
    // The owner has ended this coroutine: it is not resumed again.
    bool IsOrphaned() const { return orphaned_.load(std::memory_order_acquire); }
    // Suspended at `node` (a wait of the main thread); an orphaned frame is handed to the
    // scheduler to be ended.
    void Park(WaitNode* node);
    void Unpark(const WaitNode* node) {
        if (!failed_ && parkedAt_ == node) parkedAt_ = nullptr;
    }
    // Around a stay on the thread pool: unlisted while away, ended on the way back if the owner
    // has ended meanwhile (Return is false then).
    void LeaveForThreadPool();
    bool ReturnFromThreadPool();

  protected:
    explicit PromiseBase(TaskOwner* owner);
    ~PromiseBase();

    // The owner of a coroutine from its first parameter (the object for a member coroutine).
    template <class First>
    static TaskOwner* OwnerOf(First& first) {
        using Plain = std::remove_cv_t<First>;
        if constexpr (std::is_base_of_v<TaskOwner, Plain>) {
            return const_cast<TaskOwner*>(static_cast<const TaskOwner*>(&first));
        } else if constexpr (std::is_pointer_v<Plain>) {
            using Pointee = std::remove_cv_t<std::remove_pointer_t<Plain>>;
            if constexpr (std::is_base_of_v<TaskOwner, Pointee>)
                return const_cast<TaskOwner*>(static_cast<const TaskOwner*>(first));
            else
                return nullptr;
        } else {
            return nullptr;
        }
    }

  private:
    friend class engine::TaskOwner;
    friend class engine::Scheduler;
    friend class engine::WaitNode;
    friend class engine::TaskWait;

    // The common case inline: nobody awaits the task and its Task still holds it.
    std::coroutine_handle<> OnFinal(std::coroutine_handle<> self) noexcept {
        // A finished coroutine has nothing left for its owner to end (a frame away on the pool is
        // not listed, so this touches no list off the main thread).
        if (boundSlot_ != kUnbound) Unbind();
        if (!failed_) parkedAt_ = nullptr;
        const std::uintptr_t previous = state_.exchange(kCompleted, std::memory_order_acq_rel);
        if (previous == kNoContinuation) return std::noop_coroutine();
        return Finish(self, previous);
    }
    // The rest of OnFinal: a detached frame frees itself, an awaiter goes on.
    std::coroutine_handle<> Finish(std::coroutine_handle<> self, std::uintptr_t previous) noexcept;
    // The TaskWait awaiting this task, if any.
    TaskWait* AwaitedBy() const noexcept { return AwaiterOf(state_.load(std::memory_order_acquire)); }
    static TaskWait* AwaiterOf(std::uintptr_t state) noexcept {
        return state > kCompleted ? reinterpret_cast<TaskWait*>(state) : nullptr;
    }
    // The exception the coroutine ended with, if any.
    std::exception_ptr Failure() const noexcept { return failed_ ? exception_ : nullptr; }
    void BindTo(TaskOwner* owner);
    // Lists the frame with owner_ / takes it out of owner_'s list (main thread).
    void Bind();
    void Unbind();
    // The owner ends this coroutine; a parked one goes to the scheduler.
    void Orphan();
    // Scheduler: destroys the suspended frame (`self`, this promise's) without resuming it; the
    // Task holding it reads as cancelled and a coroutine awaiting it ends with
    // OperationCanceledException.
    void End(std::coroutine_handle<> self);

    static constexpr std::uint32_t kUnbound = ~std::uint32_t{0};
    // The frame's place in its owner's list of bound frames.
    std::uint32_t boundSlot_ = kUnbound;
    bool observed_ = false;
    // Ended by an exception: exception_ holds it.
    bool failed_ = false;
    std::atomic<bool> orphaned_{false};
    // Away on the thread pool (a bound frame): awayLifetime_ holds the owner's lifetime.
    bool away_ = false;
    std::atomic<std::uintptr_t> state_{kNoContinuation};
    // The owner, or while away a share of its lifetime (adopted back on the return), so that the
    // frame spends one field on both.
    union {
        TaskOwner* owner_ = nullptr;
        OwnerLifetime* awayLifetime_;
    };
    // The wait the frame is suspended at (main thread); once the coroutine has ended by an
    // exception, that exception (no wait is left by then).
    union {
        WaitNode* parkedAt_ = nullptr;
        std::exception_ptr exception_;
    };
    TaskHolder* holder_ = nullptr;
};

// The promise of a Task frame from the frame's address, where a wait keeps no pointer of its
// own: every Task promise lies where PromiseBase's would (FrameOf checks it).
inline PromiseBase* PromiseAt(void* frame) noexcept {
    return &std::coroutine_handle<PromiseBase>::from_address(frame).promise();
}

// The promise of a coroutine handle, or nullptr for coroutines that are not Tasks.
template <class P>
PromiseBase* FrameOf(std::coroutine_handle<P> handle) {
    if constexpr (std::is_base_of_v<PromiseBase, P>) {
        static_assert(alignof(P) <= 2 * sizeof(void*), "a Task promise lies right after the frame's header");
        PromiseBase* promise = &handle.promise();
        assert(promise == PromiseAt(handle.address()));
        return promise;
    } else {
        return nullptr;
    }
}

}  // namespace detail
}  // namespace engine

#pragma once
// Task<T>: a hot coroutine (it runs at once, up to its first suspension) whose result is
// awaited with co_await. A Task that is dropped or Forget()-ed before it finishes keeps
// running on its own and frees itself at the end; an exception it ends with (other than a
// cancellation) goes to the log callback as an exception entry.
//
// Lifetime: a member coroutine of an engine object, or one whose first parameter is an engine
// object (pointer or reference), is bound to that object (TaskOwner.h), and so is a coroutine
// that a bound one awaits. When the object is destroyed or returned to its pool, a bound
// coroutine never resumes again: the scheduler ends it, destroying its frame, and its Task reads
// as cancelled (awaiting it throws OperationCanceledException). Lambdas are not bound: write
// loops of a component as its member coroutines.
//
// A coroutine awaiting a task that finishes on a worker thread resumes on the main thread, at the
// loop's next main-thread pump.
#include <coroutine>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/task/CancellationToken.h"
#include "engine/task/Scheduler.h"
#include "engine/task/TaskFrame.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

template <class T>
class Promise : public PromiseBase {
  public:
    Promise() : PromiseBase(nullptr) {}
    template <class First, class... Rest>
    explicit Promise(First& first, Rest&...) : PromiseBase(OwnerOf(first)) {}

    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    T TakeResult() {
        RethrowIfFailed();
        return std::move(*value_);
    }

  private:
    std::optional<T> value_;
};

template <>
class Promise<void> : public PromiseBase {
  public:
    Promise() : PromiseBase(nullptr) {}
    template <class First, class... Rest>
    explicit Promise(First& first, Rest&...) : PromiseBase(OwnerOf(first)) {}

    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void TakeResult() { RethrowIfFailed(); }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task : private detail::TaskHolder {
  public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) noexcept { Hold(handle); }
    Task(Task&& other) noexcept { TakeFrom(other); }
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            TakeFrom(other);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    // An empty Task<void> counts as completed, and so does a task ended by its owner.
    bool IsCompleted() const noexcept { return !frame_ || Typed().promise().IsCompleted(); }
    bool IsValid() const noexcept { return frame_ || ended_; }
    bool IsFaulted() const noexcept { return frame_ && IsCompleted() && Typed().promise().HasException(); }
    // Ended by its owner's destruction or return to its pool before it completed.
    bool IsCanceled() const noexcept { return ended_; }

    // Lets the task run on its own; a failure other than cancellation is logged.
    void Forget() noexcept { Release(); }

    // Result of a completed task (rethrows its exception). For code outside coroutines.
    T GetResult() {
        if (!IsCompleted()) throw std::logic_error("Task::GetResult on a task that has not completed");
        return Result(Typed(), ended_);
    }

    // Waits for the task; a bound awaiter binds the task to its owner.
    class Awaiter final : public TaskWait {
      public:
        Awaiter(Handle task, bool ended) : task_(task), ended_(ended) {}
        bool await_ready() const noexcept { return !task_ || task_.promise().IsCompleted(); }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> continuation) {
            return SuspendAwaiting(continuation, task_.promise());
        }
        T await_resume() {
            Unpark();
            // Cancelled: the task was ended by its owner while this waited.
            return Result(task_, ended_ || WasCanceled());
        }

      private:
        Handle task_;
        bool ended_;
    };
    Awaiter operator co_await() const& noexcept { return Awaiter(Typed(), ended_); }
    Awaiter operator co_await() const&& noexcept { return Awaiter(Typed(), ended_); }

  private:
    Handle Typed() const noexcept { return Handle::from_address(frame_.address()); }
    void Hold(Handle handle) noexcept {
        frame_ = handle;
        if (handle) handle.promise().SetHolder(this);
    }
    void TakeFrom(Task& other) noexcept {
        Hold(Handle::from_address(std::exchange(other.frame_, {}).address()));
        ended_ = std::exchange(other.ended_, false);
    }
    void Release() noexcept {
        if (!frame_) return;
        Handle handle = Typed();
        frame_ = {};
        if (handle.promise().Detach()) handle.destroy();
    }
    static T Result(Handle handle, bool ended) {
        if (ended) throw OperationCanceledException();
        if constexpr (std::is_void_v<T>) {
            if (handle) handle.promise().TakeResult();
        } else {
            if (!handle) throw std::logic_error("the result of an empty task");
            return handle.promise().TakeResult();
        }
    }
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

// A Task<void> that has already completed.
inline Task<void> CompletedTask() {
    return Task<void>();
}

// A completed Task<T> holding `value`.
template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

}  // namespace engine

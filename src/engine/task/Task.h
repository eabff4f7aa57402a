#pragma once
// Task<T>: a hot coroutine (it runs at once, up to its first suspension) whose result is
// awaited with co_await. A Task that is dropped or Forget()-ed before it finishes keeps
// running on its own and frees itself at the end; an exception it ends with (other than a
// cancellation) goes to the log callback as an exception entry.
#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

template <class T = void>
class Task;

namespace detail {

inline constexpr std::uintptr_t kNoContinuation = 0;
inline constexpr std::uintptr_t kDetached = 1;
inline constexpr std::uintptr_t kCompleted = 2;

// Logs an exception nobody awaited (cancellations are silent).
void ReportUnobserved(const std::exception_ptr& exception) noexcept;

class PromiseBase {
  public:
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
    void unhandled_exception() noexcept { exception_ = std::current_exception(); }

    bool IsCompleted() const noexcept { return state_.load(std::memory_order_acquire) == kCompleted; }

    // False when the coroutine has already completed (the awaiter then does not suspend).
    bool SetContinuation(std::coroutine_handle<> continuation) noexcept {
        std::uintptr_t expected = kNoContinuation;
        return state_.compare_exchange_strong(
            expected, reinterpret_cast<std::uintptr_t>(continuation.address()), std::memory_order_acq_rel);
    }

    // The Task lets go. True when the frame is finished and must be destroyed by the caller.
    bool Detach() noexcept {
        std::uintptr_t previous = state_.exchange(kDetached, std::memory_order_acq_rel);
        if (previous == kCompleted) {
            if (!observed_) ReportUnobserved(exception_);
            return true;
        }
        return false;
    }

    std::coroutine_handle<> OnFinal(std::coroutine_handle<> self) noexcept {
        std::uintptr_t previous = state_.exchange(kCompleted, std::memory_order_acq_rel);
        if (previous == kDetached) {
            ReportUnobserved(exception_);
            self.destroy();
            return std::noop_coroutine();
        }
        if (previous == kNoContinuation) return std::noop_coroutine();
        return std::coroutine_handle<>::from_address(reinterpret_cast<void*>(previous));
    }

    void RethrowIfFailed() {
        observed_ = true;
        if (exception_) std::rethrow_exception(exception_);
    }

    bool HasException() const noexcept { return exception_ != nullptr; }

  private:
    std::exception_ptr exception_;
    std::atomic<std::uintptr_t> state_{kNoContinuation};
    bool observed_ = false;
};

template <class T>
class Promise : public PromiseBase {
  public:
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
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void TakeResult() { RethrowIfFailed(); }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
  public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle) noexcept : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    // An empty Task<void> counts as completed.
    bool IsCompleted() const noexcept { return !handle_ || handle_.promise().IsCompleted(); }
    bool IsValid() const noexcept { return static_cast<bool>(handle_); }
    bool IsFaulted() const noexcept { return IsCompleted() && handle_ && handle_.promise().HasException(); }

    // Lets the task run on its own; a failure other than cancellation is logged.
    void Forget() noexcept { Release(); }

    // Result of a completed task (rethrows its exception). For code outside coroutines.
    T GetResult() {
        if (!IsCompleted()) throw std::logic_error("Task::GetResult on a task that has not completed");
        if constexpr (std::is_void_v<T>) {
            if (handle_) handle_.promise().TakeResult();
        } else {
            if (!handle_) throw std::logic_error("Task::GetResult on an empty task");
            return handle_.promise().TakeResult();
        }
    }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.promise().IsCompleted(); }
        bool await_suspend(std::coroutine_handle<> continuation) noexcept {
            return handle.promise().SetContinuation(continuation);
        }
        T await_resume() {
            if constexpr (std::is_void_v<T>) {
                if (handle) handle.promise().TakeResult();
            } else {
                if (!handle) throw std::logic_error("awaiting an empty task");
                return handle.promise().TakeResult();
            }
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }
    Awaiter operator co_await() const&& noexcept { return Awaiter{handle_}; }

  private:
    void Release() noexcept {
        if (!handle_) return;
        if (handle_.promise().Detach()) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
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

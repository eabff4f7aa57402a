#pragma once
// CompletionSource<T>: a task completed by hand. Awaiters resume inside TrySetResult /
// TrySetException / TrySetCanceled, in the order they began to wait; an awaiter whose own
// token is cancelled is resumed by the scheduler instead. Copies share one outcome. When the
// last copy goes while the outcome is pending (e.g. with the component that held it), nothing
// can complete it any more: its awaiters end with OperationCanceledException, resumed by the
// scheduler's next drain. Main thread only.
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/task/BlockPool.h"
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"

namespace engine {

namespace detail {
struct Unit {};
template <class T>
using StoredResult = std::conditional_t<std::is_void_v<T>, Unit, T>;
}  // namespace detail

template <class T = void>
class CompletionSource {
    struct State;

  public:
    enum class Status { Pending, Succeeded, Faulted, Canceled };

    // The shared state lives in a recycled block (BlockPool.h): an object that makes a fresh
    // source for each use takes no memory for it once warm.
    CompletionSource() : state_(std::allocate_shared<State>(detail::BlockAllocator<State>())) {}
    CompletionSource(const CompletionSource& other) : state_(other.state_) { ++state_->sources; }
    CompletionSource(CompletionSource&& other) noexcept : state_(other.state_) { ++state_->sources; }
    CompletionSource& operator=(const CompletionSource& other) {
        if (state_ != other.state_) {
            CompletionSource copy(other);
            std::swap(state_, copy.state_);
        }
        return *this;
    }
    CompletionSource& operator=(CompletionSource&& other) noexcept { return *this = other; }
    ~CompletionSource() {
        if (--state_->sources == 0 && state_->status == Status::Pending) Abandon(*state_);
    }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (state_->status != Status::Pending) return false;
        state_->value.emplace(std::move(value));
        return Finish(Status::Succeeded);
    }
    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() {
        if (state_->status != Status::Pending) return false;
        state_->value.emplace();
        return Finish(Status::Succeeded);
    }
    bool TrySetException(std::exception_ptr exception) {
        if (state_->status != Status::Pending) return false;
        state_->exception = std::move(exception);
        return Finish(Status::Faulted);
    }
    bool TrySetCanceled() {
        if (state_->status != Status::Pending) return false;
        return Finish(Status::Canceled);
    }

    Status GetStatus() const { return state_->status; }
    bool IsCompleted() const { return state_->status != Status::Pending; }

    // Its link in the source's list of awaiters (beside its wait's own hook).
    struct AwaiterLink : ListHook {};
    class Awaiter : public WaitNode, public AwaiterLink {
      public:
        Awaiter(std::shared_ptr<State> state, CancellationToken token)
            : state_(std::move(state)), token_(std::move(token)) {}
        bool await_ready() const noexcept { return state_->status != Status::Pending; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) {
            SuspendUnscheduled(handle, token_);
            if (!WasCanceled() && !IsQueued()) state_->waiters.PushBack(this);
        }
        T await_resume() {
            ThrowIfCanceled();
            switch (state_->status) {
                case Status::Faulted:
                    std::rethrow_exception(state_->exception);
                case Status::Canceled:
                    throw OperationCanceledException();
                default:
                    break;
            }
            if constexpr (!std::is_void_v<T>) return *state_->value;
        }

      private:
        friend class CompletionSource;
        std::shared_ptr<State> state_;
        CancellationToken token_;
    };

    // Awaitable for the outcome; the token cancels this wait only, not the source.
    Awaiter Wait(CancellationToken token = {}) const { return Awaiter(state_, std::move(token)); }

    Task<T> GetTask(CancellationToken token = {}) const { return AwaitState(state_, std::move(token)); }

  private:
    struct State {
        Status status = Status::Pending;
        std::optional<detail::StoredResult<T>> value;
        std::exception_ptr exception;
        IntrusiveList<Awaiter, AwaiterLink> waiters;
        int sources = 1;  // CompletionSource copies, not awaiters
    };

    static Task<T> AwaitState(std::shared_ptr<State> state, CancellationToken token) {
        co_return co_await Awaiter(std::move(state), std::move(token));
    }

    bool Finish(Status status) {
        auto keepAlive = state_;
        keepAlive->status = status;
        // Those cancelled meanwhile are the scheduler's to resume.
        while (Awaiter* awaiter = keepAlive->waiters.PopFront())
            if (!awaiter->IsQueued()) awaiter->ResumeNow();
        return true;
    }

    static void Abandon(State& state) {
        state.status = Status::Canceled;
        while (Awaiter* awaiter = state.waiters.PopFront())
            if (!awaiter->IsQueued()) awaiter->CancelLater();
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine

#pragma once
// Subject<T>: pushes each value to its observers, in the order they subscribed, synchronously.
// An observer added during a notification first hears the next one; one disposed meanwhile hears
// nothing more. An exception thrown by an observer is logged as an exception entry and the
// others are still notified. Main thread only.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/task/CallbackList.h"
#include "engine/task/CompletionSource.h"
#include "engine/task/Subscription.h"

namespace engine {

template <class T>
class Subject {
  public:
    using Observer = std::function<void(const T&)>;

    Subject() : core_(std::make_shared<Core>()) {}
    ~Subject() { Dispose(); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    [[nodiscard]] Subscription Subscribe(Observer onNext, std::function<void()> onCompleted = {}) {
        if (core_->disposed || core_->completed) {
            if (core_->completed && onCompleted) onCompleted();
            return {};
        }
        const CallbackId next = core_->onNext.Add(std::move(onNext));
        const CallbackId completed = core_->onCompleted.Add(std::move(onCompleted));
        return Subscription(std::weak_ptr<void>(core_), &RemoveObserver, next, completed);
    }

    // An observer may dispose others, or free this subject: `core` keeps the state alive.
    void OnNext(const T& value) {
        std::shared_ptr<Core> core = core_;
        if (core->disposed || core->completed) return;
        core->onNext.Invoke(value);
        auto waiters = std::move(core->nextWaiters);
        core->nextWaiters.clear();
        for (auto& waiter : waiters)
            waiter.TrySetResult(value);
    }

    void OnCompleted() {
        std::shared_ptr<Core> core = core_;
        if (core->disposed || core->completed) return;
        core->completed = true;
        core->onNext.Clear();
        core->onCompleted.Invoke();
        core->onCompleted.Clear();
        CancelWaiters(*core);
    }

    // Drops every observer; later calls do nothing.
    void Dispose() {
        if (core_->disposed) return;
        core_->disposed = true;
        core_->onNext.Clear();
        core_->onCompleted.Clear();
        CancelWaiters(*core_);
    }

    bool HasObservers() const { return core_->onNext.HasHandlers() || core_->onCompleted.HasHandlers(); }

    // The next value; cancelled when the subject completes or is disposed first.
    Task<T> WaitNextAsync(CancellationToken token = {}) {
        if (core_->disposed || core_->completed) throw OperationCanceledException();
        core_->nextWaiters.emplace_back();
        return core_->nextWaiters.back().GetTask(std::move(token));
    }

  private:
    struct Core {
        CallbackList<const T&> onNext;
        CallbackList<> onCompleted;
        std::vector<CompletionSource<T>> nextWaiters;
        bool completed = false;
        bool disposed = false;
    };
    static void RemoveObserver(void* source, CallbackId next, CallbackId completed) {
        Core& core = *static_cast<Core*>(source);
        core.onNext.Remove(next);
        core.onCompleted.Remove(completed);
    }
    static void CancelWaiters(Core& core) {
        auto waiters = std::move(core.nextWaiters);
        core.nextWaiters.clear();
        for (auto& waiter : waiters)
            waiter.TrySetCanceled();
    }
    std::shared_ptr<Core> core_;
};

}  // namespace engine

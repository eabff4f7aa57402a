#pragma once
// Subject<T>: pushes each value to its observers, in the order they subscribed, synchronously.
// An observer added during a notification first hears the next one. Main thread only.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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
        int id = core_->nextId++;
        core_->observers.push_back(
            {id, std::make_shared<Entry>(Entry{std::move(onNext), std::move(onCompleted)})});
        std::weak_ptr<Core> weak = core_;
        return Subscription([weak, id] {
            if (auto core = weak.lock())
                std::erase_if(core->observers, [id](auto& o) {
                    if (o.first != id) return false;
                    o.second->removed = true;  // a notification under way skips it
                    return true;
                });
        });
    }

    // An observer may dispose others, or free this subject: `core` keeps the state alive.
    void OnNext(const T& value) {
        std::shared_ptr<Core> core = core_;
        if (core->disposed || core->completed) return;
        auto snapshot = core->observers;
        for (auto& [id, entry] : snapshot) {
            if (core->disposed) return;
            if (!entry->removed && entry->onNext) entry->onNext(value);
        }
        auto waiters = std::move(core->nextWaiters);
        core->nextWaiters.clear();
        for (auto& waiter : waiters)
            waiter.TrySetResult(value);
    }

    void OnCompleted() {
        std::shared_ptr<Core> core = core_;
        if (core->disposed || core->completed) return;
        core->completed = true;
        auto snapshot = core->observers;  // kept listed while they run, so disposals mark them
        for (auto& [id, entry] : snapshot)
            if (!entry->removed && entry->onCompleted) entry->onCompleted();
        core->observers.clear();
        CancelWaiters(*core);
    }

    // Drops every observer; later calls do nothing.
    void Dispose() {
        if (core_->disposed) return;
        core_->disposed = true;
        for (auto& [id, entry] : core_->observers)
            entry->removed = true;
        core_->observers.clear();
        CancelWaiters(*core_);
    }

    bool HasObservers() const { return !core_->observers.empty(); }

    // The next value; cancelled when the subject completes or is disposed first.
    Task<T> WaitNextAsync(CancellationToken token = {}) {
        if (core_->disposed || core_->completed) throw OperationCanceledException();
        core_->nextWaiters.emplace_back();
        return core_->nextWaiters.back().GetTask(std::move(token));
    }

  private:
    struct Entry {
        Observer onNext;
        std::function<void()> onCompleted;
        bool removed = false;
    };
    struct Core {
        std::vector<std::pair<int, std::shared_ptr<Entry>>> observers;
        std::vector<CompletionSource<T>> nextWaiters;
        int nextId = 1;
        bool completed = false;
        bool disposed = false;
    };
    static void CancelWaiters(Core& core) {
        auto waiters = std::move(core.nextWaiters);
        core.nextWaiters.clear();
        for (auto& waiter : waiters)
            waiter.TrySetCanceled();
    }
    std::shared_ptr<Core> core_;
};

}  // namespace engine

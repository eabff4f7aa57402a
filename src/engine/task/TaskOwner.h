#pragma once
// The owner of bound coroutines. A Task coroutine is bound to an owner (an engine object: a game
// object or a component) when it is a member coroutine of the owner or takes the owner as its
// first parameter (pointer or reference), and a coroutine awaited by a bound one is bound to the
// same owner. The owner ends its bound coroutines when it is destroyed or returned to its pool
// (Object::RenewHandle): each one still suspended is ended by the scheduler at its next drain,
// without being resumed. Main thread only.
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/task/SharedRef.h"

namespace engine {

class TaskOwner;

namespace detail {
class PromiseBase;

// Kept by a bound coroutine while it runs on the thread pool, where it is not listed. `owner` is
// read and cleared (when the owner ends) on the main thread only.
struct OwnerLifetime {
    std::atomic<int> refs{1};
    std::atomic<bool> ended{false};
    TaskOwner* owner = nullptr;
};
inline void FreeOwnerLifetime(OwnerLifetime* lifetime) noexcept {
    delete lifetime;
}
using LifetimeRef = SharedRef<OwnerLifetime, FreeOwnerLifetime>;

// Made when the first coroutine binds, so that an owner without coroutines costs one pointer.
struct OwnerState {
    // The bound frames in the order bound, each knowing its place; one that has left leaves a null.
    std::vector<PromiseBase*> bound;
    std::size_t live = 0;
    LifetimeRef lifetime;
};
}  // namespace detail

class TaskOwner {
  public:
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;

    // Bound coroutines not yet ended (those away on the thread pool are not counted).
    std::size_t BoundTaskCount() const { return state_ ? state_->live : 0; }
    bool HasBoundTasks() const { return state_ && state_->live > 0; }

  protected:
    TaskOwner() = default;
    // Ends what is still bound (EndBoundTasks without the owner's help: it is going).
    ~TaskOwner();

    // Ends every coroutine bound so far: a suspended one is destroyed at the scheduler's next
    // drain instead of being resumed, a running one at its next wait, one away on the thread pool
    // on its way back. Coroutines bound afterwards are not affected.
    void EndBoundTasks();

  private:
    friend class detail::PromiseBase;
    static constexpr std::size_t kBoundFramesReserved = 8;
    detail::OwnerState& State();
    detail::LifetimeRef Lifetime();

    std::unique_ptr<detail::OwnerState> state_;
};

}  // namespace engine

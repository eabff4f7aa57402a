#include "engine/task/Task.h"

#include "engine/log/Debug.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/ThreadSwitch.h"

namespace engine {

namespace detail {

void ReportUnobserved(const std::exception_ptr& exception) noexcept {
    if (!exception) return;
    if (!IsMainThread()) {
        // The log callbacks open popups: they run on the main thread.
        try {
            Scheduler::Main().PostToMainThread([exception] { ReportUnobserved(exception); });
        } catch (...) {
        }
        return;
    }
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCanceledException&) {
        // A cancelled task that nobody awaits ends quietly.
    } catch (...) {
        try {
            Debug::LogException(std::current_exception());
        } catch (...) {
        }
    }
}

PromiseBase::PromiseBase(TaskOwner* owner) {
    BindTo(owner);
}

PromiseBase::~PromiseBase() {
    // Finished or destroyed away on the thread pool: the lifetime's share goes.
    if (away_) {
        const LifetimeRef dropped(awayLifetime_);
    }
    if (TaskWait* awaiter = AwaitedBy()) awaiter->awaited_ = nullptr;
    if (failed_) exception_.~exception_ptr();
    if (holder_) {
        holder_->frame_ = {};
        holder_->ended_ = true;
    }
}

void PromiseBase::BindTo(TaskOwner* owner) {
    if (!owner || this->owner() || IsOrphaned() || !IsMainThread()) return;
    owner_ = owner;
    owner->State().bound.PushBack(this);
}

void PromiseBase::Orphan() {
    orphaned_.store(true, std::memory_order_release);
    owner_ = nullptr;
    BoundFrameHook::Unlink();
    if (!failed_ && parkedAt_) Scheduler::Main().EnqueueCanceled(parkedAt_);
}

void PromiseBase::Park(WaitNode* node) {
    parkedAt_ = node;
    node->Parked();
    if (IsOrphaned()) Scheduler::Main().EnqueueCanceled(node);
}

void PromiseBase::LeaveForThreadPool() {
    if (away_ || !owner_ || !IsMainThread()) return;
    awayLifetime_ = owner_->Lifetime().Release();
    away_ = true;
    BoundFrameHook::Unlink();
}

bool PromiseBase::ReturnFromThreadPool() {
    if (away_) {
        const LifetimeRef lifetime(awayLifetime_);
        away_ = false;
        if (lifetime->ended.load(std::memory_order_acquire)) {
            orphaned_.store(true, std::memory_order_release);
            owner_ = nullptr;
        } else {
            owner_ = lifetime->owner;
            owner_->State().bound.PushBack(this);
        }
    }
    return !IsOrphaned();
}

bool PromiseBase::SetContinuation(TaskWait* awaiter, PromiseBase* awaiterFrame) noexcept {
    if (awaiterFrame && IsMainThread()) {
        if (TaskOwner* awaiterOwner = awaiterFrame->owner())
            BindTo(awaiterOwner);
        else if (awaiterFrame->IsOrphaned() && !owner())
            Orphan();
    }
    std::uintptr_t expected = kNoContinuation;
    return state_.compare_exchange_strong(expected, reinterpret_cast<std::uintptr_t>(awaiter),
                                          std::memory_order_acq_rel);
}

void PromiseBase::ForgetAwaiter(TaskWait* awaiter) noexcept {
    std::uintptr_t expected = reinterpret_cast<std::uintptr_t>(awaiter);
    state_.compare_exchange_strong(expected, kNoContinuation, std::memory_order_acq_rel);
}

bool PromiseBase::Detach() noexcept {
    holder_ = nullptr;
    std::uintptr_t previous = state_.exchange(kDetached, std::memory_order_acq_rel);
    if (TaskWait* awaiter = AwaiterOf(previous)) awaiter->awaited_ = nullptr;
    if (previous == kCompleted) {
        if (!observed_) ReportUnobserved(Failure());
        return true;
    }
    return false;
}

std::coroutine_handle<> PromiseBase::Finish(std::coroutine_handle<> self, std::uintptr_t previous) noexcept {
    if (previous == kDetached) {
        ReportUnobserved(Failure());
        self.destroy();
        return std::noop_coroutine();
    }
    TaskWait* awaiter = AwaiterOf(previous);
    // The awaiter no longer waits for this frame, which may go before it.
    awaiter->awaited_ = nullptr;
    PromiseBase* awaiterFrame = awaiter->Frame();
    // Ended by the scheduler instead (its owner has ended it).
    if (awaiterFrame && awaiterFrame->IsOrphaned()) return std::noop_coroutine();
    // An awaiter of the main thread goes on on the main thread.
    if (awaiter->parkedOnMainThread_ && !IsMainThread()) {
        awaiter->PostToMainThread();
        return std::noop_coroutine();
    }
    return awaiter->handle_;
}

void PromiseBase::End(std::coroutine_handle<> self) {
    TaskWait* awaiter = AwaitedBy();
    // Destroys the locals (the wait it is parked at included) and the promise, which tells the
    // Task holding the frame.
    self.destroy();
    if (awaiter) Scheduler::Main().Cancel(awaiter);
}

}  // namespace detail

TaskOwner::~TaskOwner() {
    EndBoundTasks();
}

detail::OwnerState& TaskOwner::State() {
    if (!state_) state_ = std::make_unique<detail::OwnerState>();
    return *state_;
}

detail::LifetimeRef TaskOwner::Lifetime() {
    detail::OwnerState& state = State();
    if (!state.lifetime) {
        state.lifetime = detail::LifetimeRef(new detail::OwnerLifetime);
        state.lifetime->owner = this;
    }
    return state.lifetime;
}

void TaskOwner::EndBoundTasks() {
    if (!state_) return;
    if (state_->lifetime) {
        // A frame away on the thread pool reads no owner from now on.
        state_->lifetime->owner = nullptr;
        state_->lifetime->ended.store(true, std::memory_order_release);
        state_->lifetime = {};
    }
    while (detail::BoundFrameHook* hook = state_->bound.PopFront())
        static_cast<detail::PromiseBase*>(hook)->Orphan();
}

}  // namespace engine

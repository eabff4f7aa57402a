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
    // Destroyed while it waits without its owner ending it.
    if (boundSlot_ != kUnbound) Unbind();
    if (holder_) {
        holder_->frame_ = {};
        holder_->ended_ = true;
    }
}

void PromiseBase::BindTo(TaskOwner* owner) {
    if (!owner || this->owner() || IsOrphaned() || !IsMainThread()) return;
    owner_ = owner;
    Bind();
}

void PromiseBase::Bind() {
    OwnerState& state = owner_->State();
    std::vector<PromiseBase*>& bound = state.bound;
    // Drops the nulls, keeping the order, once they outnumber the frames, or once the list is full
    // and a quarter of it is nulls (a list shorter than 8: any null): an owner whose coroutines
    // come and go (a process's waits, a pooled object's uses) grows its list only with the frames
    // it holds at once. A compaction follows at least a quarter of the list's length of ended
    // frames, or costs at most 8 steps, so a bind costs O(1) on average.
    const bool full = bound.size() == bound.capacity();
    const std::size_t nulls = bound.size() - state.live;
    if ((bound.size() >= 64 && bound.size() > 2 * state.live) ||
        (full && nulls > 0 && (bound.size() < 8 || 4 * nulls >= bound.size()))) {
        std::size_t kept = 0;
        for (PromiseBase* frame : bound) {
            if (!frame) continue;
            frame->boundSlot_ = static_cast<std::uint32_t>(kept);
            bound[kept++] = frame;
        }
        bound.resize(kept);
    }
    boundSlot_ = static_cast<std::uint32_t>(bound.size());
    bound.push_back(this);
    ++state.live;
}

void PromiseBase::Unbind() {
    OwnerState& state = *owner_->state_;
    state.bound[boundSlot_] = nullptr;
    --state.live;
    boundSlot_ = kUnbound;
}

void PromiseBase::Orphan() {
    orphaned_.store(true, std::memory_order_release);
    if (boundSlot_ != kUnbound) Unbind();
    owner_ = nullptr;
    if (!failed_ && parkedAt_) Scheduler::Main().EnqueueCanceled(parkedAt_);
}

void PromiseBase::Park(WaitNode* node) {
    parkedAt_ = node;
    node->Parked();
    if (IsOrphaned()) Scheduler::Main().EnqueueCanceled(node);
}

void PromiseBase::LeaveForThreadPool() {
    if (away_ || !owner_ || !IsMainThread()) return;
    if (boundSlot_ != kUnbound) Unbind();
    awayLifetime_ = owner_->Lifetime().Release();
    away_ = true;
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
            Bind();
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
    if (!state_) {
        state_ = std::make_unique<detail::OwnerState>();
        // Room for the frames an object usually holds at once, taken with the state instead of
        // in four steps as its first uses bind them.
        state_->bound.reserve(kBoundFramesReserved);
    }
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
    // Ending queues the parked frames and resumes nothing, so the list is not changed meanwhile;
    // it keeps its room for the coroutines of the owner's next use (a pooled object's).
    std::vector<detail::PromiseBase*>& bound = state_->bound;
    for (detail::PromiseBase* frame : bound) {
        if (!frame) continue;
        frame->boundSlot_ = detail::PromiseBase::kUnbound;
        frame->Orphan();
    }
    bound.clear();
    state_->live = 0;
}

}  // namespace engine

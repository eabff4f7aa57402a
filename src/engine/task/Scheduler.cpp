#include "engine/task/Scheduler.h"

#include "engine/log/Debug.h"

namespace engine {

void WaitNode::ThrowIfCanceled() const {
    if (canceled_) throw OperationCanceledException();
    if (error_) std::rethrow_exception(error_);
}

void WaitNode::Suspend(std::coroutine_handle<> handle, PlayerLoopTiming timing,
                       const CancellationToken& token) {
    handle_ = handle;
    canceled_ = false;
    Scheduler::Main().Register(this, timing);
    ObserveToken(token);
}

void WaitNode::SuspendUnscheduled(std::coroutine_handle<> handle, const CancellationToken& token) {
    handle_ = handle;
    canceled_ = false;
    Scheduler::Main().RegisterUnscheduled(this);
    ObserveToken(token);
}

void WaitNode::ObserveToken(const CancellationToken& token) {
    if (!token.CanBeCanceled()) return;
    tokenHook_.owner = this;
    token.Register(tokenHook_);
}

void WaitNode::ResumeNow() {
    Scheduler::Main().Resume(this);
}

void WaitNode::TokenHook::OnCanceled() {
    owner->canceled_ = true;
    Scheduler::Main().EnqueueCanceled(owner);
}

Scheduler& Scheduler::Main() {
    static Scheduler scheduler;
    return scheduler;
}

void Scheduler::Register(WaitNode* node, PlayerLoopTiming timing) {
    waits_[static_cast<int>(timing)].PushBack(node);
}

void Scheduler::RegisterUnscheduled(WaitNode* node) {
    node->unscheduledHook_.owner = node;
    unscheduled_.PushBack(&node->unscheduledHook_);
}

void Scheduler::EnqueueCanceled(WaitNode* node) {
    // Leaves the point or owner list it is in; from here on only canceled_ holds it.
    node->unscheduledHook_.Unlink();
    canceled_.PushBack(node);
}

void Scheduler::Resume(WaitNode* node) {
    node->Unlink();
    node->tokenHook_.Unlink();
    node->unscheduledHook_.Unlink();
    std::coroutine_handle<> handle = node->handle_;
    node->handle_ = nullptr;
    // The node lives in the coroutine frame: it must not be touched after this call.
    if (handle) handle.resume();
}

void Scheduler::RunPass(const LoopPass& pass) {
    DrainCanceled();
    IntrusiveList<WaitNode>& list = waits_[static_cast<int>(pass.timing)];
    // Only waits registered before the pass are evaluated; new ones land in `list`.
    IntrusiveList<WaitNode> current;
    current.SpliceBack(list);
    IntrusiveList<WaitNode> kept;
    while (WaitNode* node = current.PopFront()) {
        bool done;
        try {
            done = node->Poll(pass);
        } catch (...) {
            node->error_ = std::current_exception();
            done = true;
        }
        if (done) {
            Resume(node);
        } else {
            kept.PushBack(node);
        }
    }
    // Older waits keep their place ahead of those registered during the pass.
    kept.SpliceBack(list);
    list.SpliceBack(kept);
    DrainCanceled();
}

void Scheduler::DrainCanceled() {
    while (WaitNode* node = canceled_.PopFront())
        Resume(node);
}

void Scheduler::PostToMainThread(std::coroutine_handle<> handle) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(handle);
}

void Scheduler::PumpMainThreadQueue() {
    std::vector<std::coroutine_handle<>> batch;
    {
        std::lock_guard lock(postedMutex_);
        batch.swap(posted_);
    }
    for (auto handle : batch)
        handle.resume();
}

std::size_t Scheduler::PendingCount(PlayerLoopTiming timing) const {
    return waits_[static_cast<int>(timing)].Size();
}

std::size_t Scheduler::PendingCount() const {
    std::size_t total = canceled_.Size() + unscheduled_.Size();
    for (auto& list : waits_)
        total += list.Size();
    return total;
}

void Scheduler::CancelAllPending() {
    // Coroutines that catch the cancellation and wait again get a few more rounds.
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        for (auto& list : waits_) {
            while (WaitNode* node = list.PopFront()) {
                node->canceled_ = true;
                EnqueueCanceled(node);
                any = true;
            }
        }
        // E.g. awaiters of a completion source that was dropped while pending.
        while (WaitNode::UnscheduledHook* hook = unscheduled_.PopFront()) {
            hook->owner->canceled_ = true;
            EnqueueCanceled(hook->owner);
            any = true;
        }
        any = any || !canceled_.Empty();
        DrainCanceled();
        PumpMainThreadQueue();
        if (!any) return;
    }
    if (PendingCount() > 0) Debug::LogWarning("[Scheduler] waits still pending after teardown");
}

}  // namespace engine

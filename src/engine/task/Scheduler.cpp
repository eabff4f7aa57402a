#include "engine/task/Scheduler.h"

#include "engine/log/Debug.h"
#include "engine/task/ThreadSwitch.h"

namespace engine {

WaitNode::~WaitNode() {
    Scheduler& scheduler = Scheduler::Main();
    if (scheduler.polling_ == this) scheduler.polling_ = nullptr;
    if (postedToMainThread_.load(std::memory_order_acquire)) scheduler.ForgetPosted(this);
    // Destroyed with its frame while awaiting a task that lives on: the task must not resume it.
    if (awaited_) awaited_->ForgetAwaiter(this);
    Unpark();
}

void WaitNode::ThrowIfCanceled() const {
    if (canceled_) throw OperationCanceledException();
    if (error_) std::rethrow_exception(error_);
}

void WaitNode::Begin(std::coroutine_handle<> handle, detail::PromiseBase* frame) {
    handle_ = handle;
    frame_ = frame;
    canceled_ = false;
    error_ = nullptr;
}

void WaitNode::SuspendAt(PlayerLoopTiming timing, const CancellationToken& token) {
    Scheduler::Main().Register(this, timing);
    ObserveToken(token);
    if (frame_) frame_->Park(this);
}

void WaitNode::SuspendOutside(const CancellationToken& token) {
    Scheduler::Main().RegisterUnscheduled(this);
    ObserveToken(token);
    if (frame_) frame_->Park(this);
}

bool WaitNode::AwaitTask(detail::PromiseBase& awaited) {
    parkedOnMainThread_ = IsMainThread();
    if (frame_) frame_->parkedAt_ = this;
    if (!awaited.SetContinuation(handle_, this, frame_)) {
        Unpark();
        return false;
    }
    awaited_ = &awaited;
    // An awaiter whose owner has ended is ended by the scheduler instead of waiting on.
    if (frame_ && parkedOnMainThread_ && frame_->IsOrphaned()) Scheduler::Main().EnqueueCanceled(this);
    return true;
}

void WaitNode::PostToMainThread() {
    Scheduler::Main().Post(Scheduler::Posted{this, {}, {}});
}

void WaitNode::ObserveToken(const CancellationToken& token) {
    if (!token.CanBeCanceled()) return;
    tokenHook_.owner = this;
    token.Register(tokenHook_);
}

void WaitNode::ResumeNow() {
    Scheduler::Main().Resume(this);
}

void WaitNode::CancelLater() {
    Scheduler::Main().Cancel(this);
}

void WaitNode::Unpark() {
    if (frame_) frame_->Unpark(this);
}

void WaitNode::TokenHook::OnCanceled() {
    Scheduler::Main().Cancel(owner);
}

Scheduler& Scheduler::Main() {
    // Never destroyed: waits that end during process exit still find it.
    static Scheduler& scheduler = *new Scheduler;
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

void Scheduler::Cancel(WaitNode* node) {
    node->canceled_ = true;
    EnqueueCanceled(node);
}

void Scheduler::Resume(WaitNode* node) {
    node->Unlink();
    node->tokenHook_.Unlink();
    node->unscheduledHook_.Unlink();
    node->Unpark();
    std::coroutine_handle<> handle = node->handle_;
    node->handle_ = nullptr;
    // The node lives in the coroutine frame: it must not be touched after this call.
    if (handle) handle.resume();
}

void Scheduler::Settle(WaitNode* node) {
    if (node->frame_ && node->frame_->IsOrphaned()) {
        node->frame_->End();
        return;
    }
    Resume(node);
}

void Scheduler::RunPass(const LoopPass& pass) {
    DrainCanceled();
    IntrusiveList<WaitNode>& list = waits_[static_cast<int>(pass.timing)];
    // Only waits registered before the pass are evaluated; new ones land in `list`.
    IntrusiveList<WaitNode> current;
    current.SpliceBack(list);
    IntrusiveList<WaitNode> kept;
    while (WaitNode* node = current.PopFront()) {
        polling_ = node;
        bool done;
        try {
            done = node->Poll(pass);
        } catch (...) {
            if (polling_ == node) node->error_ = std::current_exception();
            done = true;
        }
        // The node went with its frame during its own poll.
        if (polling_ != node) continue;
        polling_ = nullptr;
        // Cancelled (or its coroutine ended) during its own poll: the drain below takes it.
        if (node->IsLinked()) continue;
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
        Settle(node);
}

void Scheduler::Post(Posted item) {
    std::lock_guard lock(postedMutex_);
    if (item.node) item.node->postedToMainThread_.store(true, std::memory_order_release);
    posted_.push_back(std::move(item));
}

void Scheduler::PostToMainThread(std::coroutine_handle<> handle) {
    Post(Posted{nullptr, handle, {}});
}

void Scheduler::PostToMainThread(std::function<void()> job) {
    Post(Posted{nullptr, {}, std::move(job)});
}

void Scheduler::ForgetPosted(WaitNode* node) {
    std::lock_guard lock(postedMutex_);
    for (Posted& item : posted_)
        if (item.node == node) item.node = nullptr;
}

void Scheduler::PumpMainThreadQueue() {
    std::size_t count;
    {
        std::lock_guard lock(postedMutex_);
        count = posted_.size();
    }
    for (; count > 0; --count) {
        Posted item;
        {
            std::lock_guard lock(postedMutex_);
            if (posted_.empty()) return;
            item = std::move(posted_.front());
            posted_.pop_front();
            if (item.node) item.node->postedToMainThread_.store(false, std::memory_order_release);
        }
        if (item.job) {
            try {
                item.job();
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
        } else if (item.handle) {
            item.handle.resume();
        } else if (WaitNode* node = item.node) {
            if (node->frame_) node->frame_->ReturnFromThreadPool();
            Settle(node);
        }
    }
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
                Cancel(node);
                any = true;
            }
        }
        // E.g. awaiters of a completion source that was dropped while pending.
        while (WaitNode::UnscheduledHook* hook = unscheduled_.PopFront()) {
            Cancel(hook->owner);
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

#include "engine/task/Scheduler.h"

#include <stdexcept>

#include "engine/log/Debug.h"
#include "engine/task/ThreadSwitch.h"

namespace engine {

void WaitNode::Release() {
    Scheduler& scheduler = Scheduler::Main();
    scheduler.Delist(this);
    if ((flags_ & kQueued) != 0) scheduler.Dequeue(this);
    if (scheduler.polling_ == this) scheduler.polling_ = nullptr;
    if (postedToMainThread_.load(std::memory_order_acquire)) scheduler.ForgetPosted(this);
    if ((flags_ & kFailed) != 0) ForgetFailure();
    Unpark();
    flags_ &= static_cast<std::uint8_t>(~kPolled);
}

void WaitNode::Unparked() {
    flags_ &= static_cast<std::uint8_t>(~kParked);
    if (detail::PromiseBase* frame = Frame()) frame->Unpark(this);
}

void WaitNode::Throw() const {
    if ((flags_ & kCanceled) != 0) throw OperationCanceledException();
    for (const auto& [node, exception] : Scheduler::Main().failures_)
        if (node == this) std::rethrow_exception(exception);
    throw std::logic_error("a failed wait without its exception");
}

void WaitNode::ThrowRuleTaken() {
    throw std::logic_error("a wait at a loop point is awaited once");
}

void WaitNode::ForgetFailure() {
    auto& failures = Scheduler::Main().failures_;
    std::erase_if(failures, [this](const auto& failure) { return failure.first == this; });
    flags_ &= static_cast<std::uint8_t>(~kFailed);
}

void WaitNode::SuspendAt(PlayerLoopTiming timing, const CancellationToken& token, const PollRule& rule) {
    Scheduler::Main().Enlist(this, static_cast<int>(timing), rule, token);
    if (detail::PromiseBase* frame = Frame()) frame->Park(this);
}

void WaitNode::SuspendOutside(const CancellationToken& token) {
    Scheduler::Main().Enlist(this, Scheduler::kUnscheduledList, {}, token);
    if (detail::PromiseBase* frame = Frame()) frame->Park(this);
}

bool TaskWait::AwaitTask(detail::PromiseBase& awaited) {
    parkedOnMainThread_ = IsMainThread();
    detail::PromiseBase* frame = Frame();
    if (frame) {
        frame->parkedAt_ = this;
        Parked();
    }
    // Set first: a task completing on another thread at once clears it.
    awaited_ = &awaited;
    if (!awaited.SetContinuation(this, frame)) {
        awaited_ = nullptr;
        Unpark();
        return false;
    }
    // An awaiter whose owner has ended is ended by the scheduler instead of waiting on.
    if (frame && parkedOnMainThread_ && frame->IsOrphaned()) Scheduler::Main().EnqueueCanceled(this);
    return true;
}

void TaskWait::ForgetAwaited() {
    awaited_->ForgetAwaiter(this);
}

void WaitNode::PostToMainThread() {
    Scheduler::Main().Post(Scheduler::Posted{this, {}, {}});
}

void WaitNode::ResumeNow() {
    Scheduler::Main().Resume(this);
}

void WaitNode::CancelLater() {
    Scheduler::Main().Cancel(this);
}

Scheduler& Scheduler::MakeMain() {
    // Never destroyed: waits that end during process exit still find it.
    static Scheduler& scheduler = *new Scheduler;
    main_.store(&scheduler, std::memory_order_release);
    return scheduler;
}

void Scheduler::Enlist(WaitNode* node, int list, const PollRule& rule, const CancellationToken& token) {
    SlotList& target = lists_[list];
    if (target.walking == 0 && target.slots.size() >= 64 && target.slots.size() > 2 * target.live)
        Compact(target);
    node->slotList_ = static_cast<std::uint8_t>(list);
    node->slot_ = static_cast<std::uint32_t>(target.slots.size());
    node->flags_ |= WaitNode::kListed;
    Slot& slot = target.slots.emplace_back();
    slot.node = node;
    slot.frame = node->handle_.address();
    slot.kind = rule.kind;
    if (rule.IsTime())
        slot.time = {rule.seconds, 0};
    else
        slot.count = {rule.passes, 0};
    ++target.live;
    if (!token.CanBeCanceled()) return;
    TokenLink* link;
    if (spareLinks_.empty()) {
        link = &links_.emplace_back();
    } else {
        link = spareLinks_.back();
        spareLinks_.pop_back();
    }
    link->node = node;
    slot.link = link;
    // A cancelled token cancels the node at once (which frees the link).
    token.Register(*link);
}

void Scheduler::FreeLink(Slot& slot) {
    TokenLink* link = std::exchange(slot.link, nullptr);
    link->Unlink();
    link->node = nullptr;
    spareLinks_.push_back(link);
}

void Scheduler::Compact(SlotList& list) {
    if (list.live == 0) {
        list.slots.clear();
        return;
    }
    std::size_t kept = 0;
    for (const Slot& slot : list.slots) {
        if (!slot.node) continue;
        slot.node->slot_ = static_cast<std::uint32_t>(kept);
        list.slots[kept++] = slot;
    }
    list.slots.resize(kept);
}

void Scheduler::EnqueueCanceled(WaitNode* node) {
    // Leaves its point list and its token (the hook moves here); an owner that lists it (a
    // completion source) skips it while it is queued.
    Delist(node);
    if ((node->flags_ & WaitNode::kQueued) != 0) Dequeue(node);
    node->slot_ = static_cast<std::uint32_t>(canceled_.size());
    canceled_.push_back(node);
    node->flags_ |= WaitNode::kQueued;
}

void Scheduler::Cancel(WaitNode* node) {
    node->flags_ |= WaitNode::kCanceled;
    EnqueueCanceled(node);
}

inline void Scheduler::Resume(WaitNode* node) {
    Delist(node);
    ResumeUnlisted(node);
}

inline void Scheduler::ResumeUnlisted(WaitNode* node) {
    node->Unpark();
    std::coroutine_handle<> handle = node->handle_;
    node->handle_ = nullptr;
    // The node lives in the coroutine frame: it must not be touched after this call.
    if (handle) handle.resume();
}

void Scheduler::Settle(WaitNode* node) {
    detail::PromiseBase* frame = node->Frame();
    if (frame && frame->IsOrphaned()) {
        frame->End(node->handle_);
        return;
    }
    Resume(node);
}

bool Scheduler::PollCustom(SlotList& list, std::size_t index, const LoopPass& pass, bool& done) {
    WaitNode* node = list.slots[index].node;
    polling_ = node;
    node->flags_ |= WaitNode::kPolled;
    try {
        done = node->Poll(pass);
    } catch (...) {
        if (polling_ == node) {
            if ((node->flags_ & WaitNode::kFailed) != 0) node->ForgetFailure();
            failures_.emplace_back(node, std::current_exception());
            node->flags_ |= WaitNode::kFailed;
        }
        done = true;
    }
    // The node went with its frame during its own poll.
    if (polling_ != node) return false;
    polling_ = nullptr;
    node->flags_ &= static_cast<std::uint8_t>(~WaitNode::kPolled);
    // Cancelled (or its coroutine ended) during its own poll: the drain takes it.
    return list.slots[index].node == node;
}

void Scheduler::RunPass(const LoopPass& pass) {
    DrainCanceled();
    SlotList& list = lists_[static_cast<int>(pass.timing)];
    // Only waits registered before the pass are evaluated; new ones are appended behind them.
    // The waits kept keep their places, ahead of those registered during the pass. The frames
    // lie apart on the heap: the walk asks for the memory of waits a few places ahead.
    const std::size_t count = list.slots.size();
    constexpr std::size_t kAhead = 8;
    ++list.walking;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kAhead < count) {
            const Slot& ahead = list.slots[i + kAhead];
            if (ahead.node) {
                __builtin_prefetch(ahead.frame);
                __builtin_prefetch(static_cast<const char*>(ahead.frame) + 64);
                __builtin_prefetch(ahead.node);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead.node) + 64);
            }
        }
        Slot& slot = list.slots[i];
        WaitNode* node = slot.node;
        if (!node) continue;
        bool done = false;
        switch (slot.kind) {
            case PollRule::Kind::NextPass:
                done = true;
                break;
            case PollRule::Kind::Passes:
                done = ++slot.count.passed >= slot.count.passes;
                break;
            case PollRule::Kind::ScaledTime:
                slot.time.elapsed += pass.deltaTime;
                done = slot.time.elapsed >= slot.time.seconds;
                break;
            case PollRule::Kind::UnscaledTime:
                slot.time.elapsed += pass.unscaledDeltaTime;
                done = slot.time.elapsed >= slot.time.seconds;
                break;
            case PollRule::Kind::Custom:
                if (!PollCustom(list, i, pass, done)) continue;
                break;
        }
        if (done) {
            // A wait at a point is in no other list than its slot's (and its token's). A custom
            // poll may have listed new waits, moving the slots.
            Vacate(list, list.slots[i]);
            ResumeUnlisted(node);
        }
    }
    --list.walking;
    if (list.walking == 0 && list.slots.size() > 2 * list.live) Compact(list);
    DrainCanceled();
}

void Scheduler::DrainCanceled() {
    // What a settled coroutine queues is settled by the same drain (or by one it starts).
    while (canceledHead_ < canceled_.size()) {
        WaitNode* node = canceled_[canceledHead_++];
        if (!node) continue;
        node->flags_ &= static_cast<std::uint8_t>(~WaitNode::kQueued);
        Settle(node);
    }
    canceled_.clear();
    canceledHead_ = 0;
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
            if (detail::PromiseBase* frame = node->Frame()) frame->ReturnFromThreadPool();
            Settle(node);
        }
    }
}

std::size_t Scheduler::PendingCount(PlayerLoopTiming timing) const {
    return lists_[static_cast<int>(timing)].live;
}

std::size_t Scheduler::PendingCount() const {
    std::size_t total = 0;
    for (std::size_t i = canceledHead_; i < canceled_.size(); ++i)
        if (canceled_[i]) ++total;
    for (const SlotList& list : lists_)
        total += list.live;
    return total;
}

void Scheduler::CancelAllPending() {
    // Coroutines that catch the cancellation and wait again get a few more rounds.
    for (int round = 0; round < 16; ++round) {
        bool any = false;
        // The loop points in order, then the unscheduled waits (e.g. awaiters of a completion
        // source that was dropped while pending).
        for (SlotList& list : lists_) {
            ++list.walking;
            for (std::size_t i = 0; i < list.slots.size(); ++i) {
                if (WaitNode* node = list.slots[i].node) {
                    Cancel(node);
                    any = true;
                }
            }
            --list.walking;
            if (list.walking == 0) Compact(list);
        }
        any = any || canceledHead_ < canceled_.size();
        DrainCanceled();
        PumpMainThreadQueue();
        if (!any) return;
    }
    if (PendingCount() > 0) Debug::LogWarning("[Scheduler] waits still pending after teardown");
}

}  // namespace engine

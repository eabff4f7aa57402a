/*
 * Slots are passed on through two flags in each wait: Release sets granted_ on a queued wait, its
 * Poll then reports it ready, and await_resume sets taken_. A wait destroyed with only granted_
 * set releases the slot again. Waits share State with the semaphore, so it outlives the semaphore
 * while they need it.
 */
#include "engine/task/AsyncSemaphore.h"

#include <stdexcept>
#include <string>

namespace engine {

struct AsyncSemaphore::State {
    int count = 0;
    IntrusiveList<Wait::QueueHook> queue;
};

AsyncSemaphore::AsyncSemaphore(int initialCount) : state_(std::make_shared<State>()) {
    if (initialCount < 0)
        throw std::invalid_argument("AsyncSemaphore: a count of " + std::to_string(initialCount) +
                                    " slots (0 or more)");
    state_->count = initialCount;
}

AsyncSemaphore::~AsyncSemaphore() {
    while (Wait::QueueHook* hook = state_->queue.PopFront())
        hook->wait->CancelLater();
}

void AsyncSemaphore::Release(State& state) {
    while (Wait::QueueHook* hook = state.queue.PopFront()) {
        Wait& wait = *hook->wait;
        // The cancelled wait is already popped, so the loop tries the next: with A cancelled and B
        // waiting, B is granted and count stays 0.
        if (wait.token_.IsCancellationRequested()) continue;
        wait.granted_ = true;
        return;
    }
    ++state.count;
}

int AsyncSemaphore::CurrentCount() const {
    return state_->count;
}

std::size_t AsyncSemaphore::WaitingCount() const {
    return state_->queue.Size();
}

AsyncSemaphore::Wait::Wait(std::shared_ptr<State> state, CancellationToken token)
    : PointWait(PlayerLoopTiming::Update, token), state_(std::move(state)), token_(std::move(token)) {
    queueHook_.wait = this;
}

AsyncSemaphore::Wait::Wait(Wait&& other) noexcept
    : PointWait(std::move(other)),
      state_(std::move(other.state_)),
      token_(std::move(other.token_)),
      granted_(other.granted_),
      taken_(other.taken_) {
    // The new hook is unlinked, so a wait may move only before it is queued.
    queueHook_.wait = this;
}

AsyncSemaphore::Wait::~Wait() {
    // A slot handed over to a wait that ended without going on (cancelled, or its frame ended
    // with its owner) goes on to the next waiter.
    if (granted_ && !taken_) AsyncSemaphore::Release(*state_);
}

bool AsyncSemaphore::Wait::await_ready() {
    if (token_.IsCancellationRequested() || state_->count == 0 || !state_->queue.Empty()) return false;
    --state_->count;
    taken_ = true;
    return true;
}

void AsyncSemaphore::Wait::Enqueue() {
    state_->queue.PushBack(&queueHook_);
}

void AsyncSemaphore::Wait::await_resume() {
    // If this throws, taken_ stays false and the destructor passes on a granted slot.
    if (!taken_) ThrowIfCanceled();
    taken_ = true;
}

}  // namespace engine

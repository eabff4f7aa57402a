/*
 * Holds one list of waiters shared by all callers; Until works through a snapshot of their ids,
 * looking each up again before its call.
 */
#include "engine/task/IdleWait.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {
namespace {

struct Entry {
    CallbackId id;
    IdleWait::Waiter waiter;
};

std::vector<Entry>& Waiters() {
    // Allocated and never freed, so code running during static destruction can still reach the
    // list.
    static std::vector<Entry>& waiters = *new std::vector<Entry>;
    return waiters;
}

CallbackId NextId() {
    static CallbackId next = 0;
    // The first id is 1, which leaves 0 to mean that Add refused an empty waiter.
    return ++next;
}

}  // namespace

CallbackId IdleWait::Add(Waiter waiter) {
    if (!waiter) return 0;
    const CallbackId id = NextId();
    Waiters().push_back({id, std::move(waiter)});
    return id;
}

void IdleWait::Remove(CallbackId id) {
    // An unknown id, 0 included, matches no entry and changes nothing.
    std::erase_if(Waiters(), [id](const Entry& entry) { return entry.id == id; });
}

bool IdleWait::HasWaiters() {
    return !Waiters().empty();
}

void IdleWait::Until(Clock::time_point deadline) {
    if (Waiters().empty() || Clock::now() >= deadline) return;
    // Waiters may add or remove waiters: one added now waits from the next frame on, one removed
    // is not called any more.
    std::vector<CallbackId> ids;
    for (const Entry& entry : Waiters())
        ids.push_back(entry.id);
    for (CallbackId id : ids) {
        auto live = std::find_if(Waiters().begin(), Waiters().end(),
                                 [id](const Entry& entry) { return entry.id == id; });
        if (live == Waiters().end()) continue;
        // Copied because the waiter may change the list, moving or destroying the stored function
        // while it runs.
        const Waiter waiter = live->waiter;
        try {
            waiter(deadline);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
        // With a deadline at 10 ms, a waiter returning at 3 leaves 3 to the next; one returning at
        // 12 leaves 10.
        deadline = std::min(deadline, Clock::now());
    }
}

}  // namespace engine

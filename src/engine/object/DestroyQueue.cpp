#include "engine/object/DestroyQueue.h"

#include <string>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/object/Object.h"

namespace engine {
namespace {

struct Entry {
    std::uint32_t slot;
    int instanceId;
};

struct QueueState {
    std::vector<Entry> entries;
    // The round being carried out; it and entries trade their storage, so queuing keeps its room.
    std::vector<Entry> batch;
    bool flushing = false;
};

QueueState& Queue() {
    static QueueState state;
    return state;
}

// Each round carries out the destructions queued by the round before; OnDestroy code that keeps
// destroying new objects is cut off here instead of looping for ever.
constexpr int kMaxRounds = 64;

}  // namespace

void DestroyQueue::Enqueue(Object* object) {
    Queue().entries.push_back(Entry{object->slot_, object->GetInstanceID()});
}

std::size_t DestroyQueue::PendingCount() {
    return Queue().entries.size();
}

bool DestroyQueue::IsFlushing() {
    return Queue().flushing;
}

void DestroyQueue::Flush() {
    QueueState& state = Queue();
    if (state.flushing) return;  // a destruction inside a destruction: the running flush takes it
    state.flushing = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{state.flushing};
    for (int round = 0; round < kMaxRounds && !state.entries.empty(); ++round) {
        std::vector<Entry>& batch = state.batch;
        batch.clear();
        batch.swap(state.entries);
        for (const Entry& entry : batch) {
            Object* object = Object::ResolveInstance(entry.slot, entry.instanceId);
            if (object && !object->destroyed_) object->DestroyNow();
        }
    }
    if (!state.entries.empty()) {
        Debug::LogError("[Object] Destruction did not settle: " + std::to_string(state.entries.size()) +
                        " objects destroyed by OnDestroy code after " + std::to_string(kMaxRounds) +
                        " rounds wait for the next frame. Check for OnDestroy code that creates and "
                        "destroys objects in a chain.");
    }
}

}  // namespace engine

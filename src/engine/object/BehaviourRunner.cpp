#include "engine/object/BehaviourRunner.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <typeindex>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ExecutionOrder.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectHost.h"

namespace engine {
namespace {

// One phase's behaviours: those enabled that override the phase's hook.
struct PhaseList {
    // In execution order; a removed one leaves a null until the next settle.
    std::vector<Behaviour*> list;
    // Enabled since the last settle; they join `list` between phases (a removed one leaves a
    // null).
    std::vector<Behaviour*> pending;
    bool dirty = false;
    std::uint64_t orderVersion = 0;
};

struct RunnerState {
    PhaseList phases[PhaseHooks::kCount];
    // The list a settle merges the newcomers into, then swapped with the phase's: both keep their
    // room, so enabling behaviours (lending pooled objects) takes no memory once warm.
    std::vector<Behaviour*> merged;
    // Behaviours taking part in the phases, those without per-frame hooks included.
    std::size_t listed = 0;
    // Waiting for their Start (a forgotten one leaves a null).
    std::vector<Behaviour*> starts;
    // The batch RunPendingStarts is walking (entries of freed behaviours are nulled).
    std::vector<Behaviour*> runningStarts;
    int iterating = 0;
};

RunnerState& Runner() {
    static RunnerState& state = *new RunnerState;
    return state;
}

void CollectPauseTargets(GameObject* object, std::vector<Behaviour*>& out) {
    if (!object->activeInHierarchy() || object->IsBeingDestroyed()) return;
    for (int i = 0; i < object->componentCount(); ++i) {
        Behaviour* behaviour = object->GetComponentAt(i)->AsBehaviour();
        if (behaviour && behaviour->HasAwoken() && !behaviour->IsDestroyed()) out.push_back(behaviour);
    }
    Transform* transform = object->transform();
    for (int i = 0; i < transform->childCount(); ++i)
        CollectPauseTargets(transform->GetChild(i)->gameObject(), out);
}

// The cache line of the behaviour's table pointer and of the first fields of its own type.
void Prefetch(const Behaviour* behaviour) {
    if (behaviour) __builtin_prefetch(behaviour);
}

}  // namespace

bool BehaviourRunner::Before(const Behaviour* a, const Behaviour* b) {
    const int orderA = a->state().executionOrder;
    const int orderB = b->state().executionOrder;
    if (orderA != orderB) return orderA < orderB;
    return a->creationSequence() < b->creationSequence();
}

void BehaviourRunner::RefreshOrder(Behaviour* behaviour) {
    const std::uint64_t version = ExecutionOrder::version();
    detail::BehaviourRecord& record = behaviour->state();
    if (record.orderVersion == version) return;
    record.executionOrder = ExecutionOrder::Get(std::type_index(typeid(*behaviour)));
    record.orderVersion = version;
}

void BehaviourRunner::Settle(int phaseIndex) {
    RunnerState& state = Runner();
    if (state.iterating > 0) return;
    PhaseList& phase = state.phases[phaseIndex];
    const std::uint64_t version = ExecutionOrder::version();
    const bool reorder = version != phase.orderVersion;
    if (!phase.dirty && !reorder) return;
    const std::uint8_t bit = PhaseHooks::Bit(static_cast<Phase>(phaseIndex));
    std::erase(phase.list, nullptr);
    std::erase(phase.pending, nullptr);
    for (Behaviour* behaviour : phase.pending) {
        behaviour->state().pendingPhases &= static_cast<std::uint8_t>(~bit);
        RefreshOrder(behaviour);
    }
    // Before is a total order (creation sequences differ), so the plain sort and merge place
    // every behaviour where a stable one would, and take no buffer of their own.
    if (reorder) {
        // The orders changed: every behaviour takes its new place.
        for (Behaviour* behaviour : phase.list)
            RefreshOrder(behaviour);
        phase.list.insert(phase.list.end(), phase.pending.begin(), phase.pending.end());
        std::sort(phase.list.begin(), phase.list.end(), Before);
    } else if (!phase.pending.empty()) {
        // The list is in order already: only the newcomers are sorted, then merged in.
        std::sort(phase.pending.begin(), phase.pending.end(), Before);
        std::vector<Behaviour*>& merged = state.merged;
        merged.clear();
        merged.reserve(phase.list.size() + phase.pending.size());
        std::merge(phase.list.begin(), phase.list.end(), phase.pending.begin(), phase.pending.end(),
                   std::back_inserter(merged), Before);
        phase.list.swap(merged);
    }
    phase.pending.clear();
    for (std::size_t i = 0; i < phase.list.size(); ++i)
        phase.list[i]->state().phaseIndex[phaseIndex] = static_cast<std::uint32_t>(i);
    phase.dirty = false;
    phase.orderVersion = version;
}

void BehaviourRunner::Add(Behaviour* behaviour) {
    detail::BehaviourRecord& record = behaviour->state();
    if (record.listed) return;
    record.listed = true;
    ++Runner().listed;
    // One that has not started joins the phases at its Start.
    if (record.started) EnterPhases(behaviour);
}

void BehaviourRunner::EnterPhases(Behaviour* behaviour) {
    RunnerState& state = Runner();
    detail::BehaviourRecord& record = behaviour->state();
    for (int i = 0; i < PhaseHooks::kCount; ++i) {
        const std::uint8_t bit = PhaseHooks::Bit(static_cast<Phase>(i));
        if (!(record.phaseHooks & bit)) continue;
        PhaseList& phase = state.phases[i];
        record.pendingPhases |= bit;
        record.phaseIndex[i] = static_cast<std::uint32_t>(phase.pending.size());
        phase.pending.push_back(behaviour);
        phase.dirty = true;
    }
}

void BehaviourRunner::Remove(Behaviour* behaviour) {
    detail::BehaviourRecord& record = behaviour->state();
    if (!record.listed) return;
    RunnerState& state = Runner();
    record.listed = false;
    --state.listed;
    for (int i = 0; i < PhaseHooks::kCount; ++i) {
        const std::uint8_t bit = PhaseHooks::Bit(static_cast<Phase>(i));
        std::uint32_t& index = record.phaseIndex[i];
        if (index == detail::BehaviourRecord::kNotListed) continue;
        PhaseList& phase = state.phases[i];
        if (record.pendingPhases & bit) {
            record.pendingPhases &= static_cast<std::uint8_t>(~bit);
            phase.pending[index] = nullptr;
        } else {
            phase.list[index] = nullptr;
            phase.dirty = true;
        }
        index = detail::BehaviourRecord::kNotListed;
    }
}

void BehaviourRunner::QueueStart(Behaviour* behaviour) {
    detail::BehaviourRecord& record = behaviour->state();
    if (record.startQueued) return;
    RunnerState& state = Runner();
    record.startQueued = true;
    record.startIndex = static_cast<std::uint32_t>(state.starts.size());
    state.starts.push_back(behaviour);
}

void BehaviourRunner::Forget(Behaviour* behaviour) {
    Remove(behaviour);
    RunnerState& state = Runner();
    detail::BehaviourRecord& record = behaviour->state();
    if (record.startQueued) {
        record.startQueued = false;
        state.starts[record.startIndex] = nullptr;
    }
    if (record.inRunningStarts) {
        record.inRunningStarts = false;
        state.runningStarts[record.runningStartIndex] = nullptr;
    }
}

void BehaviourRunner::RunPendingStarts() {
    RunnerState& state = Runner();
    if (state.starts.empty() || !state.runningStarts.empty()) return;
    state.runningStarts.swap(state.starts);
    std::erase(state.runningStarts, nullptr);
    for (Behaviour* behaviour : state.runningStarts) {
        behaviour->state().startQueued = false;
        RefreshOrder(behaviour);
    }
    std::sort(state.runningStarts.begin(), state.runningStarts.end(), Before);
    for (std::size_t i = 0; i < state.runningStarts.size(); ++i) {
        detail::BehaviourRecord& record = state.runningStarts[i]->state();
        record.inRunningStarts = true;
        record.runningStartIndex = static_cast<std::uint32_t>(i);
    }
    // Starts that enable new behaviours queue them for the next call.
    for (std::size_t i = 0; i < state.runningStarts.size(); ++i) {
        Behaviour* behaviour = state.runningStarts[i];
        if (!behaviour) continue;
        detail::BehaviourRecord& record = behaviour->state();
        record.inRunningStarts = false;
        if (record.started || !record.enabledNotified) continue;
        record.started = true;
        EnterPhases(behaviour);
        behaviour->Call(&Behaviour::Start);
    }
    state.runningStarts.clear();
}

template <Phase phaseName, void (Behaviour::*hook)()>
void BehaviourRunner::RunPhase() {
    constexpr int phaseIndex = static_cast<int>(phaseName);
    RunnerState& state = Runner();
    Settle(phaseIndex);
    ++state.iterating;
    // The list keeps its length during the phase (removals leave nulls, additions wait), so the
    // walk goes on after a hook that throws. The behaviours lie apart on the heap: the walk asks
    // for the memory of those a few places ahead.
    const std::vector<Behaviour*>& list = state.phases[phaseIndex].list;
    const std::size_t count = list.size();
    constexpr std::size_t kAhead = 8;
    std::size_t i = 0;
    while (i < count) {
        try {
            for (; i < count; ++i) {
                if (i + kAhead < count) Prefetch(list[i + kAhead]);
                if (Behaviour* behaviour = list[i]) (behaviour->*hook)();
            }
        } catch (...) {
            Debug::LogException(std::current_exception());
            ++i;
        }
    }
    --state.iterating;
    Settle(phaseIndex);
}

void BehaviourRunner::RunFixedUpdate() {
    RunPhase<Phase::FixedUpdate, &Behaviour::FixedUpdate>();
}

void BehaviourRunner::RunUpdate() {
    RunPhase<Phase::Update, &Behaviour::Update>();
}

void BehaviourRunner::RunLateUpdate() {
    RunPhase<Phase::LateUpdate, &Behaviour::LateUpdate>();
}

void BehaviourRunner::SendApplicationPause(bool paused) {
    std::vector<Behaviour*> targets;
    for (ObjectHost* host : ObjectHost::All())
        for (GameObject* root : host->roots())
            CollectPauseTargets(root, targets);
    for (Behaviour* behaviour : targets)
        RefreshOrder(behaviour);
    std::stable_sort(targets.begin(), targets.end(), Before);
    for (Behaviour* behaviour : targets)
        behaviour->CallApplicationPause(paused);
}

std::size_t BehaviourRunner::enabledCount() {
    return Runner().listed;
}

std::size_t BehaviourRunner::pendingStartCount() {
    const RunnerState& state = Runner();
    return static_cast<std::size_t>(std::count_if(state.starts.begin(), state.starts.end(),
                                                  [](const Behaviour* b) { return b != nullptr; }));
}

}  // namespace engine

#include "engine/object/BehaviourRunner.h"

#include <algorithm>
#include <typeindex>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ExecutionOrder.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectHost.h"

namespace engine {
namespace {

struct RunnerState {
    // Enabled behaviours in execution order; a removed one leaves a null until the next settle.
    std::vector<Behaviour*> list;
    // Enabled since the last settle; they join `list` between phases (a removed one leaves a
    // null).
    std::vector<Behaviour*> pending;
    // Waiting for their Start (a forgotten one leaves a null).
    std::vector<Behaviour*> starts;
    // The batch RunPendingStarts is walking (entries of freed behaviours are nulled).
    std::vector<Behaviour*> runningStarts;
    int iterating = 0;
    bool dirty = false;
    std::uint64_t orderVersion = 0;
};

RunnerState& State() {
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

}  // namespace

bool BehaviourRunner::Before(const Behaviour* a, const Behaviour* b) {
    if (a->executionOrder_ != b->executionOrder_) return a->executionOrder_ < b->executionOrder_;
    return a->creationSequence() < b->creationSequence();
}

void BehaviourRunner::RefreshOrder(Behaviour* behaviour) {
    const std::uint64_t version = ExecutionOrder::version();
    if (behaviour->orderVersion_ == version) return;
    behaviour->executionOrder_ = ExecutionOrder::Get(std::type_index(typeid(*behaviour)));
    behaviour->orderVersion_ = version;
}

void BehaviourRunner::Settle() {
    RunnerState& state = State();
    if (state.iterating > 0) return;
    const std::uint64_t version = ExecutionOrder::version();
    const bool reorder = version != state.orderVersion;
    if (!state.dirty && !reorder) return;
    std::erase(state.list, nullptr);
    std::erase(state.pending, nullptr);
    for (Behaviour* behaviour : state.pending) {
        behaviour->pendingAdd_ = false;
        RefreshOrder(behaviour);
    }
    if (reorder) {
        // The orders changed: every behaviour takes its new place.
        for (Behaviour* behaviour : state.list)
            RefreshOrder(behaviour);
        state.list.insert(state.list.end(), state.pending.begin(), state.pending.end());
        std::stable_sort(state.list.begin(), state.list.end(), Before);
    } else {
        // The list is in order already: only the newcomers are sorted, then merged in.
        std::stable_sort(state.pending.begin(), state.pending.end(), Before);
        const auto middle = static_cast<std::ptrdiff_t>(state.list.size());
        state.list.insert(state.list.end(), state.pending.begin(), state.pending.end());
        std::inplace_merge(state.list.begin(), state.list.begin() + middle, state.list.end(), Before);
    }
    state.pending.clear();
    for (std::size_t i = 0; i < state.list.size(); ++i)
        state.list[i]->runnerIndex_ = static_cast<std::uint32_t>(i);
    state.dirty = false;
    state.orderVersion = version;
}

void BehaviourRunner::Add(Behaviour* behaviour) {
    RunnerState& state = State();
    if (behaviour->pendingAdd_ || behaviour->runnerIndex_ != Behaviour::kNotListed) return;
    behaviour->pendingAdd_ = true;
    behaviour->runnerIndex_ = static_cast<std::uint32_t>(state.pending.size());
    state.pending.push_back(behaviour);
    state.dirty = true;
}

void BehaviourRunner::Remove(Behaviour* behaviour) {
    RunnerState& state = State();
    if (behaviour->pendingAdd_) {
        behaviour->pendingAdd_ = false;
        state.pending[behaviour->runnerIndex_] = nullptr;
    } else if (behaviour->runnerIndex_ != Behaviour::kNotListed) {
        state.list[behaviour->runnerIndex_] = nullptr;
        state.dirty = true;
    }
    behaviour->runnerIndex_ = Behaviour::kNotListed;
}

void BehaviourRunner::QueueStart(Behaviour* behaviour) {
    if (behaviour->startQueued_) return;
    RunnerState& state = State();
    behaviour->startQueued_ = true;
    behaviour->startIndex_ = static_cast<std::uint32_t>(state.starts.size());
    state.starts.push_back(behaviour);
}

void BehaviourRunner::Forget(Behaviour* behaviour) {
    Remove(behaviour);
    RunnerState& state = State();
    if (behaviour->startQueued_) {
        behaviour->startQueued_ = false;
        state.starts[behaviour->startIndex_] = nullptr;
    }
    if (behaviour->inRunningStarts_) {
        behaviour->inRunningStarts_ = false;
        state.runningStarts[behaviour->runningStartIndex_] = nullptr;
    }
}

void BehaviourRunner::RunPendingStarts() {
    RunnerState& state = State();
    if (state.starts.empty() || !state.runningStarts.empty()) return;
    state.runningStarts.swap(state.starts);
    std::erase(state.runningStarts, nullptr);
    for (Behaviour* behaviour : state.runningStarts) {
        behaviour->startQueued_ = false;
        RefreshOrder(behaviour);
    }
    std::stable_sort(state.runningStarts.begin(), state.runningStarts.end(), Before);
    for (std::size_t i = 0; i < state.runningStarts.size(); ++i) {
        state.runningStarts[i]->inRunningStarts_ = true;
        state.runningStarts[i]->runningStartIndex_ = static_cast<std::uint32_t>(i);
    }
    // Starts that enable new behaviours queue them for the next call.
    for (std::size_t i = 0; i < state.runningStarts.size(); ++i) {
        Behaviour* behaviour = state.runningStarts[i];
        if (!behaviour) continue;
        behaviour->inRunningStarts_ = false;
        if (behaviour->started_ || !behaviour->enabledNotified_) continue;
        behaviour->started_ = true;
        behaviour->Call(&Behaviour::Start);
    }
    state.runningStarts.clear();
}

void BehaviourRunner::RunPhase(void (Behaviour::*hook)()) {
    RunnerState& state = State();
    Settle();
    ++state.iterating;
    const std::size_t count = state.list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = state.list[i];
        if (behaviour && behaviour->started_) behaviour->Call(hook);
    }
    --state.iterating;
    Settle();
}

void BehaviourRunner::RunFixedUpdate() {
    RunPhase(&Behaviour::FixedUpdate);
}

void BehaviourRunner::RunUpdate() {
    RunPhase(&Behaviour::Update);
}

void BehaviourRunner::RunLateUpdate() {
    RunPhase(&Behaviour::LateUpdate);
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
    const RunnerState& state = State();
    const auto live = [](const Behaviour* b) { return b != nullptr; };
    return static_cast<std::size_t>(std::count_if(state.list.begin(), state.list.end(), live) +
                                    std::count_if(state.pending.begin(), state.pending.end(), live));
}

std::size_t BehaviourRunner::pendingStartCount() {
    const RunnerState& state = State();
    return static_cast<std::size_t>(std::count_if(state.starts.begin(), state.starts.end(),
                                                  [](const Behaviour* b) { return b != nullptr; }));
}

}  // namespace engine

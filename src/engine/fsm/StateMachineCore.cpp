/*
 * Runs a table-driven state machine in which events and pops only record a target state, while the
 * switch itself happens at the end of Update. SendEventId and PopState store the target in
 * pending_; ApplyPending then runs Exit on the old state and Enter on the new one until nothing is
 * pending. The type-keyed map owns the states, and the transition tables, the stack and the
 * current, start and pending pointers borrow from it. A start state has to be set before the first
 * Update.
 */
#include "engine/fsm/StateMachineCore.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

// The demangler returns a malloc'ed buffer, so it is copied and then freed here. On failure the
// raw type name is used, and freeing a null pointer does nothing.
std::string ReadableName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace

struct StateMachineCore::Tables {
    // A rehash moves the unique_ptrs but not the states, so raw pointers held elsewhere stay
    // valid.
    std::unordered_map<std::type_index, std::unique_ptr<StateBase>> states;
    std::map<std::pair<const StateBase*, int>, StateBase*> transitions;
    std::unordered_map<int, StateBase*> anyTransitions;
    std::vector<StateBase*> stack;
};

StateBase::~StateBase() = default;

StateMachineCore::StateMachineCore() : tables_(std::make_unique<Tables>()) {}

StateMachineCore::~StateMachineCore() = default;

void StateMachineCore::Update() {
    if (updating_) throw std::logic_error("StateMachine::Update was called from inside one of its states");
    if (!running_ && start_ == nullptr)
        throw std::logic_error("StateMachine::Update needs a start state: call SetStartState<T>() first");

    // Declared after the checks above, so a refused nested call does not clear the flag of the
    // outer Update. The destructor also resets the flag and phase when an exception leaves.
    struct UpdatingScope {
        StateMachineCore& machine;
        explicit UpdatingScope(StateMachineCore& m) : machine(m) { machine.updating_ = true; }
        ~UpdatingScope() {
            machine.updating_ = false;
            machine.phase_ = Phase::Idle;
        }
    } scope(*this);

    try {
        if (!running_) {
            // Set before Enter, so the start state's Enter can already send events. If that Enter
            // throws, the next Update calls Update on the state and does not enter it again.
            running_ = true;
            current_ = start_;
            phase_ = Phase::Enter;
            Invoke(*current_, &StateBase::Enter);
        } else {
            phase_ = Phase::Update;
            Invoke(*current_, &StateBase::Update);
        }
        ApplyPending();
    } catch (...) {
        // The state that threw stays current; nothing is left pending.
        pending_ = nullptr;
        throw;
    }
}

void StateMachineCore::ApplyPending() {
    while (pending_ != nullptr) {
        StateBase* next = pending_;
        phase_ = Phase::Exit;
        Invoke(*current_, &StateBase::Exit);
        current_ = next;
        // Cleared before Enter, so an event sent from there is accepted even with retransition
        // off. The loop then takes it up: A to B to C can happen in one machine update.
        pending_ = nullptr;
        phase_ = Phase::Enter;
        Invoke(*current_, &StateBase::Enter);
    }
}

void StateMachineCore::Invoke(StateBase& state, void (StateBase::*method)()) {
    try {
        (state.*method)();
    } catch (...) {
        // The bare throw passes on the original exception. When Error returns true after a failed
        // Exit, ApplyPending still goes on to enter the next state.
        if (!state.Error(std::current_exception())) throw;
    }
}

void StateMachineCore::RefuseDuringExit(const char* operation) const {
    // ApplyPending has already picked its target when Exit runs and clears pending_ afterwards, so
    // a transition requested from Exit would be lost.
    if (phase_ == Phase::Exit)
        throw std::logic_error(std::string("StateMachine::") + operation +
                               " is not allowed while a state exits; send it from Enter or Update instead");
}

bool StateMachineCore::SendEventId(int eventId) {
    RefuseDuringExit("SendEvent");
    if (!running_) return false;
    if (pending_ != nullptr && !allowRetransition_) return false;
    StateBase* target = FindTransition(eventId);
    if (target == nullptr) return false;
    // The guard is asked last, once the event has a target and would otherwise be accepted; true
    // refuses it.
    if (current_->GuardEventId(eventId)) return false;
    pending_ = target;
    return true;
}

StateBase* StateMachineCore::FindTransition(int eventId) const {
    // A transition of the current state wins over an any-state one for the same event.
    const auto own = tables_->transitions.find({current_, eventId});
    if (own != tables_->transitions.end()) return own->second;
    const auto any = tables_->anyTransitions.find(eventId);
    return any != tables_->anyTransitions.end() ? any->second : nullptr;
}

bool StateMachineCore::PushState() {
    if (!running_) return false;
    // Saves the current state without leaving it. While a transition is pending, that is still the
    // state about to exit.
    tables_->stack.push_back(current_);
    return true;
}

bool StateMachineCore::PopState() {
    RefuseDuringExit("PopState");
    if (!running_ || tables_->stack.empty()) return false;
    if (pending_ != nullptr && !allowRetransition_) return false;
    // Asked before the stack is touched, so a refused pop keeps its entry. With retransition on,
    // two pops on a stack of A, B leave A pending and both entries gone.
    if (current_->GuardPop()) return false;
    pending_ = tables_->stack.back();
    tables_->stack.pop_back();
    return true;
}

void StateMachineCore::ClearStack() {
    tables_->stack.clear();
}

int StateMachineCore::StackCount() const {
    return static_cast<int>(tables_->stack.size());
}

std::string StateMachineCore::CurrentStateTypeName() const {
    if (current_ == nullptr) return {};
    return ReadableName(typeid(*current_));
}

StateBase* StateMachineCore::FindState(std::type_index type) const {
    const auto found = tables_->states.find(type);
    return found != tables_->states.end() ? found->second.get() : nullptr;
}

void StateMachineCore::AdoptState(std::type_index type, std::unique_ptr<StateBase> state) {
    state->machine_ = this;
    tables_->states.emplace(type, std::move(state));
}

void StateMachineCore::AddTransitionOf(StateBase* from, StateBase& to, int eventId) {
    // emplace keeps an existing entry and reports false. The two tables are separate, so an event
    // may have both a state's own transition and an any-state one.
    const bool added = from != nullptr ? tables_->transitions.emplace(std::pair{from, eventId}, &to).second
                                       : tables_->anyTransitions.emplace(eventId, &to).second;
    if (!added) {
        const std::string owner = from != nullptr ? "state " + ReadableName(typeid(*from)) : "any state";
        throw std::invalid_argument("StateMachine: event " + std::to_string(eventId) +
                                    " already has a transition from " + owner +
                                    "; each event leads to one state");
    }
}

void StateMachineCore::SetStartStateOf(StateBase& state) {
    if (running_)
        throw std::logic_error("StateMachine::SetStartState is only allowed before the first Update");
    start_ = &state;
}

}  // namespace engine

#pragma once
// Untyped part of the state machine: states, transition tables, the pending transition and the
// state stack. Game code uses StateMachine<TContext, TEvent> (StateMachine.h), which adds the context
// and typed event ids on top; the rules are documented there.
#include <exception>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class StateMachineCore;

// Base of every state. Derive from StateMachine<TContext, TEvent>::State, not from this class.
class StateBase {
  public:
    virtual ~StateBase();
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;

  protected:
    StateBase() = default;

    // Runs when the state becomes current.
    virtual void Enter() {}
    // Runs once per machine update while the state is current (not on the update that entered it).
    virtual void Update() {}
    // Runs when the state stops being current.
    virtual void Exit() {}
    // An exception escaped Enter, Update or Exit of this state. Return true when handled: the
    // machine then carries on as if the call had returned; false lets the exception propagate.
    virtual bool Error(std::exception_ptr error) { return false; }

    // True to refuse a PopState while this state is current.
    virtual bool GuardPop() { return false; }

    // The owning machine; set when the machine creates the state (not yet inside its constructor).
    StateMachineCore& Core() const { return *machine_; }

  private:
    friend class StateMachineCore;
    // The typed state forwards this to its GuardEvent.
    virtual bool GuardEventId(int eventId) = 0;

    StateMachineCore* machine_ = nullptr;
};

class StateMachineCore {
  public:
    StateMachineCore(const StateMachineCore&) = delete;
    StateMachineCore& operator=(const StateMachineCore&) = delete;

    // First call: enters the start state, then applies any transition its Enter asked for.
    // Later calls: the current state's Update, then the pending transition (Exit of the old state,
    // Enter of the new one), repeated while an Enter asks for another one.
    // Throws std::logic_error without a start state or when called from inside a state.
    void Update();

    bool PushState();
    bool PopState();
    void ClearStack();
    int StackCount() const;

    // The start state has been entered.
    bool Running() const { return running_; }
    // Inside Update().
    bool Updating() const { return updating_; }
    bool HasPendingTransition() const { return pending_ != nullptr; }

    // Off by default: while a transition is pending, further events and pops are refused.
    // On: the latest accepted event or pop replaces the pending transition.
    bool AllowRetransition() const { return allowRetransition_; }
    void SetAllowRetransition(bool allow) { allowRetransition_ = allow; }

    // Readable type name of the current state; empty before the machine runs.
    std::string CurrentStateTypeName() const;

  protected:
    StateMachineCore();
    ~StateMachineCore();

    bool SendEventId(int eventId);
    StateBase* FindState(std::type_index type) const;
    // Takes ownership; the type must not be registered yet.
    void AdoptState(std::type_index type, std::unique_ptr<StateBase> state);
    // from == nullptr adds an any-state transition. Throws std::invalid_argument for a duplicate.
    void AddTransitionOf(StateBase* from, StateBase& to, int eventId);
    void SetStartStateOf(StateBase& state);
    const StateBase* CurrentState() const { return current_; }

  private:
    enum class Phase { Idle, Enter, Update, Exit };
    struct Tables;

    void Invoke(StateBase& state, void (StateBase::*method)());
    void ApplyPending();
    StateBase* FindTransition(int eventId) const;
    void RefuseDuringExit(const char* operation) const;

    std::unique_ptr<Tables> tables_;
    StateBase* start_ = nullptr;
    StateBase* current_ = nullptr;
    StateBase* pending_ = nullptr;
    Phase phase_ = Phase::Idle;
    bool running_ = false;
    bool updating_ = false;
    bool allowRetransition_ = false;
};

}  // namespace engine

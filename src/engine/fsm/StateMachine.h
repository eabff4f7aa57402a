#pragma once
// State machine bound to a context object, with transitions keyed by event ids.
//
//   StateMachine<Player, Player::StateEventId> machine(player);
//   machine.AddAnyTransition<IdleState>(Player::StateEventId::Idle);
//   machine.AddTransition<IdleState, RunState>(Player::StateEventId::Run);
//   machine.SetStartState<IdleState>();
//   machine.Update();  // once per frame or step
//
// Rules:
// - The machine creates each state type once, at the first Add/SetStartState that names it, and
//   reuses that object for every entry. States must be default-constructible; Context() and
//   StateMachine() are available from then on (not inside the constructor). Destroying the machine
//   destroys its states without calling Exit.
// - Update(): the first call enters the start state without running its Update; later calls run the
//   current state's Update. Either way a pending transition is then performed (Exit of the old state,
//   Enter of the new one), again while an Enter sends another event. So an event sent inside Update
//   switches the state at the end of that same machine update, and one sent from outside a state
//   switches it at the next machine update, after the current state's Update has run once more.
// - SendEvent(id) makes the event's target state pending and returns true. A transition from the
//   current state's own table wins over an any-state transition. It returns false, leaving nothing
//   new pending, when the machine has not run yet, no transition matches, the current state's
//   GuardEvent returns true, or a transition is already pending (unless AllowRetransition is on,
//   in which case the latest accepted event replaces it). Sending an event whose target is the
//   current state re-enters it: Exit, then Enter of the same object.
// - SendEvent and PopState throw std::logic_error while a state is exiting.
// - PushState() saves the current state on a stack; PopState() makes the saved state pending under
//   the same rules as SendEvent, except that the current state's GuardPop decides.
// - An exception escaping a state's Enter, Update or Exit goes to that state's Error(). When Error
//   returns true the machine carries on as if the call had returned. Otherwise the exception leaves
//   Update(): the state that threw stays current (an Enter that threw has made its state current; an
//   Exit that threw keeps its state) and the pending transition is dropped.
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/fsm/StateMachineCore.h"

namespace engine {

template <class TContext, class TEvent = int>
class StateMachine : public StateMachineCore {
    static_assert(std::is_integral_v<TEvent> || std::is_enum_v<TEvent>, "event ids are integers or enums");

  public:
    using Machine = StateMachine<TContext, TEvent>;

    class State : public StateBase {
      protected:
        TContext& Context() const { return StateMachine().Context(); }
        Machine& StateMachine() const { return static_cast<Machine&>(Core()); }

        // True to refuse an event that would leave (or re-enter) this state.
        virtual bool GuardEvent(TEvent eventId) { return false; }

      private:
        bool GuardEventId(int eventId) final { return GuardEvent(static_cast<TEvent>(eventId)); }
    };

    explicit StateMachine(TContext& context) : context_(&context) {}
    explicit StateMachine(TContext* context) : context_(context) {
        if (context == nullptr) throw std::invalid_argument("StateMachine needs a context object");
    }

    TContext& Context() const { return *context_; }

    template <class TFrom, class TTo>
    void AddTransition(TEvent eventId) {
        TFrom& from = GetOrCreate<TFrom>();
        AddTransitionOf(&from, GetOrCreate<TTo>(), static_cast<int>(eventId));
    }

    // The event leads to TTo from every state, TTo itself included.
    template <class TTo>
    void AddAnyTransition(TEvent eventId) {
        AddTransitionOf(nullptr, GetOrCreate<TTo>(), static_cast<int>(eventId));
    }

    template <class T>
    void SetStartState() {
        SetStartStateOf(GetOrCreate<T>());
    }

    bool SendEvent(TEvent eventId) { return SendEventId(static_cast<int>(eventId)); }

    // A machine with integer ids also takes enum ids.
    template <class TFrom, class TTo, class E>
    requires(std::is_enum_v<E>&& std::is_integral_v<TEvent>) void AddTransition(E eventId) {
        AddTransition<TFrom, TTo>(static_cast<TEvent>(eventId));
    }
    template <class TTo, class E>
    requires(std::is_enum_v<E>&& std::is_integral_v<TEvent>) void AddAnyTransition(E eventId) {
        AddAnyTransition<TTo>(static_cast<TEvent>(eventId));
    }
    template <class E>
    requires(std::is_enum_v<E>&& std::is_integral_v<TEvent>) bool SendEvent(E eventId) {
        return SendEvent(static_cast<TEvent>(eventId));
    }

    template <class T>
    bool IsCurrentState() const {
        const StateBase* current = CurrentState();
        return current != nullptr && current == FindState(typeid(T));
    }

    // The machine's instance of T, created on first use.
    template <class T>
    T& GetOrCreate() {
        static_assert(std::is_base_of_v<State, T>,
                      "states derive from StateMachine<TContext, TEvent>::State");
        if (StateBase* existing = FindState(typeid(T))) return static_cast<T&>(*existing);
        auto created = std::make_unique<T>();
        T& state = *created;
        AdoptState(typeid(T), std::move(created));
        return state;
    }

  private:
    TContext* context_;
};

}  // namespace engine

#pragma once
// States for the state-machine tests: each one logs its calls into the context ("A.Enter", ...)
// and runs the hook registered for that call, so a test scripts what a state does.
#include <exception>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/fsm/StateMachine.h"

namespace fsmtest {

struct Flow;
using Machine = engine::StateMachine<Flow>;

struct Flow {
    std::vector<std::string> log;
    // "A.Update" -> what state A does in its Update, after logging.
    std::map<std::string, std::function<void(Machine&)>> hooks;
    // (state, event id) pairs that the state's GuardEvent refuses.
    std::set<std::pair<char, int>> refusedEvents;
    std::set<char> refusesPop;
    // States whose Error() reports the exception as handled.
    std::set<char> handlesErrors;
    std::vector<std::string> errors;
    // GuardEvent calls, "A 1".
    std::vector<std::string> guardCalls;
};

// How many times each state type was constructed.
inline std::map<char, int>& Constructions() {
    static std::map<char, int> counts;
    return counts;
}

class LoggedState : public Machine::State {
  public:
    using Machine::State::Context;
    using Machine::State::StateMachine;

  protected:
    explicit LoggedState(char name) : name_(name) { ++Constructions()[name]; }

    void Enter() override { Run("Enter"); }
    void Update() override { Run("Update"); }
    void Exit() override { Run("Exit"); }
    bool Error(std::exception_ptr error) override {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Context().errors.push_back(std::string(1, name_) + ": " + e.what());
        }
        return Context().handlesErrors.count(name_) > 0;
    }
    bool GuardEvent(int eventId) override {
        Context().guardCalls.push_back(std::string(1, name_) + " " + std::to_string(eventId));
        return Context().refusedEvents.count({name_, eventId}) > 0;
    }
    bool GuardPop() override { return Context().refusesPop.count(name_) > 0; }

  private:
    void Run(const char* call) {
        const std::string key = std::string(1, name_) + "." + call;
        Context().log.push_back(key);
        const auto hook = Context().hooks.find(key);
        if (hook != Context().hooks.end()) hook->second(StateMachine());
    }

    char name_;
};

struct StateA : LoggedState {
    StateA() : LoggedState('A') {}
};
struct StateB : LoggedState {
    StateB() : LoggedState('B') {}
};
struct StateC : LoggedState {
    StateC() : LoggedState('C') {}
};

}  // namespace fsmtest

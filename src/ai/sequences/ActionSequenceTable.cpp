// The registration table of the action kinds: each id with its factory and the meaning of its
// parameters. Ids without a row have no kind yet and yield none.
#include <array>
#include <functional>

#include "ai/AITaskManager.h"
#include "ai/sequences/ActionSequenceKinds.h"

namespace {

using ID = ActionSequence::ActionID;

struct Registration {
    ID id;
    const char* name;
    std::unique_ptr<ActionSequence> (*create)();
    // What ActionParameter1 and ActionParameter2 mean for the kind.
    const char* parameter1;
    const char* parameter2;
};

template <class Kind>
std::unique_ptr<ActionSequence> Make() {
    return std::make_unique<Kind>();
}

template <ID Id>
std::unique_ptr<ActionSequence> MakeAvoid() {
    return std::make_unique<ActionSequence_Avoid>(Id);
}

constexpr std::array kRegistrations{
    Registration{ID::Wait, "Wait", &Make<ActionSequence_Wait>, "wait time, s x 10000", ""},
    Registration{ID::SetTargetEnemy, "SetTargetEnemy", &Make<ActionSequence_SetTargetEnemy>, "TargetOption",
                 "Enemy.Kind for TargetKind"},
    Registration{ID::ApproachToTarget, "ApproachToTarget", &Make<ActionSequence_ApproachToTarget>,
                 "time limit, s x 10000", ""},
    Registration{ID::Attack, "Attack", &Make<ActionSequence_Attack>, "attack time in range, s x 10000", ""},
    Registration{ID::RunAwayTargetEnemy, "RunAwayTargetEnemy", &Make<ActionSequence_RunAwayTargetEnemy>, "",
                 ""},
    Registration{ID::RandomMove, "RandomMove", &Make<ActionSequence_RandomMove>, "", ""},
    Registration{ID::ActivateTapSkill, "ActivateTapSkill", &Make<ActionSequence_ActivateTapSkill>, "", ""},
    Registration{ID::ActivateBurst, "ActivateBurst", &Make<ActionSequence_ActivateBurst>, "", ""},
    Registration{ID::FollowPlayer, "FollowPlayer", &Make<ActionSequence_FollowPlayer>,
                 "minimum distance, units x 10000", ""},
    Registration{ID::AvoidFoward, "AvoidFoward", &MakeAvoid<ID::AvoidFoward>,
                 "wait after the move, s x 10000", ""},
    Registration{ID::AvoidBack, "AvoidBack", &MakeAvoid<ID::AvoidBack>, "wait after the move, s x 10000", ""},
    Registration{ID::AvoidLeft, "AvoidLeft", &MakeAvoid<ID::AvoidLeft>, "wait after the move, s x 10000", ""},
    Registration{ID::AvoidRight, "AvoidRight", &MakeAvoid<ID::AvoidRight>, "wait after the move, s x 10000",
                 ""},
};

}  // namespace

std::unique_ptr<ActionSequence> ActionSequenceFactory::CreteActionSequence(ActionSequence::ActionID id) {
    for (const Registration& registration : kRegistrations)
        if (registration.id == id) return registration.create();
    return nullptr;
}

std::vector<ActionSequence::ActionID> ActionSequenceFactory::RegisteredIds() {
    std::vector<ActionSequence::ActionID> ids;
    for (const Registration& registration : kRegistrations)
        ids.push_back(registration.id);
    return ids;
}

const char* ActionName(ActionSequence::ActionID id) {
    for (const Registration& registration : kRegistrations)
        if (registration.id == id) return registration.name;
    return "None";
}

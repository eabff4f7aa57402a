// The registration table of the action kinds: each id with its factory, the meaning of its
// parameters and the reflex reasons that may start it. Ids without a row yield none.
#include <array>
#include <functional>

#include "ai/AITaskManager.h"
#include "ai/sequences/ActionSequenceKinds.h"
#include "ai/sequences/AvoidSequences.h"
#include "ai/sequences/CollectSequences.h"
#include "ai/sequences/TapItemSequences.h"

namespace {

using ID = ActionSequence::ActionID;
using Interrupt = ActionSequence::InterruptActionID;

// Turns a reason into a one-bit mask: a reason with value 3 becomes 1 << 3 = 8, and value 0
// becomes 1. The enum values must stay between 0 and 31, since a wider shift of a 32-bit unsigned
// is undefined.
constexpr unsigned Bit(Interrupt interrupt) {
    return 1u << static_cast<int>(interrupt);
}

// One row of the table. The rows are filled by position, so a new or moved field means touching
// each row. Plain pointers and integers keep the type usable in a constexpr array.
struct Registration {
    ID id;
    const char* name;
    // A plain function pointer, called without a null check by the factory, so a row must supply
    // one.
    std::unique_ptr<ActionSequence> (*create)();
    // What ActionParameter1 and ActionParameter2 mean for the kind.
    const char* parameter1;
    const char* parameter2;
    // The reflex layer's reasons that may start the kind (bits of InterruptActionID).
    unsigned interrupts;
};

// Gives each default-constructible kind a function of the same signature, which lets different
// classes sit in one column. The pointer converts to the base type on return.
template <class Kind>
std::unique_ptr<ActionSequence> Make() {
    return std::make_unique<Kind>();
}

// One class serves four avoid ids and takes its id in the constructor. Passing the id as a
// template argument yields a separate parameterless function per id, which fits the create column
// where a capturing lambda would not.
template <ID Id>
std::unique_ptr<ActionSequence> MakeAvoid() {
    return std::make_unique<ActionSequence_Avoid>(Id);
}

// Shared by the rows of the avoids that wait after the move. AvoidDamageCauser has no such text,
// because its WaitsAfterMove returns false.
constexpr const char* kAvoidWait = "wait after the move, s x 10000";

// The array size follows from the number of rows, so adding a kind takes only a new row. Ids must
// be unique: the lookup stops at the first match and a second row would never be reached. An
// interrupts value of 0 means that no reflex reason may start the kind. Times and distances are
// scaled by 10000, so 15000 reads as 1.5.
constexpr std::array kRegistrations{
    Registration{ID::Wait, "Wait", &Make<ActionSequence_Wait>, "wait time, s x 10000", "", 0},
    Registration{ID::SetTargetEnemy, "SetTargetEnemy", &Make<ActionSequence_SetTargetEnemy>, "TargetOption",
                 "Enemy.Kind for TargetKind", 0},
    Registration{ID::ApproachToTarget, "ApproachToTarget", &Make<ActionSequence_ApproachToTarget>,
                 "time limit, s x 10000", "", 0},
    Registration{ID::Attack, "Attack", &Make<ActionSequence_Attack>, "attack time in range, s x 10000", "",
                 0},
    Registration{ID::RunAwayTargetEnemy, "RunAwayTargetEnemy", &Make<ActionSequence_RunAwayTargetEnemy>, "",
                 "", Bit(Interrupt::RunAwayTargetEnemy)},
    Registration{ID::RandomMove, "RandomMove", &Make<ActionSequence_RandomMove>, "", "", 0},
    Registration{ID::ActivateTapSkill, "ActivateTapSkill", &Make<ActionSequence_ActivateTapSkill>, "", "", 0},
    Registration{ID::UseTapItem, "UseTapItem", &Make<ActionSequence_UseTapItem>, "UseOption", "", 0},
    Registration{ID::CollectTapItem, "CollectTapItem", &Make<ActionSequence_CollectTapItem>, "", "", 0},
    Registration{ID::CollectExpItem, "CollectExpItem", &Make<ActionSequence_CollectExpItem>,
                 "time limit of the whole sequence, s x 10000", "", 0},
    Registration{ID::CollectHealItem, "CollectHealItem", &Make<ActionSequence_CollectHealItem>, "", "",
                 Bit(Interrupt::CollectHealItem)},
    Registration{ID::ActivateBurst, "ActivateBurst", &Make<ActionSequence_ActivateBurst>, "", "", 0},
    Registration{ID::FollowPlayer, "FollowPlayer", &Make<ActionSequence_FollowPlayer>,
                 "minimum distance, units x 10000", "", Bit(Interrupt::SurroundedByFlowerEnemies)},
    Registration{ID::AvoidFoward, "AvoidFoward", &MakeAvoid<ID::AvoidFoward>, kAvoidWait, "",
                 Bit(Interrupt::AvoidAttack)},
    Registration{ID::AvoidBack, "AvoidBack", &MakeAvoid<ID::AvoidBack>, kAvoidWait, "",
                 Bit(Interrupt::AvoidAttack)},
    Registration{ID::AvoidLeft, "AvoidLeft", &MakeAvoid<ID::AvoidLeft>, kAvoidWait, "",
                 Bit(Interrupt::AvoidAttack)},
    Registration{ID::AvoidRight, "AvoidRight", &MakeAvoid<ID::AvoidRight>, kAvoidWait, "",
                 Bit(Interrupt::AvoidAttack)},
    Registration{ID::AvoidAttackSign, "AvoidAttackSign", &Make<ActionSequence_AvoidAttackSign>, kAvoidWait,
                 "", Bit(Interrupt::AvoidAttackSign)},
    Registration{ID::CollectSkillBox, "CollectSkillBox", &Make<ActionSequence_CollectSkillRouletteBox>, "",
                 "", 0},
    Registration{ID::CollectTapItemBox, "CollectTapItemBox", &Make<ActionSequence_CollectTapItemBox>, "", "",
                 0},
    Registration{ID::UseSpecifyTapItem, "UseSpecifyTapItem", &Make<ActionSequence_UseSpecifyTapItem>,
                 "Skill.Kind of the tap item", "", 0},
    Registration{ID::AvoidDamageCauser, "AvoidDamageCauser", &Make<ActionSequence_AvoidDamageCauser>, "", "",
                 Bit(Interrupt::DamagedAction)},
    Registration{ID::RescuePlayer, "RescuePlayer", &Make<ActionSequence_RescuePlayer>,
                 "player id of the downed player", "", Bit(Interrupt::RescuePlayer)},
    Registration{ID::EnterToHealField, "EnterToHealField", &Make<ActionSequence_EnterToHealField>,
                 "time to stay inside, s x 10000", "", Bit(Interrupt::EnterToHealField)},
    Registration{ID::CollectExpMagnet, "CollectExpMagnet", &Make<ActionSequence_CollectExpMagnet>,
                 "largest number of items to collect", "", 0},
};

// Linear search, enough for a table this small. The returned pointer refers to static storage and
// stays valid for the whole run.
const Registration* Find(ID id) {
    for (const Registration& registration : kRegistrations)
        if (registration.id == id) return &registration;
    // An id without a row is an expected case, and the callers below each turn the null into their
    // own fallback.
    return nullptr;
}

}  // namespace

// Makes a new object per call and hands ownership to the caller, so two sequences of the same kind
// share no state. The result is empty for an id without a row and has to be tested before use.
std::unique_ptr<ActionSequence> ActionSequenceFactory::CreteActionSequence(ActionSequence::ActionID id) {
    const Registration* registration = Find(id);
    return registration ? registration->create() : nullptr;
}

// Tests the reason's bit in the row's mask. FollowPlayer accepts SurroundedByFlowerEnemies and
// refuses the other reasons; Wait, with mask 0, refuses them all.
bool ActionSequenceFactory::MayInterrupt(ActionSequence::ActionID id,
                                         ActionSequence::InterruptActionID reason) {
    const Registration* registration = Find(id);
    // The null test comes first, so an unregistered id gives false instead of a dereference.
    return registration && (registration->interrupts & Bit(reason)) != 0;
}

// Builds a new vector on each call, in table order, so reordering the rows reorders this list.
std::vector<ActionSequence::ActionID> ActionSequenceFactory::RegisteredIds() {
    std::vector<ActionSequence::ActionID> ids;
    for (const Registration& registration : kRegistrations)
        ids.push_back(registration.id);
    return ids;
}

// Returns a string literal that the caller must not free. The result is not null even for an
// unregistered id, so it can go straight into a log or label.
const char* ActionName(ActionSequence::ActionID id) {
    const Registration* registration = Find(id);
    return registration ? registration->name : "None";
}

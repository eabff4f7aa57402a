/*
 * Turns a reaction value into the class that plays it, through one constant table indexed by the
 * enum's number. NameOf, Create and CheckDamageTypeRow read their answer from the same table row,
 * so a reaction's name, maker and check stay together. RecordedReactionOf works the other way,
 * from a damage type to a reaction, and has its own switch. No state is kept between calls.
 */
#include "ingame/enemies/core/EnemyDamageReactionFactory.h"

#include <iterator>

#include "ingame/enemies/core/reactions/EnemyAttractionStateProcesser.h"
#include "ingame/enemies/core/reactions/EnemyBittenStateProcesser.h"
#include "ingame/enemies/core/reactions/EnemyBlowUpStateProcesser.h"
#include "ingame/enemies/core/reactions/EnemyCaptureStateProcesser.h"
#include "ingame/enemies/core/reactions/EnemyFearStateProcesser.h"
#include "ingame/enemies/core/reactions/EnemyPushUpStateProcesser.h"
#include "ingame/enemies/core/reactions/EnemyTatsumakiInhaleStateProcesser.h"

namespace EnemyDamageReactionFactory {
namespace {

// One table row: plain function pointers to the static functions of a processer class, which lets
// the whole table be constexpr.
struct Entry {
    Reaction reaction;
    const char* className;
    Made (*make)(EnemyObject&, DamageDefs::Enemy, const StartArgs&);
    // The check of the damage-type row's entries the reaction reads; none when it reads only the
    // row's plain values.
    std::optional<std::string> (*checkRow)(const KorvoMasterData::MasterEnemyDamageType&);
};

// In the order of Reaction.
constexpr Entry kReactionEntries[] = {
    {Reaction::WaterBarrierCapture, "EnemyCaptureStateProcesser", &EnemyCaptureStateProcesser::Make, nullptr},
    {Reaction::Fear, "EnemyFearStateProcesser", &EnemyFearStateProcesser::Make, nullptr},
    {Reaction::Bitten, "EnemyBittenStateProcesser", &EnemyBittenStateProcesser::Make,
     &EnemyBittenStateProcesser::CheckRow},
    {Reaction::PushUp, "EnemyPushUpStateProcesser", &EnemyPushUpStateProcesser::Make, nullptr},
    {Reaction::Attraction, "EnemyAttractionStateProcesser", &EnemyAttractionStateProcesser::Make,
     &EnemyAttractionStateProcesser::CheckRow},
    {Reaction::TatsumakiInhale, "EnemyTatsumakiInhaleStateProcesser",
     &EnemyTatsumakiInhaleStateProcesser::Make, nullptr},
    {Reaction::BlowUp, "EnemyBlowUpStateProcesser", &EnemyBlowUpStateProcesser::Make, nullptr},
};
// Checks the number of rows only. Two swapped rows would still compile and make EntryOf return the
// wrong class, so a new reaction needs its row at the position of its enum value.
static_assert(std::size(kReactionEntries) == ReactionCount);

// The value is used as an index without a range check, so it must be a declared Reaction: BlowUp,
// 6, reads the last of the 7 rows.
const Entry& EntryOf(Reaction reaction) {
    return kReactionEntries[static_cast<int>(reaction)];
}

}  // namespace

const char* NameOf(Reaction reaction) {
    return EntryOf(reaction).className;
}

std::optional<Reaction> RecordedReactionOf(DamageDefs::Enemy referenceType) {
    switch (referenceType) {
        case DamageDefs::Enemy::WaterBarrier:
            return Reaction::WaterBarrierCapture;
        case DamageDefs::Enemy::Fear:
            return Reaction::Fear;
        case DamageDefs::Enemy::Bitten:
            return Reaction::Bitten;
        case DamageDefs::Enemy::PushUp:
            return Reaction::PushUp;
        case DamageDefs::Enemy::Attraction:
            return Reaction::Attraction;
        case DamageDefs::Enemy::Tatsumaki:
            return Reaction::TatsumakiInhale;
        // Callers must test for none before passing the result on to Create.
        default:
            return std::nullopt;
    }
}

// The maker may hand back an empty Made, so test it before calling start: an empty std::function
// throws when called.
Made Create(Reaction reaction, EnemyObject& enemy, DamageDefs::Enemy causedDamgeType, const StartArgs& args) {
    return EntryOf(reaction).make(enemy, causedDamgeType, args);
}

std::optional<std::string> CheckDamageTypeRow(Reaction reaction,
                                              const KorvoMasterData::MasterEnemyDamageType& row) {
    const Entry& entry = EntryOf(reaction);
    // A reaction without a check reports nothing lacking, whatever the row holds.
    return entry.checkRow ? entry.checkRow(row) : std::nullopt;
}

}  // namespace EnemyDamageReactionFactory

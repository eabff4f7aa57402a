#include "ingame/enemies/core/EnemyDamageReactionFactory.h"

#include "ingame/enemies/core/EnemyDamageActionProcesserBase.h"

namespace EnemyDamageReactionFactory {

const char* NameOf(Reaction reaction) {
    switch (reaction) {
        case Reaction::WaterBarrierCapture:
            return "EnemyCaptureStateProcesser";
        case Reaction::Fear:
            return "EnemyFearStateProcesser";
        case Reaction::Bitten:
            return "EnemyBittenStateProcesser";
        case Reaction::PushUp:
            return "EnemyPushUpStateProcesser";
        case Reaction::Attraction:
            return "EnemyAttractionStateProcesser";
        case Reaction::TatsumakiInhale:
            return "EnemyTatsumakiInhaleStateProcesser";
    }
    return "?";
}

Made Create(Reaction, EnemyObject&, DamageDefs::Enemy, const StartArgs&) {
    // No reaction processer class is built yet: each reaction's class adds its case here.
    return {};
}

}  // namespace EnemyDamageReactionFactory

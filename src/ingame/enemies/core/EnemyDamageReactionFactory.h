#pragma once
// The one door through which a regular monster's body creates the processer of a recorded damage
// reaction. The body makes the processer its current one first and only then starts it, so that
// a reaction ending inside its start leaves no current processer behind. A reaction without a
// processer class answers none; the body then drops the request (one warning per reaction kind
// and battle).
#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "masterdata/definitions/DamageDefs.h"

namespace KorvoMasterData {
class MasterEnemyDamageType;
}
class EnemyObject;
class EnemyDamageActionProcesserBase;
class IEnemyTatsumakiInfo;

namespace EnemyDamageReactionFactory {

enum class Reaction : int {
    WaterBarrierCapture = 0,
    Fear = 1,
    Bitten = 2,
    PushUp = 3,
    Attraction = 4,
    TatsumakiInhale = 5,
};
inline constexpr int ReactionCount = 6;

// The processer class of a reaction ("EnemyFearStateProcesser").
const char* NameOf(Reaction reaction);

// What a reaction's start is given (each reaction reads its own part).
struct StartArgs {
    // The inhale record's instance id (the tornado id for a tornado).
    int instanceId = 0;
    // The damage-type row of the pending action type; none when it has none.
    const KorvoMasterData::MasterEnemyDamageType* damageTypeRow = nullptr;
    float damageHitAngle = 0.0f;
    // The pull centre of a bite or an attraction.
    engine::Vector3 attractCenterPosition;
    // The tornado of a tornado lift.
    const IEnemyTatsumakiInfo* tatsumaki = nullptr;
};

// The owner's callbacks: the end of every reaction; the repeated hits and the landing of a tornado.
struct Callbacks {
    std::function<void()> onFinish;
    std::function<void()> onRepeatDamage;
    std::function<void()> onLanded;
};

struct Made {
    std::shared_ptr<EnemyDamageActionProcesserBase> processer;
    // Starts processer with the arguments it was made for.
    std::function<void(Callbacks)> start;
};

// A new processer of the reaction for the enemy with the causing (reference) damage type, not
// started; an empty Made while the reaction has no processer class.
Made Create(Reaction reaction, EnemyObject& enemy, DamageDefs::Enemy causedDamgeType, const StartArgs& args);

}  // namespace EnemyDamageReactionFactory

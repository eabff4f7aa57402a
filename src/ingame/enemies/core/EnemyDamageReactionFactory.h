#pragma once
// The one door through which an enemy creates the processer of a damage reaction: a line per
// reaction (its class in core/reactions/ and the damage-type row entries it reads). The enemy
// base makes the blow-up, the regular monster's body the others; the owner makes the processer its
// current one first and only then starts it, so that a reaction ending inside its start leaves no
// current processer behind.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "masterdata/definitions/DamageDefs.h"
#include "masterdata/definitions/SkillDefs.h"

namespace KorvoMasterData {
class MasterEnemyDamageType;
class MasterEnemyBlowupParam;
}  // namespace KorvoMasterData
class EnemyObject;
class EnemyDamageActionProcesserBase;

namespace EnemyDamageReactionFactory {

enum class Reaction : int {
    WaterBarrierCapture = 0,
    Fear = 1,
    Bitten = 2,
    PushUp = 3,
    Attraction = 4,
    TatsumakiInhale = 5,
    BlowUp = 6,
};
inline constexpr int ReactionCount = 7;

// The processer class of a reaction ("EnemyFearStateProcesser").
const char* NameOf(Reaction reaction);

// The reaction a reference damage type plays through the regular monster's body (the blow-ups go
// by their row's blow-up parameter id instead); none for a type without one.
std::optional<Reaction> RecordedReactionOf(DamageDefs::Enemy referenceType);

// What a reaction's start is given (each reaction reads its own part).
struct StartArgs {
    // The attack's instance id (the inhale record's; the tornado id for a tornado).
    int instanceId = 0;
    // The damage-type row of the hit; the reactions but the tornado need it.
    const KorvoMasterData::MasterEnemyDamageType* damageTypeRow = nullptr;
    float damageHitAngle = 0.0f;
    // The pull centre of a bite or an attraction.
    engine::Vector3 attractCenterPosition;
    // The blow-up's row, throw angle and the rate its landing damage is given.
    const KorvoMasterData::MasterEnemyBlowupParam* blowUpRow = nullptr;
    float blowUpAngle = 0.0f;
    float landedDamageRate = 0.0f;
};

// The owner's callbacks: the end of every reaction; the repeated hits and the landing of a
// tornado; the start and the landing of a blow-up's arc.
struct Callbacks {
    std::function<void()> onFinish;
    std::function<void()> onRepeatDamage;
    std::function<void()> onLanded;
    std::function<void()> onStartBlowUp;
    std::function<void(float, SkillDefs::Kind)> onLandedByBlowUp;
};

struct Made {
    std::shared_ptr<EnemyDamageActionProcesserBase> processer;
    // Starts processer with the arguments it was made for.
    std::function<void(Callbacks)> start;
};

// A new processer of the reaction for the enemy with the causing (reference) damage type, not
// started; an empty Made when the arguments lack the row the reaction reads.
Made Create(Reaction reaction, EnemyObject& enemy, DamageDefs::Enemy causedDamgeType, const StartArgs& args);

// What a damage-type row of the reaction lacks of what the reaction reads ("versatile_string_value
// '100' has no entry 1 (the stop distance)"); none when it has all.
std::optional<std::string> CheckDamageTypeRow(Reaction reaction,
                                              const KorvoMasterData::MasterEnemyDamageType& row);

}  // namespace EnemyDamageReactionFactory

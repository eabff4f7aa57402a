#pragma once
// The damage-ranking event's battle manager as the players, their skills and the enemies read it.
// The event's manager installs it (Installed<I>) for a damage-ranking quest; none is installed
// otherwise.
#include "engine/task/Subject.h"
#include "masterdata/definitions/SkillDefs.h"

class IInGameBuffEnemy;
class Player;

class IInGameEventDamageRankingManager {
  public:
    struct ChangedPlayer {
        Player* switchedTo = nullptr;
        Player* previous = nullptr;
    };

    virtual ~IInGameEventDamageRankingManager() = default;
    // Raised when control passes to another party character, after the previous character's
    // object was deactivated.
    virtual engine::Subject<ChangedPlayer>& OnChangedPlayer() = 0;
    // Adds to the player's event damage totals.
    virtual void AddDamage(int playerId, SkillDefs::Kind kind, int damage) = 0;
    // The event's rate of the player's skill times its enemy damage adjust rate; the adjust rate
    // alone for a skill the player has no entry for or an id above the player count.
    virtual float AttackSkillDamageRate(int playerId, SkillDefs::Kind kind) const = 0;
    // The enemy is the event's target (a map-boss kind).
    virtual bool IsTargetEnemy(const IInGameBuffEnemy& enemy) const = 0;
    // Raised with the new boss when the event battle changes its boss; map bosses listen from
    // their set-up to their release.
    virtual engine::Subject<IInGameBuffEnemy*>& OnChangeBossEnemy() = 0;
};

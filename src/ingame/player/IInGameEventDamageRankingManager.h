#pragma once
// The damage-ranking event's battle manager as the players and their skills read it. The event's
// manager installs it (Installed<I>) for a damage-ranking quest; none is installed otherwise.
#include "engine/task/Subject.h"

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
};

#pragma once
// The player character. Partial: the members the maps of a quest use (its ids, its centre and
// the start on a new map); the character's control, skills, buffs and damage come with it.
#include "engine/math/Vector3.h"
#include "ingame/core/ActionObject.h"

class Player : public ActionObject {
  public:
    int PlayerId = 0;
    // The map the player is on; 0 before the first area.
    int CurrentMapId = 0;
    // This device controls the player.
    bool IsLocalPlayer = false;
    int CharacterId = 0;
    // The player has finished its set-up (at once for now: it has none of its own yet).
    bool IsStable() const { return true; }

    // The centre of the player's body.
    virtual engine::Vector3 GetCenterPosition() const;
    // An area starts on the map: the player is placed at the map's start position (the installed
    // IMapStartPositions) and its current map becomes the map.
    void StartupAtNewMap(int mapId);
};

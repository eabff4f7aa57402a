#pragma once
// The players of the battle by id, as the player manager answers them; found in the holder's
// PlayerManager slot (ManagerHolder::GetAs). The player library implements it.
#include "ingame/core/IInGamePlayer.h"
#include "ingame/core/ManagerHolder.h"

class IInGamePlayerRegistry {
  public:
    virtual ~IInGamePlayerRegistry() = default;
    // The player with that id, or nullptr.
    virtual IInGamePlayer* GetPlayerById(int id) const = 0;
    // Rebuilds the frame's caches of player positions and targetable players (the frame clock
    // asks once a frame, after its clock step).
    virtual void CachePlayerList() = 0;
};

// The player of that id through the holder's player manager; nullptr without one.
inline IInGamePlayer* FindPlayerById(const ManagerHolder& holder, int id) {
    const IInGamePlayerRegistry* registry = holder.GetAs<IInGamePlayerRegistry>(ManagerId::PlayerManager);
    return registry ? registry->GetPlayerById(id) : nullptr;
}

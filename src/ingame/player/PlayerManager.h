#pragma once
// The registry of the party's players. Partial: host and network-play tests, the players by id
// and the current player, which the maps of a quest read; the party's set-up and the game status
// come with the players.
#include <map>

#include "core/singletons/SingletonScenode.h"
#include "engine/object/ObjectRef.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/player/Player.h"

class PlayerManager : public SingletonScenode<PlayerManager> {
  public:
    // True on the host device of a network quest and always in solo play.
    bool IsHost() const;
    // The quest is played with other devices over the room service.
    bool IsNetworkPlay() const;

    // The player this device's user plays, or null.
    Player* CurrentPlayer() const { return GetPlayerById(CurrentPlayerId); }
    Player* GetPlayerById(int id) const;
    // Every party slot's player by player id (a destroyed player reads as null).
    const std::map<int, engine::ObjectRef<Player>>& Players() const { return players; }
    // Files the player under its player id.
    void AddPlayer(Player* player);

    int CurrentPlayerId = 0;

  protected:
    void Awake() override;

  private:
    std::map<int, engine::ObjectRef<Player>> players;
};

template <>
struct ManagerSlot<PlayerManager> {
    static constexpr ManagerId id = ManagerId::PlayerManager;
};

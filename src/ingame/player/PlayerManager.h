#pragma once
// The registry of the party's players. Partial: host and network-play tests, the players by id
// and the current player, which the maps of a quest read; the play mode, the deck's preparation
// and a player per slot, which the quest's start needs; the players' own set-up and the game
// status come with the players.
#include <map>
#include <optional>
#include <vector>

#include "core/singletons/SingletonScenode.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"
#include "ingame/core/ManagerHolder.h"
#include "ingame/player/Player.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

class PlayerManager : public SingletonScenode<PlayerManager> {
  public:
    // True on the host device of a network quest and always in solo play.
    bool IsHost() const;
    // The quest is played with other devices over the room service: the stored play mode once
    // SetMultiPlayFlag ran, else whether the device is in a room.
    bool IsNetworkPlay() const;
    bool IsMultiQuest() const { return isMultiQuest_; }
    int DeviceActorId() const { return deviceActorId_; }
    void SetMultiPlayFlag(bool isNetworkPlay, bool isMultiQuest, int deviceActorId);

    // Gives every non-empty slot without a weapon the default weapon 10000.
    engine::Task<void> PrepareObjectsAsync(std::vector<InitialPlayerParamNetworkObject>& decks);
    // One Player per non-empty slot, numbered from 1, at most maxPlayer; the current player is the
    // first slot of this device's actor in a multi quest, player 1 otherwise.
    void InstancePlayers(const std::vector<InitialPlayerParamNetworkObject>& decks, int deviceActorId,
                         int maxPlayer);
    static constexpr int DefaultWeaponId = 10000;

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
    std::optional<bool> isNetworkPlay_;
    bool isMultiQuest_ = false;
    int deviceActorId_ = 0;
};

template <>
struct ManagerSlot<PlayerManager> {
    static constexpr ManagerId id = ManagerId::PlayerManager;
};

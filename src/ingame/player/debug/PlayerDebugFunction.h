#pragma once
// The debug hook of one player. No battle object makes it; it answers as the player's own hook
// does, except ApplySetting, which applies the developer start's setting to the local player:
// its row's attack, support and resonance skills, its tap items and the test mode. Called once,
// after the player's skills exist. Main thread.
#include "engine/object/ObjectRef.h"
#include "ingame/player/debug/IPlayerDebugable.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

class Player;

class PlayerDebugFunction final : public IPlayerDebugable {
  public:
    // The invincibility a player row chooses.
    enum class InvincibleType : int { None = 0, Invincible = 1, RemainOneHP = 2 };

    PlayerDebugFunction(Player& player, const InitialPlayerParamNetworkObject& playerDeck);

    void ApplySetting() override;
    void SetInvincibleType(InvincibleType) {}
    const InitialPlayerParamNetworkObject& PlayerDeck() const { return playerDeck; }

  private:
    engine::ObjectRef<Player> player;
    InitialPlayerParamNetworkObject playerDeck;
};

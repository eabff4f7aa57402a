#pragma once
// The target lottery of an enemy attack that strikes several times: with the attack's own seeded
// generator and the history of its targets, no player is picked twice in a row while another one
// lives, and every device that seeds alike picks alike.
#include <map>
#include <string>
#include <vector>

#include "ingame/core/MyRandom.h"

class Player;

class PlayerRandomizer {
  public:
    explicit PlayerRandomizer(MyRandom myRand) : myRand(myRand) {}
    // A living player of the registry, or null when none lives.
    Player* GetRandomPlayer();
    // Moves the player to the end of the history.
    void ResisterLatestTargettedPlayer(Player* player);
    // One player of the table: the index is drawn first, then the players are taken in id order.
    Player* LotInPlayerTable(const std::map<int, Player*>& table);
    std::string ToString() const;

  private:
    MyRandom myRand;
    std::vector<Player*> targettedPlayers;
};

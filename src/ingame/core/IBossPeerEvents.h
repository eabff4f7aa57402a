#pragma once
// What a boss answers of the boss events another device decided and the enemy core hands on: an
// attack-process event (the bind attack's catch and the host's answer). An enemy without it takes
// none of them.
#include <cstdint>

class IBossPeerEvents {
  public:
    virtual ~IBossPeerEvents() = default;
    // The event of the boss's event-state sequence `sequenceId`, stamped with the deciding
    // device's server time; kind 1: a player was caught, 2: the host names the caught player.
    virtual void OnRPCPlayerAction(std::uint16_t sequenceId, int timestamp, int playerId, int kind) = 0;
};

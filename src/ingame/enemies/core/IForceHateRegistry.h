#pragma once
// Where a taunt by a player this device runs is queued for the peers (the tap library's
// TapSkillManager installs itself as Installed<IForceHateRegistry>).
#include <cstdint>

class IForceHateRegistry {
  public:
    virtual ~IForceHateRegistry() = default;
    // The taunted enemy (map, spawner, instance id), the taunting player, the server time stamp of
    // the taunt (ms) and its frames.
    virtual void RegisterForceHateParams(int mapId, int playerId, int timestamp, int leftTimeFrame,
                                         std::uint8_t spawnerId, std::uint16_t enemyId) = 0;
};

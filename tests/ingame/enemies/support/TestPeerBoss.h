#pragma once
// A boss that keeps the attack-process events the enemy core hands it (IBossPeerEvents), set on a
// map's registry by hand.
#include <cstdint>
#include <vector>

#include "ingame/core/IBossPeerEvents.h"
#include "ingame/enemies/core/EnemyObject.h"

namespace bosstest {

class TestPeerBoss : public EnemyObject, public IBossPeerEvents {
  public:
    struct Event {
        std::uint16_t sequenceId;
        int timestamp;
        int playerId;
        int kind;
    };
    void OnRPCPlayerAction(std::uint16_t sequenceId, int timestamp, int playerId, int kind) override {
        events.push_back({sequenceId, timestamp, playerId, kind});
    }

    std::vector<Event> events;
};

}  // namespace bosstest

#pragma once
// A room of the real-time service in one process, behind the gateway's IRoomService seam:
// members with actor numbers and player property tables, the room's table, the master client and
// the server clock. Each device joins with its own view (Join); several gateways can share one
// room, so host and guest run side by side. Every update a device sends is recorded.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "multiplayer/gateway/IRoomService.h"

namespace roomtest {

class TestRoom : public std::enable_shared_from_this<TestRoom> {
  public:
    struct Member {
        int actorNumber = 0;
        std::string nickName;
        PropertyTable properties;
    };
    // One update a device sent: to the room, or to its own player table.
    struct Send {
        int actorNumber = 0;
        bool toRoom = false;
        PropertyTable table;
    };

    // A member with the actor number, appended in join order; the first member is the master
    // client unless SetMasterClient says otherwise. The view stays outside the room once the
    // member has left.
    std::shared_ptr<IRoomService> Join(int actorNumber);
    void Leave(int actorNumber);
    // A device that is not in the room (connected to nothing).
    static std::shared_ptr<IRoomService> Outside();

    // While held, updates are recorded but reach the tables only at Deliver, as a real service
    // shows them a few frames later.
    void HoldUpdates(bool hold) { hold_ = hold; }
    void Deliver();

    void SetMasterClient(int actorNumber) { master_ = actorNumber; }
    void SetServerTime(std::int32_t milliseconds) { serverTime_ = milliseconds; }

    PropertyTable& RoomProperties() { return room_; }
    // The member's table; throws for an actor not in the room.
    PropertyTable& PlayerProperties(int actorNumber);
    const std::vector<Send>& Sends() const { return sends_; }
    void ClearSends() { sends_.clear(); }

  private:
    class Device;
    Member* Find(int actorNumber);
    // Merges an update into a table; null values delete their keys.
    static void Merge(PropertyTable& into, const PropertyTable& update);
    void Apply(const Send& send);
    void Reach(const Send& send);

    std::list<Member> members_;
    PropertyTable room_;
    int master_ = 0;
    std::int32_t serverTime_ = 0;
    std::vector<Send> sends_;
    bool hold_ = false;
    std::vector<Send> held_;
};

}  // namespace roomtest

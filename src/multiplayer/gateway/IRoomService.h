#pragma once
// The gateway's view of the real-time room service: the seam the room-service client fills.
// Without one installed the device is outside any room.
#include <cstdint>
#include <string>
#include <vector>

#include "multiplayer/gateway/PropertyTable.h"

struct RoomMember {
    int actorNumber = 0;
    // The member's player properties as the service holds them; valid until the next call.
    const PropertyTable* properties = nullptr;
};

class IRoomService {
  public:
    virtual ~IRoomService() = default;

    virtual bool InRoom() const = 0;
    virtual int LocalActorNumber() const = 0;
    virtual int MasterClientActorNumber() const = 0;
    // Every member, the local player included, in the service's player order.
    virtual std::vector<RoomMember> Players() const = 0;
    // The current room's properties; null outside a room.
    virtual const PropertyTable* RoomProperties() const = 0;
    // The service's server clock in milliseconds (0 while unknown).
    virtual std::int32_t ServerTimestamp() const = 0;
    // One property update of the current room / of the local player, sent now.
    virtual void SetRoomProperties(const PropertyTable& table) = 0;
    virtual void SetLocalPlayerProperties(const PropertyTable& table) = 0;
    virtual void SetNickName(const std::string& nickName) = 0;
    // Leaves the room and the service; the device is then outside any room.
    virtual void Disconnect() = 0;
    // Once a frame, first: what arrived since the last frame reaches the tables here (a service
    // in the same process applies updates as they are sent and needs nothing).
    virtual void Service() {}
    // Once a frame, last: the frame's updates leave together.
    virtual void Flush() {}
};

#pragma once
// The room stamp as it travels: the one argument of the call "ReceiveRoomStamp", a byte array
// holding exactly the 8 bytes of RoomStampNetworkObject. A peer's stamp is taken only with a stamp
// id of 1 to 12 and a slot of 1 to 4.
#include <optional>

#include "multiplayer/records/RoomRecords.h"
#include "multiplayer/transport/RoomWire.h"

struct RoomStampRead {
    std::optional<RoomStampNetworkObject> stamp;
    // Why the argument is refused; null when the stamp is taken.
    const char* refusal = nullptr;
};

RoomStampRead ReadRoomStamp(const KorvoRoomWire::RoomValue& argument);
KorvoRoomWire::RoomValue WriteRoomStamp(const RoomStampNetworkObject& stamp);

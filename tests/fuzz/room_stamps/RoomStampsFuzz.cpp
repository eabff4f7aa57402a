// Fuzz target: the argument a peer sends with the room stamp call, as the room wire delivers it (a
// kind byte and the serializer's bytes), through the stamp check. An accepted stamp has an id of 1
// to 12 and a slot of 1 to 4, and writes back to the same argument.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "multiplayer/records/RoomStampRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    KorvoRoomWire::RoomValue argument;
    try {
        argument = KorvoRoomWire::ValueFromBytes(KorvoRoomWire::Bytes(data, data + size));
    } catch (const KorvoRoomWire::RoomWireError&) {
        return 0;
    }
    const RoomStampRead read = ReadRoomStamp(argument);
    if (!read.stamp) {
        if (!read.refusal) std::abort();
        return 0;
    }
    if (read.refusal) std::abort();
    if (read.stamp->StampId < 1 || read.stamp->StampId > 12 || read.stamp->PlayerId < 1 ||
        read.stamp->PlayerId > 4)
        std::abort();
    if (!(WriteRoomStamp(*read.stamp) == argument)) std::abort();
    return 0;
}

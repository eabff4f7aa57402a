// Fuzz target: the bodies of the room service's byte messages as the client reads them (the join
// snapshot, table changes, calls, members, objects, time replies) and every value they carry:
// each reads whole or raises RoomWireError; a value that reads is written back to the same bytes.
// The same bytes as msgpack are the lobby's room list, an added and a removed room.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzInput.h"
#include "engine/net/ColyseusProtocol.h"
#include "multiplayer/transport/LobbyListing.h"
#include "multiplayer/transport/RoomWire.h"

namespace {

using namespace KorvoRoomWire;

void CheckValues(const WireTable& table) {
    for (const auto& [key, value] : table) {
        try {
            const PropertyValue decoded = DecodeValue(value);
            if (DecodeValue(EncodeValue(decoded)).index() != decoded.index()) std::abort();
            // An integer map (each key once) writes back to the bytes it came from.
            if (std::holds_alternative<PropertyIntMap>(decoded) && !(EncodeValue(decoded) == value))
                std::abort();
        } catch (const RoomWireError&) {
        }
    }
}

template <class Read>
void Try(const Bytes& bytes, Read read) {
    try {
        read(bytes);
    } catch (const RoomWireError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const Bytes bytes(data, data + size);
    Try(bytes, [](const Bytes& b) {
        const Snapshot snapshot = ReadSnapshot(b);
        CheckValues(snapshot.room);
        for (const Member& member : snapshot.members)
            CheckValues(member.table);
    });
    Try(bytes, [](const Bytes& b) { CheckValues(ReadChange(b).table); });
    Try(bytes, [](const Bytes& b) { CheckValues({{"argument", ReadCall(b).argument}}); });
    Try(bytes, [](const Bytes& b) { ReadMemberLeft(b); });
    Try(bytes, [](const Bytes& b) { ReadObject(b); });
    Try(bytes, [](const Bytes& b) { ReadTimeReply(b); });
    Try(bytes, [](const Bytes& b) { CheckValues({{"value", ValueFromBytes(b)}}); });
    try {
        std::size_t offset = 0;
        const engine::colyseus::MsgpackValue listing = engine::colyseus::ReadMsgpack(bytes, offset);
        Try(bytes, [&listing](const Bytes&) { KorvoLobbyListing::ReadRooms(listing); });
        Try(bytes, [&listing](const Bytes&) { KorvoLobbyListing::ReadAdded(listing); });
        Try(bytes, [&listing](const Bytes&) { KorvoLobbyListing::ReadRemoved(listing); });
    } catch (const engine::colyseus::ProtocolError&) {
    }
    return 0;
}

// Fuzz target: what the room service's server sends the client: a room frame ([10] join, [11]
// error, [13] msgpack, [17] bytes) and a matchmaking answer. Each is read or refused with its own
// error (ProtocolError, MatchmakeError), nothing else.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "engine/net/ColyseusProtocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    using namespace engine::colyseus;
    const Bytes bytes(data, data + size);
    try {
        ParseServerFrame(bytes);
    } catch (const ProtocolError&) {
    }
    try {
        const SeatReservation seat = ParseSeatReservation(fuzz::AsText(data, size));
        SeatUrl(seat, "127.0.0.1:1");
    } catch (const MatchmakeError&) {
    }
    try {
        std::size_t offset = 0;
        ReadMsgpack(bytes, offset);
    } catch (const ProtocolError&) {
    }
    return 0;
}

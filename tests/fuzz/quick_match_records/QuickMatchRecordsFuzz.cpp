// Fuzz target: a value a peer sends for the quick-match counter "qmc" or the bot assignment "qmb",
// as the room wire delivers it (a kind byte and the serializer's bytes), through the gateway's
// check. An accepted counter is two integers that the record takes and writes back; an accepted
// assignment is [-1] (not settled) or whole pairs, which the record takes as settled and writes
// back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzInput.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "multiplayer/transport/RoomWire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    PropertyValue value;
    try {
        value = KorvoRoomWire::DecodeValue(
            KorvoRoomWire::ValueFromBytes(KorvoRoomWire::Bytes(data, data + size)));
    } catch (const KorvoRoomWire::RoomWireError&) {
        return 0;
    }
    const auto* array = std::get_if<std::vector<std::int32_t>>(&value);
    if (KorvoPhotonManager::PeerValueRefusal("qmc", value) == nullptr) {
        if (!array || array->size() != 2) std::abort();
        KorvoPhotonManager::QuickMatchingCounter counter;
        counter.Deserialize(*array);
        if (counter.Serialize() != *array) std::abort();
    }
    if (KorvoPhotonManager::PeerValueRefusal("qmb", value) == nullptr) {
        if (!array) std::abort();
        KorvoPhotonManager::QuickMatchingBotUser bots;
        bots.Deserialize(*array);
        const bool unsettled = array->size() == 1 && (*array)[0] == -1;
        if (bots.Stabled == unsettled) std::abort();
        if (!unsettled && (array->size() % 2 != 0 || bots.Serialize() != *array)) std::abort();
    }
    return 0;
}

// Fuzz target: a value a peer sends for a player, as the room wire delivers it (a kind byte and
// the serializer's bytes), through the checks of the status record "st", the heal pairs of
// "RPCPlayerHealInfo" and the stamp ids of "RPCStampInfo". An accepted record is 13 integers with
// a control type 0-1 and a phase 0-4 that the record takes and writes back unchanged; the heal
// pairs cover the integers with at most the trailing one left; a stamp is accepted only as 1-12.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzInput.h"
#include "ingame/player/PeerPlayerValues.h"
#include "ingame/player/PlayerStatuses.h"
#include "multiplayer/transport/RoomWire.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    if (size > 0) {
        const auto stamp = static_cast<InGameStampDefs::Id>(data[0]);
        if (PeerPlayerValues::IsStampId(stamp) != (data[0] >= 1 && data[0] <= 12)) std::abort();
    }
    PropertyValue value;
    try {
        value = KorvoRoomWire::DecodeValue(
            KorvoRoomWire::ValueFromBytes(KorvoRoomWire::Bytes(data, data + size)));
    } catch (const KorvoRoomWire::RoomWireError&) {
        return 0;
    }
    const auto* array = std::get_if<std::vector<std::int32_t>>(&value);
    const bool accepted = PeerPlayerValues::StatusRecordRefusal(value).empty();
    if (accepted) {
        if (!array || array->size() != PlayerStatuses::ArrayLength) std::abort();
        if ((*array)[4] < 0 || (*array)[4] > 1 || (*array)[8] < 0 || (*array)[8] > 4) std::abort();
        PlayerStatuses record;
        if (!record.Deserialize(*array)) std::abort();
        const auto written = record.Serialize();
        if (!std::equal(written.begin(), written.end(), array->begin())) std::abort();
    }
    if (array) {
        const PeerPlayerValues::HealPairs heals = PeerPlayerValues::ReadHealPairs(*array);
        if (heals.pairs.size() * 2 + (heals.trailingValue ? 1 : 0) != array->size()) std::abort();
        for (std::size_t i = 0; i < heals.pairs.size(); ++i)
            if (heals.pairs[i].first != (*array)[2 * i] || heals.pairs[i].second != (*array)[2 * i + 1])
                std::abort();
    }
    return 0;
}

// Fuzz target: what a peer sends for the tap skills, as this device checks it before replaying it.
// The first byte picks the input (even: a cast record, odd: a forced-hate list); the rest are the
// record's bytes (byte player, int stamp, ushort kind, float direction, two vectors of three
// floats) or the list's int32 values. A cast is refused exactly when its player is outside 1-4 or
// one of its floats is not finite, and a record too short for its fields does not read. A
// well-formed list reads one entry per enemy integer, each of a player 1-4 and never of spawner 0
// and enemy 0, and goes to integers and back unchanged.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "FuzzInput.h"
#include "ingame/tap/framework/TapSkillManager.h"
#include "ingame/tap/framework/TapSkillPeerRecords.h"
#include "multiplayer/serializer/NetworkRecordError.h"

namespace {

bool Finite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void Cast(const std::uint8_t* data, std::size_t size) {
    const Vesko::Serializer::Bytes bytes(data, data + size);
    RPCTapSkillNetworkObject record;
    try {
        record = RPCTapSkillNetworkObject::Deserialize(bytes);
    } catch (const NetworkRecordError&) {
        return;
    }
    const bool wellFormed = record.PlayerId >= 1 && record.PlayerId <= 4 && std::isfinite(record.Direction) &&
                            Finite(record.Position) && Finite(record.SubPosition);
    if ((TapSkillPeerRecords::MalformedField(record) == nullptr) != wellFormed) std::abort();
}

void ForceHate(const std::uint8_t* data, std::size_t size) {
    using Taunt = TapSkillManager::ForceHatePrams;
    std::vector<std::int32_t> values(size / sizeof(std::int32_t));
    if (!values.empty()) std::memcpy(values.data(), data, values.size() * sizeof(std::int32_t));
    if (TapSkillPeerRecords::MalformedForceHateField(values) != nullptr) return;
    const auto list = TapSkillManager::DeserializeForceHateInfoList(values);
    if (!list) std::abort();
    // Groups: a header, then enemy integers up to the next 0 (a header may hold zeros).
    std::size_t enemies = 0;
    for (std::size_t i = 0; i < values.size();) {
        std::size_t j = i + TapSkillManager::HeaderSize;
        for (; j < values.size() && values[j] != 0; ++j)
            ++enemies;
        i = j + 1;
    }
    if (list->size() != enemies) std::abort();
    for (const Taunt& taunt : *list)
        if (taunt.PlayerId < 1 || taunt.PlayerId > 4 || (taunt.SpawnerId == 0 && taunt.EnemyId == 0))
            std::abort();
    const auto again = TapSkillManager::SerializeForceHateInfoList(*list);
    if (!again) std::abort();
    const auto back = TapSkillManager::DeserializeForceHateInfoList(*again);
    if (!back || *back != *list) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    if (size == 0) return 0;
    if (data[0] % 2 == 0)
        Cast(data + 1, size - 1);
    else
        ForceHate(data + 1, size - 1);
    return 0;
}

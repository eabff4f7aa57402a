/*
 * Walks peer data without changing it and stops at the first fault, so the integer list must
 * already pass here in the form the manager's serializer writes.
 */
#include "ingame/tap/framework/TapSkillPeerRecords.h"

#include <cmath>
#include <cstddef>

#include "ingame/tap/framework/TapSkillManager.h"

namespace TapSkillPeerRecords {

namespace {

bool IsPlayerId(int playerId) {
    return playerId >= MinPlayerId && playerId <= MaxPlayerId;
}

bool IsFinite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

const char* MalformedField(const RPCTapSkillNetworkObject& record) {
    if (!IsPlayerId(record.PlayerId)) return "PlayerId";
    if (!std::isfinite(record.Direction)) return "Direction";
    if (!IsFinite(record.Position)) return "Position";
    if (!IsFinite(record.SubPosition)) return "SubPosition";
    return nullptr;
}

const char* MalformedForceHateField(std::span<const std::int32_t> array) {
    constexpr std::size_t header = TapSkillManager::HeaderSize;
    std::size_t group = 0;
    while (group < array.size()) {
        // A group needs at least four integers, three of header and one enemy, which also keeps
        // the read of array[i] below in range.
        if (array.size() - group < header + 1) return "group";
        const int playerId = static_cast<int>(static_cast<std::uint32_t>(array[group]) >> 16);
        if (!IsPlayerId(playerId)) return "PlayerId";
        std::size_t i = group + header;
        if (array[i] == 0) return "group";
        for (; i < array.size() && array[i] != 0; ++i)
            // Spawner ids are bytes: bits 24-31 of an enemy integer are never written.
            if ((static_cast<std::uint32_t>(array[i]) >> 24) != 0) return "enemy";
        // Ending on an enemy integer is the only valid end; an empty array never enters the loop
        // and is reported as "group".
        if (i == array.size()) return nullptr;
        // After a trailing separator this equals the array size, so the loop ends and the fault is
        // reported.
        group = i + 1;
    }
    // A separator closes the array.
    return "group";
}

}  // namespace TapSkillPeerRecords

#pragma once
// The checks of the player values peers send, apart from the players they go to: the status
// record "st", the heal pairs of "RPCPlayerHealInfo" and the stamp ids of "RPCStampInfo".
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/definitions/InGameStampDefs.h"
#include "multiplayer/gateway/PropertyTable.h"

namespace PeerPlayerValues {

// Why the value is no status record (13 integers, control type 0-1, phase 0-4); empty when it is.
std::string StatusRecordRefusal(const PropertyValue& value);

// (player id, heal amount) pairs in order; an odd length leaves the trailing value out.
struct HealPairs {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    bool trailingValue = false;
};
HealPairs ReadHealPairs(std::span<const std::int32_t> values);

// A stamp of the table: 1 to 12.
bool IsStampId(InGameStampDefs::Id stampId);

}  // namespace PeerPlayerValues

/*
 * Vets raw values from peers before they reach a player, answering with a reason, a parsed list or
 * a yes or no, and changing no player itself.
 */
#include "ingame/player/PeerPlayerValues.h"

#include "ingame/player/PlayerStatuses.h"

namespace PeerPlayerValues {

namespace {

constexpr std::size_t kControlTypeIndex = 4;
constexpr std::size_t kPhaseIndex = 8;
constexpr std::int32_t kMaxControlType = 1;
constexpr std::int32_t kMaxPhase = 4;

}  // namespace

// The type and length tests come first because they make the two index reads below valid. The
// first failing test gives the reason, so a record with several faults reports one.
std::string StatusRecordRefusal(const PropertyValue& value) {
    const auto* array = std::get_if<std::vector<std::int32_t>>(&value);
    if (!array) return "not an integer array";
    if (array->size() != PlayerStatuses::ArrayLength)
        return std::to_string(array->size()) + " integers, not " +
               std::to_string(PlayerStatuses::ArrayLength);
    const std::int32_t control = (*array)[kControlTypeIndex];
    if (control < 0 || control > kMaxControlType)
        return "control type " + std::to_string(control) + " is not 0-" + std::to_string(kMaxControlType);
    const std::int32_t phase = (*array)[kPhaseIndex];
    if (phase < 0 || phase > kMaxPhase)
        return "phase " + std::to_string(phase) + " is not 0-" + std::to_string(kMaxPhase);
    return {};
}

// The values 3, 50, 4 give the pair (3, 50) and set trailingValue; an empty span gives no pairs
// and no trailing value.
HealPairs ReadHealPairs(std::span<const std::int32_t> values) {
    HealPairs heals;
    heals.pairs.reserve(values.size() / 2);
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        heals.pairs.emplace_back(values[i], values[i + 1]);
    heals.trailingValue = values.size() % 2 != 0;
    return heals;
}

bool IsStampId(InGameStampDefs::Id stampId) {
    return stampId >= InGameStampDefs::Id::Elsk_Greeting && stampId <= InGameStampDefs::Id::Tavri_Victory;
}

}  // namespace PeerPlayerValues

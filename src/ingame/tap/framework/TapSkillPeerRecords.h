#pragma once
// The checks of what a peer sends for the tap skills, before anything is replayed from it: a cast
// record names a player of the room's slots (1-4) and finite values; a forced-hate list is whole
// (every group a full header of a player 1-4 followed by at least one enemy integer of spawner
// and enemy id alone, no separator at either end). Each names the first faulty field, or gives null for a
// well-formed input.
#include <cstdint>
#include <span>

#include "multiplayer/records/RPCRecords.h"

namespace TapSkillPeerRecords {

constexpr int MinPlayerId = 1;
constexpr int MaxPlayerId = 4;

const char* MalformedField(const RPCTapSkillNetworkObject& record);
const char* MalformedForceHateField(std::span<const std::int32_t> array);

}  // namespace TapSkillPeerRecords

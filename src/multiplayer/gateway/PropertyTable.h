#pragma once
// The values of room and player properties as the gateway writes and reads them: integers,
// strings, integer arrays and the registered records (a record travels in the byte form of its
// type code). std::monostate is null: writing it deletes the key.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "multiplayer/records/RoomRecords.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

using PlayerSlotArray = std::vector<InitialPlayerParamNetworkObject>;
using PropertyValue = std::variant<std::monostate, std::int32_t, std::string, std::vector<std::int32_t>,
                                   MatchingInfoNetworkObject, RoomStatusNetworkObject, PlayerSlotArray>;
using PropertyTable = std::unordered_map<std::string, PropertyValue>;

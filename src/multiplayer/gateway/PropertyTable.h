#pragma once
// The values of room and player properties as the gateway writes and reads them: integers,
// strings, integer arrays, integer maps and the registered records (a record travels in the byte
// form of its type code). std::monostate is null: writing it deletes the key.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "multiplayer/records/RoomRecords.h"
#include "multiplayer/slot/InitialPlayerParamNetworkObject.h"

using PlayerSlotArray = std::vector<InitialPlayerParamNetworkObject>;
// A map of integers to integers (the skill levels "atkS" and "supS"): its entries in the order
// written, each key once.
using PropertyIntMap = std::vector<std::pair<std::int32_t, std::int32_t>>;
using PropertyValue =
    std::variant<std::monostate, std::int32_t, std::string, std::vector<std::int32_t>,
                 MatchingInfoNetworkObject, RoomStatusNetworkObject, PlayerSlotArray, PropertyIntMap>;
using PropertyTable = std::unordered_map<std::string, PropertyValue>;

/*
 * Builds the string keys under which room and player properties are stored, from a kind alone or
 * from a kind combined with a map id or player id. Lookup turns a kind's number into a position in
 * a constant table, so the tables and the enums in the header must stay in step. The per-player
 * and per-map name lists run the same GetKey methods over ranges of kinds and ids, and the full
 * player list joins them with the fixed keys.
 */
#include "multiplayer/gateway/KorvoPhotonCustomProperty.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "core/errors/StandardErrors.h"

namespace {

// Order matters: the entry at index i belongs to kind i + 1, so a key inserted in the middle would
// shift each later kind to another string.
constexpr std::array<std::string_view, 21> kRoomKeys = {
    "hd",  "rs",  "mpi", "tds", "sur", "qmc",   "qmb",    "igs",  "acv",  "acv2",    "lkp",
    "lki", "lkf", "lkn", "lkq", "ipr", "pcdat", "ppgtat", "klst", "pcnt", "reqready"};
constexpr std::array<std::string_view, 3> kRoomMapKeys = {"mtbw", "dio", "mwt"};
constexpr std::array<std::string_view, 8> kPlayerKeys = {"ld",  "mi",  "wzs", "smid",
                                                         "sus", "tbl", "abl", "asl"};
constexpr std::array<std::string_view, 6> kPlayerIdKeys = {"mapId", "atkS", "supS", "st", "sr", "pri"};
constexpr std::array<std::string_view, 4> kPlayerMapIdKeys = {"bds", "esat", "bros", "dpr"};
constexpr int kPlayerIdCount = 4;
// Bounds the name list alone; GetKey also formats map ids above 31.
constexpr int kListedMapCount = 31;

// The key of a kind numbered from `first` in a table; a kind outside it raises.
template <std::size_t N, class Kind>
std::string_view Lookup(const std::array<std::string_view, N>& table, Kind kind, int first,
                        const char* family) {
    // With first = 1, kind 6 of the room table gives index 5, "qmc", while None gives -1 and
    // raises. Families without a None pass first = 0.
    const int index = static_cast<int>(kind) - first;
    if (index < 0 || index >= static_cast<int>(N)) {
        throw ArgumentOutOfRangeException(
            "kind", fmt::format("[KorvoPhotonCustomProperty] {} has no key for kind {}", family,
                                static_cast<int>(kind)));
    }
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

using Room = KorvoPhotonCustomProperty::Room;
using Player = KorvoPhotonCustomProperty::Player;

std::string Room::Key::GetKey(Kind kind) {
    return std::string(Lookup(kRoomKeys, kind, 1, "Room.Key"));
}

std::string Room::MapKey::GetKey(int mapId, Kind kind) {
    return fmt::format("{}{}", Lookup(kRoomMapKeys, kind, 0, "Room.MapKey"), mapId);
}

std::string Room::GetMapWaveDropSkillPointKey(int mapId, int wave) {
    // Map 3, wave 12 gives "mvds03_12"; the padding is a minimum, so map 100 gives "mvds100_12".
    return fmt::format("mvds{:02}_{:02}", mapId, wave);
}

std::string Player::Key::GetKey(Kind kind) {
    return std::string(Lookup(kPlayerKeys, kind, 1, "Player.Key"));
}

std::vector<std::string> Player::Key::GetNameList() {
    return {kPlayerKeys.begin(), kPlayerKeys.end()};
}

std::string Player::PlayerIdKey::GetKey(int playerId, Kind kind) {
    // The id comes first here, unlike in the map families: player 2 with kind 1 gives "2mapId".
    return fmt::format("{}{}", playerId, Lookup(kPlayerIdKeys, kind, 1, "Player.PlayerIdKey"));
}

std::vector<std::string> Player::PlayerIdKey::GetNameList() {
    std::vector<std::string> keys;
    for (int kind = 1; kind <= static_cast<int>(kPlayerIdKeys.size()); ++kind) {
        for (int playerId = 1; playerId <= kPlayerIdCount; ++playerId)
            keys.push_back(GetKey(playerId, Kind(kind)));
    }
    return keys;
}

std::string Player::MapIdKey::GetKey(int mapId, Kind kind) {
    return fmt::format("{}{}", Lookup(kPlayerMapIdKeys, kind, 0, "Player.MapIdKey"), mapId);
}

std::vector<std::string> Player::MapIdKey::GetNameList() {
    std::vector<std::string> keys;
    for (int kind = 0; kind < static_cast<int>(kPlayerMapIdKeys.size()); ++kind) {
        for (int mapId = 1; mapId <= kListedMapCount; ++mapId)
            keys.push_back(GetKey(mapId, Kind(kind)));
    }
    return keys;
}

std::vector<std::string> Player::GetPlayerCustomPropertyAllKey() {
    std::vector<std::string> keys = Key::GetNameList();
    for (auto* list : {&PlayerIdKey::GetNameList, &MapIdKey::GetNameList}) {
        std::vector<std::string> more = list();
        keys.insert(keys.end(), more.begin(), more.end());
    }
    return keys;
}

#pragma once
// The player's friend lists as the back end sends them.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/IsoDateTime.h"
#include "backend/records/RecordCodec.h"

namespace KorvoFunctionApp {

struct FriendsData {
    std::optional<std::string> userId;
    std::optional<std::string> userName;
    std::int32_t userRank = 0;
    // Attack and HP of the shown character.
    std::int32_t attack = 0;
    std::int32_t hp = 0;
    JstDateTime lastLogin = kUnsetDateTime;
    // Stamina already sent to this friend.
    bool isApSend = false;
    // ApReceiveType: none 0, received 1 (a gift waits to be collected), complete 2.
    std::int32_t apRecieve = 0;
    std::int32_t characterId = 0;
    std::int32_t totalPower = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"userId", &FriendsData::userId},
                          Field{"userName", &FriendsData::userName},
                          Field{"userRank", &FriendsData::userRank},
                          Field{"attack", &FriendsData::attack},
                          Field{"hp", &FriendsData::hp},
                          Field{"lastLogin", &FriendsData::lastLogin},
                          Field{"isApSend", &FriendsData::isApSend},
                          Field{"apRecieve", &FriendsData::apRecieve},
                          Field{"characterId", &FriendsData::characterId},
                          Field{"totalPower", &FriendsData::totalPower}};
    }
};

struct FriendLists {
    std::optional<std::vector<FriendsData>> friends;
    // Players the player has applied to.
    std::optional<std::vector<FriendsData>> follows;
    // Players who applied to the player.
    std::optional<std::vector<FriendsData>> followers;
    std::optional<std::vector<FriendsData>> recommendation;

    static constexpr auto Fields() {
        return std::tuple{Field{"friends", &FriendLists::friends}, Field{"follows", &FriendLists::follows},
                          Field{"followers", &FriendLists::followers},
                          Field{"recommendation", &FriendLists::recommendation}};
    }
};

}  // namespace KorvoFunctionApp

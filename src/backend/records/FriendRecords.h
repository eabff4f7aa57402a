#pragma once
// The player's friend lists as the back end sends them, and the day's stamina gifts between friends
// ("StaminaSendReceive").
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/IsoDateTime.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/RecordFields.h"
#include "backend/records/StaminaRecords.h"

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

struct FriendsApInfo {
    std::optional<std::string> userId;
    // When stamina was sent to the friend; may be null.
    std::optional<JstDateTime> sendDate;

    static constexpr auto Fields() {
        return std::tuple{Field{"userId", &FriendsApInfo::userId},
                          Field{"sendDate", &FriendsApInfo::sendDate}};
    }
};

// The stamina gifts of one day, one entry per friend.
struct FriendsAp {
    JstDateTime targetDate = kUnsetDateTime;
    std::optional<std::vector<FriendsApInfo>> sendInfo;

    static constexpr auto Fields() {
        return std::tuple{Field{"targetDate", &FriendsAp::targetDate},
                          Field{"sendInfo", &FriendsAp::sendInfo}};
    }
};

// The answer to a stamina gift sent or received.
struct StaminaSendReceiveResponseData {
    std::shared_ptr<StaminaRechargeData> rechargeData;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::shared_ptr<FriendsAp> friendsAp;

    static constexpr auto Fields() {
        return std::tuple{Field{"rechargeData", &StaminaSendReceiveResponseData::rechargeData},
                          Field{"virtualCurrency", &StaminaSendReceiveResponseData::virtualCurrency},
                          Field{"friendsAp", &StaminaSendReceiveResponseData::friendsAp}};
    }
};

}  // namespace KorvoFunctionApp

/*
 * Builds owned and drawn treasures on one shared base, then bundles them with the other player
 * data that a draw's answer carries. The derived records join their own Fields() entry with the
 * base's, so the common entries are declared once. The image-watched request and response at the
 * end form a separate exchange, whose answer holds the player's info.
 */
#pragma once
// Owned and drawn treasures and the treasure box as the back end sends them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct BaseTreasureInfo {
    std::int32_t treasureId = 0;
    // TreasureRarity.
    std::int32_t rarity = 0;
    std::int32_t level = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"treasureId", &BaseTreasureInfo::treasureId},
                          Field{"rarity", &BaseTreasureInfo::rarity},
                          Field{"level", &BaseTreasureInfo::level}};
    }
};

struct PlayerTreasureInfo : BaseTreasureInfo {
    std::optional<std::string> itemInstanceId;

    static constexpr auto Fields() {
        // The base's table has to be joined in by name, because this Fields() hides the inherited
        // one; without it treasureId, rarity and level would drop out. The base's entries hold
        // pointers to BaseTreasureInfo members, which also apply to a PlayerTreasureInfo object.
        return std::tuple_cat(std::tuple{Field{"itemInstanceId", &PlayerTreasureInfo::itemInstanceId}},
                              BaseTreasureInfo::Fields());
    }
};

// A drawn treasure.
struct TreasureData : BaseTreasureInfo {
    // Sold for gold at once instead of kept.
    bool isSale = false;

    static constexpr auto Fields() {
        // Gives four entries, in the order isSale, treasureId, rarity, level.
        return std::tuple_cat(std::tuple{Field{"isSale", &TreasureData::isSale}}, BaseTreasureInfo::Fields());
    }
};

struct TreasureBoxInfo {
    std::int32_t level = 0;

    static constexpr auto Fields() { return std::tuple{Field{"level", &TreasureBoxInfo::level}}; }
};

// The answer to a treasure draw.
struct ReturnTreasureData {
    // The drawn treasures, those sold at once marked by isSale; playerTreasureDatas below holds
    // records with an instance id instead.
    std::optional<std::vector<TreasureData>> treasureDatas;
    // Gold from the treasures sold at once.
    std::int32_t saleGold = 0;
    // This and the other shared pointers start null, so test them before use.
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::optional<std::vector<PlayerTreasureInfo>> playerTreasureDatas;
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<BadgeData> badgeData;
    std::shared_ptr<GetPresentResponse> presentData;
    // May be null.
    std::shared_ptr<ResDeckList> deckData;

    static constexpr auto Fields() {
        return std::tuple{Field{"treasureDatas", &ReturnTreasureData::treasureDatas},
                          Field{"saleGold", &ReturnTreasureData::saleGold},
                          Field{"virtualCurrency", &ReturnTreasureData::virtualCurrency},
                          Field{"playerTreasureDatas", &ReturnTreasureData::playerTreasureDatas},
                          Field{"itemList", &ReturnTreasureData::itemList},
                          Field{"badgeData", &ReturnTreasureData::badgeData},
                          Field{"presentData", &ReturnTreasureData::presentData},
                          Field{"deckData", &ReturnTreasureData::deckData}};
    }
};

// Adds no member, so the inherited Fields() of UserIdRequest serves as its whole table.
struct SetTreasureImageWatchedRequest : UserIdRequest {};

struct TreasureImageWatchedResultData {
    std::shared_ptr<PlayerInfo> userInfo;

    static constexpr auto Fields() {
        return std::tuple{Field{"userInfo", &TreasureImageWatchedResultData::userInfo}};
    }
};

struct SetTreasureImageWatchedApiResponse : RecordApiResponse<TreasureImageWatchedResultData> {};

}  // namespace KorvoFunctionApp

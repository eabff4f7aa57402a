/*
 * Defines the payloads of three gacha calls and wraps each in an envelope type built on
 * RecordApiResponse. A draw answer carries the drawn entries and also the inventories, currency,
 * badges and remaining counts after the draw, so one answer is enough to refresh several parts of
 * the player's state. The two flag calls take a request that adds nothing to UserIdRequest and
 * answer with a single boolean. Payload members are mapped to keys through Fields(), while the
 * request and response types only derive from their bases.
 */
#pragma once
// The records of the gacha functions the player data cache reads: the answer to "GachaDraw" and the
// two pick-up explanation flags ("SetPickupGachaImageWatched",
// "SetAssistCharacterPickupGachaImageWatched").
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

// One equipment piece drawn.
struct AddEquipmentData {
    // The present-box flag, carried as an integer.
    std::int32_t isPresentBox = 0;
    bool isConfirm = false;
    // There is no itemInstanceId here, so this record alone cannot say which EquipmentData of the
    // inventory a drawn piece became. Several pieces may share one equipmentId.
    std::int32_t equipmentId = 0;
    // The drawn piece's state; may be null.
    std::shared_ptr<EquipmentCustomData> customData;

    static constexpr auto Fields() {
        return std::tuple{Field{"isPresentBox", &AddEquipmentData::isPresentBox},
                          Field{"isConfirm", &AddEquipmentData::isConfirm},
                          Field{"equipmentId", &AddEquipmentData::equipmentId},
                          Field{"customData", &AddEquipmentData::customData}};
    }
};

// One assist character drawn.
struct AddAssistCharacterData {
    bool isConfirm = false;
    bool isNew = false;
    std::int32_t assistCharacterId = 0;
    std::int32_t rarity = 0;
    std::int32_t experience = 0;
    // The awakening value is given on both sides of the draw, so the change can be shown without
    // looking up the earlier state: 2 before and 3 after is a rise of one, and equal values mean
    // no change.
    std::int32_t beforeAwakened = 0;
    std::int32_t afterAwakened = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"isConfirm", &AddAssistCharacterData::isConfirm},
                          Field{"isNew", &AddAssistCharacterData::isNew},
                          Field{"assistCharacterId", &AddAssistCharacterData::assistCharacterId},
                          Field{"rarity", &AddAssistCharacterData::rarity},
                          Field{"experience", &AddAssistCharacterData::experience},
                          Field{"beforeAwakened", &AddAssistCharacterData::beforeAwakened},
                          Field{"afterAwakened", &AddAssistCharacterData::afterAwakened}};
    }
};

// The answer to a draw: what was drawn (in draw order), the inventories after it and the
// guarantees' remaining counts.
struct ResponseGachaData {
    // Equipment and assist characters have separate draw lists, and either may have no value. Test
    // the one you need before walking it, and keep its order, since the position is the only
    // record of when an entry was drawn.
    std::optional<std::vector<AddEquipmentData>> gachaDrawList;
    // The inventory, in contrast to gachaDrawList: its elements are EquipmentData with instance
    // ids, not draw entries.
    std::optional<std::vector<EquipmentData>> equipmentList;
    std::optional<std::vector<AddAssistCharacterData>> gachaDrawListAssistChara;
    std::optional<std::vector<AssistCharacterData>> assistCharacterList;
    std::optional<std::vector<ItemInfo>> itemList;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::shared_ptr<BadgeData> badgeData;
    std::shared_ptr<GetPresentResponse> presentData;
    // These three counts have the same names and types as those in GachaList, so they can be
    // copied across one by one. This record has no gachaId, so the caller must remember which
    // gacha it drew from to update the right entry.
    std::int32_t srRemainingCount = 0;
    std::int32_t exRemainingCount = 0;
    std::optional<std::vector<std::int32_t>> pickupRemainingCount;
    // May be null.
    std::shared_ptr<ResDeckList> deckData;

    static constexpr auto Fields() {
        return std::tuple{Field{"gachaDrawList", &ResponseGachaData::gachaDrawList},
                          Field{"equipmentList", &ResponseGachaData::equipmentList},
                          Field{"gachaDrawListAssistChara", &ResponseGachaData::gachaDrawListAssistChara},
                          Field{"assistCharacterList", &ResponseGachaData::assistCharacterList},
                          Field{"itemList", &ResponseGachaData::itemList},
                          Field{"virtualCurrency", &ResponseGachaData::virtualCurrency},
                          Field{"badgeData", &ResponseGachaData::badgeData},
                          Field{"presentData", &ResponseGachaData::presentData},
                          Field{"srRemainingCount", &ResponseGachaData::srRemainingCount},
                          Field{"exRemainingCount", &ResponseGachaData::exRemainingCount},
                          Field{"pickupRemainingCount", &ResponseGachaData::pickupRemainingCount},
                          Field{"deckData", &ResponseGachaData::deckData}};
    }
};

// Adds no members. Being a struct of its own and not an alias, it is a distinct type that can be
// forward declared and overloaded on.
struct GachaDrawApiResponse : RecordApiResponse<ResponseGachaData> {};

struct SetPickupGachaImageWatchedRequest : UserIdRequest {};

// The key and the member differ from those of the assist character result below, so the two
// results are not interchangeable even though both hold one boolean.
struct SetPickupGachaImageWatchedResultData {
    bool isPickupGachaImageWatched = false;

    static constexpr auto Fields() {
        return std::tuple{Field{"isPickupGachaImageWatched",
                                &SetPickupGachaImageWatchedResultData::isPickupGachaImageWatched}};
    }
};

struct SetPickupGachaImageWatchedApiResponse : RecordApiResponse<SetPickupGachaImageWatchedResultData> {};

struct SetAssistCharacterPickupGachaImageWatchedRequest : UserIdRequest {};

struct SetAssistCharacterPickupGachaImageWatchedResultData {
    bool isAssistCharacterPickupGachaImageWatched = false;

    static constexpr auto Fields() {
        return std::tuple{Field{
            "isAssistCharacterPickupGachaImageWatched",
            &SetAssistCharacterPickupGachaImageWatchedResultData::isAssistCharacterPickupGachaImageWatched}};
    }
};

struct SetAssistCharacterPickupGachaImageWatchedApiResponse
    : RecordApiResponse<SetAssistCharacterPickupGachaImageWatchedResultData> {};

}  // namespace KorvoFunctionApp

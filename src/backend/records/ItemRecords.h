/*
 * Pairs every record member with its key through a static Fields() tuple, so that code walking the
 * tuple can reach members and keys without naming them. The records nest: a page of the present
 * box holds presents, and a present holds what it grants, one thing behind a pointer or several in
 * a list. A new member needs both a declaration and an entry in Fields(), since that tuple is the
 * one link between member and key.
 */
#pragma once
// Owned, presented and used items as the back end sends them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/IsoDateTime.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct UseItemData {
    std::int32_t itemId = 0;
    std::int32_t num = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"itemId", &UseItemData::itemId}, Field{"num", &UseItemData::num}};
    }
};

// One owned item and its count.
struct ItemInfo {
    // An empty optional and an empty string are different states here, so test has_value() before
    // reading the text.
    std::optional<std::string> itemInstanceId;
    std::int32_t itemId = 0;
    std::int32_t num = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"itemInstanceId", &ItemInfo::itemInstanceId},
                          Field{"itemId", &ItemInfo::itemId}, Field{"num", &ItemInfo::num}};
    }
};

// The item inventory.
struct ItemListData {
    std::optional<std::vector<ItemInfo>> items;

    static constexpr auto Fields() { return std::tuple{Field{"items", &ItemListData::items}}; }
};

struct PresentItemData {
    // UnitType.
    std::int32_t unitType = 0;
    std::int32_t itemId = 0;
    std::int32_t rarity = 0;
    std::int32_t level = 0;
    std::int32_t awakened = 0;
    std::int32_t num = 0;

    static constexpr auto Fields() {
        return std::tuple{
            Field{"unitType", &PresentItemData::unitType}, Field{"itemId", &PresentItemData::itemId},
            Field{"rarity", &PresentItemData::rarity},     Field{"level", &PresentItemData::level},
            Field{"awakened", &PresentItemData::awakened}, Field{"num", &PresentItemData::num}};
    }
};

struct ResponsePresentData {
    std::int32_t presentId = 0;
    std::optional<std::string> message;
    // A JST clock time, while receiveDuration counts Unix seconds, so convert before comparing:
    // Unix second 0 is 09:00 on January 1, 1970 in JST. Its unset value is year 1, not 0.
    JstDateTime presentDateTime = kUnsetDateTime;
    // Deadline for receiving, Unix seconds.
    std::int64_t receiveDuration = 0;
    std::int64_t receiveDateTime = 0;
    // The single granted thing; may be null.
    std::shared_ptr<PresentItemData> itemData;
    // Held apart from itemData: a copied present gets its own vector but shares the one
    // PresentItemData behind the pointer.
    std::optional<std::vector<PresentItemData>> items;

    static constexpr auto Fields() {
        return std::tuple{Field{"presentId", &ResponsePresentData::presentId},
                          Field{"message", &ResponsePresentData::message},
                          Field{"presentDateTime", &ResponsePresentData::presentDateTime},
                          Field{"receiveDuration", &ResponsePresentData::receiveDuration},
                          Field{"receiveDateTime", &ResponsePresentData::receiveDateTime},
                          Field{"itemData", &ResponsePresentData::itemData},
                          Field{"items", &ResponsePresentData::items}};
    }
};

// One page of the present box.
struct GetPresentResponse {
    // From 1.
    std::int32_t page = 0;
    // Kept as its own number because the size of presentBoxData covers one page only.
    std::int32_t totalCount = 0;
    std::optional<std::vector<ResponsePresentData>> presentBoxData;

    static constexpr auto Fields() {
        return std::tuple{Field{"page", &GetPresentResponse::page},
                          Field{"totalCount", &GetPresentResponse::totalCount},
                          Field{"presentBoxData", &GetPresentResponse::presentBoxData}};
    }
};

}  // namespace KorvoFunctionApp

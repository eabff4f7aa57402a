#pragma once
// Granted things as the back end reports them: item rewards, login-bonus rewards and the rewards of a
// store product.
#include <cstdint>
#include <tuple>

#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct ItemRewardData {
    // UnitType.
    std::int32_t unitType = 0;
    // The id within that unit type.
    std::int32_t itemId = 0;
    std::int32_t rarity = 0;
    std::int32_t num = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"unitType", &ItemRewardData::unitType},
                          Field{"itemId", &ItemRewardData::itemId}, Field{"rarity", &ItemRewardData::rarity},
                          Field{"num", &ItemRewardData::num}};
    }
};

struct ItemData : ItemRewardData {
    // Added to the inventory.
    bool isAdd = false;

    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{Field{"isAdd", &ItemData::isAdd}}, ItemRewardData::Fields());
    }
};

struct RewardItem {
    // The day number of a login-bonus reward.
    std::int32_t dayID = 0;
    // The id within the unit type.
    std::int32_t itemID = 0;
    std::int32_t amount = 0;
    // UnitType.
    std::int32_t unitType = 0;
    std::int32_t rarity = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"dayID", &RewardItem::dayID}, Field{"itemID", &RewardItem::itemID},
                          Field{"amount", &RewardItem::amount}, Field{"unitType", &RewardItem::unitType},
                          Field{"rarity", &RewardItem::rarity}};
    }
};

// Its wire names differ from its member names.
struct ProductRewardItem {
    // The id within the unit type.
    std::int32_t equipmentsID = 0;
    std::int32_t amount = 0;
    // UnitType.
    std::int32_t unitType = 0;
    std::int32_t rarity = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"equipments_id", &ProductRewardItem::equipmentsID},
                          Field{"amount", &ProductRewardItem::amount},
                          Field{"unit_type", &ProductRewardItem::unitType},
                          Field{"rarity", &ProductRewardItem::rarity}};
    }
};

}  // namespace KorvoFunctionApp

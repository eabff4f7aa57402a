#pragma once
// Owned treasures as the back end sends them.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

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
        return std::tuple_cat(std::tuple{Field{"itemInstanceId", &PlayerTreasureInfo::itemInstanceId}},
                              BaseTreasureInfo::Fields());
    }
};

}  // namespace KorvoFunctionApp

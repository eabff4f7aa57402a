/*
 * Describes the expedition state as nested plain records. PlayerExpeditionData is the root: it
 * points to the current run and to the day's quick-expedition use, and holds the collected rewards
 * as a list. Both pointers start null and the list starts without a value, so a reader has to test
 * each of them before going deeper. Every record lists its members in Fields(), which pairs keys
 * with member pointers.
 */
#pragma once
// The player's expedition as the back end sends it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/IsoDateTime.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct ExpeditionData {
    // Starts at 1 where the other ids in these records start at 0, so a default-built record
    // already names expedition 1 and cannot be told from real data by its id.
    std::int32_t expeditionId = 1;
    std::int32_t stageClearCount = 0;
    // Both times start as kUnsetDateTime and not as an empty optional. Compare with that constant
    // before computing a duration from them.
    JstDateTime startDatetime = kUnsetDateTime;
    JstDateTime endDatetime = kUnsetDateTime;

    static constexpr auto Fields() {
        return std::tuple{Field{"expeditionId", &ExpeditionData::expeditionId},
                          Field{"stageClearCount", &ExpeditionData::stageClearCount},
                          Field{"startDatetime", &ExpeditionData::startDatetime},
                          Field{"endDatetime", &ExpeditionData::endDatetime}};
    }
};

struct ExpeditionRewardData {
    // ExpeditionDropType: Confirm 1, Draw 2 (for UnitType DrawItem).
    std::int32_t dropType = 0;
    // UnitType.
    std::int32_t unitType = 0;
    std::int32_t itemId = 0;
    std::int32_t rarity = 0;
    std::int32_t num = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"dropType", &ExpeditionRewardData::dropType},
                          Field{"unitType", &ExpeditionRewardData::unitType},
                          Field{"itemId", &ExpeditionRewardData::itemId},
                          Field{"rarity", &ExpeditionRewardData::rarity},
                          Field{"num", &ExpeditionRewardData::num}};
    }
};

struct ExpeditionTimeSavingInfo {
    std::int32_t timeSavingId = 0;
    // Uses on the day.
    std::int32_t timeSavingCount = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"timeSavingId", &ExpeditionTimeSavingInfo::timeSavingId},
                          Field{"timeSavingCount", &ExpeditionTimeSavingInfo::timeSavingCount}};
    }
};

// The quick expeditions used on one day.
struct ExpeditionTimeSavingData {
    JstDateTime targetDate = kUnsetDateTime;
    // The counts hold only for targetDate and say nothing about another day's use, so check the
    // date before relying on them. An entry is found by its timeSavingId, not by its position.
    std::optional<std::vector<ExpeditionTimeSavingInfo>> timeSavingData;

    static constexpr auto Fields() {
        return std::tuple{Field{"targetDate", &ExpeditionTimeSavingData::targetDate},
                          Field{"timeSavingData", &ExpeditionTimeSavingData::timeSavingData}};
    }
};

struct PlayerExpeditionData {
    std::shared_ptr<ExpeditionTimeSavingData> expeditionTimeSavingData;
    // The running expedition.
    std::shared_ptr<ExpeditionData> expeditionData;
    // The draw interval in minutes.
    std::int32_t drawMin = 0;
    // Rewards collected so far.
    std::optional<std::vector<ExpeditionRewardData>> rewardData;
    // Starts true, unlike the false defaults of most flags in these records, so a default-built
    // record counts as a first expedition until it is told otherwise.
    bool isFirst = true;

    static constexpr auto Fields() {
        return std::tuple{Field{"expeditionTimeSavingData", &PlayerExpeditionData::expeditionTimeSavingData},
                          Field{"expeditionData", &PlayerExpeditionData::expeditionData},
                          Field{"drawMin", &PlayerExpeditionData::drawMin},
                          Field{"rewardData", &PlayerExpeditionData::rewardData},
                          Field{"isFirst", &PlayerExpeditionData::isFirst}};
    }
};

}  // namespace KorvoFunctionApp

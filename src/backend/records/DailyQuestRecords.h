#pragma once
// The player's daily-quest state as the back end sends it.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/IsoDateTime.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct DailyQuestAchieve {
    std::int32_t achieveId = 0;
    bool isClear = false;
    // The reward was received.
    bool isRecive = false;

    static constexpr auto Fields() {
        return std::tuple{Field{"achieveId", &DailyQuestAchieve::achieveId},
                          Field{"isClear", &DailyQuestAchieve::isClear},
                          Field{"isRecive", &DailyQuestAchieve::isRecive}};
    }
};

struct PlayerDailyQuestData {
    std::int32_t stageId = 0;
    std::optional<std::vector<DailyQuestAchieve>> dailyQuestAchieve;

    static constexpr auto Fields() {
        return std::tuple{Field{"stageId", &PlayerDailyQuestData::stageId},
                          Field{"dailyQuestAchieve", &PlayerDailyQuestData::dailyQuestAchieve}};
    }
};

struct PlayerDailyQuestAchieveCount {
    std::int32_t conditionId = 0;
    std::int32_t conditionCount = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"conditionId", &PlayerDailyQuestAchieveCount::conditionId},
                          Field{"conditionCount", &PlayerDailyQuestAchieveCount::conditionCount}};
    }
};

struct PlayerDailyQuest {
    JstDateTime targetDate = kUnsetDateTime;
    std::optional<std::vector<PlayerDailyQuestData>> PlayerDailyQuestDatas;
    std::optional<std::vector<PlayerDailyQuestAchieveCount>> playerDailyQuestAchieveCounts;

    static constexpr auto Fields() {
        return std::tuple{
            Field{"targetDate", &PlayerDailyQuest::targetDate},
            Field{"PlayerDailyQuestDatas", &PlayerDailyQuest::PlayerDailyQuestDatas},
            Field{"playerDailyQuestAchieveCounts", &PlayerDailyQuest::playerDailyQuestAchieveCounts}};
    }
};

}  // namespace KorvoFunctionApp

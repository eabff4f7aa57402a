#pragma once
// The player's stage progress as the back end sends it: stages by type, play limits and event rights.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/IsoDateTime.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct StageData {
    std::int32_t stageId = 0;
    std::int32_t playCount = 0;
    std::int32_t clearCount = 0;
    bool isOpen = false;
    bool isFirstRewardReceived = false;

    static constexpr auto Fields() {
        return std::tuple{Field{"stageId", &StageData::stageId}, Field{"playCount", &StageData::playCount},
                          Field{"clearCount", &StageData::clearCount}, Field{"isOpen", &StageData::isOpen},
                          Field{"isFirstRewardReceived", &StageData::isFirstRewardReceived}};
    }
};

struct StageLists {
    // StageType.
    std::int32_t stageType = 0;
    std::optional<std::vector<StageData>> stages;

    static constexpr auto Fields() {
        return std::tuple{Field{"stageType", &StageLists::stageType}, Field{"stages", &StageLists::stages}};
    }
};

// The play limit of one limited quest group.
struct PlayLimitInfo {
    std::int32_t questGroupId = 0;
    std::int32_t limitCount = 0;
    std::int32_t playCount = 0;
    // The limit is reached.
    bool isLimit = false;

    static constexpr auto Fields() {
        return std::tuple{Field{"questGroupId", &PlayLimitInfo::questGroupId},
                          Field{"limitCount", &PlayLimitInfo::limitCount},
                          Field{"playCount", &PlayLimitInfo::playCount},
                          Field{"isLimit", &PlayLimitInfo::isLimit}};
    }
};

// The entry rights of one event.
struct EventRight {
    // The last login counted for the event.
    JstDateTime lastLoginDateTime = kUnsetDateTime;
    std::int32_t eventId = 0;
    std::int32_t rightCount = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"lastLoginDateTime", &EventRight::lastLoginDateTime},
                          Field{"eventId", &EventRight::eventId},
                          Field{"rightCount", &EventRight::rightCount}};
    }
};

struct UserStageList {
    // Stages grouped by stage type.
    std::optional<std::vector<StageLists>> stageInfo;
    std::optional<std::vector<PlayLimitInfo>> playLimitInfos;
    std::optional<std::vector<EventRight>> eventRights;

    static constexpr auto Fields() {
        return std::tuple{Field{"stageInfo", &UserStageList::stageInfo},
                          Field{"playLimitInfos", &UserStageList::playLimitInfos},
                          Field{"eventRights", &UserStageList::eventRights}};
    }
};

}  // namespace KorvoFunctionApp

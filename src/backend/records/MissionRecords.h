/*
 * Describes missions and pass progress as nested plain records. A MissionGroup holds missions and
 * a Mission holds its rewards, while MissionData keeps claimed counts and progress in separate
 * lists. Mission status, check type and group type are plain integers that start at 0, outside
 * their listed values, so a switch over them needs a branch for anything else. Some keys use
 * underscores and others inner capitals, and each string in Fields() must keep its own form.
 */
#pragma once
// Missions and passes as the back end sends them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct MissionProgress {
    std::int32_t id = 0;
    std::int32_t count = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"id", &MissionProgress::id}, Field{"count", &MissionProgress::count}};
    }
};

struct MissionReceiveAchievement {
    std::int32_t id = 0;
    // Claimed counts.
    std::optional<std::vector<std::int32_t>> countLists;

    static constexpr auto Fields() {
        return std::tuple{Field{"id", &MissionReceiveAchievement::id},
                          Field{"countLists", &MissionReceiveAchievement::countLists}};
    }
};

struct MissionData {
    std::optional<std::vector<MissionReceiveAchievement>> receiveAchievements;
    // Nothing keeps this list equal to receiveAchievements in length or order, so find entries by
    // their own id and not by a shared index.
    std::optional<std::vector<MissionProgress>> achievementMissionProgresses;
    // Event schedules whose missions were reset.
    std::optional<std::vector<std::int32_t>> resetedEventScheduleIds;

    static constexpr auto Fields() {
        return std::tuple{Field{"receiveAchievements", &MissionData::receiveAchievements},
                          Field{"achievementMissionProgresses", &MissionData::achievementMissionProgresses},
                          Field{"resetedEventScheduleIds", &MissionData::resetedEventScheduleIds}};
    }
};

// It takes unit_type and id together to identify a reward: id 5 under unit type 1 and id 5 under
// unit type 2 are different things. Do not merge or look up rewards by id alone.
struct MissionReward {
    // The id within the unit type.
    std::int32_t id = 0;
    std::int32_t amount = 0;
    // UnitType.
    std::int32_t unit_type = 0;
    std::int32_t rarity = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"id", &MissionReward::id}, Field{"amount", &MissionReward::amount},
                          Field{"unit_type", &MissionReward::unit_type},
                          Field{"rarity", &MissionReward::rarity}};
    }
};

// Test status for equality, not order, when looking for something to claim. Of the values 1, 2 and
// 3 just 2 is claimable, so status >= 2 would also take in completed missions.
struct Mission {
    std::int32_t id = 0;
    // MissionProgressStatus: Progress 1, Achieved 2 (claimable), Complete 3.
    std::int32_t status = 0;
    // MissionCheckType: Fixed 1, Loop 2.
    std::int32_t check_type = 0;
    std::int32_t display_order = 0;
    std::int32_t require_count = 0;
    std::int32_t count_limit = 0;
    std::optional<std::string> description;
    std::optional<std::vector<MissionReward>> rewards;

    static constexpr auto Fields() {
        return std::tuple{Field{"id", &Mission::id},
                          Field{"status", &Mission::status},
                          Field{"check_type", &Mission::check_type},
                          Field{"display_order", &Mission::display_order},
                          Field{"require_count", &Mission::require_count},
                          Field{"count_limit", &Mission::count_limit},
                          Field{"description", &Mission::description},
                          Field{"rewards", &Mission::rewards}};
    }
};

struct MissionGroup {
    std::int32_t id = 0;
    // MissionType: Daily 1, Weekly 2, Achievement 3, Event 4.
    std::int32_t type = 0;
    // Can be unset as well as empty, and so can the rewards inside each mission; a loop must test
    // the optional first at both levels.
    std::optional<std::vector<Mission>> missions;
    std::optional<std::string> description;
    std::int32_t count = 0;
    // MissionChallenge: the screen the group's challenge button leads to; 0 disables the button.
    std::int32_t challenge_id = 0;
    std::int32_t display_order = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"id", &MissionGroup::id},
                          Field{"type", &MissionGroup::type},
                          Field{"missions", &MissionGroup::missions},
                          Field{"description", &MissionGroup::description},
                          Field{"count", &MissionGroup::count},
                          Field{"challenge_id", &MissionGroup::challenge_id},
                          Field{"display_order", &MissionGroup::display_order}};
    }
};

// Walking stageData gives its keys in text order, as std::map compares strings: "10" comes before
// "2". Convert the keys to numbers first wherever numeric order matters.
struct MissionPassData {
    std::int32_t missionPassId = 0;
    std::int32_t point = 0;
    std::int32_t level = 0;
    // State per pass stage, keyed by a string.
    std::optional<std::map<std::string, std::int32_t>> stageData;
    std::optional<std::vector<std::int32_t>> claimedRewardIds;
    std::int32_t loopRewardCount = 0;
    std::int32_t pointAddedMultiPlayCount = 0;
    std::int32_t dailyPointAddedMultiPlayCount = 0;

    static constexpr auto Fields() {
        return std::tuple{
            Field{"missionPassId", &MissionPassData::missionPassId},
            Field{"point", &MissionPassData::point},
            Field{"level", &MissionPassData::level},
            Field{"stageData", &MissionPassData::stageData},
            Field{"claimedRewardIds", &MissionPassData::claimedRewardIds},
            Field{"loopRewardCount", &MissionPassData::loopRewardCount},
            Field{"pointAddedMultiPlayCount", &MissionPassData::pointAddedMultiPlayCount},
            Field{"dailyPointAddedMultiPlayCount", &MissionPassData::dailyPointAddedMultiPlayCount}};
    }
};

// Has the same stageData and claimedRewardIds, by key and type, as MissionPassData, but no common
// base. A change to the form of one does not reach the other.
struct RankUpPassData {
    // State per pass stage, keyed by a string.
    std::optional<std::map<std::string, std::int32_t>> stageData;
    std::optional<std::vector<std::int32_t>> claimedRewardIds;

    static constexpr auto Fields() {
        return std::tuple{Field{"stageData", &RankUpPassData::stageData},
                          Field{"claimedRewardIds", &RankUpPassData::claimedRewardIds}};
    }
};

}  // namespace KorvoFunctionApp

#pragma once
// The lists a quest result carries and the answer's members the quest flow reads (the endpoint
// of the back end's quest calls adds the rest of the answer).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/IsoDateTime.h"
#include "backend/records/QuestRecords.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct skillData {
    std::int32_t skillId = 0;
    std::int32_t level = 0;

    bool operator==(const skillData&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field{"skillId", &skillData::skillId}, Field{"level", &skillData::level}};
    }
};

// Deaths in one area: of user players and of partner players.
struct deadCount {
    std::int32_t area = 0;
    std::int32_t player = 0;
    std::int32_t npc = 0;

    bool operator==(const deadCount&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field{"area", &deadCount::area}, Field{"player", &deadCount::player},
                          Field{"npc", &deadCount::npc}};
    }
};

// Area 0 carries the whole quest's time.
struct clearTime {
    std::int32_t area = 0;
    std::int32_t clearSec = 0;

    bool operator==(const clearTime&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field{"area", &clearTime::area}, Field{"clearSec", &clearTime::clearSec}};
    }
};

struct SkillDamage {
    std::int32_t skillId = 0;
    std::int64_t damage = 0;

    bool operator==(const SkillDamage&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field{"skillId", &SkillDamage::skillId}, Field{"damage", &SkillDamage::damage}};
    }
};

struct CharacterDamage {
    std::int32_t characterId = 0;
    std::optional<std::vector<SkillDamage>> skillDamages;

    bool operator==(const CharacterDamage&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field{"characterId", &CharacterDamage::characterId},
                          Field{"skillDamages", &CharacterDamage::skillDamages}};
    }
};

struct ExperienceInfo {
    std::int32_t experience = 0;
    std::int32_t level = 0;

    bool operator==(const ExperienceInfo&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field{"experience", &ExperienceInfo::experience},
                          Field{"level", &ExperienceInfo::level}};
    }
};

// The player's level before and after a grant.
struct AddExperienceData {
    std::shared_ptr<ExperienceInfo> beforeInfo;
    std::shared_ptr<ExperienceInfo> afterInfo;

    static constexpr auto Fields() {
        return std::tuple{Field{"beforeInfo", &AddExperienceData::beforeInfo},
                          Field{"afterInfo", &AddExperienceData::afterInfo}};
    }
};

// One reward of a quest; flags are carried as booleans.
struct QuestItemData {
    // DropItemType: Drop 1, FirstClear 2, DailyAchieve 3.
    std::int32_t dropItemType = 0;
    // UnitType.
    std::int32_t unitType = 0;
    std::int32_t itemId = 0;
    std::int32_t rarity = 0;
    std::int32_t num = 0;
    bool isMultiReward = false;
    bool isFirstClear = false;
    bool isExtraReward = false;
    // Highlighted in the result's reward grid.
    bool isPickUp = false;

    bool operator==(const QuestItemData&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field{"dropItemType", &QuestItemData::dropItemType},
                          Field{"unitType", &QuestItemData::unitType},
                          Field{"itemId", &QuestItemData::itemId},
                          Field{"rarity", &QuestItemData::rarity},
                          Field{"num", &QuestItemData::num},
                          Field{"isMultiReward", &QuestItemData::isMultiReward},
                          Field{"isFirstClear", &QuestItemData::isFirstClear},
                          Field{"isExtraReward", &QuestItemData::isExtraReward},
                          Field{"isPickUp", &QuestItemData::isPickUp}};
    }
};

// The answer to a quest result: the members the result screen is built from.
struct QuestResultData {
    std::optional<std::vector<QuestItemData>> dropItem;
    std::optional<std::vector<MultiPlayerInfo>> multiPlayerInfos;
    std::shared_ptr<AddExperienceData> addExperienceData;
    JstDateTime questStartTime = kUnsetDateTime;
    // QuestApBoostType.
    std::int32_t apBoostType = 0;
    // The player-experience multiplier in 1/10000 (10000: no bonus).
    std::int32_t playerExtMultiplier = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"dropItem", &QuestResultData::dropItem},
                          Field{"multiPlayerInfos", &QuestResultData::multiPlayerInfos},
                          Field{"addExperienceData", &QuestResultData::addExperienceData},
                          Field{"questStartTime", &QuestResultData::questStartTime},
                          Field{"apBoostType", &QuestResultData::apBoostType},
                          Field{"playerExtMultiplier", &QuestResultData::playerExtMultiplier}};
    }
};

}  // namespace KorvoFunctionApp

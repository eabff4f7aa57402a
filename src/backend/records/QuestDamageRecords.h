#pragma once
// The damage-ranking records of the player data cache: the player's recorded plays
// ("QuestDamageRecord") and a page of the ranking ("QuestDamageRanking").
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/IsoDateTime.h"
#include "backend/records/QuestResultRecords.h"
#include "backend/records/RecordFields.h"

namespace KorvoFunctionApp {

struct CharacterDamageRecord {
    std::int32_t characterId = 0;
    std::int64_t damage = 0;
    std::optional<std::vector<SkillDamage>> skillDamages;

    static constexpr auto Fields() {
        return std::tuple{Field{"characterId", &CharacterDamageRecord::characterId},
                          Field{"damage", &CharacterDamageRecord::damage},
                          Field{"skillDamages", &CharacterDamageRecord::skillDamages}};
    }
};

// One recorded play.
struct DamageRecordData {
    std::int64_t totalDamage = 0;
    JstDateTime recordAt = kUnsetDateTime;
    std::optional<std::vector<CharacterDamageRecord>> characterDamages;

    static constexpr auto Fields() {
        return std::tuple{Field{"totalDamage", &DamageRecordData::totalDamage},
                          Field{"recordAt", &DamageRecordData::recordAt},
                          Field{"characterDamages", &DamageRecordData::characterDamages}};
    }
};

struct QuestDamageRecordResultData {
    std::optional<std::vector<DamageRecordData>> damageRecordList;

    static constexpr auto Fields() {
        return std::tuple{Field{"damageRecordList", &QuestDamageRecordResultData::damageRecordList}};
    }
};

struct QuestDamageRecordApiResponse : RecordApiResponse<QuestDamageRecordResultData> {};

// One entry of the ranking.
struct DamageRankData {
    std::int64_t rank = 0;
    std::int64_t score = 0;
    std::optional<std::string> userId;
    std::optional<std::string> userName;
    // The player's level.
    std::int32_t userRank = 0;
    std::int32_t iconCharacterId = 0;
    std::int32_t iconFrameId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"rank", &DamageRankData::rank},
                          Field{"score", &DamageRankData::score},
                          Field{"userId", &DamageRankData::userId},
                          Field{"userName", &DamageRankData::userName},
                          Field{"userRank", &DamageRankData::userRank},
                          Field{"iconCharacterId", &DamageRankData::iconCharacterId},
                          Field{"iconFrameId", &DamageRankData::iconFrameId}};
    }
};

// A page of the ranking with the player's own entry.
struct QuestDamageRankingData {
    std::optional<std::vector<DamageRankData>> rankPlayerList;
    std::shared_ptr<DamageRankData> selfRankData;
    std::int64_t eventRemainingTime = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"rankPlayerList", &QuestDamageRankingData::rankPlayerList},
                          Field{"selfRankData", &QuestDamageRankingData::selfRankData},
                          Field{"eventRemainingTime", &QuestDamageRankingData::eventRemainingTime}};
    }
};

struct QuestDamageRankingApiResponse : RecordApiResponse<QuestDamageRankingData> {};

}  // namespace KorvoFunctionApp

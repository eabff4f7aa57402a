/*
 * Models the report a client sends when a quest ends and the large answer that follows. The
 * request combines totals for the play with lists broken down by skill, area, character and enemy
 * race, built from the small records at the top. The answer combines rewards and damage figures
 * with refreshed sections of player state, each behind an optional or a shared pointer. Several of
 * the small records define value equality, so they can be compared directly, and some are reused
 * by the present and damage-ranking answers. Fields() again lists the members for generic code.
 */
#pragma once
// A quest's result ("QuestResult"): the request with the play's figures, and the answer with the
// lists it carries, the result screen's members and the sections the player data cache takes from
// it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/ChanceLotteryRecords.h"
#include "backend/records/DailyQuestRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/ExpeditionRecords.h"
#include "backend/records/IsoDateTime.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/QuestRecords.h"
#include "backend/records/RecordFields.h"
#include "backend/records/StageRecords.h"
#include "backend/records/StaminaRecords.h"

namespace KorvoFunctionApp {

// A request-side record that pairs a skill with its level; the lower-case type name is what
// QuestResultRequest refers to.
struct skillData {
    std::int32_t skillId = 0;
    std::int32_t level = 0;

    // The defaulted comparison checks the members in declaration order and takes in any member
    // added later without an edit, provided that member's type can be compared too.
    bool operator==(const skillData&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field{"skillId", &skillData::skillId}, Field{"level", &skillData::level}};
    }
};

// Deaths in one area: of user players and of partner players.
struct deadCount {
    // Counts belong to one area, so a quest total is a sum over the entries: areas with player
    // deaths of 1 and 2 give 3. Player and npc deaths stay separate in that sum.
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
    // Do not add up a whole list of these: with area 1 at 40 seconds and area 2 at 55, the area 0
    // entry already holds 95, and a plain sum would give 190.
    std::int32_t area = 0;
    std::int32_t clearSec = 0;

    bool operator==(const clearTime&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field{"area", &clearTime::area}, Field{"clearSec", &clearTime::clearSec}};
    }
};

// Also used by the damage-ranking records, so a change here reaches their answers as well.
struct SkillDamage {
    std::int32_t skillId = 0;
    std::int64_t damage = 0;

    bool operator==(const SkillDamage&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field{"skillId", &SkillDamage::skillId}, Field{"damage", &SkillDamage::damage}};
    }
};

// Has no total of its own; a reader who needs the sum over skills adds the entries, for example
// 1200 + 800 = 2000, using 64-bit arithmetic as the entries are 64-bit.
struct CharacterDamage {
    std::int32_t characterId = 0;
    std::optional<std::vector<SkillDamage>> skillDamages;

    // Compares the lists element by element through SkillDamage's own comparison, so order
    // matters. An absent list is not equal to an empty one.
    bool operator==(const CharacterDamage&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field{"characterId", &CharacterDamage::characterId},
                          Field{"skillDamages", &CharacterDamage::skillDamages}};
    }
};

// Pairs experience with the level at one moment; AddExperienceData holds two of these to show a
// change.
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
    // Both ends are separate pointers and start null. To find a level-up, test both and then
    // compare the levels: 11 before and 13 after is a gain of 2. No comparison operator is defined
    // here, where a defaulted one would compare addresses and not contents.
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
    // Meaningful only with unitType, as in DropItem.
    std::int32_t itemId = 0;
    std::int32_t rarity = 0;
    std::int32_t num = 0;
    bool isMultiReward = false;
    bool isFirstClear = false;
    bool isExtraReward = false;
    // Highlighted in the result's reward grid.
    bool isPickUp = false;

    // Compares the flags along with the ids and the amount, so two rewards of the same item differ
    // if just one is highlighted. Take this into account before using equality to merge
    // duplicates.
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

// The answer to a quest result.
struct QuestResultData {
    // Singular in name but a list; the field name follows the member, so keep the spelling.
    std::optional<std::vector<QuestItemData>> dropItem;
    std::shared_ptr<EquipmentList> equipmentList;
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<VirtualCurrencyInfo> virtualCurrency;
    std::shared_ptr<PlayerExpeditionData> expeditionData;
    // May be null.
    std::shared_ptr<PlayerDailyQuest> dailyQuestData;
    // The same record type as in the start answer, so code that shows the other players can serve
    // both.
    std::optional<std::vector<MultiPlayerInfo>> multiPlayerInfos;
    std::shared_ptr<AddExperienceData> addExperienceData;
    std::shared_ptr<StaminaRechargeData> staminaRechargeData;
    std::shared_ptr<UserStageList> stageList;
    std::shared_ptr<BadgeData> badgeData;
    std::shared_ptr<ResDeckList> deckData;
    // The present box's first page.
    std::shared_ptr<GetPresentResponse> presentData;
    // FeatureType values open now, and of those opened just before.
    std::optional<std::vector<std::int32_t>> openedFeatures;
    // A separate list from openedFeatures: a feature opened by this result can be announced once
    // from here, while the other list describes the state as a whole.
    std::optional<std::vector<std::int32_t>> justBeforeOpenedFeatures;
    JstDateTime questStartTime = kUnsetDateTime;
    // Show the store-review request.
    bool reviewDisplay = false;
    // A new best damage was set in the damage-ranking event.
    bool isMaxDamageUpdate = false;
    // The standing behind isMaxDamageUpdate. It is a pointer and may be null, so test it before
    // reading the event's best damage or rank.
    std::shared_ptr<DamageRankingEventInfo> damageRankingEventInfo;
    std::int64_t totalDamage = 0;
    std::optional<std::vector<CharacterDamage>> characterDamages;
    // QuestApBoostType.
    std::int32_t apBoostType = 0;
    // The player-experience multiplier in 1/10000 (10000: no bonus).
    std::int32_t playerExtMultiplier = 0;
    std::optional<std::vector<ChanceLotteryData>> chanceLotteryDatas;

    // Lists the answer's members by name. When reading playerExtMultiplier through it, divide by
    // 10000: 15000 means 1.5 times the experience. Its default of 0 is not the neutral value,
    // which is 10000.
    static constexpr auto Fields() {
        return std::tuple{Field{"dropItem", &QuestResultData::dropItem},
                          Field{"equipmentList", &QuestResultData::equipmentList},
                          Field{"itemList", &QuestResultData::itemList},
                          Field{"virtualCurrency", &QuestResultData::virtualCurrency},
                          Field{"expeditionData", &QuestResultData::expeditionData},
                          Field{"dailyQuestData", &QuestResultData::dailyQuestData},
                          Field{"multiPlayerInfos", &QuestResultData::multiPlayerInfos},
                          Field{"addExperienceData", &QuestResultData::addExperienceData},
                          Field{"staminaRechargeData", &QuestResultData::staminaRechargeData},
                          Field{"stageList", &QuestResultData::stageList},
                          Field{"badgeData", &QuestResultData::badgeData},
                          Field{"deckData", &QuestResultData::deckData},
                          Field{"presentData", &QuestResultData::presentData},
                          Field{"openedFeatures", &QuestResultData::openedFeatures},
                          Field{"justBeforeOpenedFeatures", &QuestResultData::justBeforeOpenedFeatures},
                          Field{"questStartTime", &QuestResultData::questStartTime},
                          Field{"reviewDisplay", &QuestResultData::reviewDisplay},
                          Field{"isMaxDamageUpdate", &QuestResultData::isMaxDamageUpdate},
                          Field{"damageRankingEventInfo", &QuestResultData::damageRankingEventInfo},
                          Field{"totalDamage", &QuestResultData::totalDamage},
                          Field{"characterDamages", &QuestResultData::characterDamages},
                          Field{"apBoostType", &QuestResultData::apBoostType},
                          Field{"playerExtMultiplier", &QuestResultData::playerExtMultiplier},
                          Field{"chanceLotteryDatas", &QuestResultData::chanceLotteryDatas}};
    }
};

// Enemies of one race destroyed in the play.
struct RaceEnemyDestroy {
    // The integer value of the enemy race.
    std::int32_t raceId = 0;
    // Counts one race only; a total over races is the sum of the list's entries.
    std::int32_t destroyCount = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"raceId", &RaceEnemyDestroy::raceId},
                          Field{"destroyCount", &RaceEnemyDestroy::destroyCount}};
    }
};

// A new request holds playType 0, which is none of the three listed values, so the sender has to
// set it. The lists start absent and not empty.
struct QuestResultRequest : UserIdRequest {
    std::int32_t playTime = 0;
    std::int32_t enemyDestroy = 0;
    std::int32_t semiBossDestroy = 0;
    std::int32_t bossDestroy = 0;
    // QuestPlayType: Solo 1, MultiHost 2, MultiGuest 3.
    std::int32_t playType = 0;
    std::int32_t stageId = 0;
    std::int32_t clearAreaNumber = 0;
    std::int32_t dropCoin = 0;
    // QuestEndType.
    std::int32_t questEndType = 0;
    // 1 while the first tutorial quest is played.
    std::int32_t tutorial = 0;
    std::optional<std::vector<skillData>> skills;
    std::optional<std::vector<deadCount>> deadCounts;
    // The whole quest's (area 0) first, then one per area.
    std::optional<std::vector<clearTime>> clearTimes;
    // 64-bit like the damage per skill, so large sums do not overflow on the way into the request.
    std::int64_t totalDamage = 0;
    // Uses the same element type as the answer's characterDamages, so a list can be assigned from
    // one to the other without conversion.
    std::optional<std::vector<CharacterDamage>> characterDamages;
    std::optional<std::vector<RaceEnemyDestroy>> raceEnemyDestroyList;

    // Appends the play's figures to the user part. Many entries are 32-bit integers of the same
    // type, so a name paired with the wrong counter, such as enemyDestroy with bossDestroy, would
    // compile and report false numbers.
    static constexpr auto Fields() {
        return std::tuple_cat(
            UserIdRequest::Fields(),
            std::tuple{Field{"playTime", &QuestResultRequest::playTime},
                       Field{"enemyDestroy", &QuestResultRequest::enemyDestroy},
                       Field{"semiBossDestroy", &QuestResultRequest::semiBossDestroy},
                       Field{"bossDestroy", &QuestResultRequest::bossDestroy},
                       Field{"playType", &QuestResultRequest::playType},
                       Field{"stageId", &QuestResultRequest::stageId},
                       Field{"clearAreaNumber", &QuestResultRequest::clearAreaNumber},
                       Field{"dropCoin", &QuestResultRequest::dropCoin},
                       Field{"questEndType", &QuestResultRequest::questEndType},
                       Field{"tutorial", &QuestResultRequest::tutorial},
                       Field{"skills", &QuestResultRequest::skills},
                       Field{"deadCounts", &QuestResultRequest::deadCounts},
                       Field{"clearTimes", &QuestResultRequest::clearTimes},
                       Field{"totalDamage", &QuestResultRequest::totalDamage},
                       Field{"characterDamages", &QuestResultRequest::characterDamages},
                       Field{"raceEnemyDestroyList", &QuestResultRequest::raceEnemyDestroyList}});
    }
};

struct QuestResultApiResponse : RecordApiResponse<QuestResultData> {};

}  // namespace KorvoFunctionApp

/*
 * Holds the state a quest begins with, the request that asks for it, and smaller records that
 * describe drops, fellow players, an interrupted quest and an event standing. QuestStartRequest
 * sends the stage, the deck and optional multiplayer details, and QuestStartData returns the stage
 * with its drops grouped by area. The records nest through optional vectors and shared pointers
 * and expose their members through Fields(). Other headers build on these types: the restart
 * answer embeds QuestStartData whole, and the result answer reuses the player and event records.
 */
#pragma once
// A quest's start state, the interrupted-quest state and the damage-ranking standing, with the drop
// records inside; the records of "QuestStart" and "SetMultiQuestImageWatched".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/BackendEnums.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/IsoDateTime.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/RecordFields.h"
#include "backend/records/StageRecords.h"

namespace KorvoFunctionApp {

// Flags are carried as integers.
struct DropItem {
    // UnitType.
    std::int32_t unitType = 0;
    // Read together with unitType: an item id alone does not tell which kind of unit it belongs
    // to.
    std::int32_t itemId = 0;
    std::int32_t rarity = 0;
    std::int32_t num = 0;
    // The four flags are integers that start at 0. The quest-result rewards carry booleans under
    // partly different names, such as isMultiReward, so converting between the two records needs a
    // member-by-member mapping.
    std::int32_t isMulti = 0;
    std::int32_t isFirst = 0;
    std::int32_t isExtra = 0;
    std::int32_t isPickUp = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"unitType", &DropItem::unitType}, Field{"itemId", &DropItem::itemId},
                          Field{"rarity", &DropItem::rarity},     Field{"num", &DropItem::num},
                          Field{"isMulti", &DropItem::isMulti},   Field{"isFirst", &DropItem::isFirst},
                          Field{"isExtra", &DropItem::isExtra},   Field{"isPickUp", &DropItem::isPickUp}};
    }
};

// Groups drops by area, so the drops of a whole quest are the lists of its entries joined
// together. An entry with area 2 and two items means two drops in area 2; itemDatas may be absent
// and has to be tested first.
struct AreaQuestDropItem {
    std::int32_t area = 0;
    std::optional<std::vector<DropItem>> itemDatas;

    static constexpr auto Fields() {
        return std::tuple{Field{"area", &AreaQuestDropItem::area},
                          Field{"itemDatas", &AreaQuestDropItem::itemDatas}};
    }
};

// Another player of a multiplayer quest.
struct MultiPlayerInfo {
    std::optional<std::string> userId;
    std::optional<std::string> userName;
    std::int32_t userRank = 0;
    std::int32_t characterId = 0;
    std::int32_t classType = 0;
    // Present only in this answer-side record; neither request-side player record has isFriend or
    // classType.
    bool isFriend = false;

    static constexpr auto Fields() {
        return std::tuple{Field{"userId", &MultiPlayerInfo::userId},
                          Field{"userName", &MultiPlayerInfo::userName},
                          Field{"userRank", &MultiPlayerInfo::userRank},
                          Field{"characterId", &MultiPlayerInfo::characterId},
                          Field{"classType", &MultiPlayerInfo::classType},
                          Field{"isFriend", &MultiPlayerInfo::isFriend}};
    }
};

// Serves two answers, the start of a quest and its restart, so a field added or renamed here
// changes both.
struct QuestStartData {
    JstDateTime questStartDate = kUnsetDateTime;
    // Starts at the kUnsetDateTime marker; a comparison with the current time means something only
    // after that marker has been ruled out.
    JstDateTime continueExpiryDate = kUnsetDateTime;
    std::int32_t deckNumber = 0;
    std::optional<std::vector<DeckCharacterStatus>> deckCharacterStatus;
    std::int32_t stageId = 0;
    // The stage's own record, which can be null while stageId still holds a number, so do not take
    // a non-zero id as proof that the pointer is set.
    std::shared_ptr<StageData> stage;
    std::int32_t areaNum = 0;
    std::optional<std::vector<AreaQuestDropItem>> dropItemListByAreaList;
    // A flat list, unlike dropItemListByAreaList: these items carry no area number.
    std::optional<std::vector<DropItem>> extraRewardItems;
    std::optional<std::vector<MultiPlayerInfo>> multiPlayerInfos;
    std::optional<std::string> historyObjectId;
    std::int32_t damageRankingEventId = 0;
    std::optional<std::vector<deckSkill>> deckSkills;
    // QuestApBoostType, or null.
    std::optional<std::int32_t> apBoostType;
    std::optional<std::vector<UseItemData>> useItemList;
    // A plain bool cannot tell "false" from "not set"; both read as false.
    bool isRoom = false;

    // The static function needs no object: it yields pointers to members, which the caller applies
    // to a concrete QuestStartData to read or write the value.
    static constexpr auto Fields() {
        return std::tuple{Field{"questStartDate", &QuestStartData::questStartDate},
                          Field{"continueExpiryDate", &QuestStartData::continueExpiryDate},
                          Field{"deckNumber", &QuestStartData::deckNumber},
                          Field{"deckCharacterStatus", &QuestStartData::deckCharacterStatus},
                          Field{"stageId", &QuestStartData::stageId},
                          Field{"stage", &QuestStartData::stage},
                          Field{"areaNum", &QuestStartData::areaNum},
                          Field{"dropItemListByAreaList", &QuestStartData::dropItemListByAreaList},
                          Field{"extraRewardItems", &QuestStartData::extraRewardItems},
                          Field{"multiPlayerInfos", &QuestStartData::multiPlayerInfos},
                          Field{"historyObjectId", &QuestStartData::historyObjectId},
                          Field{"damageRankingEventId", &QuestStartData::damageRankingEventId},
                          Field{"deckSkills", &QuestStartData::deckSkills},
                          Field{"apBoostType", &QuestStartData::apBoostType},
                          Field{"useItemList", &QuestStartData::useItemList},
                          Field{"isRoom", &QuestStartData::isRoom}};
    }
};

// The interrupted quest. A resume is offered while countByDay < continueLimitCount and not isExpired.
struct QuestContinueData {
    // ContinueType.
    std::int32_t continueType = 0;
    JstDateTime expiryDate = kUnsetDateTime;
    bool isExpired = false;
    // With a limit of 3, counts 0, 1 and 2 still allow a resume and 3 does not, because the
    // comparison is strict. A default record has 0 and 0, and 0 < 0 is false, so it offers none.
    std::int32_t countByDay = 0;
    std::int32_t continueLimitCount = 0;
    std::int32_t questId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"continueType", &QuestContinueData::continueType},
                          Field{"expiryDate", &QuestContinueData::expiryDate},
                          Field{"isExpired", &QuestContinueData::isExpired},
                          Field{"countByDay", &QuestContinueData::countByDay},
                          Field{"continueLimitCount", &QuestContinueData::continueLimitCount},
                          Field{"questId", &QuestContinueData::questId}};
    }
};

// The player's standing in the current damage-ranking event.
struct DamageRankingEventInfo {
    std::int32_t eventId = 0;
    // The player's best damage in the event.
    std::int64_t maxDamage = 0;
    // 32-bit, while the rank in a ranking entry is 64-bit; 0 is the starting value.
    std::int32_t rank = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"eventId", &DamageRankingEventInfo::eventId},
                          Field{"maxDamage", &DamageRankingEventInfo::maxDamage},
                          Field{"rank", &DamageRankingEventInfo::rank}};
    }
};

// Another user of a multiplayer quest, as the start request may name it.
struct MultiUserRequestInfo {
    // Spelled userId here and userID in MultiPlayerRequestInfo, which otherwise has the same
    // members. The two are separate types with different field names, so they must not be merged
    // or have their spelling evened out.
    std::optional<std::string> userId;
    std::optional<std::string> userName;
    std::int32_t userRank = 0;
    std::int32_t characterId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"userId", &MultiUserRequestInfo::userId},
                          Field{"userName", &MultiUserRequestInfo::userName},
                          Field{"userRank", &MultiUserRequestInfo::userRank},
                          Field{"characterId", &MultiUserRequestInfo::characterId}};
    }
};

// Another player of a multiplayer quest, as the start request names it.
struct MultiPlayerRequestInfo {
    // The capital "ID" is part of the field name given in Fields(), not a slip to tidy up:
    // changing the string changes the name under which the value is listed.
    std::optional<std::string> userID;
    std::optional<std::string> userName;
    std::int32_t userRank = 0;
    std::int32_t characterId = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"userID", &MultiPlayerRequestInfo::userID},
                          Field{"userName", &MultiPlayerRequestInfo::userName},
                          Field{"userRank", &MultiPlayerRequestInfo::userRank},
                          Field{"characterId", &MultiPlayerRequestInfo::characterId}};
    }
};

// A new request has stage 0, deck 0 and absent lists, so the caller fills in the stage and the
// deck before sending. The members that match QuestStartData by name are independent copies, and
// changing one record does not change the other.
struct QuestStartRequest : UserIdRequest {
    std::int32_t stageId = 0;
    std::int32_t deckNumber = 0;
    // HP and attack per deck position as the client computed them.
    std::optional<std::vector<DeckCharacterStatus>> deckCharacterStatus;
    // The client leaves it null.
    std::optional<std::vector<MultiUserRequestInfo>> multiUserInfos;
    // The list to use for naming the other players, since multiUserInfos stays null.
    std::optional<std::vector<MultiPlayerRequestInfo>> multiPlayerInfos;
    std::optional<std::string> multiRoomId;
    std::optional<std::vector<deckSkill>> deckSkills;
    // QuestApBoostType; null is allowed but never sent (a new request holds None).
    std::optional<std::int32_t> apBoostType = static_cast<std::int32_t>(QuestApBoostType::None);
    std::optional<std::vector<UseItemData>> useItemList;
    bool isRoom = false;

    // The tuple repeats the members in declaration order after the inherited ones. apBoostType is
    // listed as an optional, so code walking the fields meets its wrapper and not a bare integer,
    // although a new request already holds a value.
    static constexpr auto Fields() {
        return std::tuple_cat(
            UserIdRequest::Fields(),
            std::tuple{Field{"stageId", &QuestStartRequest::stageId},
                       Field{"deckNumber", &QuestStartRequest::deckNumber},
                       Field{"deckCharacterStatus", &QuestStartRequest::deckCharacterStatus},
                       Field{"multiUserInfos", &QuestStartRequest::multiUserInfos},
                       Field{"multiPlayerInfos", &QuestStartRequest::multiPlayerInfos},
                       Field{"multiRoomId", &QuestStartRequest::multiRoomId},
                       Field{"deckSkills", &QuestStartRequest::deckSkills},
                       Field{"apBoostType", &QuestStartRequest::apBoostType},
                       Field{"useItemList", &QuestStartRequest::useItemList},
                       Field{"isRoom", &QuestStartRequest::isRoom}});
    }
};

struct QuestStartApiResponse : RecordApiResponse<QuestStartData> {};

// Carries just the inherited user part; the call itself is the message.
struct SetMultiQuestImageWatchedRequest : UserIdRequest {};

// Returns the player's record instead of a plain string, so the caller can take over the updated
// state from the answer; userInfo may be null.
struct SetMultiQuestImageWatchedResultData {
    std::shared_ptr<PlayerInfo> userInfo;

    static constexpr auto Fields() {
        return std::tuple{Field{"userInfo", &SetMultiQuestImageWatchedResultData::userInfo}};
    }
};

struct SetMultiQuestImageWatchedApiResponse : RecordApiResponse<SetMultiQuestImageWatchedResultData> {};

}  // namespace KorvoFunctionApp

/*
 * Checks how the back end's record types map to JSON, in both directions. Default records are
 * written to compare their member names with word lists, and samples are read and written back to
 * show that no value is lost or moved. Further tests set members by hand and compare the written
 * request, read partial input to see which defaults remain, and feed values of the wrong kind to
 * check the error that names the place. Most cases sit in tables that small helpers walk through,
 * with the case name added to any failure message.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordTestSupport.h"
#include "backend/records/ChanceLotteryRecords.h"
#include "backend/records/CharacterFunctionRecords.h"
#include "backend/records/DailyQuestRecords.h"
#include "backend/records/DeckFunctionRecords.h"
#include "backend/records/EquipmentFunctionRecords.h"
#include "backend/records/ExpeditionRecords.h"
#include "backend/records/FriendRecords.h"
#include "backend/records/GachaRecords.h"
#include "backend/records/HomeRecords.h"
#include "backend/records/ItemUseRecords.h"
#include "backend/records/MatchingRecords.h"
#include "backend/records/MissionRecords.h"
#include "backend/records/PlayerSettingRecords.h"
#include "backend/records/QuestDamageRecords.h"
#include "backend/records/QuestRecords.h"
#include "backend/records/QuestResultRecords.h"
#include "backend/records/RewardRecords.h"
#include "backend/records/ShopRecords.h"
#include "backend/records/StageRecords.h"
#include "backend/records/StaminaRecords.h"
#include "backend/records/TreasureRecords.h"

using namespace KorvoFunctionApp;
using recordtest::MemberNames;
using recordtest::ReadThenWrite;
using recordtest::Via;
using recordtest::Words;

namespace {

// What a record of each kind writes when nothing is set.
template <Record R>
Json Written() {
    // Works as a listing of names because a member without a value is still written, as null,
    // instead of being left out. A default record therefore shows its complete set of keys without
    // any setup.
    return WriteRecord(R{});
}

// One row of a member table: the record's name for failure messages, the JSON of a default record,
// and the expected keys as one string separated by spaces. Written runs while the table is being
// built, so the rows hold plain JSON and records of different types fit in one vector.
struct MembersCase {
    const char* record;
    Json written;
    std::string members;
};

// The four members that requests made for a user begin with. The space at the end lets a row
// append its own names directly: adding "name" gives five separate words, where without the space
// the last two would join into "userIDname".
const std::string kUserRequest = "appVersion storeType dataVersion userID ";
// The members of an answer around its payload. Whatever an answer carries of its own sits inside
// data, so rows for answers use this string unchanged and the payload record gets a row to itself.
const std::string kResponse = "timestamp appVersion dataVersion maintenanceStartTime status data";

void ExpectMembers(const std::vector<MembersCase>& cases) {
    for (const MembersCase& c : cases) {
        // The rows share one assertion, so without the trace a failure would not tell which record
        // it belongs to.
        SCOPED_TRACE(c.record);
        // A missing, extra or differently spelled key fails the row. EXPECT lets the loop go on,
        // so one run reports every record that differs.
        EXPECT_EQ(MemberNames(c.written), Words(c.members));
    }
}

// One row of a round-trip table. Via gives a function that reads JSON into one record type and
// writes that record out again, which hides the type and lets the rows share a vector.
struct RoundTrip {
    const char* name;
    ReadThenWrite read;
    const char* sample;
};

// The sample reads and writes back as it was: every member is read under its name and kind.
void ExpectRoundTrips(const std::vector<RoundTrip>& cases) {
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsing the text first means that the line breaks and indentation inside the samples
        // play no part in the comparison.
        const Json sample = Json::parse(c.sample);
        // The comparison is for equality, so a sample has to spell out each member of its record,
        // nulls included: a key left out would come back as null or a default and differ. A key
        // that the record does not know would be lost on reading and differ as well.
        EXPECT_EQ(c.read(sample), sample);
    }
}

}  // namespace

// The lists hold the keys as they travel, odd spellings included, such as isRecive, apRecieve and
// resetedEventScheduleIds. Correcting one in a record changes the JSON, so a record and its row
// may change only together with the back end.
TEST(BackendRecordsTest, TheSharedRecordsWriteExactlyTheirMembers) {
    // Styles differ between records and even inside one: StaminaRechargeData has ap beside
    // RechargeTime, while ProductRewardItem and the Mission records use underscores. ItemData and
    // ExpeditionRewardData each put one key of their own before the four keys of ItemRewardData.
    ExpectMembers({
        {"StaminaRechargeData", Written<StaminaRechargeData>(), "ap RechargeTime SecondsToRecharge"},
        {"PlayerStaminaRecoverData", Written<PlayerStaminaRecoverData>(), "targetDate recoverData"},
        {"StaminaRecoverInfo", Written<StaminaRecoverInfo>(), "recoverType recoverCount"},
        {"ItemRewardData", Written<ItemRewardData>(), "unitType itemId rarity num"},
        {"ItemData", Written<ItemData>(), "isAdd unitType itemId rarity num"},
        {"RewardItem", Written<RewardItem>(), "dayID itemID amount unitType rarity"},
        {"ProductRewardItem", Written<ProductRewardItem>(), "equipments_id amount unit_type rarity"},
        {"ResDeckList", Written<ResDeckList>(), "deckList"},
        {"StageData", Written<StageData>(), "stageId playCount clearCount isOpen isFirstRewardReceived"},
        {"StageLists", Written<StageLists>(), "stageType stages"},
        {"UserStageList", Written<UserStageList>(), "stageInfo playLimitInfos eventRights"},
        {"PlayLimitInfo", Written<PlayLimitInfo>(), "questGroupId limitCount playCount isLimit"},
        {"EventRight", Written<EventRight>(), "lastLoginDateTime eventId rightCount"},
        {"ChanceLotteryData", Written<ChanceLotteryData>(),
         "chanceLotteryId gachaCoin gachaCount premiumPower exchangePoint exchangeDataList claimedRewardIds "
         "coinBuyCount"},
        {"ChanceLotteryExchangeData", Written<ChanceLotteryExchangeData>(), "exchangeId count"},
        {"WishList", Written<WishList>(), "weaponLists armorSeriesIdLists"},
        {"WishListEquipment", Written<WishListEquipment>(), "equipmentId rarity"},
        {"DamageRankingEventInfo", Written<DamageRankingEventInfo>(), "eventId maxDamage rank"},
        {"PlayerDailyQuest", Written<PlayerDailyQuest>(),
         "targetDate PlayerDailyQuestDatas playerDailyQuestAchieveCounts"},
        {"PlayerDailyQuestData", Written<PlayerDailyQuestData>(), "stageId dailyQuestAchieve"},
        {"DailyQuestAchieve", Written<DailyQuestAchieve>(), "achieveId isClear isRecive"},
        {"PlayerDailyQuestAchieveCount", Written<PlayerDailyQuestAchieveCount>(),
         "conditionId conditionCount"},
        {"MissionData", Written<MissionData>(),
         "receiveAchievements achievementMissionProgresses resetedEventScheduleIds"},
        {"MissionProgress", Written<MissionProgress>(), "id count"},
        {"MissionReceiveAchievement", Written<MissionReceiveAchievement>(), "id countLists"},
        {"MissionGroup", Written<MissionGroup>(),
         "id type missions description count challenge_id display_order"},
        {"Mission", Written<Mission>(),
         "id status check_type display_order require_count count_limit description rewards"},
        {"MissionReward", Written<MissionReward>(), "id amount unit_type rarity"},
        {"MissionPassData", Written<MissionPassData>(),
         "missionPassId point level stageData claimedRewardIds loopRewardCount pointAddedMultiPlayCount "
         "dailyPointAddedMultiPlayCount"},
        {"RankUpPassData", Written<RankUpPassData>(), "stageData claimedRewardIds"},
        {"ShopTypeList", Written<ShopTypeList>(), "shopType shopTypeName shopDetails"},
        {"ShopDetail", Written<ShopDetail>(),
         "shopId targetType productCategory productId limit displayItemId displayAmount playerShopInfo"},
        {"PlayerShopInfo", Written<PlayerShopInfo>(), "shopId detailId buyCount lastBuyDatetime"},
        {"GachaList", Written<GachaList>(),
         "gachaId srRemainingCount exRemainingCount pickupRemainingCount gachaButtonInfos wishList"},
        {"GachaButton", Written<GachaButton>(), "gachaButtonId gachaInfo"},
        {"PlayerGachaButtonInfo", Written<PlayerGachaButtonInfo>(),
         "gachaButtonId buttonDrawCount lastBuyDatetime"},
        {"PeriodChangeStoreData", Written<PeriodChangeStoreData>(),
         "totalRewardGroupId claimedDays nextResetTime listViewTime lastPurchaseTime totalPurchaseDays"},
        {"PlayerExpeditionData", Written<PlayerExpeditionData>(),
         "expeditionTimeSavingData expeditionData drawMin rewardData isFirst"},
        {"ExpeditionData", Written<ExpeditionData>(),
         "expeditionId stageClearCount startDatetime endDatetime"},
        {"ExpeditionRewardData", Written<ExpeditionRewardData>(), "dropType unitType itemId rarity num"},
        {"ExpeditionTimeSavingData", Written<ExpeditionTimeSavingData>(), "targetDate timeSavingData"},
        {"ExpeditionTimeSavingInfo", Written<ExpeditionTimeSavingInfo>(), "timeSavingId timeSavingCount"},
        {"FriendLists", Written<FriendLists>(), "friends follows followers recommendation"},
        {"FriendsData", Written<FriendsData>(),
         "userId userName userRank attack hp lastLogin isApSend apRecieve characterId totalPower"},
        {"TreasureData", Written<TreasureData>(), "isSale treasureId rarity level"},
        {"TreasureBoxInfo", Written<TreasureBoxInfo>(), "level"},
        {"ReturnTreasureData", Written<ReturnTreasureData>(),
         "treasureDatas saleGold virtualCurrency playerTreasureDatas itemList badgeData presentData "
         "deckData"},
        {"CharacterLevelupInfo", Written<CharacterLevelupInfo>(), "level hp attack"},
        {"EquipmentGradeStatusInfo", Written<EquipmentGradeStatusInfo>(),
         "rarity awakened hp attack levelLimit level"},
    });
}

// Covers the large home answer, whose keys include expeditinId and isInfomation, and the small
// setting requests. Most of those requests add only a few keys to the shared four, and HomeRequest
// and SetTermsConfirmedRequest add none.
TEST(BackendRecordsTest, TheHomeAndPlayerSettingRecordsWriteExactlyTheirMembers) {
    // SetPlayerInfoCharaIdResponseData has an empty list on purpose: its answer has a data member,
    // but the record inside it holds nothing. Giving that record a member would fail its row.
    ExpectMembers({
        {"HomeRequest", Written<HomeRequest>(), kUserRequest},
        {"HomeApiResponse", Written<HomeApiResponse>(), kResponse},
        {"HomeData", Written<HomeData>(),
         "playerData characterList assistCharacterList itemList equipmentList trainingData expeditionData "
         "dailyQuestData expeditinId dailyLoginRewards dailyLoginReward totalLoginReward friendLists "
         "staminaRechargeData nftCharacterItems playerStaminaRecover openedFeatures justBeforeOpenedFeatures "
         "treasureDatas treasureBoxInfo rankUpPassData deckData stageList ShopTypeLists gachaLists "
         "presentData "
         "presentReceiveData questContinueData isInfomation chanceLotteryDatas newCharaEffectList "
         "damageRankingEventInfo myRoomCharacterIds nftCharacters"},
        {"PlayerTrainingData", Written<PlayerTrainingData>(), "trainingDatas"},
        {"LoginRewardInfo", Written<LoginRewardInfo>(), "loginBonusId loginDay dailyLoginReward"},
        {"NftCharacterItem", Written<NftCharacterItem>(),
         "characterId nftAddItemType isDeck breforeAwakened afterAwakened returnItems"},
        {"ResNftCharaData", Written<ResNftCharaData>(), "characterId nftCharaInfoList"},
        {"TrainingData", Written<TrainingData>(), "trainingId level"},
        {"InputNameRequest", Written<InputNameRequest>(), kUserRequest + "name"},
        {"InputNameApiResponse", Written<InputNameApiResponse>(), kResponse},
        {"InputNameResponseData", Written<InputNameResponseData>(),
         "playerName itemList virtualCurrency nameChangeCounter"},
        {"SetPlayerInfoCharaIdRequest", Written<SetPlayerInfoCharaIdRequest>(),
         kUserRequest + "homeCharacterId iconCharacterId iconFrameId myRoomCharacterIds"},
        {"SetPlayerInfoCharaIdApiResponseData", Written<SetPlayerInfoCharaIdApiResponseData>(), kResponse},
        {"SetPlayerInfoCharaIdResponseData", Written<SetPlayerInfoCharaIdResponseData>(), ""},
        {"SetMovieWatchedRequest", Written<SetMovieWatchedRequest>(), kUserRequest + "flagType"},
        {"SetMovieWatchedApiResponse", Written<SetMovieWatchedApiResponse>(), kResponse},
        {"SetTermsConfirmedRequest", Written<SetTermsConfirmedRequest>(), kUserRequest},
        {"SetTermsConfirmedApiResponse", Written<SetTermsConfirmedApiResponse>(), kResponse},
        {"SetTutorialProgressRequest", Written<SetTutorialProgressRequest>(),
         kUserRequest + "tutorialProgress"},
        {"SetTutorialProgressApiResponse", Written<SetTutorialProgressApiResponse>(), kResponse},
        {"SetReviewStatusRequest", Written<SetReviewStatusRequest>(), kUserRequest + "status"},
        {"SetReviewStatusApiResponse", Written<SetReviewStatusApiResponse>(), kResponse},
    });
}

// Requests, answers and payloads stand in separate rows, so a failure shows whether the shared
// frame or the payload changed. EquipmentLevelupInfo and EquipmentLeveldownInfo have equal lists
// but are two types, and a change to one does not carry over to the other.
TEST(BackendRecordsTest, TheCharacterDeckEquipmentAndItemRecordsWriteExactlyTheirMembers) {
    // The keys that the level-up, level-down, grade-up and grade-down payloads have in common.
    // itemList is not among them, because the grade-down payload has returnItemList and no
    // itemList; the other three name it themselves. EquipmentGradeupAllData has no characterList
    // or deckData and therefore spells out its whole list.
    const std::string equipmentAnswer =
        "equipmentList characterList virtualCurrency deckData badgeData presentData ";
    ExpectMembers({
        {"CharacterListRequest", Written<CharacterListRequest>(), kUserRequest},
        {"CharacterListApiResponse", Written<CharacterListApiResponse>(), kResponse},
        {"CharacterListResponseData", Written<CharacterListResponseData>(),
         "characterList itemList equipmentList"},
        {"EquipmentListData", Written<EquipmentListData>(), "equipments"},
        {"EquipmentInfo", Written<EquipmentInfo>(), "equipmentInstanceId equipmentId"},
        {"CharacterLevelupRequest", Written<CharacterLevelupRequest>(),
         kUserRequest + "characterUniqueId characterLevelTo"},
        {"CharacterLevelupApiResponse", Written<CharacterLevelupApiResponse>(), kResponse},
        {"CharacterLevelupData", Written<CharacterLevelupData>(),
         "before characterData itemList characterList virtualCurrency deckData badgeData"},
        {"CharacterEvolutionRequest", Written<CharacterEvolutionRequest>(),
         kUserRequest + "characterUniqueId"},
        {"CharacterEvolutionApiResponse", Written<CharacterEvolutionApiResponse>(), kResponse},
        {"CharacterEvolutionData", Written<CharacterEvolutionData>(),
         "characterData itemList characterList deckData badgeData"},
        {"CharacterReleaseRequest", Written<CharacterReleaseRequest>(),
         kUserRequest + "characterId releaseType tutorial"},
        {"CharacterReleaseApiResponse", Written<CharacterReleaseApiResponse>(), kResponse},
        {"CharacterReleaseResponseData", Written<CharacterReleaseResponseData>(),
         "characterList itemList virtualCurrency"},
        {"AssistCharacterLevelupRequest", Written<AssistCharacterLevelupRequest>(),
         kUserRequest + "assistCharacterUniqueId assistCharacterLevelTo"},
        {"AssistCharacterLevelupApiResponse", Written<AssistCharacterLevelupApiResponse>(), kResponse},
        {"AssistCharacterLevelupData", Written<AssistCharacterLevelupData>(),
         "before assistCharacterData itemList assistCharacterList virtualCurrency deckData badgeData"},
        {"AssistCharacterAddAwakeningExpRequest", Written<AssistCharacterAddAwakeningExpRequest>(),
         kUserRequest + "assistCharacterUniqueId itemUseNum"},
        {"AssistCharacterAddAwakeningExpApiResponse", Written<AssistCharacterAddAwakeningExpApiResponse>(),
         kResponse},
        {"AssistCharacterAddAwakeningExpData", Written<AssistCharacterAddAwakeningExpData>(),
         "beforeAssistCharacterData afterAssistCharacterData itemList assistCharacterList deckData "
         "badgeData"},
        {"SetEquipmentRequest", Written<SetEquipmentRequest>(), kUserRequest + "characterUniqueId equip"},
        {"SetEquipmentApiResponse", Written<SetEquipmentApiResponse>(), kResponse},
        {"SetEquipmentData", Written<SetEquipmentData>(), "characterData characterList deckData"},
        {"GetDeckListRequest", Written<GetDeckListRequest>(), kUserRequest},
        {"GetDeckListApiResponse", Written<GetDeckListApiResponse>(), kResponse},
        {"GetDeckInfo", Written<GetDeckInfo>(), "deckData"},
        {"SetDeckRequest", Written<SetDeckRequest>(), kUserRequest + "deckDatas tutorial"},
        {"SetDeckInfo", Written<SetDeckInfo>(), "deckNumber deckName deckChara deckAssistChara"},
        {"DeckCharacterData", Written<DeckCharacterData>(),
         "position characterDataId charaEquip resonance combatPower hp attack mainSkillIds subSkillIds"},
        {"DeckAssistCharacterData", Written<DeckAssistCharacterData>(),
         "position assistCharacterDataId hp attack"},
        {"SetDeckApiResponse", Written<SetDeckApiResponse>(), kResponse},
        {"ResDeckListWithBadge", Written<ResDeckListWithBadge>(), "deckData badgeData"},
        {"SetDeckImageWatchedRequest", Written<SetDeckImageWatchedRequest>(), kUserRequest},
        {"SetDeckImageWatchedApiResponse", Written<SetDeckImageWatchedApiResponse>(), kResponse},
        {"DeckImageWatchedResultData", Written<DeckImageWatchedResultData>(), "userInfo"},
        {"GetEquipmentApiResponse", Written<GetEquipmentApiResponse>(), kResponse},
        {"GetEquipmentListData", Written<GetEquipmentListData>(), "equipmentList"},
        {"EquipmentLevelupRequest", Written<EquipmentLevelupRequest>(),
         kUserRequest + "itemInstanceId equipmentLevelTo"},
        {"EquipmentLevelupApiResponse", Written<EquipmentLevelupApiResponse>(), kResponse},
        {"EquipmentLevelupData", Written<EquipmentLevelupData>(),
         "before equipmentData itemList " + equipmentAnswer},
        {"EquipmentLevelupInfo", Written<EquipmentLevelupInfo>(), "level hp attack"},
        {"EquipmentLeveldownRequest", Written<EquipmentLeveldownRequest>(), kUserRequest + "itemInstanceId"},
        {"EquipmentLeveldownApiResponse", Written<EquipmentLeveldownApiResponse>(), kResponse},
        {"EquipmentLeveldownData", Written<EquipmentLeveldownData>(),
         "before equipmentData returnItem itemList " + equipmentAnswer},
        {"EquipmentLeveldownInfo", Written<EquipmentLeveldownInfo>(), "level hp attack"},
        {"EquipmentGradeupRequest", Written<EquipmentGradeupRequest>(),
         kUserRequest + "baseItemInstanceId materialItemInstanceId"},
        {"EquipmentGradeupApiResponse", Written<EquipmentGradeupApiResponse>(), kResponse},
        {"EquipmentGradeupData", Written<EquipmentGradeupData>(),
         "before equipmentData levelUpItems itemList " + equipmentAnswer},
        {"EquipmentGradeupAllRequest", Written<EquipmentGradeupAllRequest>(), kUserRequest},
        {"EquipmentGradeupAllApiResponse", Written<EquipmentGradeupAllApiResponse>(), kResponse},
        {"EquipmentGradeupAllData", Written<EquipmentGradeupAllData>(),
         "levelUpItems upgradeEquipments itemList equipmentList virtualCurrency badgeData presentData"},
        {"EquipmentGradedownRequest", Written<EquipmentGradedownRequest>(),
         kUserRequest + "baseItemInstanceId"},
        {"EquipmentGradedownApiResponse", Written<EquipmentGradedownApiResponse>(), kResponse},
        {"EquipmentGradedownData", Written<EquipmentGradedownData>(),
         "before returnItemList equipmentData " + equipmentAnswer},
        {"EquipmentLockRequest", Written<EquipmentLockRequest>(), kUserRequest + "lockDatas"},
        {"EquipmentLockData", Written<EquipmentLockData>(), "itemInstanceId locked"},
        {"EquipmentLockApiResponse", Written<EquipmentLockApiResponse>(), kResponse},
        {"EquipmentLockResData", Written<EquipmentLockResData>(), "equipmentList"},
        {"EquipmentGradeupImageWatchedRequest", Written<EquipmentGradeupImageWatchedRequest>(), kUserRequest},
        {"EquipmentGradeupImageWatchedApiResponse", Written<EquipmentGradeupImageWatchedApiResponse>(),
         kResponse},
        {"EquipmentGradeupImageWatchedResultData", Written<EquipmentGradeupImageWatchedResultData>(),
         "userInfo"},
        {"ItemUseRequest", Written<ItemUseRequest>(), kUserRequest + "itemInstanceId useNum"},
        {"ItemUseApiResponse", Written<ItemUseApiResponse>(), kResponse},
        {"ItemUseResponseData", Written<ItemUseResponseData>(),
         "itemList equipmentList virtualCurrency userInfo addExperienceData itemRewardDatas badgeData "
         "presentData"},
        {"SelectBoxItemUseRequest", Written<SelectBoxItemUseRequest>(),
         kUserRequest + "selectItemId selectItems"},
        {"SelectBox", Written<SelectBox>(), "detailId num"},
        {"SelectBoxItemUseApiResponse", Written<SelectBoxItemUseApiResponse>(), kResponse},
        {"SelectBoxResult", Written<SelectBoxResult>(), "itemList equipmentList badgeData presentData"},
    });
}

// Some names here mislead: MatchingStandbyData and MatchingDisconnectionData are whole answers
// with the shared frame, not payloads, as their rows show.
TEST(BackendRecordsTest, TheQuestMatchingStaminaAndDamageRankingRecordsWriteExactlyTheirMembers) {
    // Used for two records with equal keys but different contents. EquipmentByPartData holds one
    // item for a part, while EquipmentResonanceDetailData holds a group of three slots for it, so
    // a mix-up of the two would pass this table and show only in the round trip of a ranked user's
    // deck.
    const std::string parts = "weapon arm necklace armor boots earrings";
    // MultiUserRequestInfo writes userId and MultiPlayerRequestInfo writes userID. The two differ
    // in nothing but the case of one letter, so they cannot share a list.
    ExpectMembers({
        {"QuestStartRequest", Written<QuestStartRequest>(),
         kUserRequest + "stageId deckNumber deckCharacterStatus multiUserInfos multiPlayerInfos multiRoomId "
                        "deckSkills apBoostType useItemList isRoom"},
        {"MultiUserRequestInfo", Written<MultiUserRequestInfo>(), "userId userName userRank characterId"},
        {"MultiPlayerRequestInfo", Written<MultiPlayerRequestInfo>(), "userID userName userRank characterId"},
        {"QuestStartApiResponse", Written<QuestStartApiResponse>(), kResponse},
        {"QuestResultRequest", Written<QuestResultRequest>(),
         kUserRequest + "playTime enemyDestroy semiBossDestroy bossDestroy playType stageId clearAreaNumber "
                        "dropCoin questEndType tutorial skills deadCounts clearTimes totalDamage "
                        "characterDamages raceEnemyDestroyList"},
        {"RaceEnemyDestroy", Written<RaceEnemyDestroy>(), "raceId destroyCount"},
        {"QuestResultApiResponse", Written<QuestResultApiResponse>(), kResponse},
        {"MatchingStandbyRequest", Written<MatchingStandbyRequest>(), kUserRequest + "stageId apBoostType"},
        {"MatchingStandbyData", Written<MatchingStandbyData>(), kResponse},
        {"MatchingDisconnectionRequest", Written<MatchingDisconnectionRequest>(), kUserRequest},
        {"MatchingDisconnectionData", Written<MatchingDisconnectionData>(), kResponse},
        {"StaminaRecoverRequest", Written<StaminaRecoverRequest>(), kUserRequest + "recoverType"},
        {"StaminaRecoverApiResponse", Written<StaminaRecoverApiResponse>(), kResponse},
        {"QuestDamageRecordRequest", Written<QuestDamageRecordRequest>(), kUserRequest + "eventId"},
        {"QuestDamageRankingRequest", Written<QuestDamageRankingRequest>(),
         kUserRequest + "eventId startRank"},
        {"QuestDamageRankingDetailRequest", Written<QuestDamageRankingDetailRequest>(),
         kUserRequest + "viewUserId eventId"},
        {"QuestDamageRankingDetailApiResponse", Written<QuestDamageRankingDetailApiResponse>(), kResponse},
        {"QuestDamageRankingDetailData", Written<QuestDamageRankingDetailData>(),
         "deckInfoList assistCharacterList"},
        {"DamageRankDeckInfoData", Written<DamageRankDeckInfoData>(),
         "position characterId level hp attack awakened mainSkillIds subSkillIds equipmentByPartData "
         "resonance"},
        {"EquipmentByPartData", Written<EquipmentByPartData>(), parts},
        {"EquipmentResonanceDetailData", Written<EquipmentResonanceDetailData>(), parts},
        {"ResonanceSlotEquipmentData", Written<ResonanceSlotEquipmentData>(), "slot1 slot2 slot3"},
    });
    // A new start request holds no boost (0, not null); a new ranking page starts at rank 1.
    EXPECT_EQ(Written<QuestStartRequest>()["apBoostType"], 0);
    EXPECT_EQ(Written<MatchingStandbyRequest>()["apBoostType"], 0);
    EXPECT_EQ(Written<QuestDamageRankingRequest>()["startRank"], 1);
    // A list that was never set is null, not an empty array. Asking for a key that does not exist
    // would give null here too, so it is the row for QuestStartRequest above that shows the key is
    // really written.
    EXPECT_TRUE(Written<QuestStartRequest>()["multiUserInfos"].is_null());
}

// These records nest several levels deep, so the samples also test that inner records and lists of
// records are read by their own rules. The request samples include the shared members, once with
// values and once with null for the two versions, to show that neither form is changed on the way.
TEST(BackendRecordsTest, TheQuestAndDamageRankingRecordsReadAndWriteBackEveryMember) {
    // The samples mix null and empty lists on purpose: subSkillIds is [] in the quest start and
    // null in the ranked deck, and each must come back as it was. totalDamage is 9876543210, above
    // the 4294967296 values that 32 bits can tell apart. In the resonance part only slot2 is
    // filled, so a slot that moved would be noticed.
    ExpectRoundTrips({
        {"a quest start", Via<QuestStartRequest>(),
         R"({"appVersion":"1.0.0","storeType":2,"dataVersion":"v9","userID":"u-1","stageId":10002,"deckNumber":2,
             "deckCharacterStatus":[{"pos":1,"characterStatus":{"hp":900,"attack":120}}],"multiUserInfos":null,
             "multiPlayerInfos":[{"userID":"u-2","userName":"Mio","userRank":12,"characterId":3}],
             "multiRoomId":"room-7","deckSkills":[{"pos":1,"mainSkillIds":[{"skillPos":1,"skillId":5}],"subSkillIds":[]}],
             "apBoostType":1,"useItemList":[{"itemId":400001,"num":1}],"isRoom":true})"},
        {"a quest result", Via<QuestResultRequest>(),
         R"({"appVersion":null,"storeType":2,"dataVersion":null,"userID":"u-1","playTime":3600,"enemyDestroy":120,
             "semiBossDestroy":2,"bossDestroy":1,"playType":1,"stageId":10003,"clearAreaNumber":3,"dropCoin":450,
             "questEndType":1,"tutorial":0,"skills":[{"skillId":11,"level":4}],
             "deadCounts":[{"area":1,"player":0,"npc":1}],"clearTimes":[{"area":0,"clearSec":300},{"area":1,"clearSec":90}],
             "totalDamage":9876543210,"characterDamages":[{"characterId":1,"skillDamages":[{"skillId":11,"damage":5000}]}],
             "raceEnemyDestroyList":[{"raceId":7,"destroyCount":30}]})"},
        {"a ranked user's deck", Via<QuestDamageRankingDetailData>(),
         R"({"deckInfoList":[{"position":1,"characterId":3,"level":40,"hp":9000,"attack":800,"awakened":2,
             "mainSkillIds":[{"skillPos":1,"skillId":5}],"subSkillIds":null,
             "equipmentByPartData":{"weapon":{"itemInstanceId":"w","equipmentId":10000,"status":null,"createdTime":1700000000},
                                    "arm":null,"necklace":null,"armor":null,"boots":null,"earrings":null},
             "resonance":{"weapon":{"slot1":null,"slot2":{"itemInstanceId":"r","equipmentId":10001,"status":null,
                                    "createdTime":1700000001},"slot3":null},
                          "arm":null,"necklace":null,"armor":null,"boots":null,"earrings":null}}],
             "assistCharacterList":[{"position":1,"assistCharaData":null}]})"},
    });
}

// Covers building blocks that are used inside larger answers, such as stage progress, decks and
// item grants. An error found here points at one small record instead of at a long path in an
// answer.
TEST(BackendRecordsTest, TheSharedRecordsReadAndWriteBackEveryMember) {
    // Neighbouring numbers mostly differ, as in the chance lottery with 2, 11, 30, 150, 60 and 3,
    // so a value written under another key does not pass unseen. Dates carry the offset +09:00 and
    // must come back as the same text, not as the same moment in another offset. The second gacha
    // button has a count of 0 and a null date, which must both survive.
    ExpectRoundTrips({
        {"stamina recoveries", Via<PlayerStaminaRecoverData>(),
         R"({"targetDate":"2024-01-01T09:00:00+09:00","recoverData":[{"recoverType":2,"recoverCount":3}]})"},
        {"an item grant, its base members after its own", Via<ItemData>(),
         R"({"isAdd":true,"unitType":2,"itemId":5,"rarity":3,"num":40})"},
        {"a login reward", Via<RewardItem>(), R"({"dayID":3,"itemID":7,"amount":2,"unitType":1,"rarity":4})"},
        {"a product reward under its wire names", Via<ProductRewardItem>(),
         R"({"equipments_id":12,"amount":1,"unit_type":3,"rarity":5})"},
        {"stage progress", Via<UserStageList>(),
         R"({"stageInfo":[{"stageType":3,"stages":[{"stageId":10003,"playCount":4,"clearCount":2,"isOpen":true,
                                                 "isFirstRewardReceived":true}]}],
             "playLimitInfos":[{"questGroupId":8,"limitCount":3,"playCount":3,"isLimit":true}],
             "eventRights":[{"lastLoginDateTime":"2024-03-02T10:15:00+09:00","eventId":4,"rightCount":2}]})"},
        {"a chance lottery", Via<ChanceLotteryData>(),
         R"({"chanceLotteryId":2,"gachaCoin":11,"gachaCount":30,"premiumPower":150,"exchangePoint":60,
             "exchangeDataList":[{"exchangeId":5,"count":2}],"claimedRewardIds":[1,4],"coinBuyCount":3})"},
        {"a gacha line-up with its wish list", Via<GachaList>(),
         R"({"gachaId":101,"srRemainingCount":7,"exRemainingCount":70,"pickupRemainingCount":[10,20],
             "gachaButtonInfos":[{"gachaButtonId":3,"gachaInfo":{"gachaButtonId":3,"buttonDrawCount":9,
                                  "lastBuyDatetime":"2024-05-05T05:05:05+09:00"}},
                                 {"gachaButtonId":4,"gachaInfo":{"gachaButtonId":4,"buttonDrawCount":0,
                                  "lastBuyDatetime":null}}],
             "wishList":{"weaponLists":[{"equipmentId":300,"rarity":4}],"armorSeriesIdLists":[2,6]}})"},
        {"the decks", Via<ResDeckList>(),
         R"({"deckList":[{"deckNumber":1,"totalPower":5400,"deckName":"A","deckChara":[],"deckAssistChara":[]}]})"},
        {"a treasure draw", Via<ReturnTreasureData>(),
         R"({"treasureDatas":[{"isSale":true,"treasureId":8,"rarity":9,"level":1}],"saleGold":500,
             "virtualCurrency":{"stonePaid":1,"stoneUnpaid":2,"gold":3},
             "playerTreasureDatas":[{"itemInstanceId":"t-1","treasureId":8,"rarity":2,"level":3}],
             "itemList":{"items":[]},"badgeData":null,"presentData":{"page":1,"totalCount":0,"presentBoxData":[]},
             "deckData":null})"},
    });
}

// Continues the round trips with records that are keyed or typed in less usual ways: numbers above
// 32 bits, a map with string keys, keys with underscores, and times given as plain numbers beside
// times given as text.
TEST(BackendRecordsTest, TheQuestShopExpeditionFriendAndMissionRecordsReadAndWriteBackEveryMember) {
    // The stages of a mission pass form an object, {"1":2,"2":0}, whose keys stay strings although
    // they look like numbers; reading it as a list would fail. The period-change store has its
    // times as whole numbers such as 1704067200, while the expedition and the friends have dated
    // text. In the friend lists, followers is null and follows is empty, and the two must not be
    // merged.
    ExpectRoundTrips({
        {"a damage-ranking standing beyond 32 bits", Via<DamageRankingEventInfo>(),
         R"({"eventId":2,"maxDamage":9876543210,"rank":14})"},
        {"daily quests", Via<PlayerDailyQuest>(),
         R"({"targetDate":"2024-01-02T00:00:00+09:00",
             "PlayerDailyQuestDatas":[{"stageId":2001,"dailyQuestAchieve":[{"achieveId":1,"isClear":true,"isRecive":false}]}],
             "playerDailyQuestAchieveCounts":[{"conditionId":3,"conditionCount":5}]})"},
        {"missions", Via<MissionData>(),
         R"({"receiveAchievements":[{"id":4,"countLists":[1,2]}],"achievementMissionProgresses":[{"id":4,"count":9}],
             "resetedEventScheduleIds":[7]})"},
        {"a mission group", Via<MissionGroup>(),
         R"({"id":1,"type":2,"description":"weekly","count":3,"challenge_id":0,"display_order":5,
             "missions":[{"id":11,"status":2,"check_type":1,"display_order":1,"require_count":10,"count_limit":10,
                          "description":"win","rewards":[{"id":1,"amount":50,"unit_type":1,"rarity":0}]}]})"},
        {"a mission pass, its stages keyed by strings", Via<MissionPassData>(),
         R"({"missionPassId":3,"point":120,"level":4,"stageData":{"1":2,"2":0},"claimedRewardIds":[5],
             "loopRewardCount":1,"pointAddedMultiPlayCount":6,"dailyPointAddedMultiPlayCount":2})"},
        {"a shop line-up", Via<ShopTypeList>(),
         R"({"shopType":1,"shopTypeName":"Daily","shopDetails":[{"shopId":1,"targetType":4,"productCategory":2,
             "productId":77,"limit":3,"displayItemId":5,"displayAmount":10,
             "playerShopInfo":{"shopId":1,"detailId":77,"buyCount":1,"lastBuyDatetime":null}}]})"},
        {"the period-change store", Via<PeriodChangeStoreData>(),
         R"({"totalRewardGroupId":2,"claimedDays":null,"nextResetTime":1704067200,"listViewTime":1704000000,
             "lastPurchaseTime":1703900000,"totalPurchaseDays":12})"},
        {"an expedition", Via<PlayerExpeditionData>(),
         R"({"expeditionTimeSavingData":{"targetDate":"2024-01-01T00:00:00+09:00",
                                          "timeSavingData":[{"timeSavingId":1,"timeSavingCount":2}]},
             "expeditionData":{"expeditionId":4,"stageClearCount":30,"startDatetime":"2024-01-01T08:00:00+09:00",
                               "endDatetime":"2024-01-01T20:00:00+09:00"},
             "drawMin":60,"rewardData":[{"dropType":2,"unitType":101,"itemId":3,"rarity":1,"num":2}],"isFirst":false})"},
        {"friends", Via<FriendLists>(),
         R"({"friends":[{"userId":"u-2","userName":"Mio","userRank":12,"attack":800,"hp":9000,
                         "lastLogin":"2024-02-03T04:05:06+09:00","isApSend":true,"apRecieve":1,"characterId":3,
                         "totalPower":15000}],
             "follows":[],"followers":null,"recommendation":[]})"},
    });
}

// Reads one answer with every top-level section of the home data present, then checks values
// inside the typed record. Unlike a round trip, this would notice two members that are read and
// written under each other's keys, because the C++ member itself is compared.
TEST(BackendRecordsTest, TheHomeAnswerReadsEverySectionUnderItsKey) {
    // Many sections are cut down to one or two members, which keeps the sample readable but means
    // that it cannot equal what is written later. A section added to HomeData needs an entry here
    // to be covered.
    const Json sample = Json::parse(R"({"status":"200","data":{
        "playerData":{"userID":"u-1","ap":30,"loginData":null},
        "characterList":{"charaCounter":2,"characters":[{"characterId":1,"isOpen":true}]},
        "assistCharacterList":{"charaCounter":1,"assistCharacters":[]},
        "itemList":{"items":[{"itemInstanceId":"i-1","itemId":5,"num":3}]},
        "equipmentList":{"equipmentDatas":[]},
        "trainingData":{"trainingDatas":[{"trainingId":2,"level":4}]},
        "expeditionData":{"drawMin":30,"isFirst":true},
        "dailyQuestData":{"PlayerDailyQuestDatas":[]},
        "expeditinId":6,
        "dailyLoginRewards":[{"loginBonusId":3,"loginDay":2,
                              "dailyLoginReward":[{"dayID":2,"itemID":1,"amount":100,"unitType":1,"rarity":0}]}],
        "dailyLoginReward":[],"totalLoginReward":[],
        "friendLists":{"friends":[]},
        "staminaRechargeData":{"ap":30,"RechargeTime":"2024-01-01T09:05:00+09:00","SecondsToRecharge":300},
        "nftCharacterItems":[{"characterId":9,"nftAddItemType":3,"isDeck":true,"breforeAwakened":4,"afterAwakened":2,
                              "returnItems":[{"isAdd":false,"unitType":2,"itemId":8,"rarity":1,"num":5}]}],
        "playerStaminaRecover":{"recoverData":[]},
        "openedFeatures":[1,2,12],"justBeforeOpenedFeatures":[12],
        "treasureDatas":[{"itemInstanceId":"t-1","treasureId":1,"rarity":1,"level":1}],
        "treasureBoxInfo":{"level":3},
        "rankUpPassData":{"stageData":{"5":1},"claimedRewardIds":[]},
        "deckData":{"deckList":[]},
        "stageList":{"stageInfo":[]},
        "ShopTypeLists":[{"shopType":7,"shopTypeName":"Coin","shopDetails":[]}],
        "gachaLists":[{"gachaId":1}],
        "presentData":{"page":1,"totalCount":4},"presentReceiveData":{"page":1,"totalCount":0},
        "questContinueData":null,
        "isInfomation":true,
        "chanceLotteryDatas":[{"chanceLotteryId":1,"gachaCoin":2}],
        "newCharaEffectList":[3],
        "damageRankingEventInfo":{"eventId":1,"maxDamage":5000000000,"rank":2},
        "myRoomCharacterIds":[1,3],
        "nftCharacters":[{"characterId":9,"nftCharaInfoList":[{"name":"N-9","rank":"S"}]}]}})");
    HomeApiResponse answer;
    ReadRecord(sample, answer);
    // The lines below look inside data, so the test stops here if it was not read.
    ASSERT_TRUE(answer.data);
    // Refers into answer, which stays unchanged to the end of the test, so the reference holds for
    // all the checks and for the later write.
    const HomeData& home = *answer.data;
    // These sections are held so that they can be absent, and several are looked into below.
    // Stopping here turns a section that was not read into a plain failure instead of a null
    // access.
    ASSERT_TRUE(home.playerData && home.trainingData && home.expeditionData && home.friendLists &&
                home.staminaRechargeData && home.treasureBoxInfo && home.rankUpPassData && home.deckData &&
                home.stageList && home.presentData && home.damageRankingEventInfo);
    EXPECT_EQ(*home.playerData->userID, "u-1");
    // The sample gives this member as null, which must read as absent and not as a default record.
    EXPECT_FALSE(home.playerData->loginData);
    EXPECT_EQ(home.expeditinId, 6);
    EXPECT_EQ(home.expeditionData->drawMin, 30);
    // The outer expedition section is present, but the sample leaves out the inner member of the
    // same name, so the inner one stays null.
    EXPECT_EQ(home.expeditionData->expeditionData, nullptr);
    // Three similar keys meet here: dailyLoginRewards at the top, dailyLoginReward inside each of
    // its entries, and another dailyLoginReward at the top, which is empty in the sample. Finding
    // the amount of 100 shows that the list was taken from the right place.
    EXPECT_EQ(home.dailyLoginRewards->at(0).dailyLoginReward->at(0).amount, 100);
    EXPECT_EQ(home.staminaRechargeData->SecondsToRecharge, 300);
    // The awakening values are 4 before and 2 after, so an exchange of the two would be seen.
    EXPECT_EQ(home.nftCharacterItems->at(0).breforeAwakened, 4);
    EXPECT_EQ(home.nftCharacterItems->at(0).returnItems->at(0).num, 5);
    EXPECT_EQ(*home.openedFeatures, (std::vector<std::int32_t>{1, 2, 12}));
    EXPECT_EQ(home.treasureBoxInfo->level, 3);
    // The map is asked with the text "5", as its keys are not turned into numbers.
    EXPECT_EQ(home.rankUpPassData->stageData->at("5"), 1);
    EXPECT_EQ(home.ShopTypeLists->at(0).shopType, 7);
    // presentData and presentReceiveData have the same shape. Their totals of 4 and 0 tell them
    // apart.
    EXPECT_EQ(home.presentData->totalCount, 4);
    EXPECT_FALSE(home.questContinueData);
    EXPECT_TRUE(home.isInfomation);
    EXPECT_EQ(home.chanceLotteryDatas->at(0).gachaCoin, 2);
    // 5000000000 does not fit into 32 bits; a narrower member would refuse it or cut it.
    EXPECT_EQ(home.damageRankingEventInfo->maxDamage, 5000000000);
    EXPECT_EQ(*home.nftCharacters->at(0).nftCharaInfoList->at(0).name, "N-9");
    const Json written = WriteRecord(answer);
    // Containment is the strongest claim possible here, because the written answer also has the
    // members that the sample leaves out, as nulls or defaults.
    EXPECT_TRUE(recordtest::Contains(written, sample));
    // The written answer is complete, so reading and writing it once more must change nothing.
    // This covers members that the sample did not mention.
    EXPECT_EQ(Via<HomeApiResponse>()(written), written);
}

// Takes whole answers as well as payloads, so the frame of an answer is tested together with its
// data.
TEST(BackendRecordsTest, ThePlayerSettingAndGrowthRecordsReadAndWriteBackEveryMember) {
    // An answer whose record has no members must keep data as {}, not turn it into null. In the
    // character list, the second equipment pair has a null instance id and has to keep its place.
    // This equipmentList holds equipments with id pairs, while the one in the home answer holds
    // equipmentDatas, so the same key leads to two different records.
    ExpectRoundTrips({
        {"a name change", Via<InputNameApiResponse>(),
         R"({"timestamp":"2024-01-01T09:00:00+09:00","appVersion":"1.0.0","dataVersion":"v1",
             "maintenanceStartTime":0,"status":"200",
             "data":{"playerName":"Rin","itemList":[{"itemInstanceId":"i-4","itemId":4,"num":0}],
                     "virtualCurrency":{"stonePaid":0,"stoneUnpaid":90,"gold":10},"nameChangeCounter":2}})"},
        {"an answer without members of its own", Via<SetPlayerInfoCharaIdApiResponseData>(),
         R"({"timestamp":"2024-01-01T09:00:00+09:00","appVersion":null,"dataVersion":null,
             "maintenanceStartTime":0,"status":"200","data":{}})"},
        {"the character list with instance and equipment id pairs", Via<CharacterListResponseData>(),
         R"({"characterList":{"charaCounter":1,"characters":[]},"itemList":{"items":[]},
             "equipmentList":{"equipments":[{"equipmentInstanceId":"e-1","equipmentId":300},
                                            {"equipmentInstanceId":null,"equipmentId":301}]}})"},
        {"a level-up", Via<AssistCharacterLevelupData>(),
         R"({"before":{"level":3,"hp":100,"attack":20},"assistCharacterData":null,"itemList":null,
             "assistCharacterList":{"charaCounter":0,"assistCharacters":[]},"virtualCurrency":null,
             "deckData":{"deckList":[]},"badgeData":null})"},
        {"a grade-up", Via<EquipmentGradeupData>(),
         R"({"before":{"rarity":2,"awakened":0,"hp":50,"attack":7,"levelLimit":20,"level":20},"equipmentData":null,
             "levelUpItems":[{"isAdd":true,"unitType":2,"itemId":9,"rarity":0,"num":1}],"equipmentList":null,
             "characterList":null,"itemList":null,"deckData":null,"virtualCurrency":null,"badgeData":null,
             "presentData":null})"},
        {"an item use", Via<ItemUseResponseData>(),
         R"({"itemList":null,"equipmentList":null,"virtualCurrency":null,"userInfo":null,
             "addExperienceData":{"beforeInfo":{"experience":10,"level":1},"afterInfo":{"experience":0,"level":2}},
             "itemRewardDatas":[{"unitType":5,"itemId":0,"rarity":0,"num":30}],"badgeData":null,"presentData":null})"},
    });
}

// Builds requests member by member and compares them with the full JSON, which shows what the back
// end receives for things the caller never set. Numbers go out as 0, while unset texts, lists and
// optional ids go out as null.
TEST(BackendRecordsTest, RequestsWriteTheirMembersWithNullsWhereAPositionIsEmpty) {
    SetPlayerInfoCharaIdRequest chara;
    chara.homeCharacterId = 3;
    chara.iconCharacterId = 4;
    chara.iconFrameId = 2;
    // storeType is 2 without being set, as in any request built here. The room list was left alone
    // and is therefore null, not an empty array.
    EXPECT_EQ(WriteRecord(chara),
              Json::parse(R"({"appVersion":null,"storeType":2,"dataVersion":null,"userID":null,
        "homeCharacterId":3,"iconCharacterId":4,"iconFrameId":2,"myRoomCharacterIds":null})"));

    DeckCharacterData member;
    member.position = 1;
    member.characterDataId = 17;
    // The pair fills skillPos and skillId in that order, so 1 is the position and 40 the skill.
    // Reordering the fields of skillPosition would still compile and swap them.
    member.mainSkillIds = std::vector<skillPosition>{{1, 40}};
    // Stands for a position with nobody in it. The entry is still sent, with its position and a
    // null id, so the back end can tell an empty place from one that was not mentioned; an id of 0
    // would not say the same.
    DeckAssistCharacterData emptyAssist;
    emptyAssist.position = 2;
    SetDeckInfo deck;
    deck.deckNumber = 1;
    deck.deckName = "A";
    deck.deckChara = std::vector<DeckCharacterData>{member};
    deck.deckAssistChara = std::vector<DeckAssistCharacterData>{emptyAssist};
    SetDeckRequest setDeck;
    setDeck.deckDatas = std::vector<SetDeckInfo>{deck};
    // One comparison covers three levels, from the request through the deck to its members.
    // Equipment, resonance and sub skills are null, while power, hp and attack are 0, and tutorial
    // gets its 0 although nothing here sets it.
    EXPECT_EQ(WriteRecord(setDeck),
              Json::parse(R"({"appVersion":null,"storeType":2,"dataVersion":null,"userID":null,
        "tutorial":0,"deckDatas":[{"deckNumber":1,"deckName":"A",
          "deckChara":[{"position":1,"characterDataId":17,"charaEquip":null,"resonance":null,"combatPower":0,"hp":0,
                        "attack":0,"mainSkillIds":[{"skillPos":1,"skillId":40}],"subSkillIds":null}],
          "deckAssistChara":[{"position":2,"assistCharacterDataId":null,"hp":0,"attack":0}]}]})"));

    EquipmentLockRequest lock;
    // Each pair is the instance id followed by the lock state. Both states appear, because false
    // has to be written as well and not be dropped like a missing value.
    lock.lockDatas = std::vector<EquipmentLockData>{{"e-1", true}, {"e-2", false}};
    EquipmentGradeupRequest gradeUp;
    gradeUp.baseItemInstanceId = "e-1";
    // The elements are optional strings, so the type would also allow null entries in the list.
    // With both ids given, it is written as a plain array of strings.
    gradeUp.materialItemInstanceId = std::vector<std::optional<std::string>>{"e-2", "e-3"};
    // Only the member of interest is taken from each request; the shared members were compared in
    // full above.
    EXPECT_EQ(
        WriteRecord(lock)["lockDatas"],
        Json::parse(R"([{"itemInstanceId":"e-1","locked":true},{"itemInstanceId":"e-2","locked":false}])"));
    EXPECT_EQ(WriteRecord(gradeUp)["materialItemInstanceId"], Json::parse(R"(["e-2","e-3"])"));
}

// Input that leaves members out must be accepted, since the answers need not hold each section.
// The checks separate two kinds of default: numbers and flags fall back to a value, while records
// and lists stay absent, which callers can tell from an empty list.
TEST(BackendRecordsTest, AbsentMembersKeepTheirDefaults) {
    HomeApiResponse home;
    ReadRecord(Json::parse(R"({"data":{"playerData":{"ap":5}}})"), home);
    // Both levels must exist before the lines below look into them.
    ASSERT_TRUE(home.data && home.data->playerData);
    EXPECT_FALSE(home.data->playerData->loginData);
    // playerData is present with just ap, so its other members come from the defaults of that
    // record and not from the input.
    EXPECT_EQ(home.data->playerData->maxAp, 0);
    EXPECT_FALSE(home.data->expeditionData);
    EXPECT_FALSE(home.data->openedFeatures);
    EXPECT_EQ(home.data->expeditinId, 0);
    EXPECT_FALSE(home.data->isInfomation);

    // A fresh expedition is expedition 1, seen for the first time.
    PlayerExpeditionData expedition;
    ReadRecord(Json::parse(R"({"drawMin":15,"expeditionData":{"stageClearCount":2}})"), expedition);
    EXPECT_TRUE(expedition.isFirst);
    // The inner record is created by its mere presence in the input, with one member given. Its
    // expeditionId is then 1 by default, not the 0 that other ids fall back to.
    ASSERT_TRUE(expedition.expeditionData);
    EXPECT_EQ(expedition.expeditionData->expeditionId, 1);
    EXPECT_EQ(expedition.expeditionData->stageClearCount, 2);

    // The wire names only: the member names are not read, even ignoring case.
    ProductRewardItem reward;
    // equipmentsID and unitType are the C++ names and do not match the keys equipments_id and
    // unit_type, so both are skipped without an error and stay 0. Amount does match, because it
    // differs from its key in case alone.
    ReadRecord(Json::parse(R"({"equipmentsID":5,"unitType":3,"Amount":2})"), reward);
    EXPECT_EQ(reward.equipmentsID, 0);
    EXPECT_EQ(reward.unitType, 0);
    EXPECT_EQ(reward.amount, 2);
    // The counterpart: EQUIPMENTS_ID equals the key except for case and is accepted. Case is
    // ignored, but underscores are not.
    ReadRecord(Json::parse(R"({"EQUIPMENTS_ID":5,"unit_type":3})"), reward);
    EXPECT_EQ(reward.equipmentsID, 5);
    EXPECT_EQ(reward.unitType, 3);

    DeckAssistCharacterData assist;
    // A null for an optional id reads as no id. It is valid input here, unlike a null element in a
    // list of records, which the next test expects to be refused.
    ReadRecord(Json::parse(R"({"position":3,"assistCharacterDataId":null})"), assist);
    EXPECT_FALSE(assist.assistCharacterDataId);
    ReadRecord(Json::parse(R"({"assistCharacterDataId":8})"), assist);
    // Reading into the same record again sets the id, so the earlier null leaves nothing behind
    // that would block it.
    EXPECT_EQ(assist.assistCharacterDataId, 8);
}

// Beyond the refusal itself, this fixes what the error tells: the record, its member, the full
// path, and a text that does not repeat the value found. Code that reports these errors can rely
// on each of the four.
TEST(BackendRecordsTest, AMemberOfTheWrongKindIsRefusedNamingItsRecordAndMember) {
    // The record types differ from row to row, so each row holds a function that already knows its
    // type. record and member name the place where reading failed, which may lie far below the
    // record that was passed in.
    struct Case {
        const char* name;
        std::function<void(const Json&)> read;
        const char* input;
        const char* record;
        const char* member;
        // The way from the outermost record to the bad value: members are joined by dots, a list
        // index stands in brackets, and a map key follows like a member, as in stageData.1.
        const char* path;
    };
    // Keeps a copy of an empty record inside the returned function and reads into that copy.
    // mutable is needed because reading changes it; the result is thrown away, as only the error
    // matters.
    auto as = [](auto record) { return [record](const Json& json) mutable { ReadRecord(json, record); }; };
    // For a value deep in an answer the innermost record is named: a bad userLevel is reported for
    // PlayerInfo, though HomeApiResponse was read. A bad list element is charged to the record
    // that owns the list, with the index only in the path, so friends[0] belongs to FriendLists.
    // Where the input as a whole is wrong, member and path are empty. The bad strings contain
    // numbers that occur nowhere else, for the search at the end.
    const std::vector<Case> cases = {
        {"a string for a number", as(HomeApiResponse{}), R"({"data":{"expeditinId":"six-5521"}})", "HomeData",
         "expeditinId", "data.expeditinId"},
        {"deep inside the home answer", as(HomeApiResponse{}),
         R"({"data":{"playerData":{"userInfo":{"userLevel":true}}}})", "PlayerInfo", "userLevel",
         "data.playerData.userInfo.userLevel"},
        {"a member of the base record", as(TreasureData{}), R"({"treasureId":"t-8812"})", "TreasureData",
         "treasureId", "treasureId"},
        {"a list element", as(HomeData{}), R"({"openedFeatures":[1,"two-7730"]})", "HomeData",
         "openedFeatures", "openedFeatures[1]"},
        {"a null list element", as(FriendLists{}), R"({"friends":[null]})", "FriendLists", "friends",
         "friends[0]"},
        {"an object for a list", as(SetDeckApiResponse{}), R"({"data":{"deckData":{"deckList":{}}}})",
         "ResDeckList", "deckList", "data.deckData.deckList"},
        {"a string key to a non-number", as(MissionPassData{}), R"({"stageData":{"1":"x-6601"}})",
         "MissionPassData", "stageData", "stageData.1"},
        {"a wire name", as(ProductRewardItem{}), R"({"unit_type":1.5})", "ProductRewardItem", "unit_type",
         "unit_type"},
        {"a date that is no date", as(PlayerGachaButtonInfo{}),
         R"({"lastBuyDatetime":"2024-13-01T00:00:00"})", "PlayerGachaButtonInfo", "lastBuyDatetime",
         "lastBuyDatetime"},
        {"a string for a record", as(EquipmentLockApiResponse{}), R"({"data":"d-4417"})",
         "EquipmentLockApiResponse", "data", "data"},
        {"the record itself", as(ItemUseResponseData{}), R"([1])", "ItemUseResponseData", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.read(Json::parse(c.input));
            // Reached only when nothing was thrown. The loop then goes on with the next row, so
            // one accepted value does not hide the others.
            ADD_FAILURE() << "read without an error";
        } catch (const RecordReadError& error) {
            EXPECT_EQ(error.Record(), c.record);
            EXPECT_EQ(error.Member(), c.member);
            EXPECT_EQ(error.Path(), c.path);
            const std::string text = error.what();
            // Builds the expected beginning, for example "HomeData.expeditinId: expected". The dot
            // is left out when there is no member, which gives "ItemUseResponseData: expected" for
            // the last row.
            EXPECT_NE(text.find(std::string(c.record) + (*c.member ? "." : "") + c.member + ": expected"),
                      std::string::npos)
                << text;
            // Searches each message for the telling part of the bad inputs, so a value quoted by
            // the error would be found. Rows with true, null, {} or [1] have no such part and are
            // covered by the other checks only.
            for (const char* value : {"5521", "8812", "7730", "6601", "4417", "1.5", "2024"})
                EXPECT_EQ(text.find(value), std::string::npos) << text;
        }
    }
}

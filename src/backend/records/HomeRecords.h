/*
 * Gathers the whole home state into one HomeData payload, reusing the section records of the other
 * headers and adding a few of its own for training, login bonuses and NFT-backed characters.
 * Single sections are held by shared pointer and lists by optional vector, so each section can be
 * missing without affecting the rest. A reader takes the sections one at a time and tests each for
 * presence first. HomeData::Fields() ties every section to its key, and HomeApiResponse wraps the
 * payload in the common envelope.
 */
#pragma once
// The records of "Home": the whole home state, which the home endpoint hands section by section to
// the player data cache.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "backend/records/ApiEnvelope.h"
#include "backend/records/ChanceLotteryRecords.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/DailyQuestRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/ExpeditionRecords.h"
#include "backend/records/FriendRecords.h"
#include "backend/records/GachaRecords.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/MissionRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/QuestRecords.h"
#include "backend/records/RecordFields.h"
#include "backend/records/RewardRecords.h"
#include "backend/records/ShopRecords.h"
#include "backend/records/StageRecords.h"
#include "backend/records/StaminaRecords.h"
#include "backend/records/TreasureRecords.h"

namespace KorvoFunctionApp {

// Adds nothing to UserIdRequest; the separate type marks which call the request belongs to.
struct HomeRequest : UserIdRequest {};

struct TrainingData {
    std::int32_t trainingId = 0;
    std::int32_t level = 0;

    static constexpr auto Fields() {
        return std::tuple{Field{"trainingId", &TrainingData::trainingId},
                          Field{"level", &TrainingData::level}};
    }
};

struct PlayerTrainingData {
    // Without a value until set, which is a different state from a list holding no trainings.
    std::optional<std::vector<TrainingData>> trainingDatas;

    static constexpr auto Fields() {
        return std::tuple{Field{"trainingDatas", &PlayerTrainingData::trainingDatas}};
    }
};

// The login-bonus day one bonus reached with this login.
struct LoginRewardInfo {
    // Identifies the bonus, so that several bonuses can advance with the same login, each with its
    // own loginDay and rewards.
    std::int32_t loginBonusId = 0;
    std::int32_t loginDay = 0;
    // Has the same name and type as HomeData::dailyLoginReward but belongs to one bonus. It is
    // reached through an element of HomeData::dailyLoginRewards, whose name differs only by the
    // final s.
    std::optional<std::vector<RewardItem>> dailyLoginReward;

    static constexpr auto Fields() {
        return std::tuple{Field{"loginBonusId", &LoginRewardInfo::loginBonusId},
                          Field{"loginDay", &LoginRewardInfo::loginDay},
                          Field{"dailyLoginReward", &LoginRewardInfo::dailyLoginReward}};
    }
};

// A change of an NFT-backed character with the items involved.
struct NftCharacterItem {
    std::int32_t characterId = 0;
    // NftCharacterAddType: AddItem 1, CollectItem 2, AwakenedDown 3, CharacterLock 4, AssistAwakenedUp 5,
    // AssistAwakenedDown 6, AssistUnlock 7, AssistLock 8.
    std::int32_t nftAddItemType = 0;
    // The character is in a deck.
    bool isDeck = false;
    // The key has this same spelling, while AddAssistCharacterData spells its counterpart
    // beforeAwakened. Code that handles both records has to use the spelling of the one at hand.
    std::int32_t breforeAwakened = 0;
    std::int32_t afterAwakened = 0;
    // May have no value, so a change without returned items need not carry an empty list.
    std::optional<std::vector<ItemData>> returnItems;

    static constexpr auto Fields() {
        return std::tuple{Field{"characterId", &NftCharacterItem::characterId},
                          Field{"nftAddItemType", &NftCharacterItem::nftAddItemType},
                          Field{"isDeck", &NftCharacterItem::isDeck},
                          Field{"breforeAwakened", &NftCharacterItem::breforeAwakened},
                          Field{"afterAwakened", &NftCharacterItem::afterAwakened},
                          Field{"returnItems", &NftCharacterItem::returnItems}};
    }
};

// The NFTs bound to one character.
struct ResNftCharaData {
    std::int32_t characterId = 0;
    // One character can have several NFTs, so the list sits under the character id and is not a
    // single entry.
    std::optional<std::vector<NftCharaInfo>> nftCharaInfoList;

    static constexpr auto Fields() {
        return std::tuple{Field{"characterId", &ResNftCharaData::characterId},
                          Field{"nftCharaInfoList", &ResNftCharaData::nftCharaInfoList}};
    }
};

struct HomeData {
    // Sections held by pointer are shared when a HomeData is copied, while the optional vectors
    // below are copied with their elements. Changing playerData through a copy therefore changes
    // the original too; changing openedFeatures does not.
    std::shared_ptr<PlayerData> playerData;
    std::shared_ptr<CharacterListData> characterList;
    std::shared_ptr<AssistCharacterListData> assistCharacterList;
    std::shared_ptr<ItemListData> itemList;
    std::shared_ptr<EquipmentList> equipmentList;
    // Not read by the client.
    std::shared_ptr<PlayerTrainingData> trainingData;
    // Null when the section is not set. Its own expeditionData pointer can be null as well, so
    // reaching the running expedition takes two tests.
    std::shared_ptr<PlayerExpeditionData> expeditionData;
    // Not read by the client.
    std::shared_ptr<PlayerDailyQuest> dailyQuestData;
    // The running expedition.
    std::int32_t expeditinId = 0;
    // The login-bonus days granted by this login, per bonus.
    std::optional<std::vector<LoginRewardInfo>> dailyLoginRewards;
    // Not read by the client (it reads dailyLoginRewards).
    std::optional<std::vector<RewardItem>> dailyLoginReward;
    // A flat reward list with no bonus id or day, unlike the entries of dailyLoginRewards, so its
    // items cannot be traced to a bonus from here.
    std::optional<std::vector<RewardItem>> totalLoginReward;
    std::shared_ptr<FriendLists> friendLists;
    std::shared_ptr<StaminaRechargeData> staminaRechargeData;
    std::optional<std::vector<NftCharacterItem>> nftCharacterItems;
    std::shared_ptr<PlayerStaminaRecoverData> playerStaminaRecover;
    // FeatureType values of the features open to the player, and of those opened just before.
    std::optional<std::vector<std::int32_t>> openedFeatures;
    // The two feature lists are separate optionals. One may be present without the other, so test
    // each on its own.
    std::optional<std::vector<std::int32_t>> justBeforeOpenedFeatures;
    std::optional<std::vector<PlayerTreasureInfo>> treasureDatas;
    std::shared_ptr<TreasureBoxInfo> treasureBoxInfo;
    std::shared_ptr<RankUpPassData> rankUpPassData;
    std::shared_ptr<ResDeckList> deckData;
    std::shared_ptr<UserStageList> stageList;
    std::optional<std::vector<ShopTypeList>> ShopTypeLists;
    std::optional<std::vector<GachaList>> gachaLists;
    // The first pages of the present box and of the received-present history.
    std::shared_ptr<GetPresentResponse> presentData;
    // Both present members have the same type, so the compiler will not notice if the waiting page
    // and the history are swapped; only the member name and key tell them apart.
    std::shared_ptr<GetPresentResponse> presentReceiveData;
    // Not read by the client (it takes the interrupted quest from the login).
    std::shared_ptr<QuestContinueData> questContinueData;
    // There is news to show.
    bool isInfomation = false;
    std::optional<std::vector<ChanceLotteryData>> chanceLotteryDatas;
    // Ids for the new-character effect.
    std::optional<std::vector<std::int32_t>> newCharaEffectList;
    // Null when there is no ranking event information to give; test it before use.
    std::shared_ptr<DamageRankingEventInfo> damageRankingEventInfo;
    // Character ids placed in the my-room.
    std::optional<std::vector<std::int32_t>> myRoomCharacterIds;
    // Groups NFTs by character, whereas nftCharacterItems above describes changes to characters.
    // They are independent lists and neither is an index into the other.
    std::optional<std::vector<ResNftCharaData>> nftCharacters;

    static constexpr auto Fields() {
        // The keys repeat the member names letter for letter, including expeditinId, isInfomation
        // and the capital S of ShopTypeLists. The string is independent of the C++ name, so a
        // renamed member must keep its old string for the key to stay the same. A section added to
        // the struct needs an entry here too, or code walking the table passes over it.
        return std::tuple{Field{"playerData", &HomeData::playerData},
                          Field{"characterList", &HomeData::characterList},
                          Field{"assistCharacterList", &HomeData::assistCharacterList},
                          Field{"itemList", &HomeData::itemList},
                          Field{"equipmentList", &HomeData::equipmentList},
                          Field{"trainingData", &HomeData::trainingData},
                          Field{"expeditionData", &HomeData::expeditionData},
                          Field{"dailyQuestData", &HomeData::dailyQuestData},
                          Field{"expeditinId", &HomeData::expeditinId},
                          Field{"dailyLoginRewards", &HomeData::dailyLoginRewards},
                          Field{"dailyLoginReward", &HomeData::dailyLoginReward},
                          Field{"totalLoginReward", &HomeData::totalLoginReward},
                          Field{"friendLists", &HomeData::friendLists},
                          Field{"staminaRechargeData", &HomeData::staminaRechargeData},
                          Field{"nftCharacterItems", &HomeData::nftCharacterItems},
                          Field{"playerStaminaRecover", &HomeData::playerStaminaRecover},
                          Field{"openedFeatures", &HomeData::openedFeatures},
                          Field{"justBeforeOpenedFeatures", &HomeData::justBeforeOpenedFeatures},
                          Field{"treasureDatas", &HomeData::treasureDatas},
                          Field{"treasureBoxInfo", &HomeData::treasureBoxInfo},
                          Field{"rankUpPassData", &HomeData::rankUpPassData},
                          Field{"deckData", &HomeData::deckData},
                          Field{"stageList", &HomeData::stageList},
                          Field{"ShopTypeLists", &HomeData::ShopTypeLists},
                          Field{"gachaLists", &HomeData::gachaLists},
                          Field{"presentData", &HomeData::presentData},
                          Field{"presentReceiveData", &HomeData::presentReceiveData},
                          Field{"questContinueData", &HomeData::questContinueData},
                          Field{"isInfomation", &HomeData::isInfomation},
                          Field{"chanceLotteryDatas", &HomeData::chanceLotteryDatas},
                          Field{"newCharaEffectList", &HomeData::newCharaEffectList},
                          Field{"damageRankingEventInfo", &HomeData::damageRankingEventInfo},
                          Field{"myRoomCharacterIds", &HomeData::myRoomCharacterIds},
                          Field{"nftCharacters", &HomeData::nftCharacters}};
    }
};

// Takes its content from the envelope template with HomeData as payload and adds no members.
struct HomeApiResponse : RecordApiResponse<HomeData> {};

}  // namespace KorvoFunctionApp

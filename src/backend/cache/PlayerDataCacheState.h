#pragma once
// The members of the player data cache that hold one user's state, with their initial values
// (PlayerDataManager derives from it; SwitchUser puts them all back). Records are kept by reference
// (std::shared_ptr) as the response delivered them, so every holder of a stored record sees the
// changes the cache makes in place; lists are kept as the response's lists (none when absent).
//
// The public members are fields that endpoint bodies and screens may assign directly. The
// protected ones are read through PlayerDataManager's getters and written only by its operations.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "backend/cache/EventQuestDamageRankingData.h"
#include "backend/records/ChanceLotteryRecords.h"
#include "backend/records/CharacterFunctionRecords.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/DeckRecords.h"
#include "backend/records/EquipmentRecords.h"
#include "backend/records/ExpeditionRecords.h"
#include "backend/records/FriendRecords.h"
#include "backend/records/GachaRecords.h"
#include "backend/records/HomeRecords.h"
#include "backend/records/ItemRecords.h"
#include "backend/records/MissionFunctionRecords.h"
#include "backend/records/MissionRecords.h"
#include "backend/records/MultiQuestDisconnectionRecords.h"
#include "backend/records/PlayerRecords.h"
#include "backend/records/QuestDamageRecords.h"
#include "backend/records/QuestRecords.h"
#include "backend/records/QuestRestartRecords.h"
#include "backend/records/QuestRevivalRecords.h"
#include "backend/records/RewardRecords.h"
#include "backend/records/ShopRecords.h"
#include "backend/records/StageRecords.h"
#include "backend/records/StaminaRecords.h"
#include "backend/records/TreasureRecords.h"

// The auto-repeat state of quests; a fresh record has every member false or 0, and clearing the
// state means assigning a fresh record.
struct AutoQuestData {
    // A repeat of RepeatingQuestId is requested the next time the home screen opens.
    bool RepeatQuest = false;
    // An auto-repeated run is in progress.
    bool IsAutoQuestActive = false;
    // The last repeated run was lost; repetition ends.
    bool IsLose = false;
    // Each repeat uses an experience ticket.
    bool useExpTicket = false;
    std::int32_t RepeatingQuestId = 0;
};

struct PlayerDataCacheState {
    // The player's account record: wallet, badges, profile, login bonus, passes, seen flags.
    std::shared_ptr<KorvoFunctionApp::PlayerData> PlayerData =
        std::make_shared<KorvoFunctionApp::PlayerData>();
    // The start data of the current quest.
    std::shared_ptr<KorvoFunctionApp::QuestStartData> QuestStartData;
    // Items chosen for the next quest start.
    std::optional<std::vector<KorvoFunctionApp::UseItemData>> QuestUseItemList;
    // The answer of the last quest revival (its revivalCount is the revivals used in the quest).
    std::shared_ptr<KorvoFunctionApp::QuestRevivalData> QuestRevivalData;
    std::shared_ptr<KorvoFunctionApp::CharacterListData> CharacterListData;
    std::shared_ptr<KorvoFunctionApp::AssistCharacterListData> AssistCharacterListData;
    // The last assist awakening and character evolution, for their result popups.
    std::shared_ptr<KorvoFunctionApp::AssistCharacterAddAwakeningExpData> AssistCharacterAddAwakeningExpData;
    std::shared_ptr<KorvoFunctionApp::CharacterEvolutionData> CharacterEvolutionData;
    // Owned equipment, keyed by itemInstanceId.
    std::optional<std::vector<KorvoFunctionApp::EquipmentData>> GetEquipmentListData;
    std::optional<std::vector<KorvoFunctionApp::MissionGroup>> MissionGroups;
    // The rewards of the last mission claim.
    std::optional<std::vector<KorvoFunctionApp::ProductRewardItem>> RewardItems;
    std::shared_ptr<KorvoFunctionApp::PlayerExpeditionData> PlayerExpeditionData;
    // The rewards of the last expedition end or time-save.
    std::optional<std::vector<KorvoFunctionApp::ExpeditionRewardData>> ExpeditionRewardDatas;
    // The player's expedition; 0 for none.
    std::int32_t ExpeditionId = 0;
    std::shared_ptr<KorvoFunctionApp::FriendLists> FriendData;
    // The stamina refill schedule of the last answer that carried one; UpdateAp advances it.
    std::shared_ptr<KorvoFunctionApp::StaminaRechargeData> StaminaRechargeData;
    // The rewards of the last item use.
    std::optional<std::vector<KorvoFunctionApp::ItemRewardData>> ItemRewards;
    // The login-bonus rewards and the total-login rewards Home delivered.
    std::optional<std::vector<KorvoFunctionApp::LoginRewardInfo>> DailyLoginRewards;
    std::optional<std::vector<KorvoFunctionApp::RewardItem>> TotalLoginRewards;
    // Today's stamina recoveries.
    std::shared_ptr<KorvoFunctionApp::PlayerStaminaRecoverData> PlayerStaminaRecoverData;
    // Owned treasures.
    std::optional<std::vector<KorvoFunctionApp::PlayerTreasureInfo>> TreasureInfos;
    // The back end asks for the store-review prompt; the home screen shows it and clears the flag.
    bool ReviewDisplay = false;
    std::shared_ptr<::EventQuestDamageRankingData> EventQuestDamageRankingData =
        std::make_shared<::EventQuestDamageRankingData>();
    // Character ids placed in the player's room.
    std::optional<std::vector<std::int32_t>> MyRoomEquippingSdCharacterIds;
    std::optional<std::vector<KorvoFunctionApp::ResNftCharaData>> NftCharacters;
    AutoQuestData AutoQuest;
    // The information notice needs no showing (the home screen sets it after showing it).
    bool IsShowedInfomation = false;
    // The player's decks, keyed by deckNumber.
    std::optional<std::vector<KorvoFunctionApp::ResDeckData>> DeckList;
    // The owned items; none until an item list is stored.
    std::shared_ptr<KorvoFunctionApp::ItemListData> ItemListData;
    // How the server settled a co-op quest left through a disconnection, for the home screen.
    std::shared_ptr<KorvoFunctionApp::MultiQuestDisconnectionData> MultiQuestDisconnectionData;

  protected:
    // FeatureType values of the opened features.
    std::optional<std::vector<std::int32_t>> openedFeatures;
    // Features opened since the home screen last played their opening effects.
    std::vector<std::int32_t> justBeforeOpenedFeatures;
    std::shared_ptr<KorvoFunctionApp::TreasureBoxInfo> treasureBoxInfo;
    // NFT character changes to report on the home screen.
    std::optional<std::vector<KorvoFunctionApp::NftCharacterItem>> nftCharacterItems;
    std::shared_ptr<KorvoFunctionApp::RankUpPassData> rankUpPassData;

    std::shared_ptr<KorvoFunctionApp::UserStageList> questData;
    std::shared_ptr<KorvoFunctionApp::QuestContinueData> pendingData;
    std::shared_ptr<KorvoFunctionApp::QuestRestartInfo> restartData;
    bool isTermsOfServiceAgree = false;
    std::shared_ptr<KorvoFunctionApp::ResDeckData> questRestartPendingDeck;
    std::optional<std::vector<KorvoFunctionApp::ShopTypeList>> shopTypeLists;
    std::optional<std::vector<KorvoFunctionApp::GachaList>> gachaLists;
    std::optional<std::vector<KorvoFunctionApp::MissionExpire>> missionExpires;
    std::shared_ptr<KorvoFunctionApp::GetPresentResponse> presentData;
    std::optional<std::vector<KorvoFunctionApp::ResponsePresentData>> presentReceiveDataList =
        std::vector<KorvoFunctionApp::ResponsePresentData>{};
    std::optional<std::vector<KorvoFunctionApp::ChanceLotteryData>> chanceLotteryDatas =
        std::vector<KorvoFunctionApp::ChanceLotteryData>{};
    // Character ids whose new-character effect is still to play, oldest first.
    std::vector<std::int32_t> newCharaEffectList;
    std::shared_ptr<KorvoFunctionApp::MissionData> missionData =
        std::make_shared<KorvoFunctionApp::MissionData>();
    std::shared_ptr<KorvoFunctionApp::QuestDamageRecordResultData> questDamageRecordResultData =
        std::make_shared<KorvoFunctionApp::QuestDamageRecordResultData>();
    std::shared_ptr<KorvoFunctionApp::QuestDamageRankingData> questDamageRankingData =
        std::make_shared<KorvoFunctionApp::QuestDamageRankingData>();
};

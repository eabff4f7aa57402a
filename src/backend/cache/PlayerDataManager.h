#pragma once
// The client's copy of the player's server state. After a successful call each endpoint copies
// the sections of its response it is responsible for into it; screens read it instead of asking
// the server again. Nothing in it is persisted: the login and Home fill it, every later endpoint
// overwrites or merges its own sections.
//
// Storing a member means that it afterwards holds the argument itself (the same record). Lookups
// take the first matching entry in list order; appended entries go to the end; matched entries
// keep their place. A record that the back end's contract requires and that an answer lacks stops
// the operation with PlayerDataError; what it stored before stays stored.
//
// Four events tell screens of new data, raised synchronously after the value is in place, handlers
// in the order added (engine::CallbackList: a handler's exception is logged and the others run).
// The header, the footer's character badge and the friend popup are refreshed through
// IPlayerDataScreens, which the out-game screen manager installs; with none installed nothing is
// refreshed. The deck battle power rules read the stat engine through IDeckBattlePower, which the
// start-up installs; with none installed they raise PlayerDataError.
//
// The state belongs to one user: SwitchUser (called by the login) puts every member of
// PlayerDataCacheState back to its initial value when the login names another user than the one
// whose state is held. Main thread only.
//
// The operations are defined in three files: PlayerDataManager.cpp (stores), PlayerDataMerges.cpp
// (keyed merges and whole responses) and PlayerDataRules.cpp (queries and rules).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/cache/PlayerDataCacheState.h"
#include "backend/records/BackendEnums.h"
#include "backend/records/DeckFunctionRecords.h"
#include "backend/records/GachaFunctionRecords.h"
#include "backend/records/ItemUseRecords.h"
#include "backend/records/PlayerSettingRecords.h"
#include "backend/records/PresentRecords.h"
#include "backend/records/QuestResultRecords.h"
#include "backend/records/ShopFunctionRecords.h"
#include "core/singletons/Singleton.h"
#include "core/time/DateTimeKinds.h"
#include "engine/task/CallbackList.h"

struct ExpeditionNotifyPeriod;

class PlayerDataManager : public Singleton<PlayerDataManager>, public PlayerDataCacheState {
  public:
    using AutoQuestData = ::AutoQuestData;
    enum class MonthlyPassPurchaseStat { NotPurchased = 0, Expired = 1, Purchased = 2 };

    // UpdateAp's answer: stamina is full, stamina changed in this call, the time to the next refill
    // (zero when full).
    struct UpdateApResult {
        bool full = false;
        bool changed = false;
        DateTimeDuration remaining{};
    };

    // The new badge record (none from UpdateBadgeData()).
    engine::CallbackList<std::shared_ptr<KorvoFunctionApp::BadgeData>> OnUpdateBadgeData;
    // A new item list (SetupItemListData).
    engine::CallbackList<> OnUpdateItemData;
    // New chance-lottery state (SetChanceLotteryDatas with a list, UpdateChanceLotteryData).
    engine::CallbackList<> OnUpdateChanceLotteryData;
    // New mission groups (SetMissionGroups, SetMissionData with an answer).
    engine::CallbackList<> OnUpdateMissionGroupData;

    // ---- Read-only members (written by the operations below). ----
    const std::shared_ptr<KorvoFunctionApp::UserStageList>& QuestData() const { return questData; }
    // A quest interrupted earlier that can still be continued; none when there is none.
    const std::shared_ptr<KorvoFunctionApp::QuestContinueData>& PendingData() const { return pendingData; }
    // What restarting the interrupted quest needs.
    const std::shared_ptr<KorvoFunctionApp::QuestRestartInfo>& RestartData() const { return restartData; }
    bool IsTermsOfServiceAgree() const { return isTermsOfServiceAgree; }
    // The deck of the quest being restarted.
    const std::shared_ptr<KorvoFunctionApp::ResDeckData>& QuestRestartPendingDeck() const {
        return questRestartPendingDeck;
    }
    // Shop contents per shop type with the player's purchases; gacha state per gachaId.
    const std::optional<std::vector<KorvoFunctionApp::ShopTypeList>>& ShopTypeLists() const {
        return shopTypeLists;
    }
    const std::optional<std::vector<KorvoFunctionApp::GachaList>>& GachaLists() const { return gachaLists; }
    // Reset time per mission kind.
    const std::optional<std::vector<KorvoFunctionApp::MissionExpire>>& MissionExpires() const {
        return missionExpires;
    }
    // The present box page and the received-present history.
    const std::shared_ptr<KorvoFunctionApp::GetPresentResponse>& PresentData() const { return presentData; }
    const std::optional<std::vector<KorvoFunctionApp::ResponsePresentData>>& PresentReceiveDataList() const {
        return presentReceiveDataList;
    }
    // Chance-lottery state, keyed by chanceLotteryId.
    const std::optional<std::vector<KorvoFunctionApp::ChanceLotteryData>>& ChanceLotteryDatas() const {
        return chanceLotteryDatas;
    }
    // Character ids whose new-character effect is still to play, oldest first.
    const std::vector<std::int32_t>& NewCharaEffectList() const { return newCharaEffectList; }
    const std::shared_ptr<KorvoFunctionApp::MissionData>& MissionData() const { return missionData; }
    const std::shared_ptr<KorvoFunctionApp::QuestDamageRecordResultData>& QuestDamageRecordResultData()
        const {
        return questDamageRecordResultData;
    }
    // The damage-ranking page last shown.
    const std::shared_ptr<KorvoFunctionApp::QuestDamageRankingData>& QuestDamageRankingData() const {
        return questDamageRankingData;
    }

    // ---- Plain stores: each writes what it names and nothing else (no event, no refresh). ----
    void SetupQuestData(std::shared_ptr<KorvoFunctionApp::UserStageList> userStageList);
    void SetupQuestStartData(std::shared_ptr<KorvoFunctionApp::QuestStartData> data);
    void SetupQuestRevivalData(std::shared_ptr<KorvoFunctionApp::QuestRevivalData> data);
    void SetupCharacterListData(std::shared_ptr<KorvoFunctionApp::CharacterListData> data);
    void SetupAssistCharacterListData(std::shared_ptr<KorvoFunctionApp::AssistCharacterListData> data);
    // Writes into the stored AssistCharacterListData record: the list and its count as charaCounter.
    void SetupAssistCharacterListData(
        std::optional<std::vector<KorvoFunctionApp::AssistCharacterData>> assistCharacterList);
    void SetupEquipmentList(std::optional<std::vector<KorvoFunctionApp::EquipmentData>> data);
    // DeckList becomes the answer's deck list, replacing the whole list.
    void SetupDeckListData(const std::shared_ptr<KorvoFunctionApp::GetDeckInfo>& data);
    void UpdateQuestUseItemList(std::optional<std::vector<KorvoFunctionApp::UseItemData>> data);
    void UpdateUserInfo(std::shared_ptr<KorvoFunctionApp::PlayerInfo> userInfo);
    // The player's level and experience.
    void UpdatePlayerRank(std::int32_t updateRank, std::int32_t updateExp);
    // The player's tutorialProgress, when PlayerData and its userInfo exist.
    void SetTutorialProgress(KorvoFunctionApp::TutorialProgress tutorialProgress);
    // PlayerData.maxAp, when PlayerData exists.
    void UpdateMaxAp(std::int32_t maxAp);
    void SetMissionRewards(std::optional<std::vector<KorvoFunctionApp::ProductRewardItem>> data);
    void SetMissionData(std::shared_ptr<KorvoFunctionApp::MissionData> missionData);
    void SetFriendData(std::shared_ptr<KorvoFunctionApp::FriendLists> data);
    void SetExpeditionRewardDatas(std::optional<std::vector<KorvoFunctionApp::ExpeditionRewardData>> data);
    void SetItemReward(std::optional<std::vector<KorvoFunctionApp::ItemRewardData>> data);
    void SetMyRoomEquippingSdCharacterIds(std::optional<std::vector<std::int32_t>> data);
    void SetNftCharacters(std::optional<std::vector<KorvoFunctionApp::ResNftCharaData>> data);
    void SetPendingData(std::shared_ptr<KorvoFunctionApp::QuestContinueData> setPendingData);
    void SetupDailyLoginRewards(
        std::optional<std::vector<KorvoFunctionApp::LoginRewardInfo>> dailyLoginRewards);
    void SetupTotalLoginRewards(std::optional<std::vector<KorvoFunctionApp::RewardItem>> totalLoginRewards);
    void SetupPlayerStaminaRecoverData(
        std::shared_ptr<KorvoFunctionApp::PlayerStaminaRecoverData> recoverData);
    void SetTreasureInfos(std::optional<std::vector<KorvoFunctionApp::PlayerTreasureInfo>> treasureInfos);
    const std::optional<std::vector<KorvoFunctionApp::PlayerTreasureInfo>>& GetTreasureInfos() const {
        return TreasureInfos;
    }
    void SetTreasureBoxInfo(std::shared_ptr<KorvoFunctionApp::TreasureBoxInfo> treasureBoxInfo);
    const std::shared_ptr<KorvoFunctionApp::TreasureBoxInfo>& GetTreasureBoxInfo() const {
        return treasureBoxInfo;
    }
    // FeatureType values.
    void SetOpenedFeatures(std::optional<std::vector<std::int32_t>> featureTypes);
    // The list itself: the home screen plays one opening effect per entry and then empties it.
    std::vector<std::int32_t>& GetJustBeforeOpenedFeatures() { return justBeforeOpenedFeatures; }
    void SetNftCharacterItems(std::optional<std::vector<KorvoFunctionApp::NftCharacterItem>> items);
    const std::optional<std::vector<KorvoFunctionApp::NftCharacterItem>>& GetNftCharacterItems() const {
        return nftCharacterItems;
    }
    void SetRankUpPassData(std::shared_ptr<KorvoFunctionApp::RankUpPassData> data);
    const std::shared_ptr<KorvoFunctionApp::RankUpPassData>& GetRankUpPassData() const {
        return rankUpPassData;
    }
    void SetIsTermsOfServiceAgree(bool setIsTermsOfServiceAgree);
    void SetShopData(std::optional<std::vector<KorvoFunctionApp::ShopTypeList>> shopTypeLists,
                     std::optional<std::vector<KorvoFunctionApp::GachaList>> gachaLists);
    void UpdatePresentData(std::shared_ptr<KorvoFunctionApp::GetPresentResponse> getPresentResponse);
    // PresentReceiveDataList becomes the page's presentBoxData (the record itself is not kept); no
    // page: no history.
    void UpdatePresentReceiveData(
        const std::shared_ptr<KorvoFunctionApp::GetPresentResponse>& getPresentResponse);
    // IsShowedInfomation becomes the opposite of isInfomation (there is news to show).
    void SetIsShowedInfomationData(bool isInfomation);
    void UpdateQuestDamageRecordResultData(
        std::shared_ptr<KorvoFunctionApp::QuestDamageRecordResultData> questDamageRecordResultData);
    // Stores the page, then takes the player's own rank as the event's Rank.
    void UpdateQuestDamageRankingData(
        std::shared_ptr<KorvoFunctionApp::QuestDamageRankingData> questDamageRankingData);
    // QuestRestartPendingDeck becomes the record's deck; no record: nothing.
    void SetupQuestRestartResDeckList(const std::shared_ptr<KorvoFunctionApp::QuestRestartInfo>& data);
    // No list stores an empty queue.
    void SetNewCharaEffectList(std::optional<std::vector<std::int32_t>> newCharaEffectList);

    // ---- Stores with side effects. ----
    // Stores the player record, then reads the stamina settings from master data: while master
    // data is not stable they keep their values; otherwise app setting 3 (minutes between refills,
    // a decimal number) and 4 (stamina per refill, an integer) replace both. A missing record, or
    // master data without those rows, with a repeated id or with a value that does not parse,
    // raises PlayerDataError (a record given is stored first).
    void SetupPlayerData(std::shared_ptr<KorvoFunctionApp::PlayerData> data);
    // Stores the wallet in PlayerData, then refreshes the header.
    void SetupCurrency(std::shared_ptr<KorvoFunctionApp::VirtualCurrencyInfo> virtualCurrency);
    // Replaces the owned items' list (an ItemListData record is made when there is none), refreshes
    // the footer's character badge and raises OnUpdateItemData.
    void SetupItemListData(std::optional<std::vector<KorvoFunctionApp::ItemInfo>> itemInfos);
    void SetupItemListData(std::vector<KorvoFunctionApp::ItemInfo> itemInfos) {
        SetupItemListData(std::optional(std::move(itemInfos)));
    }
    // The list form with the record's items (the record itself is not kept).
    void SetupItemListData(const std::shared_ptr<KorvoFunctionApp::ItemListData>& data);
    // Stores PlayerData.badgeData and raises OnUpdateBadgeData with it.
    void UpdateBadgeData(std::shared_ptr<KorvoFunctionApp::BadgeData> badgeData);
    // Raises OnUpdateBadgeData without a record.
    void UpdateBadgeData();
    // No list: nothing. A list is stored and raises OnUpdateChanceLotteryData.
    void SetChanceLotteryDatas(
        std::optional<std::vector<KorvoFunctionApp::ChanceLotteryData>> chanceLotteryDatas);
    // Stores the refill schedule and takes its ap as the player's; a missing record raises
    // PlayerDataError.
    void SetStaminaRechargeData(std::shared_ptr<KorvoFunctionApp::StaminaRechargeData> data);
    // Stores the expedition; while the Expedition feature is open, schedules the notification of
    // its end (NotificationManager).
    void SetExpeditionData(std::shared_ptr<KorvoFunctionApp::PlayerExpeditionData> data);
    // The stored expedition's start and end for its notification; none without a running one.
    std::optional<ExpeditionNotifyPeriod> ExpeditionNotifyPeriodOf() const;
    // Stores the groups and raises OnUpdateMissionGroupData.
    void SetMissionGroups(std::optional<std::vector<KorvoFunctionApp::MissionGroup>> data);
    // Stores the answer's groups, raises OnUpdateMissionGroupData, then stores its expiry times
    // (handlers still see the previous ones).
    void SetMissionData(const KorvoFunctionApp::GetMissionListApiResponse& response);
    // Stores the settlement (none clears it); one that is present hands its refill schedule to
    // SetStaminaRechargeData.
    void SetMultiQuestDisconnectionData(std::shared_ptr<KorvoFunctionApp::MultiQuestDisconnectionData> data);
    // The refill schedule, the wallet (without a header refresh) and the day's recoveries.
    void SetStaminaRecover(const std::shared_ptr<KorvoFunctionApp::StaminaRecoverResponseData>& data);
    // The refill schedule and the wallet, the friend popup's gifts, then the header refresh.
    void SetStaminaSendReceive(const std::shared_ptr<KorvoFunctionApp::StaminaSendReceiveResponseData>& data);
    // With a record: the sections it carries replace the cached ones (PlayerData directly, without
    // re-reading the stamina settings; the characters, assist characters, pending deck, equipment,
    // treasures and present box); a section the record leaves null keeps the cached one. In every
    // case RestartData becomes the argument, so none clears only RestartData.
    void SetRestartData(std::shared_ptr<KorvoFunctionApp::QuestRestartInfo> setRestartData);
    // The new name and its counter, the item list, the wallet (without a header refresh).
    void UpdatePlayerName(const std::shared_ptr<KorvoFunctionApp::InputNameResponseData>& data);
    // The wallet, the badges, the present box and the rank-up pass state of a pass claim.
    void UpdateRankupPassData(const std::shared_ptr<KorvoFunctionApp::ClaimRankUpPassResponse>& data);
    // The answers of a character or assist level-up, an evolution and an awakening: the items, the
    // character list, the decks, the badges (and the wallet for level-ups), in that order.
    void SetupCharacterLevelupData(const std::shared_ptr<KorvoFunctionApp::CharacterLevelupData>& data);
    void SetupAssistCharacterLevelupData(
        const std::shared_ptr<KorvoFunctionApp::AssistCharacterLevelupData>& data);
    void SetupCharacterEvolutionData(std::shared_ptr<KorvoFunctionApp::CharacterEvolutionData> data);
    // A release's currencies, characters and items, each section the answer carries.
    void SetupCharacterReleaseData(const KorvoFunctionApp::CharacterReleaseResponseData& data);
    // The character list's characters and items, each section the answer carries (its equipment
    // pairs are not kept).
    void SetupCharacterListResponse(const KorvoFunctionApp::CharacterListResponseData& data);
    void SetupAssistCharacterAddAwakeningExpData(
        std::shared_ptr<KorvoFunctionApp::AssistCharacterAddAwakeningExpData> data);
    // Stores the revival record; the item list and the wallet it carries replace the cached ones.
    void SetQuestRevivalData(std::shared_ptr<KorvoFunctionApp::QuestRevivalData> data);

    // ---- Whole responses (PlayerDataMerges.cpp). ----
    // The quest result: rank, items, equipment, wallet (no header refresh), expedition (no
    // notification), badges, present box, chance lotteries, decks, stages, stamina, features, the
    // review prompt and the damage-ranking state, in that order.
    void UpdatePlayerData(const KorvoFunctionApp::QuestResultData& data);
    // Received presents: items, stamina, equipment, wallet, badges, the present box page (updated
    // in place), the history and the chance lotteries (stored as they come, none included, without
    // an event). The answer's userInfo and addExperienceData are not used.
    void UpdatePlayerData(const KorvoFunctionApp::PresentReceiveResponse& data);
    // An item use: wallet, items, the player's userInfo, equipment, the granted rewards
    // (ItemRewards, replacing those of an earlier use), badges, present box, then the header
    // refresh; a section the answer leaves out is skipped. addExperienceData is not stored.
    void UpdatePlayerData(const KorvoFunctionApp::ItemUseResponseData& data);
    // A select box opened: items, equipment, badges, present box, then the header refresh; a
    // section the answer leaves out is skipped.
    void UpdatePlayerData(const KorvoFunctionApp::SelectBoxResult& data);
    // Event id, rank and best damage; nothing without a record or for event id 0.
    void SetupDamageRankingEventInfo(const std::shared_ptr<KorvoFunctionApp::DamageRankingEventInfo>& data);
    // The event stamina of the stored event from the first event right of its id; nothing without
    // the lists or a match.
    void SetupDamageRankingEventInfo(const std::shared_ptr<KorvoFunctionApp::UserStageList>& data);
    // The result's standing (the first form), then its new-best flag, damage and damage per
    // character.
    void SetupDamageRankingEventInfo(const KorvoFunctionApp::QuestResultData& data);

    // ---- Keyed merges (PlayerDataMerges.cpp). ----
    // Decks by deckNumber: without a deck list the answer's list is taken as it is; otherwise each
    // deck replaces the one of its number or is appended.
    void SetupResDeckList(const std::shared_ptr<KorvoFunctionApp::ResDeckList>& data);
    // Items by itemId: the item entries (unit type Item) add their num to the entry of their id or
    // are appended; entries of another unit type are skipped. No event, no refresh.
    void UpdateItemListData(const std::optional<std::vector<KorvoFunctionApp::ItemData>>& data);
    // Adds num to the entry of the id, or appends one. No event.
    void AddItem(std::int32_t id, std::int32_t num);
    // Every owned piece of the same itemInstanceId takes the record's status.
    void UpdateEquipDataList(const KorvoFunctionApp::EquipmentData& data);
    // Replaces the lottery of the same id or appends it; raises OnUpdateChanceLotteryData.
    void UpdateChanceLotteryData(const KorvoFunctionApp::ChanceLotteryData& chanceLotteryData);
    // Appends the feature types, keeping each value once, in order of first appearance.
    void AddJustBeforeOpenedFeatures(const std::optional<std::vector<std::int32_t>>& featureTypes);
    // The wish list of the gacha's entry; no entry: nothing.
    void SetWishList(std::int32_t gachaId, std::shared_ptr<KorvoFunctionApp::WishList> wishList);
    // After a draw: the button's draw count and last draw time, the entry's remaining counts; a
    // gacha without a master row or without an entry: nothing.
    void UpdateGachaLists(std::int32_t gachaId, std::int32_t gachaButtonId,
                          const KorvoFunctionApp::GachaDrawApiResponse& response);
    // After a purchase: the first offer of the shop id counts one more buy at the answer's time.
    void UpdateShopLists(std::int32_t shopId, const KorvoFunctionApp::ShopBuyApiResponse& response);
    // Maps the stage id's decimal text to the status in the rank-up pass state.
    void UpdateRankUpPassStageStatus(std::int32_t stageId, KorvoFunctionApp::RankUpPassStageStatus status);

    // ---- Queries and rules (PlayerDataRules.cpp). ----
    // Advances stamina on the game clock (JST): full stamina holds the refill time one interval
    // ahead; otherwise each refill that is due (its time now or past) adds the full refill value,
    // without a cap, and moves the refill time on by one interval, until stamina is full or the next
    // refill lies ahead. With a stamina setting of 0 (master data not read yet) nothing is advanced:
    // (false, false, time to the stored refill). Needs PlayerData and StaminaRechargeData.
    UpdateApResult UpdateAp();
    // Paid plus free gems; 0 without a wallet.
    int GetGemNum() const;
    // The gold of the wallet; 0 without one.
    int GetGoldNum() const;
    // The owned count of an item: 0 before an item list is stored; 130000 is the gold, 150000
    // the gems; otherwise the num of the first entry with that id, 0 when there is none.
    int GetItemNum(int itemId) const;
    // False while no feature list is stored.
    bool IsOpenedFeature(KorvoFunctionApp::FeatureType featureType) const;
    // The item is chosen for the next quest start.
    bool IsUsingQuestItem(std::int32_t itemId) const;
    // Today's login-bonus day is not among the claimed daily rewards; false without login data.
    bool CanShowDailyBonus() const;
    // The first lottery of the id, or none.
    KorvoFunctionApp::ChanceLotteryData* GetChanceLotteryData(std::int32_t chanceLotteryId);
    // The deckNumber of the deck at the locally saved index (DeckSelectNumber, default 0); an index
    // outside DeckList raises PlayerDataError.
    std::int32_t GetPlayerSelectedDeckNumber() const;
    // Removes and returns the oldest queued character id; 0 when the queue is empty.
    std::int32_t PopNewCharaEffect();
    // After a local change of a deck: the first deck of that number takes, member by member, the
    // client battle power as combatPower (0 for a member without a character record) and their
    // sum as totalPower, so that the deck's battle power is the client's until the back end sends
    // the deck again. No such deck: nothing.
    void UpdateLocalDeckList(std::int32_t deckNum);
    // The largest deck battle power over DeckList (a deck's totalPower when at least 1, else the
    // client sum) and the largest battle power of a deck's first member. Need at least one deck.
    std::int32_t CurrentMaximumDeckBattlePower() const;
    std::int32_t CurrentMaximumMainCharaBattlePower() const;
    // The state of the monthly pass (isVipPass: the VIP pass) and its whole days left on the game
    // clock: under 24 hours but more than nothing counts 1. Needs PlayerData.purchaseData.
    std::pair<MonthlyPassPurchaseStat, int> GetMonthlyPassStatus(bool isVipPass) const;
    // The VIP pass is purchased and its master row skips adverts / grants double stamina; the
    // double stamina also needs the local toggle (MonthlyPassDoubleApToggleOn). They read the single
    // instance.
    static bool IsSkipAds();
    static bool IsDoubleApAvaliable();
    static bool IsDoubleApAvaliableAndActive();

    // ---- The state's owner. ----
    // Makes the state that of userId: when another user's state is held, every member of
    // PlayerDataCacheState goes back to its initial value first.
    void SwitchUser(const std::string& userId);
    // The user whose state is held; none before the first login (a developer start).
    const std::optional<std::string>& StateUserId() const { return stateUserId_; }

    // The stamina settings: minutes between two refills and stamina added per refill; 0 until
    // SetupPlayerData runs with stable master data.
    double StaminaRechargeInterval() const { return staminaRechargeInterval; }
    std::int32_t StaminaRechargeValue() const { return staminaRechargeValue; }

  private:
    void ReadStaminaSettings();
    // PlayerData; PlayerDataError naming the operation when there is none.
    KorvoFunctionApp::PlayerData& Player(const char* operation);
    // The header and the footer badge through IPlayerDataScreens, when installed.
    static void RefreshHeader();
    static void RefreshCharacterBadge();

    // The user whose state is held; none before the first login.
    std::optional<std::string> stateUserId_;
    double staminaRechargeInterval = 0;
    std::int32_t staminaRechargeValue = 0;
};

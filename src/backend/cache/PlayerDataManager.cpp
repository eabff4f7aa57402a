/*
 * Stores back-end answers in the state inherited from PlayerDataCacheState. Plain setters replace
 * one member; the composite ones take an answer apart and pass sections on to SetupItemListData,
 * SetupCurrency, UpdateBadgeData and SetStaminaRechargeData, which also refresh screens, raise
 * update events or keep the player's stamina in step. Sections are stored one after another, so a
 * PlayerDataError partway leaves the earlier ones in place. The order of calls inside a composite
 * setter therefore decides what is kept on failure and what listeners can already read.
 */
#include "backend/cache/PlayerDataManager.h"

#include <cmath>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/cache/IPlayerDataScreens.h"
#include "backend/cache/PlayerDataError.h"
#include "core/device/NotificationManager.h"
#include "core/singletons/Installed.h"
#include "engine/text/ParseWhole.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AppTables.h"

using namespace KorvoFunctionApp;

namespace {

// Ids of the two app settings that ReadStaminaSettings needs: the minutes between refills and the
// stamina given per refill.
constexpr int kStaminaRechargeIntervalId = 3;
constexpr int kStaminaRechargeValueId = 4;

using engine::text::ParseWhole;

// Throws for a missing row instead of falling back to a default. The result refers to the row
// inside the master list, not to a copy.
const KorvoMasterData::MasterAppSetting& SettingRow(
    const std::map<int, const KorvoMasterData::MasterAppSetting*>& rows, int id) {
    const auto it = rows.find(id);
    if (it == rows.end())
        throw PlayerDataError("master data has no app setting " + std::to_string(id) +
                              " (the stamina settings)");
    return *it->second;
}

}  // namespace

// For operations that cannot work without a player record; the operation name goes into the error
// text. The record exists from the start, but PlayerData is a public pointer and can be null.
KorvoFunctionApp::PlayerData& PlayerDataManager::Player(const char* operation) {
    if (!PlayerData) throw PlayerDataError(std::string(operation) + ": no player record is stored");
    return *PlayerData;
}

// Looks the screens up on each call instead of keeping a pointer, since they are installed only
// while the out-game manager exists.
void PlayerDataManager::RefreshHeader() {
    if (IPlayerDataScreens* screens = Installed<IPlayerDataScreens>::Get()) screens->SetupHeader();
}

void PlayerDataManager::RefreshCharacterBadge() {
    if (IPlayerDataScreens* screens = Installed<IPlayerDataScreens>::Get()) screens->UpdateCharacterBadge();
}

// ---- Plain stores ----

void PlayerDataManager::SetupQuestData(std::shared_ptr<UserStageList> userStageList) {
    questData = std::move(userStageList);
}

void PlayerDataManager::SetupQuestStartData(std::shared_ptr<KorvoFunctionApp::QuestStartData> data) {
    QuestStartData = std::move(data);
}

void PlayerDataManager::SetupQuestRevivalData(std::shared_ptr<KorvoFunctionApp::QuestRevivalData> data) {
    QuestRevivalData = std::move(data);
}

void PlayerDataManager::SetupCharacterListData(std::shared_ptr<KorvoFunctionApp::CharacterListData> data) {
    CharacterListData = std::move(data);
}

void PlayerDataManager::SetupAssistCharacterListData(
    std::shared_ptr<KorvoFunctionApp::AssistCharacterListData> data) {
    AssistCharacterListData = std::move(data);
}

// Swaps the list inside the stored record, so holders of that record see the change. One of the
// record-level stores must have run first, because no record is created here.
void PlayerDataManager::SetupAssistCharacterListData(
    std::optional<std::vector<AssistCharacterData>> assistCharacterList) {
    if (!AssistCharacterListData)
        throw PlayerDataError(
            "SetupAssistCharacterListData: no assist character list is stored to write into");
    // Counted before the move below takes the list away. An absent list counts as 0, the same as
    // an empty one.
    AssistCharacterListData->charaCounter =
        assistCharacterList ? static_cast<std::int32_t>(assistCharacterList->size()) : 0;
    AssistCharacterListData->assistCharacters = std::move(assistCharacterList);
}

void PlayerDataManager::SetupEquipmentList(std::optional<std::vector<EquipmentData>> data) {
    GetEquipmentListData = std::move(data);
}

void PlayerDataManager::SetupDeckListData(const std::shared_ptr<GetDeckInfo>& data) {
    // A missing answer or deckData throws before DeckList is touched.
    const GetDeckInfo& info = RequiredSection(data, "SetupDeckListData", "deck answer");
    DeckList = RequiredSection(info.deckData, "SetupDeckListData", "deckData").deckList;
}

void PlayerDataManager::UpdateQuestUseItemList(std::optional<std::vector<UseItemData>> data) {
    QuestUseItemList = std::move(data);
}

void PlayerDataManager::UpdateUserInfo(std::shared_ptr<PlayerInfo> userInfo) {
    Player("UpdateUserInfo").userInfo = std::move(userInfo);
}

// Writes into the shared userInfo in place and throws when it is missing, unlike
// SetTutorialProgress, which then does nothing.
void PlayerDataManager::UpdatePlayerRank(std::int32_t updateRank, std::int32_t updateExp) {
    PlayerInfo& info = RequiredSection(Player("UpdatePlayerRank").userInfo, "UpdatePlayerRank", "userInfo");
    info.userLevel = updateRank;
    info.userExperience = updateExp;
}

void PlayerDataManager::SetTutorialProgress(TutorialProgress tutorialProgress) {
    if (PlayerData && PlayerData->userInfo)
        PlayerData->userInfo->tutorialProgress = static_cast<std::int32_t>(tutorialProgress);
}

void PlayerDataManager::UpdateMaxAp(std::int32_t maxAp) {
    if (PlayerData) PlayerData->maxAp = maxAp;
}

void PlayerDataManager::SetMissionRewards(std::optional<std::vector<ProductRewardItem>> data) {
    RewardItems = std::move(data);
}

void PlayerDataManager::SetMissionData(std::shared_ptr<KorvoFunctionApp::MissionData> data) {
    missionData = std::move(data);
}

void PlayerDataManager::SetFriendData(std::shared_ptr<FriendLists> data) {
    FriendData = std::move(data);
}

void PlayerDataManager::SetExpeditionRewardDatas(std::optional<std::vector<ExpeditionRewardData>> data) {
    ExpeditionRewardDatas = std::move(data);
}

void PlayerDataManager::SetItemReward(std::optional<std::vector<ItemRewardData>> data) {
    ItemRewards = std::move(data);
}

void PlayerDataManager::SetMyRoomEquippingSdCharacterIds(std::optional<std::vector<std::int32_t>> data) {
    MyRoomEquippingSdCharacterIds = std::move(data);
}

void PlayerDataManager::SetNftCharacters(std::optional<std::vector<ResNftCharaData>> data) {
    NftCharacters = std::move(data);
}

void PlayerDataManager::SetPendingData(std::shared_ptr<QuestContinueData> setPendingData) {
    pendingData = std::move(setPendingData);
}

void PlayerDataManager::SetupDailyLoginRewards(
    std::optional<std::vector<LoginRewardInfo>> dailyLoginRewards) {
    DailyLoginRewards = std::move(dailyLoginRewards);
}

void PlayerDataManager::SetupTotalLoginRewards(std::optional<std::vector<RewardItem>> totalLoginRewards) {
    TotalLoginRewards = std::move(totalLoginRewards);
}

void PlayerDataManager::SetupPlayerStaminaRecoverData(
    std::shared_ptr<KorvoFunctionApp::PlayerStaminaRecoverData> recoverData) {
    PlayerStaminaRecoverData = std::move(recoverData);
}

void PlayerDataManager::SetTreasureInfos(std::optional<std::vector<PlayerTreasureInfo>> treasureInfos) {
    TreasureInfos = std::move(treasureInfos);
}

void PlayerDataManager::SetTreasureBoxInfo(std::shared_ptr<TreasureBoxInfo> info) {
    treasureBoxInfo = std::move(info);
}

void PlayerDataManager::SetOpenedFeatures(std::optional<std::vector<std::int32_t>> featureTypes) {
    openedFeatures = std::move(featureTypes);
}

void PlayerDataManager::SetNftCharacterItems(std::optional<std::vector<NftCharacterItem>> items) {
    nftCharacterItems = std::move(items);
}

void PlayerDataManager::SetRankUpPassData(std::shared_ptr<RankUpPassData> data) {
    rankUpPassData = std::move(data);
}

void PlayerDataManager::SetIsTermsOfServiceAgree(bool setIsTermsOfServiceAgree) {
    isTermsOfServiceAgree = setIsTermsOfServiceAgree;
}

// Both lists are replaced together, so an absent argument clears its list instead of keeping the
// former one.
void PlayerDataManager::SetShopData(std::optional<std::vector<ShopTypeList>> shops,
                                    std::optional<std::vector<GachaList>> gachas) {
    shopTypeLists = std::move(shops);
    gachaLists = std::move(gachas);
}

void PlayerDataManager::UpdatePresentData(std::shared_ptr<GetPresentResponse> getPresentResponse) {
    presentData = std::move(getPresentResponse);
}

void PlayerDataManager::UpdatePresentReceiveData(
    const std::shared_ptr<GetPresentResponse>& getPresentResponse) {
    // Copies the list out of the answer; a null answer leaves none, not an empty list.
    presentReceiveDataList = getPresentResponse ? getPresentResponse->presentBoxData : std::nullopt;
}

// The argument is the opposite of the stored flag: true means there is a notice to show, so
// IsShowedInfomation becomes false.
void PlayerDataManager::SetIsShowedInfomationData(bool isInfomation) {
    IsShowedInfomation = !isInfomation;
}

void PlayerDataManager::UpdateQuestDamageRecordResultData(
    std::shared_ptr<KorvoFunctionApp::QuestDamageRecordResultData> data) {
    questDamageRecordResultData = std::move(data);
}

void PlayerDataManager::UpdateQuestDamageRankingData(
    std::shared_ptr<KorvoFunctionApp::QuestDamageRankingData> data) {
    // Stored before it is checked: a page without selfRankData throws with the new page kept and
    // the former Rank unchanged.
    questDamageRankingData = std::move(data);
    const KorvoFunctionApp::QuestDamageRankingData& page =
        RequiredSection(questDamageRankingData, "UpdateQuestDamageRankingData", "ranking page");
    EventQuestDamageRankingData->Rank = static_cast<std::int32_t>(
        RequiredSection(page.selfRankData, "UpdateQuestDamageRankingData", "selfRankData").rank);
}

// A null answer keeps the pending deck, but an answer without deckInfo clears it. SetRestartData
// differs there and keeps the former deck.
void PlayerDataManager::SetupQuestRestartResDeckList(const std::shared_ptr<QuestRestartInfo>& data) {
    if (data) questRestartPendingDeck = data->deckInfo;
}

// The member is a plain vector, so an absent list becomes an empty one.
void PlayerDataManager::SetNewCharaEffectList(std::optional<std::vector<std::int32_t>> list) {
    newCharaEffectList = list ? std::move(*list) : std::vector<std::int32_t>{};
}

// ---- Stores with side effects ----

void PlayerDataManager::SetupPlayerData(std::shared_ptr<KorvoFunctionApp::PlayerData> data) {
    // Checked before the move, so a missing record leaves the former one in place.
    if (!data) throw PlayerDataError("SetupPlayerData: the answer carries no player record");
    PlayerData = std::move(data);
    // Runs after the store; if the settings do not read, the error leaves the new player record
    // stored.
    ReadStaminaSettings();
}

// Parses both settings into locals and assigns them together at the end, so an error in either
// keeps the former pair.
void PlayerDataManager::ReadStaminaSettings() {
    const MasterDataManager* master = MasterDataManager::Instance();
    // Master data that is absent or not yet stable is no error here: the former values stay. Once
    // it is stable, missing settings do throw.
    if (master == nullptr || !master->IsStable()) return;
    const KorvoMasterData::MasterList<KorvoMasterData::MasterAppSetting>* settings =
        master->GetMasterAppSettings();
    if (settings == nullptr) throw PlayerDataError("master data has no app settings (the stamina settings)");
    // Indexes the rows by id through pointers into the master list, without copying them. emplace
    // reports an id that is already present, so a duplicate of any id throws, not just of the two
    // used below.
    std::map<int, const KorvoMasterData::MasterAppSetting*> rows;
    for (const KorvoMasterData::MasterAppSetting& row : *settings)
        if (!rows.emplace(row.id, &row).second)
            throw PlayerDataError("master data holds app setting " + std::to_string(row.id) + " twice");
    const std::optional<double> interval =
        ParseWhole<double>(SettingRow(rows, kStaminaRechargeIntervalId).value);
    // A double can hold infinity or NaN even after a successful parse, and neither is usable as an
    // interval. Fractions of a minute are fine, while the amount below must be an integer.
    if (!interval || !std::isfinite(*interval))
        throw PlayerDataError("app setting 3 (minutes between stamina refills) is not a decimal number");
    const std::optional<std::int32_t> value =
        ParseWhole<std::int32_t>(SettingRow(rows, kStaminaRechargeValueId).value);
    if (!value) throw PlayerDataError("app setting 4 (stamina per refill) is not an integer");
    staminaRechargeInterval = *interval;
    staminaRechargeValue = *value;
}

// Creates an empty player record when there is none, where UpdateBadgeData would throw. The header
// is refreshed last because it draws from PlayerData.
void PlayerDataManager::SetupCurrency(std::shared_ptr<VirtualCurrencyInfo> virtualCurrency) {
    if (!PlayerData) PlayerData = std::make_shared<KorvoFunctionApp::PlayerData>();
    PlayerData->virtualCurrency = std::move(virtualCurrency);
    RefreshHeader();
}

// Keeps the ItemListData record and replaces only its items, so holders of the record see the new
// list. The badge and the event come after the store so that they work from the new items.
void PlayerDataManager::SetupItemListData(std::optional<std::vector<ItemInfo>> itemInfos) {
    if (!ItemListData) ItemListData = std::make_shared<KorvoFunctionApp::ItemListData>();
    ItemListData->items = std::move(itemInfos);
    RefreshCharacterBadge();
    OnUpdateItemData.Invoke();
}

// Takes only the items from the answer; the answer's record does not become the stored one.
void PlayerDataManager::SetupItemListData(const std::shared_ptr<KorvoFunctionApp::ItemListData>& data) {
    SetupItemListData(RequiredSection(data, "SetupItemListData", "itemList").items);
}

void PlayerDataManager::UpdateBadgeData(std::shared_ptr<BadgeData> badgeData) {
    Player("UpdateBadgeData").badgeData = badgeData;
    OnUpdateBadgeData.Invoke(badgeData);
}

// Raises the event with null and leaves the stored badges alone, so handlers must accept a null
// record.
void PlayerDataManager::UpdateBadgeData() {
    OnUpdateBadgeData.Invoke(nullptr);
}

void PlayerDataManager::SetChanceLotteryDatas(std::optional<std::vector<ChanceLotteryData>> datas) {
    // An absent list means no change: the former list stays and no event is raised. An empty list
    // does replace it.
    if (!datas) return;
    chanceLotteryDatas = std::move(datas);
    OnUpdateChanceLotteryData.Invoke();
}

// Stores the schedule and copies its ap into the player record so that the two agree. A null
// schedule throws before anything changes; a missing player record only skips the copy.
void PlayerDataManager::SetStaminaRechargeData(std::shared_ptr<KorvoFunctionApp::StaminaRechargeData> data) {
    if (!data) throw PlayerDataError("the answer carries no stamina recharge record");
    StaminaRechargeData = std::move(data);
    if (PlayerData) PlayerData->ap = StaminaRechargeData->ap;
}

void PlayerDataManager::SetExpeditionData(std::shared_ptr<KorvoFunctionApp::PlayerExpeditionData> data) {
    PlayerExpeditionData = std::move(data);
    // The data is stored either way; only the notification depends on the feature being opened.
    if (!IsOpenedFeature(FeatureType::Expedition)) return;
    NotificationManager* notifications = NotificationManager::Instance();
    if (notifications == nullptr) return;
    notifications->SetExpeditionNotify(ExpeditionNotifyPeriodOf());
}

// Gives no period both when no record is stored and when the record carries no expedition.
std::optional<ExpeditionNotifyPeriod> PlayerDataManager::ExpeditionNotifyPeriodOf() const {
    if (!PlayerExpeditionData || !PlayerExpeditionData->expeditionData) return std::nullopt;
    return ExpeditionNotifyPeriod{PlayerExpeditionData->expeditionData->startDatetime,
                                  PlayerExpeditionData->expeditionData->endDatetime};
}

void PlayerDataManager::SetMissionGroups(std::optional<std::vector<MissionGroup>> data) {
    MissionGroups = std::move(data);
    // Raised for an absent list too, so handlers must cope with having no groups.
    OnUpdateMissionGroupData.Invoke();
}

// Despite sharing its name with the overload that takes a MissionData record, this one fills
// MissionGroups and missionExpires and leaves missionData alone.
void PlayerDataManager::SetMissionData(const GetMissionListApiResponse& response) {
    MissionGroups = response.missionGroups;
    OnUpdateMissionGroupData.Invoke();
    missionExpires = response.missionExpires;
}

void PlayerDataManager::SetMultiQuestDisconnectionData(
    std::shared_ptr<KorvoFunctionApp::MultiQuestDisconnectionData> data) {
    MultiQuestDisconnectionData = data;
    // Null clears the stored report and leaves stamina alone. A report without rechargeData throws
    // here, after it has been stored.
    if (data) SetStaminaRechargeData(data->rechargeData);
}

void PlayerDataManager::SetStaminaRecover(const std::shared_ptr<StaminaRecoverResponseData>& data) {
    const StaminaRecoverResponseData& answer = RequiredSection(data, "SetStaminaRecover", "recovery answer");
    // Comes first, so an answer without rechargeData throws before the wallet or the recoveries
    // change.
    SetStaminaRechargeData(answer.rechargeData);
    Player("SetStaminaRecover").virtualCurrency = answer.virtualCurrency;
    PlayerStaminaRecoverData = answer.playerStaminaRecover;
}

void PlayerDataManager::SetStaminaSendReceive(const std::shared_ptr<StaminaSendReceiveResponseData>& data) {
    const StaminaSendReceiveResponseData& answer =
        RequiredSection(data, "SetStaminaSendReceive", "stamina gift answer");
    SetStaminaRechargeData(answer.rechargeData);
    Player("SetStaminaSendReceive").virtualCurrency = answer.virtualCurrency;
    // The gifts are handed to the screens and not kept in the cache. The header follows once ap
    // and wallet are both stored, so it shows the two together.
    if (IPlayerDataScreens* screens = Installed<IPlayerDataScreens>::Get())
        screens->SetFriendsAp(answer.friendsAp);
    RefreshHeader();
}

// Merges a restart answer into the cache: sections it carries replace the stored ones, the others
// stay. The members are assigned directly, so no update event is raised and the stamina settings
// are not read again.
void PlayerDataManager::SetRestartData(std::shared_ptr<QuestRestartInfo> setRestartData) {
    if (const QuestRestartInfo* data = setRestartData.get()) {
        if (data->playerData) PlayerData = data->playerData;
        if (data->treasureDatas) TreasureInfos = data->treasureDatas;
        if (data->characterList) CharacterListData = data->characterList;
        if (data->assistCharacterList) AssistCharacterListData = data->assistCharacterList;
        if (data->deckInfo) questRestartPendingDeck = data->deckInfo;
        if (data->equipmentList && data->equipmentList->equipmentDatas)
            GetEquipmentListData = data->equipmentList->equipmentDatas;
        if (data->presentData) presentData = data->presentData;
    }
    // Must stay last, since the pointer used above is taken from this argument. Null is stored too
    // and clears the restart data.
    restartData = std::move(setRestartData);
}

void PlayerDataManager::UpdatePlayerName(const std::shared_ptr<InputNameResponseData>& data) {
    const InputNameResponseData& answer = RequiredSection(data, "UpdatePlayerName", "name answer");
    KorvoFunctionApp::PlayerData& player = Player("UpdatePlayerName");
    // The answer, the player record and its userInfo are all checked before the first write, so a
    // missing one changes nothing.
    RequiredSection(player.userInfo, "UpdatePlayerName", "userInfo").nameChangeCounter =
        answer.nameChangeCounter;
    player.name = answer.playerName;
    SetupItemListData(answer.itemList);
    player.virtualCurrency = answer.virtualCurrency;
}

void PlayerDataManager::UpdateRankupPassData(const std::shared_ptr<ClaimRankUpPassResponse>& data) {
    const ClaimRankUpPassResponse& answer =
        RequiredSection(data, "UpdateRankupPassData", "pass claim answer");
    // Comes before the badges because it creates a missing player record, which UpdateBadgeData
    // requires.
    SetupCurrency(answer.virtualCurrency);
    UpdateBadgeData(answer.badgeData);
    // Assigned without a test: a null section clears the stored presents, and likewise the pass
    // below.
    presentData = answer.presentData;
    rankUpPassData = answer.rankUpPassData;
}

// Needs an itemList and an existing player record: the badges are stored before SetupCurrency, the
// one step here that could create the record.
void PlayerDataManager::SetupCharacterLevelupData(const std::shared_ptr<CharacterLevelupData>& data) {
    const CharacterLevelupData& answer =
        RequiredSection(data, "SetupCharacterLevelupData", "level-up answer");
    SetupItemListData(RequiredSection(answer.itemList, "SetupCharacterLevelupData", "itemList").items);
    CharacterListData = answer.characterList;
    SetupResDeckList(answer.deckData);
    UpdateBadgeData(answer.badgeData);
    SetupCurrency(answer.virtualCurrency);
}

// Takes the same steps as SetupCharacterLevelupData but replaces the assist character list.
void PlayerDataManager::SetupAssistCharacterLevelupData(
    const std::shared_ptr<AssistCharacterLevelupData>& data) {
    const AssistCharacterLevelupData& answer =
        RequiredSection(data, "SetupAssistCharacterLevelupData", "level-up answer");
    SetupItemListData(RequiredSection(answer.itemList, "SetupAssistCharacterLevelupData", "itemList").items);
    AssistCharacterListData = answer.assistCharacterList;
    SetupResDeckList(answer.deckData);
    UpdateBadgeData(answer.badgeData);
    SetupCurrency(answer.virtualCurrency);
}

void PlayerDataManager::SetupCharacterEvolutionData(
    std::shared_ptr<KorvoFunctionApp::CharacterEvolutionData> data) {
    // Kept whole for the result popup, and stored before the check, so a null answer clears the
    // former result and then throws.
    CharacterEvolutionData = data;
    const KorvoFunctionApp::CharacterEvolutionData& answer =
        RequiredSection(data, "SetupCharacterEvolutionData", "evolution answer");
    SetupItemListData(RequiredSection(answer.itemList, "SetupCharacterEvolutionData", "itemList").items);
    CharacterListData = answer.characterList;
    SetupResDeckList(answer.deckData);
    UpdateBadgeData(answer.badgeData);
}

// Each section is optional: an absent one leaves the stored data as it is, where the level-up
// operations insist on an itemList.
void PlayerDataManager::SetupCharacterReleaseData(const CharacterReleaseResponseData& data) {
    if (data.virtualCurrency) SetupCurrency(data.virtualCurrency);
    if (data.characterList) CharacterListData = data.characterList;
    if (data.itemList) SetupItemListData(data.itemList->items);
}

void PlayerDataManager::SetupCharacterListResponse(const CharacterListResponseData& data) {
    if (data.characterList) CharacterListData = data.characterList;
    if (data.itemList) SetupItemListData(data.itemList->items);
}

void PlayerDataManager::SetupAssistCharacterAddAwakeningExpData(
    std::shared_ptr<KorvoFunctionApp::AssistCharacterAddAwakeningExpData> data) {
    // Stored ahead of the check as in SetupCharacterEvolutionData; the sections are then spread
    // over the cache in the same order.
    AssistCharacterAddAwakeningExpData = data;
    const KorvoFunctionApp::AssistCharacterAddAwakeningExpData& answer =
        RequiredSection(data, "SetupAssistCharacterAddAwakeningExpData", "awakening answer");
    SetupItemListData(
        RequiredSection(answer.itemList, "SetupAssistCharacterAddAwakeningExpData", "itemList").items);
    AssistCharacterListData = answer.assistCharacterList;
    SetupResDeckList(answer.deckData);
    UpdateBadgeData(answer.badgeData);
}

void PlayerDataManager::SetQuestRevivalData(std::shared_ptr<KorvoFunctionApp::QuestRevivalData> data) {
    if (data) {
        // Absent items inside a present itemList are stored as an empty list, not as none.
        if (data->itemList) SetupItemListData(data->itemList->items.value_or(std::vector<ItemInfo>{}));
        if (data->virtualCurrency) SetupCurrency(data->virtualCurrency);
    }
    // Moved last because the sections are read from it above; null clears the former answer.
    QuestRevivalData = std::move(data);
}

void PlayerDataManager::SwitchUser(const std::string& userId) {
    // Assigning a fresh base part resets each field of PlayerDataCacheState, including fields
    // added to it later. What lies outside that struct, such as the update events and the stamina
    // settings, is kept. The first call finds no user id and resets nothing, so data stored before
    // it passes to that user: for calls with A, A, B only the third resets.
    if (stateUserId_ && *stateUserId_ != userId)
        static_cast<PlayerDataCacheState&>(*this) = PlayerDataCacheState();
    stateUserId_ = userId;
}

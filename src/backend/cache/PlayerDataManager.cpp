#include "backend/cache/PlayerDataManager.h"

#include <charconv>
#include <cmath>
#include <map>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "backend/cache/PlayerDataError.h"
#include "engine/text/ParseWhole.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AppTables.h"

namespace {

constexpr int kStaminaRechargeIntervalId = 3;
constexpr int kStaminaRechargeValueId = 4;
// Item ids that stand for the wallet.
constexpr int kGoldItemId = 130000;
constexpr int kGemItemId = 150000;

using engine::text::ParseWhole;

const KorvoMasterData::MasterAppSetting& SettingRow(
    const std::map<int, const KorvoMasterData::MasterAppSetting*>& rows, int id) {
    const auto it = rows.find(id);
    if (it == rows.end())
        throw PlayerDataError("master data has no app setting " + std::to_string(id) +
                              " (the stamina settings)");
    return *it->second;
}

}  // namespace

void PlayerDataManager::SetupPlayerData(std::shared_ptr<KorvoFunctionApp::PlayerData> data) {
    if (!data) throw PlayerDataError("SetupPlayerData: the answer carries no player record");
    PlayerData = std::move(data);
    ReadStaminaSettings();
}

void PlayerDataManager::ReadStaminaSettings() {
    const MasterDataManager* master = MasterDataManager::Instance();
    if (master == nullptr || !master->IsStable()) return;
    const KorvoMasterData::MasterList<KorvoMasterData::MasterAppSetting>* settings =
        master->GetMasterAppSettings();
    if (settings == nullptr) throw PlayerDataError("master data has no app settings (the stamina settings)");
    std::map<int, const KorvoMasterData::MasterAppSetting*> rows;
    for (const KorvoMasterData::MasterAppSetting& row : *settings)
        if (!rows.emplace(row.id, &row).second)
            throw PlayerDataError("master data holds app setting " + std::to_string(row.id) + " twice");
    const std::optional<double> interval =
        ParseWhole<double>(SettingRow(rows, kStaminaRechargeIntervalId).value);
    if (!interval || !std::isfinite(*interval))
        throw PlayerDataError("app setting 3 (minutes between stamina refills) is not a decimal number");
    const std::optional<std::int32_t> value =
        ParseWhole<std::int32_t>(SettingRow(rows, kStaminaRechargeValueId).value);
    if (!value) throw PlayerDataError("app setting 4 (stamina per refill) is not an integer");
    staminaRechargeInterval = *interval;
    staminaRechargeValue = *value;
}

void PlayerDataManager::SetTutorialProgress(KorvoFunctionApp::TutorialProgress tutorialProgress) {
    if (PlayerData && PlayerData->userInfo)
        PlayerData->userInfo->tutorialProgress = static_cast<std::int32_t>(tutorialProgress);
}

void PlayerDataManager::SetPendingData(std::shared_ptr<KorvoFunctionApp::QuestContinueData> setPendingData) {
    pendingData = std::move(setPendingData);
}

void PlayerDataManager::SetRestartData(std::shared_ptr<KorvoFunctionApp::QuestRestartInfo> setRestartData) {
    if (const KorvoFunctionApp::QuestRestartInfo* data = setRestartData.get()) {
        if (data->playerData) PlayerData = data->playerData;
        if (data->treasureDatas) TreasureInfos = data->treasureDatas;
        if (data->characterList) CharacterListData = data->characterList;
        if (data->assistCharacterList) AssistCharacterListData = data->assistCharacterList;
        if (data->deckInfo) questRestartPendingDeck = data->deckInfo;
        if (data->equipmentList && data->equipmentList->equipmentDatas)
            GetEquipmentListData = data->equipmentList->equipmentDatas;
        if (data->presentData) presentData = data->presentData;
    }
    restartData = std::move(setRestartData);
}

void PlayerDataManager::SetIsTermsOfServiceAgree(bool setIsTermsOfServiceAgree) {
    isTermsOfServiceAgree = setIsTermsOfServiceAgree;
}

void PlayerDataManager::SetupItemListData(std::vector<KorvoFunctionApp::ItemInfo> itemInfos) {
    if (!ItemListData) ItemListData = std::make_shared<KorvoFunctionApp::ItemListData>();
    ItemListData->items = std::move(itemInfos);
}

void PlayerDataManager::SetupCurrency(
    std::shared_ptr<KorvoFunctionApp::VirtualCurrencyInfo> virtualCurrency) {
    if (!PlayerData) PlayerData = std::make_shared<KorvoFunctionApp::PlayerData>();
    PlayerData->virtualCurrency = std::move(virtualCurrency);
}

void PlayerDataManager::SetQuestRevivalData(std::shared_ptr<KorvoFunctionApp::QuestRevivalData> data) {
    if (data) {
        if (data->itemList)
            SetupItemListData(data->itemList->items.value_or(std::vector<KorvoFunctionApp::ItemInfo>{}));
        if (data->virtualCurrency) SetupCurrency(data->virtualCurrency);
    }
    QuestRevivalData = std::move(data);
}

void PlayerDataManager::SetStaminaRechargeData(std::shared_ptr<KorvoFunctionApp::StaminaRechargeData> data) {
    if (!data) throw PlayerDataError("the answer carries no stamina recharge record");
    StaminaRechargeData = std::move(data);
    if (PlayerData) PlayerData->ap = StaminaRechargeData->ap;
}

void PlayerDataManager::SetMultiQuestDisconnectionData(
    std::shared_ptr<KorvoFunctionApp::MultiQuestDisconnectionData> data) {
    MultiQuestDisconnectionData = data;
    if (data) SetStaminaRechargeData(data->rechargeData);
}

int PlayerDataManager::GetGemNum() const {
    const KorvoFunctionApp::VirtualCurrencyInfo* wallet =
        PlayerData ? PlayerData->virtualCurrency.get() : nullptr;
    return wallet ? wallet->stonePaid + wallet->stoneUnpaid : 0;
}

int PlayerDataManager::GetGoldNum() const {
    const KorvoFunctionApp::VirtualCurrencyInfo* wallet =
        PlayerData ? PlayerData->virtualCurrency.get() : nullptr;
    return wallet ? wallet->gold : 0;
}

int PlayerDataManager::GetItemNum(int itemId) const {
    if (!ItemListData) return 0;
    if (itemId == kGoldItemId) return GetGoldNum();
    if (itemId == kGemItemId) return GetGemNum();
    if (!ItemListData->items) return 0;
    for (const KorvoFunctionApp::ItemInfo& item : *ItemListData->items)
        if (item.itemId == itemId) return item.num;
    return 0;
}

void PlayerDataManager::SwitchUser(const std::string& userId) {
    if (stateUserId_ && *stateUserId_ != userId)
        static_cast<PlayerDataCacheState&>(*this) = PlayerDataCacheState();
    stateUserId_ = userId;
}

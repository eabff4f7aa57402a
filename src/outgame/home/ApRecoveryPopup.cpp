/*
 * Works out which AP recoveries the player may still make today and carries out the chosen one.
 * Setup combines the amounts and limits of the master data with the cached player data, fills the
 * labels and gives each button a coroutine to start. Both paths end in StaminaRecoverAsync, the
 * gem button directly and the ad button after a successful video. The labels are not recomputed
 * after a recovery, since a successful one closes the popup.
 */
#include "outgame/home/ApRecoveryPopup.h"

#include <string>

#include "backend/cache/PlayerDataManager.h"
#include "backend/endpoints/StaminaRecover.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/device/AdsManager.h"
#include "core/sound/UiSound.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/OutGameSoundDefs.h"
#include "masterdata/tables/AppTables.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/InformationPopup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

using KorvoFunctionApp::StaminaRecoverType;

// SystemType.StaminaRecoverByGem of master_app_commons.
constexpr int kStaminaRecoverByGem = 2;

// Serves the log line only; a type other than Stone and AdCm comes out as "Friend".
const char* NameOf(StaminaRecoverType type) {
    return type == StaminaRecoverType::Stone ? "Stone" : type == StaminaRecoverType::AdCm ? "AdCm" : "Friend";
}

// The day's recoveries of the type so far (0 without a record or an entry of it).
int UsedToday(StaminaRecoverType type) {
    const auto& today = PlayerDataManager::Instance()->PlayerStaminaRecoverData;
    if (!today || !today->recoverData) return 0;
    // The record stores the type as a plain integer, hence the cast. The first matching entry
    // decides; counts of later ones are not added.
    for (const KorvoFunctionApp::StaminaRecoverInfo& info : *today->recoverData)
        if (info.recoverType == static_cast<int>(type)) return info.recoverCount;
    return 0;
}

void SetText(const engine::ObjectRef<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

void SetActive(const engine::ObjectRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* shown = object.Get()) shown->SetActive(active);
}

// Without cached player data the AP counts as 0, so the cap checks in Setup still have a number to
// work with.
int CurrentAp() {
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    return player ? player->ap : 0;
}

}  // namespace

void ApRecoveryPopup::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    localParam = std::dynamic_pointer_cast<ApRecoveryPopupParam>(param);
    const MasterDataManager* master = MasterDataManager::Instance();
    const KorvoMasterData::MasterAppCommon* priceRow = nullptr;
    if (const auto* commons = master ? master->GetAppCommons() : nullptr)
        for (const KorvoMasterData::MasterAppCommon& row : *commons)
            if (row.system_type == kStaminaRecoverByGem) {
                priceRow = &row;
                break;
            }
    // Without the price row Setup ends here, before the labels are written and the buttons get
    // their handlers. Past this point master cannot be null, which is why the next lookup uses it
    // unchecked.
    if (!priceRow) return;
    basePrice = priceRow->amount;
    if (const auto* recoveries = master->GetMasterStaminaRecovers())
        for (const KorvoMasterData::MasterStaminaRecover& row : *recoveries) {
            // A type without a row keeps the amount and limit it had, 0 on a new popup. With a
            // limit of 0 the used count is never below it, so that recovery is not available.
            if (row.stamina_recover_type == static_cast<int>(StaminaRecoverType::AdCm)) {
                adApPlusNum = row.stamina;
                adMaxRecoveryCount = row.day_limit;
            } else if (row.stamina_recover_type == static_cast<int>(StaminaRecoverType::Stone)) {
                gemApPlusNum = row.stamina;
                gemMaxRecoveryCount = row.day_limit;
            }
        }
    SetText(gemRecoveryApText, "+" + std::to_string(gemApPlusNum));
    SetText(adRecoveryApText, "+" + std::to_string(adApPlusNum));
    // A click callback cannot await, so the handler starts the coroutine and drops its task with
    // Forget.
    if (KorvoButton* button = gemButton.Get())
        button->CustomOnClickCallBack = [this] { StaminaRecoverAsync(StaminaRecoverType::Stone).Forget(); };
    if (KorvoButton* button = adButton.Get())
        button->CustomOnClickCallBack = [this] { StaminaRecoverByAdsAsync().Forget(); };

    const int ap = CurrentAp();
    const int usedGems = UsedToday(StaminaRecoverType::Stone);
    const int usedAds = UsedToday(StaminaRecoverType::AdCm);
    const std::string label = GameTextStringExtensions::GetOutGameLocalizedString(localize);
    // The whole amount must fit under the cap, as nothing is cut off. With +50 on offer, 949 AP
    // gives 999 and passes, while 950 gives 1000 and hides the gem block.
    const bool gemOffered = ap + gemApPlusNum <= kNumApMax && usedGems < gemMaxRecoveryCount;
    SetActive(recoveryByGemObj, gemOffered);
    if (gemOffered) {
        SetText(remainingGemCountText, label + ":" + std::to_string(gemMaxRecoveryCount - usedGems));
        // The price rises by basePrice with each use: at a base of 100 and two recoveries made,
        // the third costs 300. getPrice has to agree with this; with a limit of 5 and 3 remaining
        // it gives 100 * (5 - 3 + 1), also 300.
        const int price = basePrice * (usedGems + 1);
        SetText(gemPriceText, std::to_string(price));
        if (KorvoButton* button = gemButton.Get())
            button->SetButtonEnable(PlayerDataManager::Instance()->GetGemNum() >= price);
    }
    // A missing param, or one of another type, leaves localParam null, and videos then count as
    // allowed.
    SetActive(recoveryByAdsObj, !localParam || localParam->allowAds);
    SetText(remainingAdCountText, label + ":" + std::to_string(adMaxRecoveryCount - usedAds));
    // Unlike the gem block, the ad block stays visible at its limit or near the AP cap; just its
    // button is disabled.
    if (KorvoButton* button = adButton.Get())
        button->SetButtonEnable(usedAds < adMaxRecoveryCount && ap + adApPlusNum <= kNumApMax);
}

engine::Task<void> ApRecoveryPopup::StaminaRecoverAsync(StaminaRecoverType recoverType) {
    ServerAccessManager* facade = ServerAccessManager::Instance();
    if (!facade) co_return;
    // Both values are taken before the request, because the log line below compares them with what
    // the cache holds afterwards.
    const int apBefore = CurrentAp();
    const int gemsBefore = PlayerDataManager::Instance()->GetGemNum();
    KorvoFunctionApp::API::StaminaRecover endpoint;
    const KorvoFunctionApp::API::StaminaRecoverRequestParameter request(recoverType);
    const bool recovered = co_await facade->RequestAsync(endpoint, request);
    if (!recovered) co_return;
    engine::Debug::Log(std::string("[ApRecoveryPopup] Recovered ") + NameOf(recoverType) + ": ap " +
                       std::to_string(apBefore) + " → " + std::to_string(CurrentAp()) + ", gems " +
                       std::to_string(gemsBefore) + " → " +
                       std::to_string(PlayerDataManager::Instance()->GetGemNum()));
    if (OutGameManager* manager = OutGameManager::Instance()) manager->SetupHeader();
    UiSound::PlayOneShotOutGameSound(
        static_cast<int>(KorvoAudioDefinition::OutGameSoundDefs::Kind::GemAcquisition));
    Close();
}

// Does not check the daily limit or the AP cap itself; it relies on Setup having disabled the
// button when either stands in the way.
engine::Task<void> ApRecoveryPopup::StaminaRecoverByAdsAsync() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) co_return;
    // The wait is tied to the popup's lifetime through its destroy token.
    const AdsManager::AdsResult result = co_await ads->ShowAd(GetCancellationTokenOnDestroy());
    if (result == AdsManager::AdsResult::Success) {
        co_await StaminaRecoverAsync(StaminaRecoverType::AdCm);
        co_return;
    }
    if (result == AdsManager::AdsResult::Skip) co_return;
    engine::Debug::Log("[ApRecoveryPopup] The video could not be shown (result " +
                       std::to_string(static_cast<int>(result)) + ")");
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(
            PopupDefinition::PopupCategory::InformationPopup,
            std::make_shared<InformationPopupParam>(
                GameTextStringExtensions::GetOutGameLocalizedString(ads->localizePopupTitle),
                GameTextStringExtensions::GetOutGameLocalizedString(ads->localizePopupMessage)));
}

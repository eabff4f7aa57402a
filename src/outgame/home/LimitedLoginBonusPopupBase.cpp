/*
 * Builds the login bonus popup from a master data row and gates its closing on one flag,
 * isBlockClosing. Setup finds the row, writes the texts, raises the flag when this login carries a
 * reward, and then hands the row to SetupInternal for the pictures. The flag is read by OnClickBG,
 * Close and waitCloseButton, and it is lowered only at the end of PlayRewardReceiveAction, which
 * Setup hooks to the end of the opening animation. Pictures load separately, so neither the texts
 * nor the closing wait for them.
 */
#include "outgame/home/LimitedLoginBonusPopupBase.h"

#include <algorithm>
#include <exception>
#include <map>
#include <tuple>

#include "assets/AssetCrateManager.h"
#include "assets/FetchablesKeys.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/sound/UiSound.h"
#include "engine/localization/LocalizeArgument.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/task/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/OutGameSoundDefs.h"
#include "masterdata/tables/LoginBonusTables.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

constexpr std::int64_t kLoginBonusDaySeconds = 86400;

// Switches the button's whole object on or off, and does nothing when the reference is empty.
void SetCloseButtonShown(const engine::ObjectRef<KorvoButton>& button, bool shown) {
    if (KorvoButton* close = button.Get()) close->gameObject()->SetActive(shown);
}

}  // namespace

std::string LimitedLoginBonusPopupBase::RemainingDays(std::int64_t endTime, std::int64_t lastLoginTime,
                                                      const std::string& remainingDayKey) {
    // Integer division drops the part day: 277200 seconds left (3 days 5 hours) gives 3, and
    // anything under 86400 gives 0.
    const std::int64_t days = (endTime - lastLoginTime) / kLoginBonusDaySeconds;
    // The limit itself still prints as a number: 364 days shows 364, 365 shows the unlimited text.
    if (days > kUnlimitedDays)
        return GameTextStringExtensions::GetOutGameLocalizedString("KEY_UNLIMITED_DURATION");
    return GameTextStringExtensions::GetOutGameLocalizedString(
        remainingDayKey, {engine::NamedArguments::FromPairs({{"Days", std::to_string(days)}})});
}

std::vector<RewardItemDetailPopupItemData> LimitedLoginBonusPopupBase::GroupRewards(
    const std::vector<KorvoFunctionApp::RewardItem>& rewards) {
    std::vector<RewardItemDetailPopupItemData> rows;
    for (const KorvoFunctionApp::RewardItem& reward : rewards) {
        // All three fields must match for amounts to merge, so the same item in two rarities stays
        // as two rows. For example item 5 x10, item 2 x1, item 5 x20 with equal rarity and unit
        // type becomes 5 x30 and 2 x1, then sorts to 2, 5.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const RewardItemDetailPopupItemData& r) {
            return r.ItemId == reward.itemID && r.Rarity == reward.rarity && r.UnitType == reward.unitType;
        });
        if (row != rows.end())
            row->Amount += reward.amount;
        else
            rows.push_back({reward.itemID, reward.unitType, reward.rarity, reward.amount, 0});
    }
    // Stability matters because rows may share an item id; those keep the order in which they
    // first appeared in the rewards.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.ItemId < b.ItemId; });
    return rows;
}

void LimitedLoginBonusPopupBase::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    PopupControllerBase::Setup(param);
    const auto* bonusParam = dynamic_cast<const LimitedLoginBonusPopupParam*>(param.get());
    if (!bonusParam) return;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* bonuses = master ? master->GetMasterLoginBonuses() : nullptr;
    const int bonusId = bonusParam->LoginDayInfo.loginBonusId;
    // Without a table the iterator is only a default-constructed placeholder. The next check tests
    // bonuses first, so that placeholder is never compared.
    const auto row = bonuses ? std::find_if(bonuses->begin(), bonuses->end(),
                                            [bonusId](const auto& bonus) { return bonus.id == bonusId; })
                             : decltype(bonuses->begin()){};
    if (!bonuses || row == bonuses->end()) return;
    if (engine::Text* title = titleText.Get()) title->SetText(row->GetTitleWithLineBreaks());
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    // A player without login data counts from 0, which puts a present-day end time thousands of
    // days away, so the text reads as unlimited.
    const std::int64_t lastLogin = player && player->loginData ? player->loginData->lastLoginTime : 0;
    if (engine::Text* days = remainingDayText.Get())
        days->SetText(RemainingDays(row->end_datetime, lastLogin, remainingDayString));
    // Must be set before waitCloseButton starts below, since that coroutine decides by this flag
    // when to show the button.
    isBlockClosing = bonusParam->LoginRewardInfo.has_value();
    if (bonusParam->LoginRewardInfo) {
        // Copied so that the callback owns its data: bonusParam is a plain pointer into the
        // parameter, and the callback runs after Setup has returned.
        const KorvoFunctionApp::LoginRewardInfo reward = *bonusParam->LoginRewardInfo;
        OnInAnimationEnd = [this, reward] {
            PlayRewardReceiveAction(reward, GetCancellationTokenOnDestroy()).Forget();
        };
    }
    SetupInternal(*row);
    waitCloseButton(GetCancellationTokenOnDestroy()).Forget();
}

// A tap during the presentation is dropped, not remembered; the player has to tap again once the
// flag is lowered.
void LimitedLoginBonusPopupBase::OnClickBG() {
    if (isBlockClosing) return;
    PopupControllerBase::OnClickBG();
}

// Guards closes that don't come from the background, so a caller can't count on the popup being
// closed after this returns.
void LimitedLoginBonusPopupBase::Close() {
    if (isBlockClosing) return;
    PopupControllerBase::Close();
}

// Hides the button at once and shows it when the flag falls. With no reward the condition already
// holds, so nothing holds the button back.
engine::Task<void> LimitedLoginBonusPopupBase::waitCloseButton(engine::CancellationToken token) {
    SetCloseButtonShown(closeButton, false);
    co_await engine::WaitUntil([this] { return !isBlockClosing; }, token);
    SetCloseButtonShown(closeButton, true);
}

engine::Task<void> LimitedLoginBonusPopupBase::PlayRewardReceiveAction(
    KorvoFunctionApp::LoginRewardInfo reward, engine::CancellationToken token) {
    // The reward area takes no touches until the matching call at the end restores them.
    if (engine::CanvasGroup* group = rewardCanvasGroup.Get()) group->SetBlocksRaycasts(false);
    // The template's values are whole milliseconds while the wait takes seconds: 1500 becomes 1.5.
    co_await engine::Delay(static_cast<float>(rewardReceiveActionDelayMs) / 1000.0f, token);
    auto param = std::make_shared<RewardItemDetailPopupParam>(
        GameTextStringExtensions::GetOutGameLocalizedString(rewardPopupTitleLocalizedString),
        GameTextStringExtensions::GetOutGameLocalizedString(rewardPopupMessageLocalizedString),
        GroupRewards(reward.dailyLoginReward.value_or(std::vector<KorvoFunctionApp::RewardItem>{})), false);
    co_await engine::Delay(static_cast<float>(rewardReceivePopupDelayMs) / 1000.0f, token);
    UiSound::PlayOneShotOutGameSound(
        static_cast<int>(KorvoAudioDefinition::OutGameSoundDefs::Kind::RewardItemAcquisition));
    PopupManager* popups = PopupManager::Instance();
    // When the list can't be opened the block is skipped, but control still reaches the lines that
    // lower the flag, so the popup doesn't stay locked.
    if (popups && OutGameTargets::HasPopup("LimitedLoginBonusPopup",
                                           PopupDefinition::PopupCategory::RewardItemDetailPopup)) {
        PopupControllerBase* list = co_await popups->OpenPopupAsync(
            PopupDefinition::PopupCategory::RewardItemDetailPopup, param, token);
        // This popup may have been destroyed while the list was opening; throwing here ends the
        // coroutine before it goes on to the members below.
        token.ThrowIfCancellationRequested();
        if (list) co_await list->WaitUntilClosePopup(token);
    }
    if (engine::CanvasGroup* group = rewardCanvasGroup.Get()) group->SetBlocksRaycasts(true);
    // Releases Close and OnClickBG and lets waitCloseButton finish. It comes last so that the
    // popup can't be closed while the reward list is still up.
    isBlockClosing = false;
}

void LimitedLoginBonusPopupBase::LoadImage(engine::ObjectRef<engine::Image> targetImage,
                                           std::string imagePath) {
    if (imagePath.empty()) return;
    LoadImageAsync(std::move(targetImage), std::move(imagePath)).Forget();
}

// Takes its arguments by value because the caller doesn't wait: they must outlive the call to
// LoadImage.
engine::Task<void> LimitedLoginBonusPopupBase::LoadImageAsync(engine::ObjectRef<engine::Image> targetImage,
                                                              std::string imagePath) {
    AssetCrateManager* assets = AssetCrateManager::Instance();
    if (!assets) co_return;
    const std::string address = FetchablesKeys::GetLoginBonusAssetAddress(imagePath);
    std::shared_ptr<engine::Texture> texture;
    try {
        texture = co_await assets->LoadAssetAsync<engine::Texture>(address, AssetCrateReleaseLabel::Outgame,
                                                                   GetCancellationTokenOnDestroy());
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is passed on so that it isn't logged as a failed load by the handler below.
        throw;
    } catch (const std::exception& error) {
        engine::Debug::LogWarning("[LimitedLoginBonusPopup] " + address + " did not load: " + error.what());
    }
    // The image is looked up only after the load, as it may have gone in the meantime. After a
    // failed load texture is still null and the old sprite stays.
    if (engine::Image* image = targetImage.Get(); image && texture)
        image->SetSprite(engine::Sprite::Create(std::move(texture)));
}

void LimitedLoginBonusPopup::SetupInternal(const KorvoMasterData::MasterLoginBonus& masterLoginBonus) {
    LoadImage(bannerImage, masterLoginBonus.banner);
}

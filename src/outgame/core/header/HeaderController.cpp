/*
 * Fills the header from the cached player data and the master player ranks, and ties its buttons
 * to popups and to the shop. InitHeader binds the clicks and sets both remembered amounts to -1,
 * the mark for "nothing shown yet" that SetupHeader tests before it plays an acquisition sound.
 * SetupHeader draws everything except the refill countdown; Update draws that one every frame and
 * starts SetupHeader when UpdateAp reports a change. Widgets are looked up at each use and skipped
 * when absent, so a header with only some of them set still works.
 */
#include "outgame/core/header/HeaderController.h"

#include <chrono>
#include <cstdio>

#include "backend/cache/PlayerDataManager.h"
#include "core/sound/UiSound.h"
#include "core/utility/NumberAbbreviationUtility.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/OutGameSoundDefs.h"
#include "masterdata/tables/AppTables.h"
#include "outgame/core/FramePartFades.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/core/footer/FooterController.h"
#include "outgame/core/header/HomeMenuPopupParam.h"
#include "outgame/core/notifications/UINotificationTextOnly.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/MasterFeatureTypeText.h"
#include "outgame/ui/widgets/ProfileIcon.h"

using KorvoMasterData::MasterPlayerRank;
using MenuCategory = OutGameManagerDefs::MenuCategory;
using Popup = PopupDefinition::PopupCategory;
using Sound = KorvoAudioDefinition::OutGameSoundDefs::Kind;

namespace {

constexpr std::string_view kHeaderTag = "HeaderController";

// Linear search by id; the pointer leads into the given list and is valid only as long as that
// list is. A missing id gives nullptr, which the callers read as "no such level".
const MasterPlayerRank* RankOf(const KorvoMasterData::MasterList<MasterPlayerRank>& ranks, int id) {
    for (const MasterPlayerRank& rank : ranks)
        if (rank.id == id) return &rank;
    return nullptr;
}

void SetText(const engine::ObjectRef<engine::Text>& label, std::string text) {
    if (engine::Text* target = label.Get()) target->SetText(std::move(text));
}

}  // namespace

void HeaderController::InitHeader() {
    // The callbacks capture this, so they call into this header for as long as the buttons hold
    // them.
    if (KorvoButton* button = apAddButton.Get()) button->CustomOnClickCallBack = [this] { OnClickApPlus(); };
    if (KorvoButton* button = playerProfileButton.Get())
        button->CustomOnClickCallBack = [this] { OnClickProfileIcon().Forget(); };
    if (KorvoButton* button = menuButton.Get()) button->CustomOnClickCallBack = [this] { OnClickMenu(); };
    // Both plus buttons lead to the same handler: gold and gems are bought in the same shop
    // screen.
    for (KorvoButton* button : {diaAddButton.Get(), coinAddButton.Get()})
        if (button) button->CustomOnClickCallBack = [this] { OnClickCurrency(); };
    // -1 cannot be mistaken for an empty purse: with 0 remembered, the first refresh of a player
    // owning 50 gems would count as a rise and play the gem sound.
    currentDiamondAmount = -1;
    currentGoldAmount = -1;
}

void HeaderController::OnClickApPlus() {
    OutGameTargets::OpenPopup(kHeaderTag, Popup::ApRecoveryPopup, std::make_shared<OutGamePopupParamBase>());
}

void HeaderController::OnClickMenu() {
    OutGameTargets::OpenPopup(kHeaderTag, Popup::HomeMenuPopup, std::make_shared<HomeMenuPopupParam>());
}

void HeaderController::OnClickCurrency() {
    OutGameManager* manager = OutGameManager::Instance();
    // Asked before the change, so that neither the screen nor the footer's selection moves when no
    // shop screen is registered.
    if (!manager || !OutGameTargets::HasScreen(kHeaderTag, MenuCategory::Shop)) return;
    // The shop's scroll to the currency's section comes with the shop screen.
    if (manager->activeMenuCategory() == MenuCategory::Shop) return;
    // The screen and the footer's selection are changed by two separate calls; without a footer
    // only the screen changes.
    manager->ChangeMenu(MenuCategory::Shop, nullptr, false, true);
    if (::FooterController* footer = manager->FooterController())
        footer->SelectMenu(::FooterController::MenuType::Shop);
}

void HeaderController::checkShopUnlockAndSetButtonDisable(KorvoButton* button) {
    if (!button) return;
    const bool opened = PlayerDataManager::Instance()->IsOpenedFeature(KorvoFunctionApp::FeatureType::Shop);
    // Set on every refresh in both directions, so a shop that opens during play enables its
    // buttons at the next SetupHeader.
    button->SetButtonEnable(opened);
    if (opened) return;
    const std::optional<std::string> unlock = KorvoMasterData::MasterFeatureTypeText::FindUnlockConditionText(
        static_cast<int>(KorvoFunctionApp::FeatureType::Shop));
    // Without an unlock text the button is still disabled, but its disabled-click callback stays
    // as it was.
    if (!unlock) return;
    // The text is copied into the callback because the click comes long after this function's
    // local has gone.
    button->SetCustomOnDisabledClickCallBack(
        [text = *unlock] { UINotificationTextOnly::Show(text).Forget(); }, nullptr);
}

engine::Task<void> HeaderController::SetupHeader() {
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    // An own shared pointer, not a reference into the cache: the record is read again after the
    // co_await below and must outlive a replacement in the cache meanwhile.
    const std::shared_ptr<KorvoFunctionApp::PlayerData> playerData = cache->PlayerData;
    if (!playerData) co_return;
    checkShopUnlockAndSetButtonDisable(diaAddButton.Get());
    checkShopUnlockAndSetButtonDisable(coinAddButton.Get());

    // Static, so that the ranks reference has an empty list to bind to that outlives the call.
    // Both branches of the choice below are existing lists, so nothing is copied and the row
    // pointers lead into the master data itself.
    static const KorvoMasterData::MasterList<MasterPlayerRank> noRanks;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* listed = master ? master->GetPlayerRanks() : nullptr;
    const KorvoMasterData::MasterList<MasterPlayerRank>& ranks = listed ? *listed : noRanks;
    const int level = playerData->userInfo ? playerData->userInfo->userLevel : 0;
    const int experience = playerData->userInfo ? playerData->userInfo->userExperience : 0;
    const MasterPlayerRank* current = RankOf(ranks, level);
    const MasterPlayerRank* next = RankOf(ranks, level + 1);
    // Full unless both rows are found, which covers the highest level, where no next row exists.
    // Totals are cumulative: with 1000 for the current level, 1500 for the next and 1200 gained,
    // the gauge is (1200 - 1000) / (1500 - 1000) = 0.4.
    float gauge = 1.0f;
    if (current && next)
        gauge = static_cast<float>(experience - current->total_experience) /
                static_cast<float>(next->total_experience - current->total_experience);
    // Without user info the label keeps its old text, while the rest of the refresh counts the
    // level and the experience as 0.
    if (playerData->userInfo) SetText(playerRankText, std::to_string(level));
    // Takes the last row as the highest level, so the ranks must be listed in ascending id order.
    // With no ranks at all the limit is 1, and the mark shows from level 1 on.
    const int highest = ranks.empty() ? 1 : ranks.back().id;
    if (engine::Image* mark = lvMax.Get()) mark->gameObject()->SetActive(level >= highest);
    if (engine::Image* fill = expValueGauge.Get()) fill->SetFillAmount(gauge);
    const std::string apText = std::to_string(playerData->ap) + "/" + std::to_string(playerData->maxAp);
    SetText(apValueText, apText);

    const int gold = cache->GetGoldNum();
    const int gems = cache->GetGemNum();
    const std::string goldText = NumberAbbreviationUtility::Abbreviate(gold);
    const std::string gemText = NumberAbbreviationUtility::Abbreviate(gems);
    SetText(coinValueText, goldText);
    SetText(diamondValueText, gemText);
    engine::Debug::Log("[HeaderController] Shows level " + std::to_string(level) + ", AP " + apText +
                       ", gold " + goldText + ", gems " + gemText);
    // Compared with the amount of the previous refresh: from 100 to 150 plays the sound, while an
    // equal or lower amount stays silent.
    if (currentDiamondAmount != -1 && currentDiamondAmount < gems)
        UiSound::PlayOneShotOutGameSound(static_cast<int>(Sound::GemAcquisition));
    if (currentDiamondAmount != -1 && currentGoldAmount < gold)
        UiSound::PlayOneShotOutGameSound(static_cast<int>(Sound::GoldAcquisition));
    // Stored after the comparisons, which need the old values, and before the wait below, so that
    // a refresh started during it does not announce the same rise again.
    currentDiamondAmount = gems;
    currentGoldAmount = gold;

    co_await SetUpProfileIcon();
    SetText(nameText, playerData->name.value_or(""));
    SetText(expText, GetExpString(*playerData, current, next, ranks));
}

// Works on the same cumulative totals as the gauge, but needs an interval at the highest level
// too, where the gauge is simply full.
std::string HeaderController::GetExpString(const KorvoFunctionApp::PlayerData& playerData,
                                           const MasterPlayerRank* current, const MasterPlayerRank* next,
                                           const KorvoMasterData::MasterList<MasterPlayerRank>& ranks) {
    if (!current) return {};
    const int level = playerData.userInfo ? playerData.userInfo->userLevel : 0;
    int base = 0;
    int top = 0;
    // With totals 1000 and 1500 and 1200 gained, base is 1000 and top 1500: 200 out of 500, each
    // then abbreviated.
    if (next) {
        base = current->total_experience;
        top = next->total_experience;
    } else {
        // At the highest level the interval ends at the current row's total: with 1000 for the
        // level below, 1500 for this one and 1500 gained, the text is built from 500 and 500.
        const MasterPlayerRank* below = nullptr;
        for (const MasterPlayerRank& rank : ranks)
            if (rank.id + 1 == level) {
                below = &rank;
                break;
            }
        // Happens when the current row is the only one, or when the ids have a gap just below it;
        // there is no interval to show then.
        if (!below) return {};
        base = below->total_experience;
        top = current->total_experience;
    }
    const int experience = playerData.userInfo ? playerData.userInfo->userExperience : 0;
    return NumberAbbreviationUtility::Abbreviate(experience - base) + "/" +
           NumberAbbreviationUtility::Abbreviate(top - base);
}

engine::Task<void> HeaderController::OnClickProfileIcon() {
    PopupManager* popups = PopupManager::Instance();
    // Checked first so that the screen is not locked for a popup that is not registered.
    if (!popups || !OutGameTargets::HasPopup(kHeaderTag, Popup::PlayerInformationPopup)) co_return;
    PopupControllerBase* popup = co_await popups->OpenPopupWithLockScreenAsync(
        Popup::PlayerInformationPopup, std::make_shared<OutGamePopupParamBase>(),
        GetCancellationTokenOnDestroy());
    if (!popup) co_return;
    // Both waits use the destroy token, so the coroutine does not go on to touch the icon after
    // the header has been destroyed.
    co_await popup->WaitUntilClosePopup(GetCancellationTokenOnDestroy());
    // A changed icon or frame shows at once.
    SetUpProfileIcon().Forget();
}

engine::Task<void> HeaderController::SetUpProfileIcon() {
    ProfileIcon* icon = profileIcon.Get();
    const std::shared_ptr<KorvoFunctionApp::PlayerData>& playerData =
        PlayerDataManager::Instance()->PlayerData;
    // Leaves the icon as it is until both the widget and the user info exist; a later SetupHeader
    // tries again.
    if (!icon || !playerData || !playerData->userInfo) co_return;
    // The icon's badge (the player information popup's and the my-room selection's news) comes
    // with those screens.
    icon->SetUp(playerData->userInfo->iconCharacterId, playerData->userInfo->iconFrameId, false);
}

std::string HeaderController::RemainTimeText(std::chrono::microseconds remaining) {
    if (remaining <= std::chrono::microseconds::zero()) return "00:00";
    // Cut to whole seconds, not rounded: 3725.9 s becomes 3725, which gives 62 % 60 = 2 minutes
    // and 5 seconds, "02:05". Under one second reads "00:00".
    const auto totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    // Both numbers lie in 0..59 because of the remainders, so the text takes five characters and
    // its terminator.
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(totalSeconds / 60 % 60),
                  static_cast<int>(totalSeconds % 60));
    return text;
}

void HeaderController::Update() {
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    // Both records have to be loaded before UpdateAp is asked; until then the countdown label
    // stays untouched.
    if (!cache->StaminaRechargeData || !cache->PlayerData) return;
    const PlayerDataManager::UpdateApResult ap = cache->UpdateAp();
    // An empty text stands for full stamina and hides the label below; RemainTimeText itself never
    // returns one.
    const std::string remain = ap.full ? std::string() : RemainTimeText(ap.remaining);
    if (engine::Text* label = remainTimeText.Get()) {
        label->SetText(remain);
        label->gameObject()->SetActive(!remain.empty());
    }
    // The stamina text is written only by SetupHeader, so a refilled point needs the whole
    // refresh. It is not awaited, since Update cannot wait.
    if (ap.changed) SetupHeader().Forget();
}

// Returns the task of the shared fade directly; the header adds only its own fader and mask.
engine::Task<void> HeaderController::FadeIn(engine::CancellationToken cancellationToken, bool fromZeroAlpha) {
    return FramePartFades::FadeIn(fader, maskObject, std::move(cancellationToken), fromZeroAlpha);
}

engine::Task<void> HeaderController::FadeOut(engine::CancellationToken cancellationToken) {
    return FramePartFades::FadeOut(fader, maskObject, std::move(cancellationToken));
}

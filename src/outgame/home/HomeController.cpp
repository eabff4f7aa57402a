#include "outgame/home/HomeController.h"

#include <functional>
#include <string>
#include <vector>

#include "backend/cache/PlayerDataManager.h"
#include "backend/records/BackendEnums.h"
#include "core/loading/ILoadingOverlay.h"
#include "core/singletons/Installed.h"
#include "core/time/TimeUtility.h"
#include "engine/log/Debug.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "outgame/common/SelectBoxUtil.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/core/footer/FooterController.h"
#include "outgame/home/HomeMenuButton.h"

namespace {

using KorvoFunctionApp::BadgeData;
using KorvoFunctionApp::FeatureType;
using MenuCategory = OutGameManagerDefs::MenuCategory;
using PopupCategory = PopupDefinition::PopupCategory;

constexpr const char* kTag = "HomeController";

// What a menu button opens: a popup, or a screen (with the footer's selection cleared or kept).
struct ButtonTarget {
    engine::ObjectRef<HomeMenuButton> HomeController::*button;
    PopupCategory popup;
    MenuCategory screen;
    bool clearsFooter;
};

constexpr PopupCategory kNoPopup = PopupCategory::None;
constexpr MenuCategory kNoScreen = MenuCategory::None;

const ButtonTarget kButtonTargets[] = {
    {&HomeController::missionButton, PopupCategory::MissionPopup, kNoScreen, false},
    {&HomeController::presentButton, PopupCategory::PresentPopup, kNoScreen, false},
    {&HomeController::friendButton, PopupCategory::FriendPopup, kNoScreen, false},
    {&HomeController::bagButton, PopupCategory::BaggagePopup, kNoScreen, false},
    {&HomeController::expeditionButton, PopupCategory::ExpeditionPopup, kNoScreen, false},
    {&HomeController::monthlypassButton, kNoPopup, MenuCategory::MonthlyPass, false},
    {&HomeController::saleButton, kNoPopup, MenuCategory::DiscountProductShop, true},
    {&HomeController::questSoloButton, kNoPopup, MenuCategory::QuestStageSelect, false},
    {&HomeController::questMultiButton, kNoPopup, MenuCategory::MultiQuestStageSelect, false},
    {&HomeController::missionPassButton, kNoPopup, MenuCategory::MissionPass, true},
    {&HomeController::treasureButton, kNoPopup, MenuCategory::Treasure, true},
};

// The buttons of features the server opens, each locked until its feature is open.
struct FeatureLock {
    engine::ObjectRef<HomeMenuButton> HomeController::*button;
    FeatureType feature;
};

const FeatureLock kFeatureLocks[] = {
    {&HomeController::expeditionButton, FeatureType::Expedition},
    {&HomeController::bagButton, FeatureType::Item},
    {&HomeController::monthlypassButton, FeatureType::MonthryPass},
    {&HomeController::saleButton, FeatureType::GoodDealShop},
    {&HomeController::questMultiButton, FeatureType::Multi},
    {&HomeController::friendButton, FeatureType::Friend},
    {&HomeController::treasureButton, FeatureType::Treasure},
    {&HomeController::missionPassButton, FeatureType::MissionPass},
};

// The buttons whose badge is a server counter, in the order they are redrawn.
struct CounterBadge {
    engine::ObjectRef<HomeMenuButton> HomeController::*button;
    std::int32_t BadgeData::*counter;
};

const CounterBadge kCounterBadges[] = {
    {&HomeController::saleButton, &BadgeData::periodChangeStore},
    {&HomeController::missionButton, &BadgeData::mission},
    {&HomeController::presentButton, &BadgeData::presentBox},
    {&HomeController::missionPassButton, &BadgeData::missionPass},
    {&HomeController::questSoloButton, &BadgeData::soloQuest},
};

void OpenTarget(const ButtonTarget& target) {
    if (target.popup != kNoPopup) {
        OutGameTargets::OpenPopup(kTag, target.popup, std::make_shared<OutGamePopupParamBase>());
        return;
    }
    OutGameManager* manager = OutGameManager::Instance();
    if (!manager || !OutGameTargets::HasScreen(kTag, target.screen)) return;
    manager->ChangeMenu(target.screen, nullptr, false, true);
    if (!target.clearsFooter) return;
    if (FooterController* footer = manager->FooterController()) footer->DeselectAllButtons();
}

// The owned items hold a select box (their counts are not looked at).
bool OwnsSelectBox() {
    const auto& items = PlayerDataManager::Instance()->ItemListData;
    if (!items || !items->items) return false;
    std::vector<int> ids;
    for (const KorvoFunctionApp::ItemInfo& item : *items->items)
        ids.push_back(item.itemId);
    return SelectBoxUtil::ContainsSelectBox(ids);
}

}  // namespace

HomeController::BgmKind HomeController::GetDefaultBgm() {
    return BgmKind::HomeMyRoom;
}

engine::Task<void> HomeController::Setup(OutGameMenuParam) {
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    const std::string userId = player && player->userID ? *player->userID : std::string();
    if (engine::Text* label = userIdText.Get()) label->SetText("ID : " + userId);
    engine::Debug::Log("[Home] The home screen shows the user " + userId);
    SetupButtons();
    SetupLocks();
    SetupBadges();
    if (OutGameManager* manager = OutGameManager::Instance()) co_await manager->SetupHeaderAsync();
    co_await engine::Delay(static_cast<float>(kOverlayCloseDelayMilliseconds) / 1000.0f,
                           GetCancellationTokenOnDestroy());
    if (ILoadingOverlay* overlay = Installed<ILoadingOverlay>::Get()) overlay->Close(true).Forget();
}

void HomeController::SetupButtons() {
    for (const ButtonTarget& target : kButtonTargets)
        if (HomeMenuButton* button = (this->*target.button).Get())
            button->CustomOnClickCallBack = [&target] { OpenTarget(target); };
    // The room button opens nothing: its target would be the mission popup without a parameter
    // record, which cannot open.
    if (HomeMenuButton* room = roomButton.Get()) room->CustomOnClickCallBack = nullptr;
}

void HomeController::SetupLocks() {
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    for (const FeatureLock& lock : kFeatureLocks)
        if (HomeMenuButton* button = (this->*lock.button).Get()) {
            button->SetLock(!cache->IsOpenedFeature(lock.feature));
            button->SetUnlockConditionNotification(static_cast<int>(lock.feature));
        }
    if (HomeMenuButton* trial = trialButton.Get()) trial->SetLock(true);
}

void HomeController::SetupBadges() {
    SetupExpeditionBadge();
    if (OutGameManager* manager = OutGameManager::Instance())
        if (FooterController* footer = manager->FooterController()) footer->SetupBadge();
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    if (badgeSubscription_ != 0) cache->OnUpdateBadgeData.Remove(badgeSubscription_);
    badgeSubscription_ = cache->OnUpdateBadgeData.Add(
        [this](const std::shared_ptr<BadgeData>& badgeData) { UpdateBadgeData(badgeData); });
    UpdateBadgeData(cache->PlayerData ? cache->PlayerData->badgeData : nullptr);
}

void HomeController::SetupExpeditionBadge() {
    HomeMenuButton* button = expeditionButton.Get();
    if (!button) return;
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    const auto& expedition = cache->PlayerExpeditionData;
    const bool ended = cache->ExpeditionId != 0 && expedition && expedition->expeditionData &&
                       expedition->expeditionData->endDatetime <= TimeUtility::JstNow();
    const auto& badges = cache->PlayerData ? cache->PlayerData->badgeData : nullptr;
    button->SetBadgeActive(ended || (badges && badges->expedition > 0));
}

void HomeController::UpdateBadgeData(const std::shared_ptr<BadgeData>& badgeData) {
    if (HomeMenuButton* bag = bagButton.Get()) bag->SetBadgeActive(OwnsSelectBox());
    if (!badgeData) return;
    for (const CounterBadge& badge : kCounterBadges)
        if (HomeMenuButton* button = (this->*badge.button).Get())
            button->SetBadgeActive((*badgeData).*badge.counter > 0);
}

void HomeController::OnDestroy() {
    OutGameControllerBase::OnDestroy();
    if (badgeSubscription_ != 0 && PlayerDataManager::HasInstance())
        PlayerDataManager::Instance()->OnUpdateBadgeData.Remove(badgeSubscription_);
}

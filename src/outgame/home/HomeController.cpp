/*
 * Drives the home screen: wires its menu buttons to popups and screens, sets their locks and
 * badges from the player cache and master data, and switches between the HOME and SD show modes.
 * Setup runs the wiring in a fixed order, awaits the header and the character, and closes the
 * loading overlay last. The show mode lives in MyRoomSaveData rather than in a field, so
 * background, music and character are each derived from the saved value. Badge and lottery updates
 * arrive through cache subscriptions that capture the controller and are removed in OnDestroy.
 * AutoQuest decides whether a repeated quest run goes on, and otherwise clears the repeat record.
 */
#include "outgame/home/HomeController.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/records/BackendEnums.h"
#include "core/loading/ILoadingOverlay.h"
#include "core/singletons/Installed.h"
#include "core/time/TimeUtility.h"
#include "engine/log/Debug.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "masterdata/MasterDataExtensions.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/definitions/ShopDefinitions.h"
#include "masterdata/tables/EventShopTables.h"
#include "masterdata/tables/MissionTables.h"
#include "masterdata/tables/QuestTables.h"
#include "outgame/characters/CharacterSpineGenerator.h"
#include "outgame/common/SelectBoxUtil.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/core/background/BackGroundManager.h"
#include "outgame/core/footer/FooterController.h"
#include "outgame/core/notifications/UINotificationLoopText.h"
#include "outgame/core/notifications/UINotificationTextOnly.h"
#include "outgame/home/HomeBannerCarousel.h"
#include "outgame/home/HomeEventListLayer.h"
#include "outgame/home/HomeMenuButton.h"
#include "outgame/home/HomeMenuEventQuestDamageRankingButton.h"
#include "outgame/home/HomeMenuMissionPassButton.h"
#include "outgame/home/HomeMenuTimeLimitButtons.h"
#include "outgame/home/ObsoleteController.h"
#include "outgame/myroom/MyRoomSaveData.h"
#include "outgame/ui/character/CharacterTapPlayers.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

namespace {

using KorvoFunctionApp::BadgeData;
using KorvoFunctionApp::FeatureType;
using MenuCategory = OutGameManagerDefs::MenuCategory;
using PopupCategory = PopupDefinition::PopupCategory;

constexpr const char* kControllerTag = "HomeController";

// A menu button of the screen, whatever its kind.
using ButtonOf = HomeMenuButton* (*)(const HomeController&);
// Turns a member pointer into a plain function, so buttons of different classes fit one table
// column as HomeMenuButton. The result is null when the reference is empty, and the loops over the
// tables test for that.
template <auto Member>
HomeMenuButton* Button(const HomeController& home) {
    return (home.*Member).Get();
}

// What a menu button opens: a popup, or a screen (with the footer's selection cleared or kept).
struct ButtonTarget {
    // Looked up on the controller passed in at each use, so the shared table holds no button of a
    // particular screen instance.
    ButtonOf button;
    // Takes precedence over the screen: OpenTarget looks at the screen only when this is kNoPopup.
    PopupCategory popup;
    MenuCategory screen;
    // Read for screens only; a row that opens a popup never gets to it.
    bool clearsFooter;
};

constexpr PopupCategory kNoPopup = PopupCategory::None;
constexpr MenuCategory kNoScreen = MenuCategory::None;

// Each row fills either the popup or the screen and marks the other side as none. The rows need
// static lifetime, because the click callbacks made in SetupButtons keep references to them.
const ButtonTarget kButtonTargets[] = {
    {&Button<&HomeController::missionButton>, PopupCategory::MissionPopup, kNoScreen, false},
    {&Button<&HomeController::presentButton>, PopupCategory::PresentPopup, kNoScreen, false},
    {&Button<&HomeController::friendButton>, PopupCategory::FriendPopup, kNoScreen, false},
    {&Button<&HomeController::bagButton>, PopupCategory::BaggagePopup, kNoScreen, false},
    {&Button<&HomeController::expeditionButton>, PopupCategory::ExpeditionPopup, kNoScreen, false},
    {&Button<&HomeController::monthlypassButton>, kNoPopup, MenuCategory::MonthlyPass, false},
    {&Button<&HomeController::saleButton>, kNoPopup, MenuCategory::DiscountProductShop, true},
    {&Button<&HomeController::questSoloButton>, kNoPopup, MenuCategory::QuestStageSelect, false},
    {&Button<&HomeController::questMultiButton>, kNoPopup, MenuCategory::MultiQuestStageSelect, false},
    {&Button<&HomeController::missionPassButton>, kNoPopup, MenuCategory::MissionPass, true},
    {&Button<&HomeController::treasureButton>, kNoPopup, MenuCategory::Treasure, true},
    {&Button<&HomeController::eventQuestDamageRankingButton>, kNoPopup, MenuCategory::EventQuestDamageRanking,
     true},
};

// The buttons of features the server opens, each locked until its feature is open.
struct FeatureLock {
    ButtonOf button;
    // Used twice in SetupLocks: to ask the cache whether the feature is open, and, cast to int, to
    // choose the button's unlock notification.
    FeatureType feature;
};

const FeatureLock kFeatureLocks[] = {
    {&Button<&HomeController::expeditionButton>, FeatureType::Expedition},
    {&Button<&HomeController::bagButton>, FeatureType::Item},
    {&Button<&HomeController::monthlypassButton>, FeatureType::MonthryPass},
    {&Button<&HomeController::saleButton>, FeatureType::GoodDealShop},
    {&Button<&HomeController::questMultiButton>, FeatureType::Multi},
    {&Button<&HomeController::friendButton>, FeatureType::Friend},
    {&Button<&HomeController::treasureButton>, FeatureType::Treasure},
    {&Button<&HomeController::missionPassButton>, FeatureType::MissionPass},
};

// The buttons whose badge is a server counter, in the order they are redrawn.
struct CounterBadge {
    ButtonOf button;
    // Points at a field of BadgeData, so one loop can serve every row; a value above 0 turns the
    // badge on, 0 turns it off.
    std::int32_t BadgeData::*counter;
};

const CounterBadge kCounterBadges[] = {
    {&Button<&HomeController::saleButton>, &BadgeData::periodChangeStore},
    {&Button<&HomeController::missionButton>, &BadgeData::mission},
    {&Button<&HomeController::presentButton>, &BadgeData::presentBox},
    {&Button<&HomeController::missionPassButton>, &BadgeData::missionPass},
    {&Button<&HomeController::questSoloButton>, &BadgeData::soloQuest},
};

// The change to a screen, the footer's selection cleared or kept.
void OpenScreen(MenuCategory screen, bool clearsFooter) {
    OutGameManager* manager = OutGameManager::Instance();
    // Checked before anything changes, so a screen that HasScreen refuses leaves both the current
    // menu and the footer's selection as they were.
    if (!manager || !OutGameTargets::HasScreen(kControllerTag, screen)) return;
    manager->ChangeMenu(screen, nullptr, false, true);
    if (!clearsFooter) return;
    if (FooterController* footer = manager->FooterController()) footer->DeselectAllButtons();
}

// A popup gets a fresh, empty parameter record on each call; a screen goes through OpenScreen and
// its checks.
void OpenTarget(const ButtonTarget& target) {
    if (target.popup != kNoPopup) {
        OutGameTargets::OpenPopup(kControllerTag, target.popup, std::make_shared<OutGamePopupParamBase>());
        return;
    }
    OpenScreen(target.screen, target.clearsFooter);
}

// The owned items hold a select box (their counts are not looked at).
bool OwnsSelectBox() {
    const auto& items = PlayerDataManager::Instance()->ItemListData;
    // An item list that has not been filled counts as owning no select box.
    if (!items || !items->items) return false;
    std::vector<int> ids;
    for (const KorvoFunctionApp::ItemInfo& item : *items->items)
        ids.push_back(item.itemId);
    return SelectBoxUtil::ContainsSelectBox(ids);
}

constexpr float kModeMusicFadeInSeconds = 0.25f;

// The character the home shows: the player's home character.
int HomeCharacterId() {
    // Gives 0 when there is no player or user record, so callers need no null check of their own.
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    return player && player->userInfo ? player->userInfo->homeCharacterId : 0;
}

void SetBackGroundActive(bool active) {
    if (BackGroundManager* background = BackGroundManager::Instance())
        background->gameObject()->SetActive(active);
}

// The exp boost ticket a repeated run may use.
constexpr int kExpUpTicket = 600001;

// The player's stages as the master quest reads them.
std::vector<KorvoMasterData::MasterQuest::StageLists> StageListsOf(
    const KorvoFunctionApp::UserStageList* data) {
    // Copies the server's records into the master data's own types. Missing data gives an empty
    // result, while a list without stages still yields an entry with its type and no stages.
    std::vector<KorvoMasterData::MasterQuest::StageLists> lists;
    if (!data || !data->stageInfo) return lists;
    for (const KorvoFunctionApp::StageLists& list : *data->stageInfo) {
        KorvoMasterData::MasterQuest::StageLists& into = lists.emplace_back();
        into.stageType = list.stageType;
        if (list.stages)
            for (const KorvoFunctionApp::StageData& stage : *list.stages)
                into.stages.push_back({stage.stageId, stage.clearCount});
    }
    return lists;
}

// The open states of the player's event stages; none without an event stage list.
std::optional<std::vector<KorvoMasterData::EventStageState>> EventStagesOf(
    const KorvoFunctionApp::UserStageList* data) {
    // No value and an empty list mean different things here: no value says the player has no event
    // list, an empty one says the list exists but holds no stages. AutoQuest passes the first on
    // as a null pointer.
    if (!data || !data->stageInfo) return std::nullopt;
    for (const KorvoFunctionApp::StageLists& list : *data->stageInfo) {
        if (list.stageType != static_cast<int>(KorvoFunctionApp::StageType::Event)) continue;
        std::vector<KorvoMasterData::EventStageState> states;
        if (list.stages)
            for (const KorvoFunctionApp::StageData& stage : *list.stages)
                states.push_back({stage.stageId, stage.isOpen});
        // Returns from inside the loop, so the first list of the event type decides and later ones
        // are not merged in.
        return states;
    }
    return std::nullopt;
}

}  // namespace

// Any stored value other than HOME counts as SD, so an unexpected number still gives a usable
// mode. The record is loaded on each call, which is why a change has to be saved before other
// methods can see it.
HomeController::ShowMode HomeController::SavedShowMode() {
    return MyRoomSaveData::Load().lastShowMode == static_cast<std::int32_t>(ShowMode::HOME) ? ShowMode::HOME
                                                                                            : ShowMode::SD;
}

// Uses the same mapping from mode to music as changeMode; the two have to stay in step, or
// changeMode would replace the music chosen here.
HomeController::BgmKind HomeController::GetDefaultBgm() {
    return SavedShowMode() == ShowMode::HOME ? BgmKind::Home : BgmKind::HomeMyRoom;
}

// Setup leaves the background on in both modes, since it calls changeMode with false. This is
// where it is matched to the saved mode, which hides it in SD.
engine::Task<void> HomeController::AfterFadeIn(engine::CancellationToken) {
    SetBackGroundActive(SavedShowMode() == ShowMode::HOME);
    co_return;
}

// Only SD needs this step, because there the background is switched off while the room shows. The
// change to the next menu's background is awaited before its image is activated; in HOME, or
// without a background manager, the method ends at once.
engine::Task<void> HomeController::BeforeFadeOut(MenuCategory nextMenu,
                                                 engine::CancellationToken cancellationToken) {
    if (SavedShowMode() != ShowMode::SD) co_return;
    BackGroundManager* background = BackGroundManager::Instance();
    if (!background) co_return;
    co_await background->ChangeBackGround(nextMenu, cancellationToken);
    background->ActiveCurrentImage();
}

// The order matters: the header is awaited before the parts that follow it, and the show mode is
// set up before the overlay closes.
engine::Task<void> HomeController::Setup(OutGameMenuParam) {
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    // A missing player or user id becomes an empty string, so the label then reads just "ID : ".
    const std::string userId = player && player->userID ? *player->userID : std::string();
    if (engine::Text* label = userIdText.Get()) label->SetText("ID : " + userId);
    engine::Debug::Log("[Home] The home screen shows the user " + userId);
    SetupObsolete();
    SetupButtons();
    SetupLocks();
    SetupBadges();
    if (OutGameManager* manager = OutGameManager::Instance()) co_await manager->SetupHeaderAsync();
    // Null when no pass is open; the result is kept so that StartAfterLoadingProcess works with
    // the same pass as the button.
    const KorvoMasterData::MasterMissionPass* pass = SetupMissionPass();
    if (HomeBannerCarousel* carousel = homeBannerCarousel.Get()) carousel->Setup();
    OnHeaderUpdated();
    SetupEvent();
    SetupLimitedShop();
    StartAfterLoadingProcess(pass);
    co_await setupModeControl();
    // The cast comes before the division so that parts of a second survive: 500 milliseconds would
    // give 0.5, where whole-number division would give 0. The wait is tied to this object's
    // destroy token.
    co_await engine::Delay(static_cast<float>(kOverlayCloseDelayMilliseconds) / 1000.0f,
                           GetCancellationTokenOnDestroy());
    // Comes last, so the overlay stays up until the character and the music have been dealt with.
    // Setup does not wait for the closing itself.
    if (ILoadingOverlay* overlay = Installed<ILoadingOverlay>::Get()) overlay->Close(true).Forget();
}

void HomeController::OnBackToTileFromMenu() {
    if (engine::GameObject* layer = myRoom.Get()) layer->SetActive(false);
}

// The callback is set only when the button is shown; a hidden button keeps whatever it had.
void HomeController::SetupObsolete() {
    HomeMenuButton* button = rankUpPassButton.Get();
    if (!button) return;
    const bool shown = ObsoleteController::IsRankUpPassAvaliable();
    button->gameObject()->SetActive(shown);
    if (shown) button->CustomOnClickCallBack = [] { OpenScreen(MenuCategory::RankUpPass, true); };
}

void HomeController::SetupButtons() {
    // The lambda captures a reference to the table row, not to a loop copy, so it stays valid
    // after this method returns. Iterating by value would leave every callback with a dangling
    // reference.
    for (const ButtonTarget& target : kButtonTargets)
        if (HomeMenuButton* button = target.button(*this))
            button->CustomOnClickCallBack = [&target] { OpenTarget(target); };
    // The room button opens nothing: its target would be the mission popup without a parameter
    // record, which cannot open.
    if (HomeMenuButton* room = roomButton.Get()) room->CustomOnClickCallBack = nullptr;
}

void HomeController::SetupLocks() {
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    for (const FeatureLock& lock : kFeatureLocks)
        if (HomeMenuButton* button = lock.button(*this)) {
            // Covers both directions, so running the setup again after a feature has opened also
            // removes the lock.
            button->SetLock(!cache->IsOpenedFeature(lock.feature));
            // Set whether or not the feature is open.
            button->SetUnlockConditionNotification(static_cast<int>(lock.feature));
        }
    // Has no feature behind it and is locked unconditionally.
    if (HomeMenuButton* trial = trialButton.Get()) trial->SetLock(true);
}

// Draws the badges once from the cache and subscribes to later updates.
void HomeController::SetupBadges() {
    SetupExpeditionBadge();
    if (HomeMenuButton* rankUpPass = rankUpPassButton.Get())
        rankUpPass->SetBadgeActive(CanReceiveRankUpPassReward());
    if (OutGameManager* manager = OutGameManager::Instance())
        if (FooterController* footer = manager->FooterController()) footer->SetupBadge();
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    // An id of 0 means no subscription. Dropping the earlier one keeps a repeated Setup from
    // leaving two handlers that both redraw the badges.
    if (badgeSubscription_ != 0) cache->OnUpdateBadgeData.Remove(badgeSubscription_);
    // The handler holds a bare pointer to this controller, so the subscription must not outlive
    // it; OnDestroy removes it by this id.
    badgeSubscription_ = cache->OnUpdateBadgeData.Add(
        [this](const std::shared_ptr<BadgeData>& badgeData) { UpdateBadgeData(badgeData); });
    // Shows the badge data already cached without waiting for the next update; with no player
    // record it passes null, which UpdateBadgeData accepts.
    UpdateBadgeData(cache->PlayerData ? cache->PlayerData->badgeData : nullptr);
}

// Lit for either of two reasons: the running expedition has reached its end time, or the server's
// counter is above 0. UpdateBadgeData does not touch this badge.
void HomeController::SetupExpeditionBadge() {
    HomeMenuButton* button = expeditionButton.Get();
    if (!button) return;
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    const auto& expedition = cache->PlayerExpeditionData;
    // An ExpeditionId of 0 means there is no expedition to end. The comparison includes equality,
    // so an expedition ending exactly now counts as ended.
    const bool ended = cache->ExpeditionId != 0 && expedition && expedition->expeditionData &&
                       expedition->expeditionData->endDatetime <= TimeUtility::JstNow();
    const auto& badges = cache->PlayerData ? cache->PlayerData->badgeData : nullptr;
    button->SetBadgeActive(ended || (badges && badges->expedition > 0));
}

void HomeController::UpdateBadgeData(const std::shared_ptr<BadgeData>& badgeData) {
    // Comes before the null check because it depends on the owned items and not on the badge data.
    if (HomeMenuButton* bag = bagButton.Get()) bag->SetBadgeActive(OwnsSelectBox());
    // Without badge data the remaining badges keep their present state rather than being switched
    // off.
    if (!badgeData) return;
    for (const CounterBadge& badge : kCounterBadges)
        if (HomeMenuButton* button = badge.button(*this))
            button->SetBadgeActive((*badgeData).*badge.counter > 0);
    // Takes its counter from the cached player record, not from the argument.
    UpdateEventBadge();
    if (HomeMenuButton* ranking = eventQuestDamageRankingButton.Get()) {
        const MasterDataManager* master = MasterDataManager::Instance();
        const auto* events = master ? master->GetMasterEventDamageRankings() : nullptr;
        const KorvoMasterData::MasterEventDamageRanking* event =
            events ? KorvoMasterData::MasterEventDamageRanking::GetCurrentEvent(*events) : nullptr;
        const auto& rights = PlayerDataManager::Instance()->EventQuestDamageRankingData;
        // Needs a current event that is within its period and player data with at least 1 AP left;
        // if any of these is missing the badge goes off.
        ranking->SetBadgeActive(event && event->IsEventPeriod() && rights && rights->CurrentAP > 0);
    }
}

void HomeController::UpdateEventBadge() {
    HomeMenuButton* button = eventButton.Get();
    if (!button) return;
    const auto& player = PlayerDataManager::Instance()->PlayerData;
    button->SetBadgeActive(player && player->badgeData && player->badgeData->eventMission > 0);
}

// True as soon as one reward meets three conditions: its stage is open, its rank is at or below
// the player's level, and its id has not been claimed. With stage 2 open and level 20, an
// unclaimed reward of stage 2 at rank 15 is enough, while one at rank 21 is not.
bool HomeController::CanReceiveRankUpPassReward() const {
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    const auto& data = cache->GetRankUpPassData();
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* rewards = master ? master->GetMasterRankUpPassRewards() : nullptr;
    if (!data || !data->stageData || !rewards) return false;
    std::vector<int> openStages;
    // The stage ids arrive as text keys and are turned into numbers here to compare with the
    // rewards' stageId.
    for (const auto& [stageId, status] : *data->stageData)
        if (status == static_cast<std::int32_t>(KorvoFunctionApp::RankUpPassStageStatus::Open)) {
            try {
                // std::stoi throws both for text without a leading number and for one too large
                // for an int. Catching inside the loop drops just that key, so the other stages
                // still count.
                openStages.push_back(std::stoi(stageId));
            } catch (const std::exception&) {
                engine::Debug::LogWarning("[HomeController] A rank-up pass stage key is not a number: " +
                                          stageId);
            }
        }
    // Without a user record the level is 0, which leaves rewards of rank 1 and up out of reach.
    const int level =
        cache->PlayerData && cache->PlayerData->userInfo ? cache->PlayerData->userInfo->userLevel : 0;
    // Stands in for a missing claim list, meaning nothing has been claimed. It is a named local
    // because the reference below has to stay valid through the loop.
    const std::vector<std::int32_t> noClaims;
    const std::vector<std::int32_t>& claimed = data->claimedRewardIds ? *data->claimedRewardIds : noClaims;
    for (const KorvoMasterData::MasterRankUpPassReward& reward : *rewards)
        if (std::find(openStages.begin(), openStages.end(), reward.stageId) != openStages.end() &&
            reward.rank <= level && std::find(claimed.begin(), claimed.end(), reward.id) == claimed.end())
            return true;
    return false;
}

// Finds the open mission pass and prepares its button.
const KorvoMasterData::MasterMissionPass* HomeController::SetupMissionPass() {
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* passes = master ? master->GetMasterMissionPasses() : nullptr;
    const KorvoMasterData::MasterMissionPass* pass =
        passes ? KorvoMasterData::MasterMissionPass::GetOpenPass(*passes) : nullptr;
    HomeMenuMissionPassButton* button = missionPassButton.Get();
    // The pass is returned even without a button, since Setup hands it on.
    if (!button) return pass;
    // Both an open pass and the opened feature are needed. The lock from SetupLocks looks at the
    // feature alone, so a button can be unlocked and still disabled when no pass is running.
    button->SetButtonEnable(pass && PlayerDataManager::Instance()->IsOpenedFeature(FeatureType::MissionPass));
    if (pass) button->Setup(*pass);
    return pass;
}

void HomeController::OnHeaderUpdated() {
    if (HomeMenuEventQuestDamageRankingButton* ranking = eventQuestDamageRankingButton.Get())
        ranking->Setup();
    SetupLimitedShop();
}

namespace {

// The event-shop schedules open now, with the tables their queries read; none without master data.
struct OpenEventShops {
    // Pointers to schedules that are not owned here, so an instance is meant for use within one
    // call and not for keeping.
    std::vector<const KorvoMasterData::MasterEventShopSchedule*> schedules;
    // Has a value whenever schedules is not empty, because CurrentEventShops fills both after the
    // same checks. SetupLimitedShop relies on this when it dereferences it.
    std::optional<KorvoMasterData::EventShopSources> sources;
};

OpenEventShops CurrentEventShops() {
    OpenEventShops open;
    const MasterDataManager* master = MasterDataManager::Instance();
    if (!master) return open;
    const auto* schedules = master->GetMasterEventShopSchedules();
    const auto* shops = master->GetMasterEventShops();
    const auto* products = master->GetProducts();
    const auto* contents = master->GetProductRewardItem();
    const auto* shopRows = master->GetShops();
    // All five tables are required: if one is missing the result stays empty, and callers see the
    // same as when no event is open.
    if (!schedules || !shops || !products || !contents || !shopRows) return open;
    open.schedules = KorvoMasterData::MasterEventShopSchedule::GetCurrentOpenEvent(*schedules);
    open.sources.emplace(KorvoMasterData::EventShopSources{*shops, *products, *contents, *shopRows});
    return open;
}

// The player's shops as the event-shop queries read them.
std::vector<KorvoMasterData::PlayerShopTypeState> PlayerShopStates() {
    // Built afresh from the cache on each call. A shop without a player record gets no buy count
    // rather than 0, so the queries can tell the two apart.
    std::vector<KorvoMasterData::PlayerShopTypeState> states;
    const auto& lists = PlayerDataManager::Instance()->ShopTypeLists();
    if (!lists) return states;
    for (const KorvoFunctionApp::ShopTypeList& list : *lists) {
        KorvoMasterData::PlayerShopTypeState& state = states.emplace_back();
        state.shopType = list.shopType;
        if (list.shopDetails)
            for (const KorvoFunctionApp::ShopDetail& detail : *list.shopDetails)
                state.shopDetails.push_back({detail.shopId, detail.limit,
                                             detail.playerShopInfo
                                                 ? std::optional<int>(detail.playerShopInfo->buyCount)
                                                 : std::nullopt});
    }
    return states;
}

bool HasEventShopList() {
    const auto& lists = PlayerDataManager::Instance()->ShopTypeLists();
    if (!lists) return false;
    return std::any_of(lists->begin(), lists->end(), [](const KorvoFunctionApp::ShopTypeList& list) {
        return list.shopType == static_cast<std::int32_t>(::ShopType::Event);
    });
}

// The limited shop opens from this player level on.
constexpr int kLimitedShopLevel = 5;

}  // namespace

// Shows the button while an event shop is open, then decides separately whether it can be used. It
// runs from both Setup and OnHeaderUpdated, so it must give the same result when repeated.
void HomeController::SetupLimitedShop() {
    HomeMenuTimeLimitButton* button = limitedShopButton.Get();
    if (!button) return;
    // Hidden first, so the early return below leaves no button from an earlier run on the screen.
    button->gameObject()->SetActive(false);
    const OpenEventShops open = CurrentEventShops();
    if (!HasEventShopList() || open.schedules.empty()) return;
    // The button gets the latest end among the open schedules: with one ending at 12:00 and
    // another at 18:00 it is given 18:00. Reading the first entry is valid because the empty case
    // has already returned.
    auto end = open.schedules.front()->end_time;
    for (const KorvoMasterData::MasterEventShopSchedule* schedule : open.schedules)
        end = std::max(end, schedule->end_time);
    button->Setup(TimeUtility::GetJst(end));
    button->gameObject()->SetActive(true);
    button->CustomOnClickCallBack = [this] { OnClickLimitedShop(); };
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    const bool passOpen = cache->IsOpenedFeature(FeatureType::MonthryPass);
    const int level =
        cache->PlayerData && cache->PlayerData->userInfo ? cache->PlayerData->userInfo->userLevel : 0;
    // Both conditions must hold. With the feature open, level 4 leaves the button visible but
    // locked, and level 5 unlocks it.
    const bool enabled = passOpen && level >= kLimitedShopLevel;
    button->SetButtonEnable(enabled);
    button->SetLock(!enabled);
    // A closed feature is explained by its own unlock notification, so the level message and the
    // search for free shops are skipped.
    if (!passOpen) {
        button->SetUnlockConditionNotification(static_cast<int>(FeatureType::MonthryPass));
        button->SetBadgeActive(false);
        return;
    }
    const std::string toast = GameTextStringExtensions::GetOutGameLocalizedString(
        "KEY_LIMITED_SHOP_UNLOCK_RANK",
        {engine::NamedArguments::FromPairs({{"rank", std::to_string(kLimitedShopLevel)}})});
    // The text is captured by value because the callback runs long after this method's local
    // string is gone.
    button->SetCustomOnDisabledClickCallBack([toast] { UINotificationTextOnly::Show(toast).Forget(); },
                                             nullptr);
    const std::vector<KorvoMasterData::PlayerShopTypeState> states = PlayerShopStates();
    // One open schedule with a free shop is enough. The player's shop states are built once and
    // shared by the checks.
    const bool free = std::any_of(open.schedules.begin(), open.schedules.end(),
                                  [&](const KorvoMasterData::MasterEventShopSchedule* schedule) {
                                      return schedule->IsAnyFreeShopAvaliable(*open.sources, &states);
                                  });
    // A locked button shows no badge even when something is free.
    button->SetBadgeActive(enabled && free);
}

// Asks for the open schedules again at the tap, since the last one may have ended while the home
// was on screen. In that case the player gets a message and the button disappears.
void HomeController::OnClickLimitedShop() {
    if (!CurrentEventShops().schedules.empty()) {
        OpenScreen(MenuCategory::LimitedShop, true);
        return;
    }
    UINotificationTextOnly::Show(
        GameTextStringExtensions::GetOutGameLocalizedString("KEY_LIMITED_SHOP_HOME_BUTTON_END"))
        .Forget();
    if (HomeMenuTimeLimitButton* button = limitedShopButton.Get()) button->gameObject()->SetActive(false);
}

// Sets up the event button for the chance lottery the player has.
void HomeController::SetupEvent() {
    HomeMenuDisabledTimeLimitButton* button = eventButton.Get();
    if (!button) return;
    // Hidden before the checks, so each early return below leaves it hidden.
    button->SetHidden();
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    const auto& lotteries = cache->ChanceLotteryDatas();
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* rows = master ? master->GetMasterChanceLotteries() : nullptr;
    if (!lotteries || lotteries->empty() || !rows) return;
    // The first lottery in the player's list is the one shown; further entries are not looked at.
    // Its id must also exist in the master table, or the button stays hidden.
    const int lotteryId = lotteries->front().chanceLotteryId;
    const auto row = std::find_if(
        rows->begin(), rows->end(),
        [lotteryId](const KorvoMasterData::MasterChanceLottery& r) { return r.id == lotteryId; });
    if (row == rows->end()) return;
    button->SetVisible(TimeUtility::GetJst(row->start_time), TimeUtility::GetJst(row->end_time),
                       TimeUtility::GetJst(row->exchange_end_time));
    // Holds a copy of the row, so the callback does not depend on the table. The current time is
    // taken here, when the screen is set up, and not at the tap.
    auto param =
        std::make_shared<HomeEventListLayerParam>(TimeUtility::GetJst(row->end_time), TimeUtility::JstNow(),
                                                  std::vector<KorvoMasterData::MasterChanceLottery>{*row});
    button->CustomOnClickCallBack = [this, param] { OpenEventLayer(param); };
    // Replaces the subscription of an earlier run, as SetupBadges does for the badge data.
    if (chanceLotterySubscription_ != 0) cache->OnUpdateChanceLotteryData.Remove(chanceLotterySubscription_);
    chanceLotterySubscription_ = cache->OnUpdateChanceLotteryData.Add([this] { UpdateEventBadge(); });
    UpdateEventBadge();
}

void HomeController::OpenEventLayer(const std::shared_ptr<HomeEventListLayerParam>& param) {
    if (!param || param->MasterChanceLotteries.empty()) return;
    // A single lottery skips the list and opens its popup directly. SetupEvent puts exactly one
    // row in the parameter, so its button takes this path.
    if (param->MasterChanceLotteries.size() == 1) {
        HomeEventListLayer::OpenChanceLotteryPopup(param->MasterChanceLotteries.front());
        return;
    }
    OutGameTargets::OpenPopup(kControllerTag, PopupCategory::HomeEventListLayer, param);
}

void HomeController::OnDestroy() {
    OutGameControllerBase::OnDestroy();
    // Tested before Instance is called, because the cache may already be gone when the controller
    // is destroyed; there is then nothing to unsubscribe from.
    if (!PlayerDataManager::HasInstance()) return;
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    // Both handlers capture this controller, so leaving one registered would let a later update
    // call into a destroyed object.
    if (badgeSubscription_ != 0) cache->OnUpdateBadgeData.Remove(badgeSubscription_);
    if (chanceLotterySubscription_ != 0) cache->OnUpdateChanceLotteryData.Remove(chanceLotterySubscription_);
}

// Wires the mode buttons and brings the screen into the saved mode. Either button of a pair may be
// missing.
engine::Task<void> HomeController::setupModeControl() {
    for (HomeMenuButton* button : {switchingButton.Get(), switchingButton2.Get()})
        if (button) button->CustomOnClickCallBack = [this] { onClickSwitch(); };
    for (HomeMenuButton* button : {expandButton.Get(), expandButton2.Get()})
        if (button) button->CustomOnClickCallBack = [this] { onClickExpand(); };
    // Applies the present screen mode without toggling it, so the two groups of objects start out
    // consistent.
    doExpand();
    SetBackGroundActive(true);
    if (engine::GameObject* room = myRoom.Get()) room->SetActive(true);
    // In HOME this creates the character; changeMode then asks for the same one, finds its id
    // already recorded and merely activates it. In SD it returns at once.
    co_await ShowCharacterSpine(HomeCharacterId());
    // False leaves the background as set above, on in either mode, until AfterFadeIn adjusts it.
    co_await changeMode(false);
}

// Brings character, room and music in line with the saved mode, so the mode has to be saved before
// the call. The background is changed only when setBg is true.
engine::Task<void> HomeController::changeMode(bool setBg) {
    const ShowMode mode = SavedShowMode();
    KorvoAudioDefinition::AudioManager* audio = KorvoAudioDefinition::AudioManager::Instance();
    // Read before the character is awaited, so the decisions at the end rest on what was playing
    // when the change began.
    const BgmKind playing = audio ? audio->PlayingOutGameBGM() : BgmKind::None;
    const BgmKind wanted = mode == ShowMode::HOME ? BgmKind::Home : BgmKind::HomeMyRoom;
    const BgmKind other = mode == ShowMode::HOME ? BgmKind::HomeMyRoom : BgmKind::Home;
    if (mode == ShowMode::HOME) {
        engine::Debug::Log("[HomeController] Show mode HOME: character " + std::to_string(HomeCharacterId()));
        co_await ShowCharacterSpine(HomeCharacterId());
    } else {
        engine::Debug::Log("[HomeController] Show mode SD");
        if (engine::GameObject* stand = spineObject.Get()) stand->SetActive(false);
    }
    if (engine::GameObject* room = myRoom.Get()) room->SetActive(mode == ShowMode::SD);
    if (setBg) SetBackGroundActive(mode == ShowMode::HOME);
    if (!audio) co_return;
    // Going from HOME to SD, Home is playing and equals other, so it is stopped and HomeMyRoom
    // started. With nothing playing only the start runs, and when the wanted music already plays
    // neither does, so it continues without a break.
    if (playing == other) co_await audio->StopOutGameBgmAsync(other, 0.0f);
    if (playing != wanted) co_await audio->PlayOutGameBgmAsync(wanted, 0.0f, kModeMusicFadeInSeconds);
}

// Shows the given character in HOME and does nothing in SD.
engine::Task<void> HomeController::ShowCharacterSpine(int charaId) {
    if (SavedShowMode() != ShowMode::HOME) co_return;
    // The same character is reused by activating its object again, which avoids generating it on
    // every switch back to HOME.
    if (charaId == showingSpineId) {
        if (engine::GameObject* stand = spineObject.Get()) stand->SetActive(true);
        co_return;
    }
    // Recorded before the await, so a second call for the same character during the generation
    // takes the branch above instead of starting another one.
    showingSpineId = charaId;
    CharacterSpineGenerator* generator = characterSpineGenerator.Get();
    if (!generator) co_return;
    generator->gameObject()->SetActive(true);
    const CharacterSpineGenerator::TapPlayers players =
        co_await generator->GenerateSpine(charaId, true, true);
    CharacterTapVoicePlayer* voice = players.first.Get();
    // The object of the first tap player serves as the handle for showing and hiding the
    // character; without a player it is cleared, and the later null checks skip it.
    spineObject = voice ? voice->gameObject() : nullptr;
    if (engine::GameObject* stand = spineObject.Get()) stand->SetActive(true);
}

// Anything other than HOME becomes HOME, matching how SavedShowMode reads unknown values as SD.
void HomeController::onClickSwitch() {
    MyRoomSaveData record = MyRoomSaveData::Load();
    record.lastShowMode = static_cast<std::int32_t>(
        record.lastShowMode == static_cast<std::int32_t>(ShowMode::HOME) ? ShowMode::SD : ShowMode::HOME);
    // Must come before changeMode, which loads the record again and would otherwise apply the old
    // mode.
    record.Save();
    // Runs on without being awaited; true makes the background follow the mode as well.
    changeMode(true).Forget();
}

void HomeController::onClickExpand() {
    currentScreenMode = currentScreenMode == ScreenMode::NORMAL ? ScreenMode::EXPAND : ScreenMode::NORMAL;
    doExpand();
}

// The two groups are set to opposite states from one flag, so repeating the call changes nothing
// further. The manager is told the same state.
void HomeController::doExpand() {
    const bool expanded = currentScreenMode == ScreenMode::EXPAND;
    for (const auto& object : normalMode)
        if (engine::GameObject* shown = object.Get()) shown->SetActive(!expanded);
    for (const auto& object : expandMode)
        if (engine::GameObject* shown = object.Get()) shown->SetActive(expanded);
    if (OutGameManager* manager = OutGameManager::Instance()) manager->Expand(expanded);
}

// Decides what happens to a repeated quest. If the run can go on, the matching popup opens and the
// record is kept; if it cannot, a message gives the reason. With no repeat requested, or no quest
// or stage found, the record is cleared silently.
void HomeController::AutoQuest() {
    UINotificationLoopText::Hide();
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    // A reference into the cache, so the assignments below, including the reset at the end, change
    // the shared record itself.
    PlayerDataManager::AutoQuestData& record = cache->AutoQuest;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* quests = master ? master->GetQuestList() : nullptr;
    const KorvoMasterData::MasterQuest* quest =
        record.RepeatQuest && quests ? KorvoMasterData::MasterQuest::Get(*quests, record.RepeatingQuestId)
                                     : nullptr;
    const std::vector<KorvoMasterData::MasterQuest::StageLists> stages =
        StageListsOf(cache->QuestData().get());
    const KorvoMasterData::MasterQuest::StageData* stage = quest ? quest->EventStageData(stages) : nullptr;
    // A stage implies a quest, and a quest implies that master data and the quest list exist,
    // which is why they are used below without further checks.
    if (stage) {
        const char* ending = nullptr;
        // An empty list for the case that no schedule table is loaded, as the check below takes a
        // reference and cannot be given null.
        static const KorvoMasterData::MasterList<KorvoMasterData::MasterQuestSchedule> noSchedules;
        const auto* schedules = master->GetQuestScheduleList();
        const std::optional<std::vector<KorvoMasterData::EventStageState>> eventStages =
            EventStagesOf(cache->QuestData().get());
        const int ap = cache->PlayerData ? cache->PlayerData->ap : 0;
        // The first matching reason is the one shown: a loss comes before a closed schedule, and
        // that before too little AP. AP equal to the cost is enough, so 10 AP pays for a cost of
        // 10 while 9 ends the repeat.
        if (record.IsLose)
            ending = "KEY_AUTO_REPEAT_END_3";
        else if (!KorvoMasterData::MasterQuestExtensions::IsEventQuestIsOnSchedule(
                     *quest, *quests, schedules ? *schedules : noSchedules,
                     eventStages ? &*eventStages : nullptr))
            ending = "KEY_AUTO_REPEAT_END_1";
        else if (ap < quest->CostWithApDoubleCheck(PlayerDataManager::IsDoubleApAvaliable()))
            ending = "KEY_AUTO_REPEAT_END_2";
        if (!ending) {
            if (record.useExpTicket) {
                const int needed = PlayerDataManager::IsDoubleApAvaliableAndActive() ? 2 : 1;
                if (cache->GetItemNum(kExpUpTicket) < needed)
                    record.useExpTicket = false;
                else
                    cache->UpdateQuestUseItemList(
                        std::vector<KorvoFunctionApp::UseItemData>{{kExpUpTicket, 1}});
            }
            // The request is used up here: another call finds no quest to repeat unless
            // RepeatQuest has been set again in the meantime.
            record.RepeatQuest = false;
            record.IsAutoQuestActive = true;
            engine::Debug::Log("[HomeController] The auto-repeat of quest " + std::to_string(quest->id) +
                               " goes on");
            OutGameTargets::OpenPopup(kControllerTag, PopupCategory::QuickMatchingPopup,
                                      std::make_shared<OutGamePopupParamBase>());
            // Leaves before the reset below, so the record is still there for the run that
            // follows.
            return;
        }
        engine::Debug::Log(std::string("[HomeController] The auto-repeat ends: ") + ending);
        if (PopupManager* popups = PopupManager::Instance())
            popups->OpenPopup(PopupCategory::MessagePopup,
                              std::make_shared<MessagePopupParam>(
                                  GameTextStringExtensions::GetOutGameLocalizedString("KEY_COMMON_INFO"),
                                  GameTextStringExtensions::GetOutGameLocalizedString(ending)));
    }
    // Reached when the repeat has ended and when there was nothing to repeat; both leave the
    // default values, so no old quest id or loss flag carries over.
    record = PlayerDataManager::AutoQuestData{};
}

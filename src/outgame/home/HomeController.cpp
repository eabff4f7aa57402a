#include "outgame/home/HomeController.h"

#include <functional>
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
#include "masterdata/tables/QuestTables.h"
#include "outgame/characters/CharacterSpineGenerator.h"
#include "outgame/common/SelectBoxUtil.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/OutGameTargets.h"
#include "outgame/core/background/BackGroundManager.h"
#include "outgame/core/footer/FooterController.h"
#include "outgame/core/notifications/UINotificationLoopText.h"
#include "outgame/home/HomeMenuButton.h"
#include "outgame/myroom/MyRoomSaveData.h"
#include "outgame/ui/character/CharacterTapPlayers.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/text/GameTextStringExtensions.h"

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

constexpr float kModeMusicFadeInSeconds = 0.25f;

// The character the home shows: the player's home character.
int HomeCharacterId() {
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
    if (!data || !data->stageInfo) return std::nullopt;
    for (const KorvoFunctionApp::StageLists& list : *data->stageInfo) {
        if (list.stageType != static_cast<int>(KorvoFunctionApp::StageType::Event)) continue;
        std::vector<KorvoMasterData::EventStageState> states;
        if (list.stages)
            for (const KorvoFunctionApp::StageData& stage : *list.stages)
                states.push_back({stage.stageId, stage.isOpen});
        return states;
    }
    return std::nullopt;
}

}  // namespace

HomeController::ShowMode HomeController::SavedShowMode() {
    return MyRoomSaveData::Load().lastShowMode == static_cast<std::int32_t>(ShowMode::HOME) ? ShowMode::HOME
                                                                                            : ShowMode::SD;
}

HomeController::BgmKind HomeController::GetDefaultBgm() {
    return SavedShowMode() == ShowMode::HOME ? BgmKind::Home : BgmKind::HomeMyRoom;
}

engine::Task<void> HomeController::AfterFadeIn(engine::CancellationToken) {
    SetBackGroundActive(SavedShowMode() == ShowMode::HOME);
    co_return;
}

engine::Task<void> HomeController::BeforeFadeOut(MenuCategory nextMenu,
                                                 engine::CancellationToken cancellationToken) {
    if (SavedShowMode() != ShowMode::SD) co_return;
    BackGroundManager* background = BackGroundManager::Instance();
    if (!background) co_return;
    co_await background->ChangeBackGround(nextMenu, cancellationToken);
    background->ActiveCurrentImage();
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
    co_await setupModeControl();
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

engine::Task<void> HomeController::setupModeControl() {
    for (HomeMenuButton* button : {switchingButton.Get(), switchingButton2.Get()})
        if (button) button->CustomOnClickCallBack = [this] { onClickSwitch(); };
    for (HomeMenuButton* button : {expandButton.Get(), expandButton2.Get()})
        if (button) button->CustomOnClickCallBack = [this] { onClickExpand(); };
    doExpand();
    SetBackGroundActive(true);
    if (engine::GameObject* room = myRoom.Get()) room->SetActive(true);
    co_await ShowCharacterSpine(HomeCharacterId());
    co_await changeMode(false);
}

engine::Task<void> HomeController::changeMode(bool setBg) {
    const ShowMode mode = SavedShowMode();
    KorvoAudioDefinition::AudioManager* audio = KorvoAudioDefinition::AudioManager::Instance();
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
    if (playing == other) co_await audio->StopOutGameBgmAsync(other, 0.0f);
    if (playing != wanted) co_await audio->PlayOutGameBgmAsync(wanted, 0.0f, kModeMusicFadeInSeconds);
}

engine::Task<void> HomeController::ShowCharacterSpine(int charaId) {
    if (SavedShowMode() != ShowMode::HOME) co_return;
    if (charaId == showingSpineId) {
        if (engine::GameObject* stand = spineObject.Get()) stand->SetActive(true);
        co_return;
    }
    showingSpineId = charaId;
    CharacterSpineGenerator* generator = characterSpineGenerator.Get();
    if (!generator) co_return;
    generator->gameObject()->SetActive(true);
    const CharacterSpineGenerator::TapPlayers players =
        co_await generator->GenerateSpine(charaId, true, true);
    CharacterTapVoicePlayer* voice = players.first.Get();
    spineObject = voice ? voice->gameObject() : nullptr;
    if (engine::GameObject* stand = spineObject.Get()) stand->SetActive(true);
}

void HomeController::onClickSwitch() {
    MyRoomSaveData record = MyRoomSaveData::Load();
    record.lastShowMode = static_cast<std::int32_t>(
        record.lastShowMode == static_cast<std::int32_t>(ShowMode::HOME) ? ShowMode::SD : ShowMode::HOME);
    record.Save();
    changeMode(true).Forget();
}

void HomeController::onClickExpand() {
    currentScreenMode = currentScreenMode == ScreenMode::NORMAL ? ScreenMode::EXPAND : ScreenMode::NORMAL;
    doExpand();
}

void HomeController::doExpand() {
    const bool expanded = currentScreenMode == ScreenMode::EXPAND;
    for (const auto& object : normalMode)
        if (engine::GameObject* shown = object.Get()) shown->SetActive(!expanded);
    for (const auto& object : expandMode)
        if (engine::GameObject* shown = object.Get()) shown->SetActive(expanded);
    if (OutGameManager* manager = OutGameManager::Instance()) manager->Expand(expanded);
}

void HomeController::AutoQuest() {
    UINotificationLoopText::Hide();
    const std::shared_ptr<PlayerDataManager> cache = PlayerDataManager::Instance();
    PlayerDataManager::AutoQuestData& record = cache->AutoQuest;
    const MasterDataManager* master = MasterDataManager::Instance();
    const auto* quests = master ? master->GetQuestList() : nullptr;
    const KorvoMasterData::MasterQuest* quest =
        record.RepeatQuest && quests ? KorvoMasterData::MasterQuest::Get(*quests, record.RepeatingQuestId)
                                     : nullptr;
    const std::vector<KorvoMasterData::MasterQuest::StageLists> stages =
        StageListsOf(cache->QuestData().get());
    const KorvoMasterData::MasterQuest::StageData* stage = quest ? quest->EventStageData(stages) : nullptr;
    if (stage) {
        const char* ending = nullptr;
        static const KorvoMasterData::MasterList<KorvoMasterData::MasterQuestSchedule> noSchedules;
        const auto* schedules = master->GetQuestScheduleList();
        const std::optional<std::vector<KorvoMasterData::EventStageState>> eventStages =
            EventStagesOf(cache->QuestData().get());
        const int ap = cache->PlayerData ? cache->PlayerData->ap : 0;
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
            record.RepeatQuest = false;
            record.IsAutoQuestActive = true;
            engine::Debug::Log("[HomeController] The auto-repeat of quest " + std::to_string(quest->id) +
                               " goes on");
            OutGameTargets::OpenPopup(kTag, PopupCategory::QuickMatchingPopup,
                                      std::make_shared<OutGamePopupParamBase>());
            return;
        }
        engine::Debug::Log(std::string("[HomeController] The auto-repeat ends: ") + ending);
        if (PopupManager* popups = PopupManager::Instance())
            popups->OpenPopup(PopupCategory::MessagePopup,
                              std::make_shared<MessagePopupParam>(
                                  GameTextStringExtensions::GetOutGameLocalizedString("KEY_COMMON_INFO"),
                                  GameTextStringExtensions::GetOutGameLocalizedString(ending)));
    }
    record = PlayerDataManager::AutoQuestData{};
}

/*
 * Runs the quest result from first layout to closing. InitializeAsync fills the panel from the
 * parameter, loads the sounds and leaves the window invisible. InAnimation brings it in, plays a
 * rank-up if there was one, and then either enables the back key or closes the panel itself for an
 * auto quest. All ways of closing meet in StartClosing, which runs the damage-ranking step once,
 * detaches the sound unload and sets isFinished. The parameter is held by pointer throughout, and
 * soundsLoaded_ decides who still has to unload.
 */
#include "ingame/hud/result/GameResultPanel.h"

#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "backend/cache/PlayerDataManager.h"
#include "core/device/TouchGuardManager.h"
#include "core/save/LocalSaveManager.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/services/Installed.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAll.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ingame/field/BreakableObjectManager.h"
#include "ingame/hud/GameResultPanelParam.h"
#include "ingame/hud/RankUpEffectManager.h"
#include "ingame/hud/result/GameResultPlayerPanel.h"
#include "ingame/hud/result/GameResultRewardGrid.h"
#include "ingame/hud/result/GameResultRewardList.h"
#include "masterdata/MasterDataExtensions.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/AppTables.h"
#include "masterdata/tables/DamageRankingTables.h"
#include "masterdata/tables/InGameConstantTables.h"
#include "masterdata/tables/QuestTables.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/fades/CanvasGroupFader.h"
#include "outgame/ui/layout/VerticalLayoutGroup.h"
#include "outgame/ui/popups/MessagePopup.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "outgame/ui/text/OutGameText.gen.h"
#include "outgame/ui/widgets/AnimationGauge.h"
#include "outgame/ui/widgets/CommonIconFrameEffectManager.h"
#include "outgame/ui/widgets/QuestDifficultyTitleFrame.h"

using KorvoAudioDefinition::AudioManager;
using KorvoMasterData::MasterQuest;

namespace {

// Null both without master data and for an unknown quest id, so callers need a single check.
const MasterQuest* FindQuest(int questId) {
    const MasterDataManager* master = MasterDataManager::Instance();
    return master ? master->GetQuest(questId) : nullptr;
}

// The share of the way from the level's row to the next one's; 1 without a next row.
template <class Row, class Owner>
float LevelRatio(const KorvoMasterData::MasterList<Row>* rows, int Owner::*total, int level, int experience) {
    // With 300 total for level 3 and 500 for level 4, an experience of 350 at level 3 gives (350 -
    // 300) / 200 = 0.25. A missing current row counts from 0, and a span of 0 or less gives 1
    // instead of a division by zero. The result is not clamped.
    const Row* current = nullptr;
    const Row* next = nullptr;
    if (rows)
        for (const Row& row : *rows) {
            if (!current && row.id == level) current = &row;
            if (!next && row.id == level + 1) next = &row;
        }
    if (!next) return 1.0f;
    const float from = current ? static_cast<float>(current->*total) : 0.0f;
    const float span = static_cast<float>(next->*total) - from;
    return span > 0.0f ? (static_cast<float>(experience) - from) / span : 1.0f;
}

// The shortest text that reads back as the value (15000 / 10000 gives "1.5").
std::string RateText(double rate) {
    // The shortest form of a double takes at most 24 characters, so 32 are enough and the error
    // code need not be read. to_chars writes no terminator, hence the string built from the end
    // pointer.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, rate).ptr;
    return std::string(buffer, end);
}

AutoQuestData* AutoQuest() {
    return PlayerDataManager::HasInstance() ? &PlayerDataManager::Instance()->AutoQuest : nullptr;
}

bool IsAutoQuestActive() {
    const AutoQuestData* autoQuest = AutoQuest();
    return autoQuest && autoQuest->IsAutoQuestActive;
}

// Bound to the audio manager, so that it runs to its end when the panel goes during the load: the
// sounds of a panel that has gone are unloaded again once they have loaded.
engine::Task<void> LoadSoundsForPanelAsync(AudioManager& audio,
                                           std::vector<KorvoAudioDefinition::OutGameSound::Kind> kinds,
                                           engine::ObjectRef<GameResultPanel> panel,
                                           engine::CancellationToken cancellationToken) {
    // The list is a by-value parameter and so lives in the coroutine, where it can still be used
    // once the panel is gone. It is not moved into the load because the unload needs it again.
    co_await audio.LoadOutGameSoundBatchAsync(kinds, std::move(cancellationToken));
    if (!panel.Get()) audio.UnloadOutGameSoundBatch(kinds);
}

void SetTouchGuard(bool enabled) {
    if (TouchGuardManager* guard = TouchGuardManager::Instance()) guard->SetTouchGuardEnabled(enabled);
}

template <class T>
void SetActive(const engine::ObjectRef<T>& ref, bool active) {
    if (T* target = ref.Get()) {
        // A game object is switched directly, whereas a component is switched through the object
        // that owns it.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            target->SetActive(active);
        else
            target->gameObject()->SetActive(active);
    }
}

}  // namespace

engine::Task<void> GameResultPanel::InitializeAsync(const GameResultPanelParam& setParam,
                                                    engine::CancellationToken cancellation) {
    // These are the starting values of InAnimation, whose scale tween begins at whatever scale the
    // frame has then.
    if (engine::RectTransform* frame = windowFrame.Get())
        frame->transform()->SetLocalScale(engine::Vector3::zero);
    if (CanvasGroupFader* fader = backgroundFader.Get()) fader->SetAlpha(0.0f);
    if (CanvasGroupFader* fader = frameFader.Get()) fader->SetAlpha(0.0f);

    const MasterQuest* quest = FindQuest(setParam.QuestId);
    if (quest) {
        const MasterDataManager* master = MasterDataManager::Instance();
        // An empty table stands in when the difficulty levels are missing. It is static and const
        // like the real one, so the choice below binds a reference without copying.
        static const KorvoMasterData::MasterList<KorvoMasterData::MasterDifficultyLevel> kNoLevels;
        const auto* levels = master->GetMasterDifficultyLevels();
        if (engine::Text* text = questName.Get())
            text->SetText(KorvoMasterData::MasterQuestExtensions::GetQuestNameWithDifficulty(
                *quest, levels ? *levels : kNoLevels));
        if (QuestDifficultyTitleFrame* badge = difficultyTitleFrame.Get()) badge->Setup(quest->difficult);
    } else {
        engine::Debug::LogWarning(
            "[GameResultPanel] Quest " + std::to_string(setParam.QuestId) +
            " has no master row; the panel keeps the template's name and treats it as an "
            "ordinary quest");
    }

    // The damage button is given an empty callback, so a tap on it runs nothing here.
    if (KorvoButton* button = damageButton.Get()) button->CustomOnClickCallBack = [] {};
    for (const engine::ObjectRef<KorvoButton>* ref : {&finishButton, &closeButton})
        if (KorvoButton* button = ref->Get()) {
            // The callback holds a reference that is checked on each tap, not the panel itself, so
            // a tap after the panel has gone does nothing.
            engine::ObjectRef<GameResultPanel> self(this);
            button->CustomOnClickCallBack = [self] {
                if (GameResultPanel* panel = self.Get()) panel->OnClickFinishButton();
            };
        }
    // During an auto quest InAnimation closes the panel on its own, so the finish button is turned
    // off.
    if (IsAutoQuestActive())
        if (KorvoButton* button = finishButton.Get()) button->SetEnabled(false);

    // Just the address is kept. The caller must keep the parameter alive until closing has
    // finished, and it has to be set before the panel setups and the gauge ratio below, which read
    // it.
    displayParam = &setParam;
    const bool damageRanking = quest && quest->IsDamageRankingQuest();
    if (engine::Text* text = finishButtonText.Get())
        text->SetText(GameTextStringExtensions::GetOutGameLocalizedString(
            damageRanking ? "KEY_COMMON_NEXT_PAGE" : "KEY_GAME_RESULT_END_BUTTON"));
    // The headers are swapped only if both exist, so a template without the ranking header does
    // not end up with none.
    if (damageRanking && NormalHeader.Get() && DamageRankingHeader.Get()) {
        SetActive(NormalHeader, false);
        SetActive(DamageRankingHeader, true);
    }

    // Both areas start hidden and the matching setup shows its own. A solo result with no
    // participants therefore shows neither.
    SetActive(soloPlayerPanel, false);
    SetActive(multiPlayerPanelsParent, false);
    if (setParam.IsSolo) {
        SoloPlayerPanelSetUp();
        if (VerticalLayoutGroup* layout = contentLayout.Get()) layout->spacing = soloPlayerContentLayoutSpace;
    } else {
        if (LocalSaveManager* save = LocalSaveManager::Instance())
            save->SetBool(KorvoLocalSaveKey::IsMultiQuestFirstPlay, true, true);
        MultiPlayerPanelsSetUp();
        if (VerticalLayoutGroup* layout = contentLayout.Get())
            layout->spacing = multiPlayerContentLayoutSpace;
    }

    if (engine::Text* text = killCountValue.Get()) text->SetText(std::to_string(setParam.KillCount));
    if (engine::Text* text = rankValue.Get()) text->SetText(std::to_string(setParam.ExpAfterInfo.level));
    // The gain is the difference of two totals: 1200 before and 1350 after gives "+150".
    if (engine::Text* text = addExpValue.Get())
        text->SetText("+" +
                      std::to_string(setParam.ExpAfterInfo.experience - setParam.ExpBeforeInfo.experience));

    expGaugeRatio_ = ComputeExpGaugeRatio();
    if (AnimationGauge* gauge = expGauge.Get())
        gauge->SetUp(AnimationGaugeParam(expGaugeRatio_, expGaugeRatio_));

    co_await engine::NextFrame(cancellation);

    // A multiplier equal to kNoExpMultiplier still counts as no bonus. isExpUp has to be settled
    // here because UpdateRewardList passes it to the reward list.
    if (setParam.PlayerExtMultiplier < kNoExpMultiplier + 1) {
        isExpUp = false;
        SetActive(expUpIcon, false);
    } else {
        isExpUp = true;
        SetActive(expUpIcon, true);
        if (engine::Text* text = addExpValue.Get()) text->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        // The division is done in double so that the fraction survives in the text.
        if (engine::Text* text = expUpText.Get())
            text->SetText(OutGameText::KEY_RESULT_EXP_UP.GetLocalizedString(
                RateText(static_cast<double>(setParam.PlayerExtMultiplier) / kNoExpMultiplier)));
        if (engine::GameObject* frame = expUpFrame.Get())
            co_await CommonIconFrameEffectManager::Instance()->AddFrameEffect(
                frame->transform(), CommonIconFrameEffect::EffectType::doubleApResultPanel,
                GetCancellationTokenOnDestroy());
    }

    UpdateRewardList();

    // The source is a member because the sound unload started at closing takes its token long
    // after this coroutine has ended.
    cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(
            {GetCancellationTokenOnDestroy(), cancellation}));
    co_await LoadQuestResultSoundAsync(cancellationTokenSource->Token());

    // The reward list already exists at this point, and the icon is switched on after the frame
    // effect has been added.
    if (setParam.IsDoubleAp)
        if (GameResultGetRewardGridGridScrollView* grid = rewardGridScrollView.Get())
            co_await CommonIconFrameEffectManager::Instance()->AddFrameEffect(
                grid->transform(), CommonIconFrameEffect::EffectType::doubleApResultPanel,
                GetCancellationTokenOnDestroy());
    SetActive(DoubleRewardIcon, setParam.IsDoubleAp);
}

// The ratio uses the level and experience after the quest. A developer start is measured against
// the in-game player levels, any other start against the player ranks. displayParam must already
// be set.
float GameResultPanel::ComputeExpGaugeRatio() const {
    const MasterDataManager* master = MasterDataManager::Instance();
    const KorvoFunctionApp::ExperienceInfo& after = displayParam->ExpAfterInfo;
    if (displayParam->IsDeveloperStart)
        return LevelRatio(master ? master->GetInGamePlayerLevels() : nullptr,
                          &KorvoMasterData::MasterInGamePlayerLevel::total_exp, after.level,
                          after.experience);
    return LevelRatio(master ? master->GetPlayerRanks() : nullptr,
                      &KorvoMasterData::MasterPlayerRank::total_experience, after.level, after.experience);
}

void GameResultPanel::SoloPlayerPanelSetUp() {
    // Returning early leaves the visibility as InitializeAsync set it, with the solo panel hidden.
    if (!displayParam || displayParam->PartocopantList.empty()) return;
    SetActive(soloPlayerPanel, true);
    SetActive(multiPlayerPanelsParent, false);
    if (GameResultPlayerPanel* panel = soloPlayerPanel.Get())
        panel->SetUp(displayParam->PartocopantList.front());
}

void GameResultPanel::MultiPlayerPanelsSetUp() {
    SetActive(soloPlayerPanel, false);
    SetActive(multiPlayerPanelsParent, true);
    const std::size_t count = displayParam ? displayParam->PartocopantList.size() : 0;
    for (std::size_t i = 0; i < multiPlayerPanels.size(); ++i) {
        GameResultPlayerPanel* panel = multiPlayerPanels[i].Get();
        if (!panel) continue;
        // With four slots and three participants, slots 0 to 2 are shown and filled and slot 3 is
        // hidden. Participants beyond the number of slots are not displayed.
        panel->gameObject()->SetActive(i < count);
        if (i < count) panel->SetUp(displayParam->PartocopantList[i]);
    }
}

void GameResultPanel::UpdateRewardList() {
    GameResultGetRewardGridGridScrollView* grid = rewardGridScrollView.Get();
    if (!displayParam || !grid) return;
    const MasterDataManager* master = MasterDataManager::Instance();
    // Without master data the rows keep their defaults and the list is still built, so the grid is
    // updated either way.
    GameResultRewardList::Rows rows;
    if (master) {
        rows.equipments = master->GetEquipment();
        rows.items = master->GetItemData();
    }
    grid->UpdateContents(GameResultRewardList::Build(displayParam->DisplayDropItemList, rows,
                                                     displayParam->IsDoubleAp, isExpUp, this));
}

engine::Task<void> GameResultPanel::InAnimation(engine::CancellationToken cancellationToken) {
    // The linked source is a local of the coroutine, so it lives across all the waits below and
    // stops them when either the panel or the caller cancels.
    engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinkedTokenSource(
        {GetCancellationTokenOnDestroy(), cancellationToken});
    const engine::CancellationToken token = linked.Token();
    std::vector<engine::Task<void>> entry;
    if (CanvasGroupFader* fader = backgroundFader.Get()) entry.push_back(fader->FadeIn(token, true));
    if (engine::RectTransform* frame = windowFrame.Get()) {
        engine::ObjectRef<engine::RectTransform> ref(frame);
        // OutBack overshoots its target, so the window grows slightly past full size before
        // settling at 1. The setter looks the frame up on each step because it may be destroyed
        // during the tween.
        engine::Tween scale = engine::Tween::To(
                                  [ref](engine::Vector3 value) {
                                      if (engine::RectTransform* r = ref.Get())
                                          r->transform()->SetLocalScale(value);
                                  },
                                  frame->transform()->localScale(), engine::Vector3::one, kWindowScaleSeconds)
                                  .SetEase(engine::Ease::OutBack)
                                  .SetUpdate(true)
                                  .SetLink(gameObject());
        entry.push_back(scale.ToTask(token));
    }
    if (CanvasGroupFader* fader = frameFader.Get()) entry.push_back(fader->FadeIn(token, true));
    // The guard stays on through the entrance and a possible rank-up, and is released before the
    // back key is enabled.
    SetTouchGuard(true);
    co_await engine::WhenAll(std::move(entry));

    GameResultGetRewardGridGridScrollView* grid = rewardGridScrollView.Get();
    // The task is kept, not awaited here, so the rank-up does not wait for the rewards. Only the
    // auto quest path waits for it further down.
    engine::Task<void> rewards = grid ? grid->InAnimation(token) : engine::Task<void>();
    // Going from level 4 to 5 counts and staying at 5 does not. A developer start is excluded
    // whatever its levels are.
    const bool rankUp = displayParam && !displayParam->IsDeveloperStart &&
                        displayParam->ExpBeforeInfo.level < displayParam->ExpAfterInfo.level;
    if (rankUp) {
        co_await engine::Delay(kRankUpDelaySeconds, true, engine::PlayerLoopTiming::Update, token);
        // The panel lives in the in-game scene, whose label the effect's reward icons load under.
        if (RankUpEffectManager* effect = RankUpEffectManager::Instance())
            co_await effect->RankUpAsync(displayParam->ExpBeforeInfo.level, displayParam->ExpAfterInfo.level,
                                         token, AssetCrateReleaseLabel::Ingame);
    }
    SetTouchGuard(false);

    AutoQuestData* autoQuest = AutoQuest();
    if (!autoQuest || !autoQuest->IsAutoQuestActive) {
        // From here on the player decides when to close, through a button or the back key.
        isEnableAndroidBackKey = true;
        co_return;
    }
    // The outcome is handed to the auto quest data before closing begins. IsLose is also true when
    // there is no parameter, since a clear cannot be shown then.
    autoQuest->RepeatQuest = true;
    autoQuest->IsAutoQuestActive = false;
    autoQuest->IsLose = !(displayParam && displayParam->IsClear);
    // Waiting here keeps the automatic close from cutting off the reward animation. Without a grid
    // the task is invalid and there is nothing to wait for.
    if (rewards.IsValid()) co_await std::move(rewards);
    StartClosing();
}

void GameResultPanel::OnClickFinishButton() {
    StartClosing();
}

void GameResultPanel::StartClosing() {
    // The buttons, the back key and the auto quest can all arrive here. The flag is not reset in
    // this code, so the popup and the unload are started once however many taps come in.
    if (closing_) return;
    closing_ = true;
    CheckEventDamageResultPopup().Forget();
}

engine::Task<void> GameResultPanel::CheckEventDamageResultPopup() {
    const MasterQuest* quest = displayParam ? FindQuest(displayParam->QuestId) : nullptr;
    if (quest && quest->IsDamageRankingQuest()) {
        const MasterDataManager* master = MasterDataManager::Instance();
        const auto* events = master ? master->GetMasterEventDamageRankings() : nullptr;
        const KorvoMasterData::MasterEventDamageRanking* event =
            events ? KorvoMasterData::MasterEventDamageRanking::GetCurrentEvent(*events) : nullptr;
        // A running event leads to the ranking popup. A missing event, or one outside its period,
        // leads to the message that it has ended. Ordinary quests skip both and go straight to the
        // unload.
        if (event && event->IsEventPeriod()) {
            isEnableAndroidBackKey = false;
            if (IGameResultDamageRankingPopup* popup =
                    engine::Installed<IGameResultDamageRankingPopup>::Get())
                co_await popup->ShowDamageRankingPopup(GetCancellationTokenOnDestroy());
            else
                engine::Debug::LogWarning(
                    "[GameResultPanel] No damage-ranking result popup is installed; quest " +
                    std::to_string(quest->id) + " closes without it");
        } else {
            // The field's breakable objects are hidden before the message opens.
            if (BreakableObjectManager* breakables = BreakableObjectManager::Instance())
                breakables->SetVisibleAllObjects(false);
            co_await ShowEventEndMessageAsync(GetCancellationTokenOnDestroy());
        }
    }
    // The unload is detached because it starts with a delay, and isFinished should not wait for
    // that. The destroy token is used if closing starts before InitializeAsync has created the
    // linked source.
    UnloadQuestResultSound(cancellationTokenSource ? cancellationTokenSource->Token()
                                                   : GetCancellationTokenOnDestroy())
        .Forget();
    isFinished = true;
}

engine::Task<void> GameResultPanel::ShowEventEndMessageAsync(engine::CancellationToken token) {
    PopupManager* popups = PopupManager::Instance();
    // Without a popup manager the message is skipped and closing carries on.
    if (!popups) co_return;
    auto param = std::make_shared<MessagePopupParam>(
        GameTextStringExtensions::GetOutGameLocalizedString("KEY_DAMAGE_RANKING_EVENT_END_ALERT_TITLE"),
        GameTextStringExtensions::GetOutGameLocalizedString("KEY_DAMAGE_RANKING_EVENT_END_ALERT_BODY"),
        MessagePopup::Size::Small, 52.0f, VerticalAlignmentOptions::Geometry,
        HorizontalAlignmentOptions::Center, nullptr, true, std::nullopt);
    PopupControllerBase* popup = co_await popups->OpenPopupAsync(PopupDefinition::PopupCategory::MessagePopup,
                                                                 std::move(param), token);
    // Waiting for the player to dismiss the message holds back isFinished until then. A popup that
    // failed to open is not waited for.
    if (popup) co_await popup->WaitUntilClosePopup(token);
}

engine::Task<void> GameResultPanel::LoadQuestResultSoundAsync(engine::CancellationToken cancellationToken) {
    AudioManager* audio = AudioManager::Instance();
    questResultSoundKindList = audio ? audio->GetQuestResultSoundKindList() : nullptr;
    if (!questResultSoundKindList) co_return;
    // The list is copied into the helper's own parameter, so the load does not depend on this
    // panel's pointer.
    co_await LoadSoundsForPanelAsync(*audio, *questResultSoundKindList,
                                     engine::ObjectRef<GameResultPanel>(this), std::move(cancellationToken));
    // Set after the load has completed, this marks the sounds as the panel's to release. Both
    // UnloadQuestResultSound and OnDestroy check it first.
    soundsLoaded_ = true;
}

engine::Task<void> GameResultPanel::UnloadQuestResultSound(engine::CancellationToken cancellationToken) {
    co_await engine::Delay(kUnloadDelaySeconds, true, engine::PlayerLoopTiming::Update, cancellationToken);
    // The flag is read after the delay, not before, so that it reflects what happened during the
    // wait.
    if (!questResultSoundKindList || !soundsLoaded_) co_return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->UnloadOutGameSoundBatch(*questResultSoundKindList);
    // Clearing the flag keeps OnDestroy from unloading the same batch a second time.
    soundsLoaded_ = false;
}

// Covers a panel destroyed before the delayed unload has run: the sounds are released here at
// once.
void GameResultPanel::OnDestroy() {
    if (soundsLoaded_ && questResultSoundKindList)
        if (AudioManager* audio = AudioManager::Instance())
            audio->UnloadOutGameSoundBatch(*questResultSoundKindList);
    soundsLoaded_ = false;
}

void GameResultPanel::Update() {
    // The flag is turned on at the end of InAnimation, so Escape does nothing during the entrance,
    // nor in an auto quest.
    if (isEnableAndroidBackKey && engine::Input::GetKeyDown(engine::KeyCode::Escape)) StartClosing();
}

double GameResultPanel::AnimationStartTime() const {
    const GameResultGetRewardGridGridScrollView* grid = rewardGridScrollView.Get();
    // Without a grid the start time is 0.
    return grid ? grid->AnimationStartTime() : 0.0;
}

float GameResultPanel::ParticleStartTime() {
    // The first call fixes the time and later calls return the same value: if it came at 12.5, a
    // call at 14 still gets 12.5. Since 0 means not yet set, a first call at time 0 is repeated by
    // the next one.
    if (particleStartTime == 0.0f) particleStartTime = engine::Time::time();
    return particleStartTime;
}

double GameResultPanel::IconAnimationInterval() const {
    const GameResultGetRewardGridGridScrollView* grid = rewardGridScrollView.Get();
    // Without a grid the interval falls back to the grid class's own constant, so callers still
    // get a usable value.
    return grid ? grid->IconAnimationInterval()
                : GameResultGetRewardGridGridScrollView::kIconAnimationIntervalMs;
}

// The quest's end: the clear, the game over, the retirement, the disconnection and the result
// sequence they share.
#include <chrono>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "backend/cache/PlayerDataManager.h"
#include "backend/facade/ServerAccessManager.h"
#include "core/errors/ExceptionHandler.h"
#include "core/errors/KorvoCriticalException.h"
#include "core/singletons/Installed.h"
#include "core/time/TimeUtility.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "ingame/core/GameManager.h"
#include "ingame/core/IngameSceneServices.h"
#include "ingame/enemies/bosses/framework/EnemySpineBigBossBase.h"
#include "ingame/hud/FadeController.h"
#include "ingame/hud/GameClearPanel.h"
#include "ingame/hud/HudPieces.h"
#include "ingame/hud/result/GameResultPanel.h"
#include "ingame/player/PlayerManager.h"
#include "ingame/quest/InGameQuestFlow.h"
#include "ingame/quest/IngameManager.h"
#include "outgame/common/SelectBoxUtil.h"
#include "outgame/ui/fades/FadePanel.h"

using KorvoAudioDefinition::AudioManager;
using KorvoAudioDefinition::InGameJingle;
using LoadedObjects = IngameManagerDefs::LoadedObjects;

namespace {

// Frames a death stays on screen before the game over goes on.
constexpr int kDeathShowFrames = 60 * 2;

// Raises a flag on the game manager and does nothing more, so repeated calls change nothing. After
// a continue, ContinuePlayWaveBattle lowers it again.
void RequestActionPause() {
    if (GameManager* game = GameManager::Instance()) game->requestActionPause = true;
}

// The statistics close at the quest's end: the last area's and the quest's times, the current
// player's skills.
void CloseAnalysis(int areaId) {
    // GameClearAsync and GameOverAsync run this before ResultAPIRequest, so the collector already
    // holds the closing times when the result is built. Without a current player the times are
    // still registered and just the skills are left out.
    IngameManager* ingame = IngameManager::Instance();
    if (!ingame) return;
    IAnalysisCollector& analysis = ingame->AnalysisCollector();
    analysis.RegisterAreaClearTime(areaId);
    analysis.RegisterQuestClearTime();
    const PlayerManager* players = PlayerManager::Instance();
    if (const Player* current = players ? players->CurrentPlayer() : nullptr)
        analysis.CollectPlayerSkillInfo(*current);
}

}  // namespace

// The stop isn't awaited; the end sequences go on to their panel, voice or request at once.
void InGameQuestFlow::StopInGameBgm() {
    if (AudioManager* audio = AudioManager::Instance()) audio->StopPlayingInGameBgmAsync(0.0f).Forget();
}

// Without a fade panel this returns immediately, so the end sequences still get as far as
// SetFinished.
engine::Task<void> InGameQuestFlow::FadeOutAndWaitAsync(engine::CancellationToken token) {
    FadePanel* fade = FadePanel::Instance();
    if (!fade) co_return;
    fade->FadeOut();
    co_await engine::WaitUntil([fade] { return fade->IsStable(); }, engine::PlayerLoopTiming::Update, token);
}

// Runs the result request and the clear presentation side by side and joins them before the result
// sequence. The achievement exchange and the statistics have to be complete before the request
// starts, because the result is built from them.
engine::Task<void> InGameQuestFlow::GameClearAsync(engine::CancellationToken token) {
    co_await SyncAchievementDatas(token);
    CloseAnalysis(currentAreaId_);
    // The request runs while the clear presentation plays.
    engine::Task<bool> request = ResultAPIRequest(true);
    // The partners' AI ends with the battle.
    if (PlayerManager* players = PlayerManager::Instance())
        for (const auto& [id, player] : players->Players())
            if (Player* p = player.Get()) p->DestroyActorAI();
    StopInGameBgm();
    PlayGameClearPanel();
    if (AudioManager* audio = AudioManager::Instance())
        PlayCharacterVoice(audio->GetQuestClearVoiceKind(CurrentCharacterId()));
    // A dying boss shows the panel when its death has played out; a boss released or gone before
    // that shows it at once.
    co_await engine::WaitUntil(
        [this] {
            const EnemySpineBigBossBase* boss = waitingBoss_.Get();
            return clearPanelInstantiated_ || !boss || boss->IsReleased();
        },
        engine::PlayerLoopTiming::Update, token);
    // Still unset when the wait ended because the boss was gone or released. In the other case the
    // boss's callback or PlayGameClearPanel has made the panel, and a second one must not appear.
    if (!clearPanelInstantiated_) InstantiateGameClearPanel();
    const engine::ObjectRef<GameClearPanel> panel = gameClearPanel_;
    if (panel.Get()) {
        // A panel destroyed from elsewhere also ends the wait; the lambda checks for that before
        // it asks IsFinished.
        co_await engine::WaitUntil([panel] { return !panel.Get() || panel->IsFinished(); },
                                   engine::PlayerLoopTiming::Update, token);
        if (GameClearPanel* shown = panel.Get()) engine::Destroy(shown->gameObject());
    }
    gameClearPanel_ = nullptr;
    // The slower side decides. If the panel plays 3 s, an answer after 1 s is picked up at 3 s,
    // while an answer after 5 s holds the flow here until then.
    const bool accepted = co_await std::move(request);
    // A refused result ends the sequence without SetFinished; the critical error behind the
    // refusal leads the user away instead.
    if (!accepted) co_return;
    co_await ResultSequenceAsync(true, token);
}

// Nothing final happens until the continue is refused or not available: music, statistics and
// result are touched after that choice, so a continued battle goes on with all three intact.
engine::Task<void> InGameQuestFlow::GameOverAsync(engine::CancellationToken token) {
    // 60 * 2 gives 120 frames, about 2 s at 60 frames per second and 4 s at 30. A loss by the area
    // timer has no death to show and skips the delay.
    if (gameOverStatus_ != GameOverStatus::AreaTimerOver)
        co_await engine::DelayFrame(kDeathShowFrames, engine::PlayerLoopTiming::Update, token);
    RequestActionPause();
    if (CanContinue(MaxSoloGameContinueCount())) {
        const InGameContinuePanelUI::Result choice = co_await SelectContinueAsync(token);
        if (choice == InGameContinuePanelUI::Result::Continue) {
            ContinueAfterGameOver();
            // Leaves without SetFinished, because the quest is being played again.
            co_return;
        }
    }
    StopInGameBgm();
    CloseAnalysis(currentAreaId_);
    // A developer start skips the exchange here, whereas GameClearAsync calls it for every start.
    if (IsNormalFlowStart()) co_await SyncAchievementDatas(token);
    const bool accepted = co_await ResultAPIRequest(false);
    if (!accepted) co_return;
    // Jingle and voice come after the answer, so a refused result leaves the sequence without
    // them.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayInGameJingleAsync(InGameJingle::Kind::GameOver).Forget();
        PlayCharacterVoice(audio->GetGameOverVoiceKind(CurrentCharacterId()));
    }
    co_await ResultSequenceAsync(false, token);
}

// The short way out: no continue offer, no closing of the statistics and no result panel. The
// request gets the same false as a defeat; the game-over status is what marks the record as
// retired.
engine::Task<void> InGameQuestFlow::GameRetireAsync(engine::CancellationToken token) {
    RequestActionPause();
    StopInGameBgm();
    const bool accepted = co_await ResultAPIRequest(false);
    if (!accepted) co_return;
    if (IngameManager* ingame = IngameManager::Instance())
        co_await ingame->CreateLowFPSResoltionPopupAsync(token);
    co_await FadeOutAndWaitAsync(token);
    // Set after the fade, so whoever watches IsFinished takes over with the screen already faded
    // out.
    SetFinished();
}

// Pause, popup, report, fade and finish follow in this order. The popup logs and swallows its own
// creation failures, and a failed report is caught below, so neither keeps the quest from
// finishing.
engine::Task<void> InGameQuestFlow::GameDisconnectAsync(engine::CancellationToken token) {
    RequestActionPause();
    // The popup comes first; nothing waits for the back end before it.
    co_await ShowDisconnectMultiplayPopupAsync(token);
    StopInGameBgm();
    ServerAccessManager* server = ServerAccessManager::Instance();
    if (server && IsNormalFlowStart()) {
        // The report's outcome changes nothing that follows; a failure is only logged.
        try {
            // The call takes no token, so cancelling the flow isn't passed on to the report.
            co_await server->MultiQuestDisconnectionAsync();
        } catch (const std::exception& error) {
            engine::Debug::LogWarning(std::string("[InGameQuestFlow] The disconnection report failed: ") +
                                      error.what());
        }
    }
    if (IngameManager* ingame = IngameManager::Instance())
        co_await ingame->CreateLowFPSResoltionPopupAsync(token);
    co_await FadeOutAndWaitAsync(token);
    SetFinished();
    engine::Debug::Log("[InGameQuestFlow] The battle was interrupted: the connection to the room was lost");
}

// Shared by the clear and the game over: result panel, popup for the drops, fade, day check,
// tutorial download, cleanup. SetFinished comes at the very end, so the early returns after a
// changed day or an unfinished download leave the quest unfinished on purpose, as the user is led
// elsewhere.
engine::Task<void> InGameQuestFlow::ResultSequenceAsync(bool cleared, engine::CancellationToken token) {
    // The win pauses the action before its panel, the lose once its fader is up.
    if (cleared) RequestActionPause();
    // Drops an older reference first, so ResultPanel() gives null if no panel is made this time.
    resultPanel_ = {};
    // Without panel data the sequence still runs, with no panel, no drops to look through and no
    // day check.
    if (resultPanelParam_) {
        engine::GameObject* made = HudPieces::CreateOnCanvas(
            cleared ? LoadedObjects::GameResultPanelWin : LoadedObjects::GameResultPanelLose,
            CanvasManagerDefs::Kind::GameNotice);
        resultPanel_ =
            engine::ObjectRef<GameResultPanel>(made ? made->GetComponent<GameResultPanel>() : nullptr);
        if (!resultPanel_.Get()) {
            engine::Debug::LogWarning(
                "[InGameQuestFlow] No result panel could be made; the quest ends without it");
            // An object lacking the panel component could never report that it has finished, so it
            // is removed and the sequence treats the panel as absent.
            if (made) engine::Destroy(made);
        }
    }
    const engine::ObjectRef<GameResultPanel> panel = resultPanel_;
    if (GameResultPanel* shown = panel.Get()) {
        // The panel has to be filled completely before it moves in. The animation itself isn't
        // awaited, so the fader can be laid behind it meanwhile.
        co_await shown->InitializeAsync(*resultPanelParam_, token);
        shown->InAnimation(token).Forget();
    }
    // Held as a reference because several waits lie between here and the cleanup; the fader may be
    // null or gone by then.
    engine::ObjectRef<FadeController> fader(LendResultFader());
    if (!cleared) RequestActionPause();
    if (panel.Get())
        co_await engine::WaitUntil([panel] { return !panel.Get() || panel.Get()->IsFinished(); },
                                   engine::PlayerLoopTiming::Update, token);
    // Ids are taken over in display order with duplicates kept; the list stays empty without drops
    // or panel data.
    std::vector<int> dropItemIds;
    if (resultPanelParam_)
        for (const KorvoFunctionApp::QuestItemData& drop : resultPanelParam_->DisplayDropItemList)
            dropItemIds.push_back(drop.itemId);
    // Comes before the fade-out, while the player can still see and answer a popup.
    co_await SelectBoxUtil::DisplayMessagePopupIfSelectBoxInItems(std::move(dropItemIds), token);
    if (IngameManager* ingame = IngameManager::Instance())
        co_await ingame->CreateLowFPSResoltionPopupAsync(token);
    co_await FadeOutAndWaitAsync(token);
    // The business day must not have changed since the quest started; a developer start has no
    // business day.
    if (resultPanelParam_ && !resultPanelParam_->IsDeveloperStart) {
        // Flooring drops the time of day, so the dates are compared and not the duration. A quest
        // from 23:50 to 00:10 fails after 20 minutes, while one from 00:10 to 23:50 passes.
        const auto startDay = std::chrono::floor<std::chrono::days>(resultPanelParam_->QuestStartTime);
        const auto today = std::chrono::floor<std::chrono::days>(TimeUtility::JstNow());
        if (startDay != today) {
            engine::Debug::LogWarning("[InGameQuestFlow] The business day changed during the quest");
            ExceptionHandler<KorvoCriticalException>::Publish(ChangedDateException());
            co_return;
        }
    }
    // Depends on the quest alone, so a lost tutorial quest goes through the download as well.
    if (questId_ == IngameManagerBase::TutorialQuestId) {
        const bool downloaded = co_await TutorialContentDownloadAsync();
        if (!downloaded) co_return;
    }
    // Panel and fader are removed after the fade-out, so their disappearance isn't seen.
    if (GameResultPanel* shown = panel.Get()) engine::Destroy(shown->gameObject());
    if (FadeController* lent = fader.Get()) engine::Destroy(lent->gameObject());
    engine::Debug::Log(std::string("[InGameQuestFlow] Result closed (") + (cleared ? "win" : "lose") + ")");
    SetFinished();
}

// The progress is recorded before anything can fail, so a declined or failed download doesn't take
// it back. The player data manager must exist at this point, as it is used without a test.
engine::Task<bool> InGameQuestFlow::TutorialContentDownloadAsync() {
    PlayerDataManager::Instance()->SetTutorialProgress(KorvoFunctionApp::TutorialProgress::FirstQuestEnd);
    IIngameSceneServices* services = Installed<IIngameSceneServices>::Get();
    if (!services) {
        // A developer scene without the scene flow: there is no overlay to download on.
        engine::Debug::Log("[InGameQuestFlow] No scene services: the content download is skipped");
        co_return true;
    }
    // The overlay is awaited before the download starts, because the confirmation and the progress
    // are shown on it.
    co_await services->OpenLoadingAsync();
    const BulkDouwnloadStatus status = co_await services->TryBulkDownloadWithConfirm();
    switch (status) {
        case BulkDouwnloadStatus::Success:
            co_return true;
        case BulkDouwnloadStatus::Canceled:
            engine::Debug::Log("[InGameQuestFlow] The content download was declined: back to the title");
            // A refusal publishes no error, so the flow itself has to request the title here; the
            // failed case below leaves that to the error already published.
            co_await services->GoToTitleSceneAsync(true, false);
            co_return false;
        case BulkDouwnloadStatus::Failed:
            break;
    }
    // The failed download has published its critical error; the hub leads to the title.
    engine::Debug::LogWarning("[InGameQuestFlow] The content download failed");
    co_return false;
}

GameResultPanel* InGameQuestFlow::ResultPanel() const {
    return resultPanel_.Get();
}

// Each failure ends in null, not in an exception: a missing fader costs the dark back, while the
// result sequence goes on and skips its cleanup.
FadeController* InGameQuestFlow::LendResultFader() const {
    IngameManager* ingame = IngameManager::Instance();
    if (!ingame) return nullptr;
    FadeController* fader = nullptr;
    // Lending may throw, and this runs in the middle of the result sequence; uncaught, it would
    // stop the quest from finishing.
    try {
        fader = ingame->LendOrInstantiate<FadeController>(
            LoadedObjects::BlackBackGround, engine::Vector3::zero, engine::Quaternion::identity, nullptr);
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("[InGameQuestFlow] No result fader: ") + error.what());
        return nullptr;
    }
    if (!fader) return nullptr;
    fader->Setup(CanvasManagerDefs::Kind::BlackBackGround);
    // The default colour is a dark grey with alpha 227 of 255, about 89 % opaque, so the battle
    // stays faintly visible behind the panel.
    fader->SetFaderColor(QuestResultFaderColor);
    return fader;
}

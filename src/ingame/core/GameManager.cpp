#include "ingame/core/GameManager.h"

#include "audio/ActionPauseSource.h"
#include "core/extensions/ScreenUtility.h"
#include "core/save/LocalSaveManager.h"
#include "engine/loop/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "ingame/core/CanvasManager.h"
#include "ingame/core/ManagerHolder.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"

namespace {
constexpr float kSecondsPerFrameUnit = 0.016666668f;
}

// Starts the quest when entered; no per-frame work.
class GameManager::IngameState final : public engine::StateMachine<GameManager, StateEventId>::State {
  protected:
    void Enter() override {
        GameManager& game = Context();
        if (IIngameSceneFlow* flow = game.SceneFlow())
            flow->StartInGameState(game, game.GetCancellationTokenOnDestroy());
    }
};

GameManager::AutoPlayingCondition::ControlType GameManager::AutoPlayingCondition::LoadPreviousControl() {
    const LocalSaveManager* save = LocalSaveManager::Instance();
    const int saved = save ? save->GetInt(KorvoLocalSaveKey::PlayerPreviousControlType, 0) : 0;
    return saved == static_cast<int>(ControlType::NPC) ? ControlType::NPC : ControlType::User;
}

void GameManager::AutoPlayingCondition::SavePreviousControl(ControlType control) {
    if (LocalSaveManager* save = LocalSaveManager::Instance())
        save->SetInt(KorvoLocalSaveKey::PlayerPreviousControlType, static_cast<int>(control), true);
}

GameManager::IIngameSceneFlow* GameManager::SceneFlow() const {
    return ManagerHolder().GetAs<IIngameSceneFlow>(ManagerId::IngameManager);
}

void GameManager::Start() {
    // Without the quest library's part (developer scenes, the clock's own tests) only the clock runs.
    if (Instance() != this || !SceneFlow()) return;
    SetScreenSleep(false);
    stateMachine = std::make_unique<engine::StateMachine<GameManager, StateEventId>>(*this);
    stateMachine->AddAnyTransition<IngameState>(StateEventId::Ingame);
    const KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (!photon || !photon->IsInGameDebugMode()) {
        SetPlayerManagerFlagsByRoomStatus();
        stateMachine->SetStartState<IngameState>();
        stateMachine->Update();
        DebugSetting.reset();
        IsOutGameStart = true;
    }
    SetupResolution();
}

void GameManager::Update() {
    if (stateMachine && stateMachine->Running()) stateMachine->Update();
}

void GameManager::SetPlayerManagerFlagsByRoomStatus() {
    KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (photon) {
        battleContext.playMode =
            DecidePlayMode(photon->GetRoomStatus(), photon->GetHostPlayerDeck(), photon->GetDeviceActorID());
    } else {
        battleContext.playMode = PlayMode{};
    }
    if (IIngameSceneFlow* flow = SceneFlow()) flow->SetMultiPlayFlag(battleContext.playMode);
}

void GameManager::SetupResolution() {
    resolutionRate = ScreenUtility::ApplyResolutionInGame();
    if (CanvasManager* canvases = CanvasManager::Instance())
        canvases->SetAllCanvasScaler(canvasReferenceResolutionX, canvasReferenceResolutionY);
}

void GameManager::SetScreenSleep(bool allowSleep) {
    engine::Screen::SetSleepTimeout(allowSleep ? engine::SleepTimeout::SystemSetting
                                               : engine::SleepTimeout::NeverSleep);
}

void GameManager::Awake() {
    if (!CheckInstance()) return;
    ManagerHolder::Fill(this);
    KorvoAudioDefinition::ActionPauseSource::Register(this, [this] { return IsActionPause(); });
}

void GameManager::OnDestroy() {
    if (stateMachine) {
        SetScreenSleep(true);
        engine::PlayerPrefs::Save();
    }
    KorvoAudioDefinition::ActionPauseSource::Unregister(this);
    actionPauseStatus.Dispose();
}

void GameManager::SetActionPauseStateByFirstProcessManager(bool isPause) {
    if (actionPauseStatus.Value() != isPause) {
        actionPauseStatus = isPause;
    }
}

void GameManager::SetCalculatedDT() {
    const float d = engine::Time::deltaTime() / kSecondsPerFrameUnit;
    elapsedTime += d;
    calculatedDT = d;
    actionDT = IsActionPause() ? 0.0f : calculatedDT;
}

void GameManager::SetCalculatedFixedDT() {
    if (IsActionPause()) {
        actionFixedDT = 0.0f;
        return;
    }
    const float r = 1.0f / static_cast<float>(engine::Time::targetFrameRate());
    actionFixedDT = engine::Time::fixedDeltaTime() / r;
}

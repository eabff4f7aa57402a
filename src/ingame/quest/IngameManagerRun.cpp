// The quest's run: the finishing task, pre-finalisation and unload, background time, camera box.
#include <chrono>

#include "audio/AudioManager.h"
#include "core/singletons/Installed.h"
#include "core/time/TimeUtility.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/task/Waits.h"
#include "ingame/enemies/core/EnemyBulletManager.h"
#include "ingame/enemies/core/EnemyManager.h"
#include "ingame/player/PlayerCamera.h"
#include "ingame/quest/IngameManager.h"
#include "multiplayer/gateway/KorvoPhotonManager.h"
#include "outgame/ui/fades/FadePanel.h"

namespace {

// Fades the screen out; nothing without a fade panel.
engine::Task<void> FadeOutAsync(engine::CancellationToken token) {
    if (FadePanel* fade = FadePanel::Instance()) co_await fade->FadeOutAsync(std::move(token));
}

}  // namespace

void IngameManager::Update() {
    // The phase stays RunningIngame while a finishing task fades out, so this runs on each frame
    // of the fade. Both ends share the one finishingTask_ slot, which is not emptied here:
    // whichever starts first wins, and an exit request during ToFinishAsync starts no reload. The
    // exit flag is tested first, so it takes precedence when both come in the same frame.
    if (phase != Phase::RunningIngame) return;
    const GameManager* game = GameManager::Instance();
    if (game && game->GetExitButtonStatus()) {
        if (!finishingTask_) finishingTask_.emplace(ReloadSceneAsync());
        return;
    }
    const InGameQuestFlow* flow = questFlowObject.Get();
    if (flow && flow->IsFinished()) {
        if (!finishingTask_) finishingTask_.emplace(ToFinishAsync());
        return;
    }
    // Reached only while neither end is due, so frames of the closing fade do not count as slow
    // ones.
    if (!isImageQualityForcedChange) LowFpsResolutionChecked(engine::Time::unscaledDeltaTime());
}

void IngameManager::LateUpdate() {
    // Runs in every phase, after this frame's Update calls, so the box takes in camera moves made
    // there.
    UpdateCameraBounds();
}

engine::Task<void> IngameManager::ReloadSceneAsync() {
    // The fade completes before the scene change is requested. The phase is not touched, so
    // IsFinished() stays false on this path.
    co_await FadeOutAsync(GetCancellationTokenOnDestroy());
    engine::Debug::Log("[IngameManager] Quest " + std::to_string(startQuestId) +
                       " reloads the in-game scene");
    if (IIngameSceneServices* services = Installed<IIngameSceneServices>::Get())
        services->GoToIngameScene(true);
}

engine::Task<void> IngameManager::ToFinishAsync() {
    engine::Debug::Log("[IngameManager] Finished, quest " + std::to_string(startQuestId) + " at frame " +
                       std::to_string(engine::Time::frameCount()));
    co_await FadeOutAsync(GetCancellationTokenOnDestroy());
    // Set only after the fade, so whoever polls IsFinished() goes on when the fade-out is over, or
    // without that delay when there is no fade panel.
    phase = Phase::Finished;
}

engine::Task<void> IngameManager::PreFinalizeAsync() {
    // Enemies and bullets are stopped before the waits, so the fixed update and the frame that
    // follow pass with both already told to stop. Unload disposes inhaleStateManager again, so its
    // Dispose must bear a second call.
    if (EnemyManager* enemies = EnemyManager::Instance()) enemies->StopIngame();
    if (EnemyBulletManager* bullets = EnemyBulletManager::Instance()) bullets->StopIngame();
    inhaleStateManager.Dispose();
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    co_await engine::DelayFrame(1, engine::PlayerLoopTiming::FixedUpdate, token);
    co_await engine::NextFrame(token);
}

void IngameManager::Unload() {
    // OnDestroy also comes here, so an earlier explicit call must not disconnect and restart the
    // network a second time.
    if (unloaded_) return;
    unloaded_ = true;
    if (autoStampTaskManager_) autoStampTaskManager_->Dispose();
    autoStampTaskManager_.reset();
    // These are withdrawn while the collectors and managers behind them still exist, and before
    // the disposals below, so no lookup through them reaches a disposed object.
    analysisInstallation_.Reset();
    achievementInstallation_.Reset();
    skillResourcesInstallation_.Reset();
    autoPlayingInstallation_.Reset();
    inhaleInstallation_.Reset();
    buffFloorsInstallation_.Reset();
    KorvoPhotonManager* photon = KorvoPhotonManager::Instance();
    if (photon) photon->Disconnect();
    inhaleStateManager.Dispose();
    enemyDogifyVisualManager.Dispose();
    UnloadCharacterVoice();
    UnloadEnemySound();
    UnloadPlayerSound();
    UnloadCommmonSound();
    UnloadInGameJingle();
    UnloadInGameBgm();
    // Restart comes last, after the disconnect above and once the sounds are unloaded.
    if (photon) photon->Restart();
}

void IngameManager::OnDestroy() {
    Unload();
}

std::int64_t IngameManager::NowTicks() const {
    // A replaced clock must count in the same 100 ns ticks. Callers use only the difference of two
    // readings, so the starting point and the time zone cancel out.
    if (tickClock_) return tickClock_();
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    return std::chrono::duration_cast<Ticks>(TimeUtility::JstNow().time_since_epoch()).count();
}

void IngameManager::OnApplicationPause(bool paused) {
    if (paused) {
        // A second pause without a resume between them overwrites the first stamp, and the time
        // before it is not counted.
        lastApplicationPausedTime = NowTicks();
        return;
    }
    // A resume without a stamp adds nothing; this happens when no pause came before it or when the
    // total was reset meanwhile.
    if (!lastApplicationPausedTime) return;
    // The total grows only on resume and sums separate stays: 6 s and then 5 s make 11 s, over the
    // limit although neither is alone.
    togalBackgorundTicks += NowTicks() - *lastApplicationPausedTime;
    lastApplicationPausedTime.reset();
}

void IngameManager::ResetTotalBackgroundTicks() {
    // Dropping the stamp as well keeps a pause that began before the reset from being added
    // afterwards.
    lastApplicationPausedTime.reset();
    togalBackgorundTicks = 0;
}

engine::Task<void> IngameManager::ObserveApplicationPauseTimeAsync(engine::CancellationToken cancellation) {
    // The room service keeps a battle's connection 10 s in the background, not the 60 s of the menus.
    if (KorvoPhotonManager* photon = KorvoPhotonManager::Instance())
        photon->SetKeepAliveInBackgroundByGameMoce(KorvoPhotonManager::BackgroundKeepAliveMode::Game);
    ResetTotalBackgroundTicks();
    // 10.0 s times 10,000,000 gives 100,000,000 ticks. The comparison is strict, so exactly 10 s
    // keeps the connection.
    constexpr auto limit = static_cast<std::int64_t>(BackgroundLimitSeconds * TicksPerSecond);
    co_await engine::WaitUntil([this, limit] { return togalBackgorundTicks > limit; },
                               engine::PlayerLoopTiming::FixedUpdate, std::move(cancellation));
    engine::Debug::LogWarning("[IngameManager] More than 10 s in the background: leaving the room");
    if (KorvoPhotonManager* photon = KorvoPhotonManager::Instance()) photon->Disconnect();
}

void IngameManager::UpdateCameraBounds() {
    engine::Camera* camera = mainCamera.Get();
    // Without a camera the last box stays in place.
    if (!camera) return;
    // The orthographic size is half the view's height: size 5 with aspect 0.5 gives a box 10 high
    // and 5 wide. Its depth is zero at z = 0, so it suits tests in the x-y plane only.
    const float height = 2.0f * camera->orthographicSize();
    const float width = height * camera->aspect();
    const engine::Vector3 position = camera->transform()->position();
    camBoundsCenter = engine::Vector3(position.x, position.y, 0.0f);
    camBoundsSize = engine::Vector3(width, height, 0.0f);
    cameraBounds_ = engine::Bounds(camBoundsCenter, camBoundsSize);
}

PlayerCamera* IngameManager::GetPlayerCamera() {
    // Looks the component up again whenever the cached reference is empty. The result can still be
    // null, without a main camera or when that camera has no PlayerCamera, so callers must check
    // it.
    if (PlayerCamera* cached = playerCamera.Get()) return cached;
    engine::Camera* camera = engine::Camera::main();
    playerCamera = camera ? camera->gameObject()->GetComponent<PlayerCamera>() : nullptr;
    return playerCamera.Get();
}

void IngameManager::CameraShake(int power) {
    if (PlayerCamera* camera = GetPlayerCamera()) camera->Shake(static_cast<PlayerCamera::ShakePower>(power));
}

void IngameManager::SetCameraFocusObject(engine::GameObject* targetObject, engine::Vector3 offset) {
    if (PlayerCamera* camera = GetPlayerCamera()) camera->FocusObject(targetObject, offset);
}

bool IngameManager::IsGameCleared() const {
    const InGameQuestFlow* flow = questFlowObject.Get();
    // True only while the flow is in this state, not a lasting mark; false without a flow.
    return flow && flow->CurrentState() == InGameQuestFlow::StateEventId::QuestClear;
}

bool IngameManager::IsGaming() const {
    const InGameQuestFlow* flow = questFlowObject.Get();
    return flow && flow->CurrentState() == InGameQuestFlow::StateEventId::Gaming;
}

/*
 * Plays the quest start captions over a black backdrop and cleans both up. Start creates the
 * backdrop, and PlayAsync sets the quest name, launches the sound beside it, waits for the
 * timeline's length and disposes. Dispose and OnDestroy share isDisposed and ReleaseBackdrop, so
 * the backdrop goes whichever comes first.
 */
#include "ingame/hud/QuestStartCaptionsUI.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Text.h"
#include "ingame/hud/FadeController.h"
#include "ingame/hud/HudPieces.h"

namespace {

// Not bound to the captions: the sound outlives them, and only the caller's cancellation stops it.
engine::Task<void> PlayQuestStartSoundAsync(int delayMilliSecond, engine::CancellationToken token) {
    // OrCanceled turns a cancellation into a result, which suits a task that is started with
    // Forget and has no awaiter to handle it.
    const engine::WaitResult result = co_await engine::Delay(static_cast<float>(delayMilliSecond) / 1000.0f,
                                                             false, engine::PlayerLoopTiming::Update, token)
                                          .OrCanceled();
    if (result == engine::WaitResult::Canceled) co_return;
    HudPieces::PlayCommonSound(KorvoAudioDefinition::InGameCommonSound::Kind::QuestStartDirection);
}

}  // namespace

int QuestStartCaptionsUI::WaitMilliSeconds(double timelineSeconds) {
    return static_cast<int>(std::trunc(timelineSeconds)) * 1000;
}

FadeController* QuestStartCaptionsUI::Backdrop() const {
    return fadeController.Get();
}

void QuestStartCaptionsUI::Setup(engine::Transform* parentCanvas) {
    if (parentCanvas) transform()->SetParent(parentCanvas, false);
}

void QuestStartCaptionsUI::Start() {
    // After disposal no backdrop may be created, because its release has already run.
    if (isDisposed) return;
    engine::GameObject* backdrop = HudPieces::CreateOnCanvas(
        IngameManagerDefs::LoadedObjects::BlackBackGround, CanvasManagerDefs::Kind::BlackBackGround);
    FadeController* fader = backdrop ? backdrop->GetComponent<FadeController>() : nullptr;
    if (!fader) return;
    fader->Setup(CanvasManagerDefs::Kind::BlackBackGround);
    fader->SetFaderColor(FaderColor);
    fadeController = fader;
}

engine::Task<void> QuestStartCaptionsUI::PlayAsync(std::string questName,
                                                   engine::CancellationToken cancellation) {
    // Without a director the duration is 0, and so is the wait.
    const double duration = playableDirector.Get() ? playableDirector->duration() : 0.0;
    const int waitMilliSecond = WaitMilliSeconds(duration);
    if (engine::Text* label = questNameText.Get()) label->SetText(questName);
    // Not awaited, so the sound's delay runs alongside the wait below instead of adding to it.
    PlayQuestStartSoundAsync(soundPlayDelayMilliSecond, cancellation).Forget();
    co_await engine::Delay(static_cast<float>(waitMilliSecond) / 1000.0f, false,
                           engine::PlayerLoopTiming::Update, cancellation);
    gameObject()->SetActive(false);
    Dispose();
}

void QuestStartCaptionsUI::Dispose() {
    if (isDisposed) return;
    // Set before the clean-up, so a repeated call returns at once.
    isDisposed = true;
    ReleaseBackdrop();
    engine::Destroy(gameObject());
}

void QuestStartCaptionsUI::ReleaseBackdrop() {
    if (FadeController* fader = fadeController.Get()) engine::Destroy(fader->gameObject());
    // Clearing the reference makes a second release do nothing, as when OnDestroy follows Dispose.
    fadeController = nullptr;
}

void QuestStartCaptionsUI::OnDestroy() {
    // Destroyed otherwise (with its scene): the backdrop goes too.
    isDisposed = true;
    ReleaseBackdrop();
}

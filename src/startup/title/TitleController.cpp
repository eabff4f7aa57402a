/*
 * Runs the title screen from the caution notice through the title animation to the point where a
 * tap logs in. StartAsync either skips straight to the end state or starts the caution sequence,
 * and separately waits for the caution to vanish before it plays the music. The caution's alpha
 * and the director's time serve as the state: OnClickTitle reads them to choose between skipping
 * the caution, skipping the animation and logging in. cautionCanceled_ tells the timed caution
 * sequence that a tap has taken over.
 */
#include "startup/title/TitleController.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "audio/BuildInAudioManager.h"
#include "core/configuration/ApplicationConfigContext.h"
#include "core/device/VibrationManager.h"
#include "core/save/LocalSaveManager.h"
#include "engine/log/Debug.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "outgame/ui/fades/FadePanel.h"
#include "outgame/ui/text/GameTextStringExtensions.h"
#include "startup/flow/SceneLoader.h"
#include "startup/title/TitleScreenObject.h"

void TitleController::Start() {
    StartAsync().Forget();
}

// Reached either directly, when the animation is skipped by request, or after the UI fade, so it
// sets full alpha itself and does not rely on the fade.
void TitleController::Initialize() {
    if (titleUICanvasGroup) titleUICanvasGroup->SetAlpha(1.0f);
    engine::Debug::Log("[Title] The title is ready");
    if (titleScreenObject) titleScreenObject->Initialize();
}

// A missing caution group counts as fully faded, so neither the music nor a tap waits for it.
float TitleController::CautionAlpha() const {
    return titleCautionCanvasGroup ? titleCautionCanvasGroup->alpha() : 0.0f;
}

// Without a director the animation counts as ended, which lets the waits and the login go on.
bool TitleController::AnimationEnded() const {
    const engine::PlayableDirector* director = titleAnimationPlayableDirector.Get();
    return !director || director->time() >= director->duration();
}

void TitleController::ShowAnimation() {
    if (titleAnimationParent) titleAnimationParent->SetActive(true);
}

// The time is moved first so that Evaluate works on the end position. It also makes AnimationEnded
// true, which releases the wait in StartTitleAnimationAsync.
void TitleController::JumpAnimationToEnd() {
    if (engine::PlayableDirector* director = titleAnimationPlayableDirector.Get()) {
        director->SetTime(director->duration());
        director->Evaluate();
    }
}

engine::Task<void> TitleController::StartAsync() {
    if (engine::Text* label = versionText.Get()) {
        engine::NamedArguments version;
        version.Add("Version", ApplicationConfigContext::Version());
        label->SetText(GameTextStringExtensions::GetOutGameLocalizedString(kVersionTextKey, {version}));
    }
    if (FadePanel* fade = FadePanel::Instance()) fade->FadeIn();
    // OnClickTitle ignores taps while this is false.
    isOnClickTitle = true;
    const LocalSaveManager* save = LocalSaveManager::Instance();
    // Vibration is on when there is no save manager or no stored value.
    VibrationManager::Enabled = save ? save->GetBool(KorvoLocalSaveKey::VibrationEnabled, true) : true;
    // Taken by this title: a title unloaded for the next one does not clear the next one's request.
    if (SceneLoader::TakeNoTitleAnimationRequest()) {
        if (titleCautionCanvasGroup) titleCautionCanvasGroup->SetAlpha(0.0f);
        ShowAnimation();
        JumpAnimationToEnd();
        Initialize();
    } else {
        // The UI starts invisible and is faded in after the animation; the caution sequence runs
        // alongside the music wait below.
        if (titleUICanvasGroup) titleUICanvasGroup->SetAlpha(0.0f);
        TitleCautionAnimationAsync().Forget();
    }
    co_await engine::DelayFrame(1, engine::PlayerLoopTiming::Update);
    // Holds the music back until the caution is gone, whether it faded out by itself or a tap set
    // its alpha to 0.
    co_await engine::WaitUntil([this] { return CautionAlpha() <= 0.0f; }, engine::PlayerLoopTiming::Update);
    BuildInAudioManager::Play(BuildInAudioManager::BGM::TITLE, kTitleMusicVolumeRate);
}

engine::Task<void> TitleController::TitleCautionAnimationAsync() {
    const auto canceled = [this] { return cautionCanceled_; };
    co_await engine::Delay(static_cast<float>(CautionDisplaySeconds));
    // A tap during the display time has already started the animation, so this sequence must stop;
    // the same check follows the fade.
    if (cautionCanceled_) co_return;
    ShowAnimation();
    co_await FadeAsync(titleCautionCanvasGroup.Get(), 0.0f, canceled);
    if (cautionCanceled_) co_return;
    StartTitleAnimationAsync(canceled).Forget();
}

engine::Task<void> TitleController::FadeAsync(engine::CanvasGroup* group, float to,
                                              std::function<bool()> canceled) {
    if (!group) co_return;
    // The reference is checked again after each frame, because the group may be destroyed while
    // the fade is waiting.
    const engine::ObjectRef<engine::CanvasGroup> ref = group;
    const float from = group->alpha();
    float elapsed = 0.0f;
    while (elapsed < TitleAnimationSeconds) {
        co_await engine::DelayFrame(1, engine::PlayerLoopTiming::Update);
        if (canceled() || !ref) co_return;
        elapsed += engine::Time::unscaledDeltaTime();
        // Interpolates from the starting alpha: a quarter of the way from 1 to 0 gives 0.75. The
        // min caps an overlong last frame, so the fade ends on the target and not beyond it.
        ref->SetAlpha(from + (to - from) * std::min(1.0f, elapsed / TitleAnimationSeconds));
    }
}

engine::Task<void> TitleController::StartTitleAnimationAsync(std::function<bool()> canceled) {
    // Prevents a second run from playing the director again while the first is still waiting or
    // fading.
    if (isTitleAnimationRunning) co_return;
    isTitleAnimationRunning = true;
    ShowAnimation();
    if (engine::PlayableDirector* director = titleAnimationPlayableDirector.Get()) director->Play();
    // Ends when the animation has played out, when a tap has jumped it to the end, or on
    // cancellation; only the first two go on to the UI fade.
    co_await engine::WaitUntil([this, canceled] { return AnimationEnded() || canceled(); });
    if (!canceled()) {
        co_await FadeAsync(titleUICanvasGroup.Get(), 1.0f, canceled);
        if (!canceled()) Initialize();
    }
    isTitleAnimationRunning = false;
}

void TitleController::OnPointerClick(engine::PointerEventData&) {
    OnClickTitle();
}

void TitleController::OnClickTitle() {
    if (!isOnClickTitle) return;
    if (CautionAlpha() > 0.0f) {
        // Set before the alpha changes, so the running caution fade stops at its next check and
        // does not write a higher alpha over the 0.
        cautionCanceled_ = true;
        titleCautionCanvasGroup->SetAlpha(0.0f);
        ShowAnimation();
        // Gets its own predicate that is always false, because the caution's predicate is now true
        // and would end the animation immediately.
        StartTitleAnimationAsync([] { return false; }).Forget();
    } else if (AnimationEnded()) {
        // Audio is initialised on the login tap, before the login itself is started.
        if (auto* audio = KorvoAudioDefinition::AudioManager::Instance()) audio->InitialzieAudio();
        if (titleScreenObject) titleScreenObject->OnClickLogin();
    } else {
        // The first tap during the animation only skips to its end; a later one finds
        // AnimationEnded true and logs in.
        JumpAnimationToEnd();
    }
}

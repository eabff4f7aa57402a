/*
 * Runs one audio source as a state machine whose state is currentStatus_. SetUp() has to come
 * first: it binds the clip and makes the player Ready. Both awaitable starts go through
 * PlayFromAsync(), which starts the source, awaits a fade-in if one is asked for, then launches
 * the watch, CheckPlayingStateAsync(). The watch polls the source and, once playback ends, sets
 * Ready or CoolDown and reports through onStopped. Fades, watch and cool-down share the token made
 * in SetUp(), so a new set-up cancels them.
 */
#include "audio/AudioPlayer.h"

#include <utility>

#include "audio/ActionPauseSource.h"
#include "engine/audio/AudioServer.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"

namespace KorvoAudioDefinition {

using engine::CancellationToken;
using engine::PlayerLoopTiming;
using engine::Task;

bool AudioPlayer::isValid() const {
    return audioSource_.Get() && audioClipInfo_ && audioClipInfo_->IsValid();
}

bool AudioPlayer::IsMute() const {
    const engine::AudioSource* source = audioSource_.Get();
    return source && source->mute();
}

CancellationToken AudioPlayer::Cancellation() const {
    return cancellation_ ? cancellation_->Token() : GetCancellationTokenOnDestroy();
}

void AudioPlayer::SetUp(std::uint16_t audioPlayerListIndex,
                        std::shared_ptr<engine::AudioMixerGroup> mixerGroup,
                        std::shared_ptr<AudioClipInfo> audioClipInfo) {
    audioClipInfo_ = std::move(audioClipInfo);
    audioPlayerListIndex_ = audioPlayerListIndex;
    // Tasks of an earlier set-up end with it.
    if (cancellation_) cancellation_->Cancel();
    // The linked source cancels as soon as either token does. Without a descriptor an empty token
    // stands in, leaving the component's destruction as the only outside trigger.
    cancellation_ = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(
            {audioClipInfo_ ? audioClipInfo_->cancellationToken() : CancellationToken(),
             GetCancellationTokenOnDestroy()}));
    if (engine::AudioSource* source = audioSource_.Get()) {
        source->SetOutputAudioMixerGroup(std::move(mixerGroup));
        source->SetClip(audioClipInfo_ ? audioClipInfo_->audioClip() : nullptr);
        source->SetLoop(audioClipInfo_ && audioClipInfo_->isLoopPlay());
    }
    currentStatus_ = Status::Ready;
}

Task<> AudioPlayer::PlayAsync(float fadeInSecond, StoppedCallback onStopped) {
    return PlayFromAsync(fadeInSecond, std::move(onStopped), std::nullopt);
}

Task<> AudioPlayer::PlayScheduledAsync(double delaySecond, float fadeInSecond, StoppedCallback onStopped) {
    return PlayFromAsync(fadeInSecond, std::move(onStopped), delaySecond);
}

Task<> AudioPlayer::PlayFromAsync(float fadeInSecond, StoppedCallback onStopped,
                                  std::optional<double> delaySecond) {
    // A refused start completes at once and drops onStopped without calling it.
    if (!isValid() || currentStatus_ == Status::CoolDown) co_return;
    // Token and descriptor are copied before the first await, because SetUp() or Dispose() may
    // replace the members while this coroutine is suspended.
    const CancellationToken cancellation = Cancellation();
    const std::shared_ptr<AudioClipInfo> info = audioClipInfo_;
    if (audioSource_->isPlaying()) co_await StopAsync(0.0f);
    // Looked up again after the stop, as the source may have been destroyed in the meantime.
    engine::AudioSource* source = audioSource_.Get();
    if (!source) co_return;
    currentStatus_ = Status::Playing;
    const bool fadeIn = fadeInSecond > 0.0f;
    // A fading start begins silent; otherwise the clip would be heard at full volume until the
    // first fade step.
    source->SetVolume(fadeIn ? 0.0f : info->baseVolume());
    // The delay counts from now on the audio clock.
    if (delaySecond) {
        source->PlayScheduled(engine::AudioServer::dspTime() + *delaySecond);
    } else {
        source->Play();
    }
    if (fadeIn) co_await FadeInAsync(fadeInSecond, cancellation);
    // The watch is not awaited, so the caller resumes once playback is under way and learns of its
    // end only through onStopped.
    CheckPlayingStateAsync(std::move(onStopped), cancellation).Forget();
}

void AudioPlayer::PlayOneShot() {
    if (!isValid()) return;
    audioSource_->SetVolume(audioClipInfo_->baseVolume());
    audioSource_->PlayOneShot(audioClipInfo_->audioClip());
    currentStatus_ = Status::Playing;
}

Task<> AudioPlayer::StopAsync(float fadeOutSecond) {
    if (!isValid() || !audioSource_->isPlaying()) co_return;
    // This copy keeps the descriptor alive across the fade, so HasCoolTime() can still be asked
    // below even if Dispose() has reset the member.
    const std::shared_ptr<AudioClipInfo> info = audioClipInfo_;
    if (fadeOutSecond > 0.0f) co_await FadeOutAsync(fadeOutSecond, Cancellation());
    if (engine::AudioSource* source = audioSource_.Get()) source->Stop();
    // With a cool time the running watch moves the player on.
    if (!info->HasCoolTime()) currentStatus_ = Status::Ready;
}

void AudioPlayer::Pause() {
    if (!isValid() || !audioSource_->isPlaying()) return;
    audioSource_->Pause();
    currentStatus_ = Status::Pause;
}

void AudioPlayer::UnPause() {
    if (!isValid() || currentStatus_ != Status::Pause) return;
    audioSource_->UnPause();
    // The source decides the new status: if it has nothing left to play after resuming, the player
    // goes straight to Ready.
    currentStatus_ = audioSource_->isPlaying() ? Status::Playing : Status::Ready;
}

void AudioPlayer::SetMute(bool isMute) {
    if (isValid()) audioSource_->SetMute(isMute);
}

void AudioPlayer::SetPlayPitch(float playPitch) {
    if (isValid()) audioSource_->SetPitch(playPitch);
}

void AudioPlayer::Dispose() {
    // Resetting the descriptor first makes isValid() false, which turns later play, stop, pause
    // and mute calls on this player into no-ops.
    audioClipInfo_.reset();
    engine::Destroy(gameObject());
}

Task<> AudioPlayer::FadeInAsync(float fadeInSecond, CancellationToken cancellation) {
    currentStatus_ = Status::FadeIn;
    const std::shared_ptr<AudioClipInfo> info = audioClipInfo_;
    float elapsed = 0.0f;
    while (elapsed <= fadeInSecond) {
        elapsed += engine::Time::deltaTime();
        if (engine::AudioSource* source = audioSource_.Get())
            source->SetVolume(elapsed / fadeInSecond * info->baseVolume());
        co_await FadeStepAsync(cancellation);
    }
    currentStatus_ = Status::Playing;
}

// Mirror of FadeInAsync(): 0.5 s into a 2 s fade with base volume 0.8 gives 0.75 * 0.8 = 0.6. The
// status is left at FadeOut, which blocks new turns until StopAsync() or the watch changes it.
Task<> AudioPlayer::FadeOutAsync(float fadeOutSecond, CancellationToken cancellation) {
    currentStatus_ = Status::FadeOut;
    const std::shared_ptr<AudioClipInfo> info = audioClipInfo_;
    float elapsed = 0.0f;
    while (elapsed <= fadeOutSecond) {
        elapsed += engine::Time::deltaTime();
        if (engine::AudioSource* source = audioSource_.Get())
            source->SetVolume((1.0f - elapsed / fadeOutSecond) * info->baseVolume());
        co_await FadeStepAsync(cancellation);
    }
}

Task<> AudioPlayer::FadeStepAsync(CancellationToken cancellation) {
    if (ActionPauseSource::Exists()) {
        co_await YieldPuasable(cancellation);
    } else {
        co_await engine::Yield(PlayerLoopTiming::Update, cancellation);
    }
}

Task<> AudioPlayer::CheckPlayingStateAsync(StoppedCallback onStopped, CancellationToken cancellation) {
    const engine::AudioSource* source = audioSource_.Get();
    if (!source || !source->isPlaying()) co_return;
    co_await engine::WaitWhile([this] { return CheckPlayingState(); }, PlayerLoopTiming::Update,
                               cancellation);
    // After Dispose() the descriptor is gone: the status is left alone, but the callback below
    // still runs.
    if (audioClipInfo_) {
        currentStatus_ = Status::Ready;
        if (audioClipInfo_->HasCoolTime()) {
            CoolDownAsync(audioClipInfo_->coolTime(), cancellation).Forget();
            currentStatus_ = Status::CoolDown;
        }
    }
    // Called last, so a callback that reads the status sees Ready or CoolDown rather than the
    // state during playback.
    if (onStopped) onStopped(audioPlayerListIndex_);
}

bool AudioPlayer::CheckPlayingState() const {
    const engine::AudioSource* source = audioSource_.Get();
    // A paused source does not count as playing, so the Pause status is tested too; without it the
    // watch would take a pause for the end of the clip.
    return source && (source->isPlaying() || currentStatus_ == Status::Pause);
}

Task<> AudioPlayer::CoolDownAsync(float coolDownTime, CancellationToken cancellation) {
    co_await DelaySecondByDeltaTime(coolDownTime, cancellation);
    currentStatus_ = Status::Ready;
}

Task<> AudioPlayer::YieldPuasable(CancellationToken cancellation) {
    co_await engine::WaitWhile([this] { return PauseProcess(); }, PlayerLoopTiming::Update, cancellation);
}

// Wait condition with a side effect: it brings currentPauseStatus_ in line with the action pause
// and returns it. DelaySecondByDeltaTime() reads that stored flag.
bool AudioPlayer::PauseProcess() {
    const bool actionPause = ActionPauseSource::IsActionPause();
    if (currentPauseStatus_ && !actionPause) {
        currentPauseStatus_ = false;
    } else if (!currentPauseStatus_ && actionPause) {
        currentPauseStatus_ = true;
    }
    return currentPauseStatus_;
}

Task<> AudioPlayer::DelaySecondByDeltaTime(float second, CancellationToken cancellation) {
    float timer = 0.0f;
    while (true) {
        co_await engine::Yield(PlayerLoopTiming::Update, cancellation);
        // The pause flag is read as the last fade left it.
        if (currentPauseStatus_) continue;
        timer += engine::Time::deltaTime();
        if (second <= timer) co_return;
    }
}

}  // namespace KorvoAudioDefinition

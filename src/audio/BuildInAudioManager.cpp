/*
 * Maps each enum value to a source slot and drives that slot's AudioSource directly. The static
 * entries fetch the instance first and return quietly without one. Pause and Stop share
 * FadeOutAsync and differ in what follows it: Pause halts the source, Stop does nothing more. The
 * coroutines hold their source as an ObjectRef and resolve it again after a wait, so one that has
 * gone away meanwhile is skipped.
 */
#include "audio/BuildInAudioManager.h"

#include <algorithm>
#include <utility>

#include "engine/loop/Time.h"
#include "engine/task/Waits.h"

using engine::AudioSource;
using engine::CancellationToken;
using engine::ObjectRef;
using engine::Task;

void BuildInAudioManager::Play(SE se) {
    BuildInAudioManager* manager = Instance();
    if (!manager) return;
    // Left unset on purpose of the switch: each case assigns it and the default returns, so it is
    // never read unassigned. A new SE value needs its own case or it stays silent.
    Source slot;
    switch (se) {
        case SE::START:
            slot = Source::tapStartSound;
            break;
        case SE::TAP:
            slot = Source::buttonTapSound;
            break;
        case SE::TAP_CANCEL:
            slot = Source::buttonCancelSound;
            break;
        default:
            return;
    }
    if (AudioSource* source = manager->source(slot)) source->Play();
}

void BuildInAudioManager::Play(VOICE voice, std::function<void()> onStopped) {
    BuildInAudioManager* manager = Instance();
    if (!manager || voice != VOICE::START_VOICE) return;
    const ObjectRef<AudioSource> source = manager->source(Source::tapStartVoice);
    if (AudioSource* startVoice = source.Get()) startVoice->Play();
    // Started even when the source is missing: CheckPlayingState is then false, so onStopped still
    // runs.
    manager->CheckPlayingStateAsync(source, std::move(onStopped), manager->GetCancellationTokenOnDestroy())
        .Forget();
}

void BuildInAudioManager::Play(BGM bgm, float volumeRate) {
    BuildInAudioManager* manager = Instance();
    if (!manager) return;
    if (AudioSource* music = manager->SourceOf(bgm).Get()) {
        // Set before starting, because an earlier Pause or Stop has left the volume at 0.
        music->SetVolume(volumeRate);
        music->Play();
    }
}

Task<> BuildInAudioManager::Pause(BGM bgm, float fadeOutSecond) {
    BuildInAudioManager* manager = Instance();
    if (!manager) co_return;
    const ObjectRef<AudioSource> music = manager->SourceOf(bgm);
    if (!music) co_return;
    co_await manager->FadeOutAsync(music, fadeOutSecond, manager->GetCancellationTokenOnDestroy());
    if (AudioSource* source = music.Get()) source->Pause();
}

Task<> BuildInAudioManager::Stop(BGM bgm, float fadeOutSecond, CancellationToken) {
    BuildInAudioManager* manager = Instance();
    if (!manager) co_return;
    const ObjectRef<AudioSource> music = manager->SourceOf(bgm);
    if (!music) co_return;
    co_await manager->FadeOutAsync(music, fadeOutSecond, manager->GetCancellationTokenOnDestroy());
}

ObjectRef<AudioSource> BuildInAudioManager::SourceOf(BGM bgm) const {
    switch (bgm) {
        case BGM::OPENNING:
            return source(Source::openningMovieBgm);
        case BGM::TITLE:
            return source(Source::titleBgm);
        default:
            return nullptr;
    }
}

Task<> BuildInAudioManager::CheckPlayingStateAsync(ObjectRef<AudioSource> audioSource,
                                                   std::function<void()> onStopped,
                                                   CancellationToken cancellation) {
    // Without a callback there is nothing to wait for. A source that disappears during the wait
    // counts as stopped, so it also leads to the call.
    if (onStopped && CheckPlayingState(audioSource))
        co_await engine::WaitWhile([this, audioSource] { return CheckPlayingState(audioSource); },
                                   engine::PlayerLoopTiming::Update, cancellation);
    if (onStopped) onStopped();
}

bool BuildInAudioManager::CheckPlayingState(const ObjectRef<AudioSource>& audioSource) const {
    const AudioSource* source = audioSource.Get();
    return source && source->isPlaying();
}

Task<> BuildInAudioManager::FadeOutAsync(ObjectRef<AudioSource> audioSource, float fadeOutSecond,
                                         CancellationToken cancellation) {
    const AudioSource* source = audioSource.Get();
    if (!source) co_return;
    // Read once, so the fade is a straight line from the current level: from 0.8 over 2 seconds,
    // 0.5 seconds in gives t = 0.25 and volume 0.6.
    const float start = source->volume();
    float elapsed = 0.0f;
    // A duration of 0 or less skips the loop, which also keeps the division below away from zero.
    while (elapsed < fadeOutSecond) {
        elapsed += engine::Time::deltaTime();
        // The last frame can overshoot: 2.1 of 2 seconds gives 1.05, clamped to 1 so the volume
        // does not go below 0.
        const float t = std::clamp(elapsed / fadeOutSecond, 0.0f, 1.0f);
        if (AudioSource* fading = audioSource.Get()) fading->SetVolume(start + (0.0f - start) * t);
        co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellation);
    }
    // Does the whole job when the loop was skipped.
    if (AudioSource* fading = audioSource.Get()) fading->SetVolume(0.0f);
}

/*
 * Carries a sound's clip from load to disposal: the load stores its handle, waits, and passes the
 * result to RegisterLoadedAudio, while Dispose gives the handle back and cancels the token.
 */
#include "audio/AudioClipInfo.h"

#include <functional>

#include "engine/assets/AssetSystem.h"

namespace KorvoAudioDefinition {

AudioClipInfo::AudioClipInfo() : cancellationToken_(cancellationTokenSource_.Token()) {}

AudioClipInfo::AudioClipInfo(int audioClipId, bool isLoopPlay, float baseVolume, std::uint8_t maxSimultaneous,
                             float coolTime)
    : audioClipId_(audioClipId),
      isLoopPlay_(isLoopPlay),
      baseVolume_(baseVolume),
      coolTime_(coolTime),
      maxSimultaneous_(maxSimultaneous),
      cancellationToken_(cancellationTokenSource_.Token()) {}

bool AudioClipInfo::Equals(const AudioClipInfo& other) const {
    return audioClipId_ == other.audioClipId_ && audioClip_ == other.audioClip_;
}

std::size_t AudioClipInfo::GetHashCode() const {
    // Registering or dropping a clip changes this value, so a filed descriptor would no longer be
    // found under its old hash.
    return std::hash<int>()(audioClipId_) ^ std::hash<const engine::AudioClip*>()(audioClip_.get());
}

void AudioClipInfo::RegisterLoadedAudio(std::shared_ptr<const engine::AudioClip> clip) {
    audioClip_ = std::move(clip);
    // A null clip is accepted and resets the length to 0.
    length_ = audioClip_ ? audioClip_->length() : 0.0f;
}

engine::Task<> AudioClipInfo::LoadAudioClipAsync(std::string resourcePath, engine::CancellationToken) {
    // Stored before the wait, so that Dispose can release a load still in progress.
    downloadHandle_ = engine::AssetSystem::LoadAssetAsync<engine::AudioClip>(resourcePath);
    // Kept by value: the descriptor is shared and may be disposed meanwhile.
    const engine::AssetHandle handle = downloadHandle_;
    co_await handle.WaitAsync();
    RegisterLoadedAudio(handle.Convert<std::shared_ptr<engine::AudioClip>>().Result());
}

void AudioClipInfo::Dispose() {
    // A clip that came through RegisterLoadedAudio alone has no valid handle and is only dropped
    // here.
    if (downloadHandle_.IsValid()) engine::AssetSystem::Release(downloadHandle_);
    audioClip_.reset();
    cancellationTokenSource_.Cancel();
}

}  // namespace KorvoAudioDefinition

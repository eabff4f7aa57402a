#pragma once
// The descriptor of one sound of one category once it is selected for loading: its kind, its
// clip when loaded, whether it loops, how loud it plays, how long it is, how long a player rests
// after it, and how many copies may sound at once. It also carries the cancellation that ends
// every fade, watch and cool-down of its players when the clip is unloaded (Dispose).
//
// Descriptors are shared (std::shared_ptr) by the category's clip dictionary and its container,
// which keys its player groups by descriptor equality: same kind and same clip. The hash depends
// on the clip, so a descriptor is filed only while its clip is loaded and taken out before
// Dispose.
#include <cstddef>
#include <cstdint>
#include <memory>

#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace KorvoAudioDefinition {

class AudioClipInfo {
  public:
    // Kind 0, no clip, not looping, volume 0, one player, no cool time.
    AudioClipInfo();
    AudioClipInfo(int audioClipId, bool isLoopPlay, float baseVolume, std::uint8_t maxSimultaneous,
                  float coolTime);
    virtual ~AudioClipInfo() = default;
    AudioClipInfo(const AudioClipInfo&) = delete;
    AudioClipInfo& operator=(const AudioClipInfo&) = delete;

    // The kind value of the clip in its category's kind enumeration.
    int audioClipId() const { return audioClipId_; }
    void SetAudioClipId(int id) { audioClipId_ = id; }
    // The loaded clip; none before loading and after Dispose.
    const std::shared_ptr<const engine::AudioClip>& audioClip() const { return audioClip_; }
    void SetAudioClip(std::shared_ptr<const engine::AudioClip> clip) { audioClip_ = std::move(clip); }
    bool isLoopPlay() const { return isLoopPlay_; }
    void SetIsLoopPlay(bool loop) { isLoopPlay_ = loop; }
    // Volume of full playback, 0 to 1.
    float baseVolume() const { return baseVolume_; }
    void SetBaseVolume(float volume) { baseVolume_ = volume; }
    // Seconds, taken from the clip when it is registered; 0 before.
    float length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds; }
    // Seconds a player of this clip rests after the clip ended; 0 for none.
    float coolTime() const { return coolTime_; }
    void SetCoolTime(float seconds) { coolTime_ = seconds; }
    // Number of players in the clip's group.
    std::uint8_t maxSimultaneous() const { return maxSimultaneous_; }
    void SetMaxSimultaneous(std::uint8_t count) { maxSimultaneous_ = count; }
    // Cancelled by Dispose.
    engine::CancellationToken cancellationToken() const { return cancellationToken_; }

    bool HasCoolTime() const { return coolTime_ != 0.0f; }
    bool IsValid() const { return audioClip_ != nullptr; }

    // Same kind and the same clip object (two absent clips count as the same).
    bool Equals(const AudioClipInfo& other) const;
    std::size_t GetHashCode() const;

    // The handle of the descriptor's own load; invalid when the clip was loaded elsewhere.
    const engine::AssetHandle& downloadHandle() const { return downloadHandle_; }

    // Stores a clip loaded elsewhere and takes its length.
    void RegisterLoadedAudio(std::shared_ptr<const engine::AudioClip> clip);
    // Loads the clip at the address through the asset system and keeps the handle; the load runs
    // to its end (`cancellation` is not observed). A failed load fails the task, keeps no clip and
    // keeps the handle for Dispose.
    engine::Task<> LoadAudioClipAsync(std::string resourcePath, engine::CancellationToken cancellation = {});
    // Releases the descriptor's own load, forgets the clip and cancels the descriptor's
    // cancellation. A disposed descriptor is not used again.
    virtual void Dispose();

  private:
    int audioClipId_ = 0;
    std::shared_ptr<const engine::AudioClip> audioClip_;
    bool isLoopPlay_ = false;
    float baseVolume_ = 0.0f;
    float length_ = 0.0f;
    float coolTime_ = 0.0f;
    std::uint8_t maxSimultaneous_ = 1;
    engine::AssetHandle downloadHandle_;
    engine::CancellationTokenSource cancellationTokenSource_;
    engine::CancellationToken cancellationToken_;
};

// Keys of descriptor dictionaries: shared descriptors compared with Equals and GetHashCode.
struct AudioClipInfoHash {
    std::size_t operator()(const std::shared_ptr<AudioClipInfo>& info) const {
        return info ? info->GetHashCode() : 0;
    }
};
struct AudioClipInfoEqual {
    bool operator()(const std::shared_ptr<AudioClipInfo>& a, const std::shared_ptr<AudioClipInfo>& b) const {
        return a && b ? a->Equals(*b) : a == b;
    }
};

}  // namespace KorvoAudioDefinition

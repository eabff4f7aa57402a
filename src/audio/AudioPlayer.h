#pragma once
// Drives one audio source: plays the clip of one descriptor on one mixer group, with linear fades
// in and out, pause and resume, mute and pitch, a watch that notices the end of playback and
// reports it, and a cool-down that keeps the player from starting again too soon. A player
// group (AudioPlayerGroup) creates the players of a clip and is their only caller.
//
// Fades and the cool-down count the frame's delta time. While the in-game scene controller
// exists (ActionPauseSource) a fade waits out the battle's action pause. Every fade, watch and
// cool-down ends, cancelled, when the descriptor is disposed or this component is destroyed.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "audio/AudioClipInfo.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"

namespace KorvoAudioDefinition {

class AudioPlayer : public engine::Component {
  public:
    enum class Status : int {
        None = 0,
        Ready = 1,
        Playing = 2,
        CoolDown = 3,
        Pause = 4,
        FadeIn = 5,
        FadeOut = 6,
    };
    using StoppedCallback = std::function<void(std::uint16_t)>;

    AudioPlayer() = default;

    // The source of the player's object; bound by the object template.
    void SetAudioSource(engine::AudioSource* source) { audioSource_ = source; }
    engine::AudioSource* audioSource() const { return audioSource_.Get(); }

    // The source exists and the descriptor is set and loaded.
    bool isValid() const;
    bool IsMute() const;
    bool IsPossiblePlay() const { return currentStatus_ == Status::Ready; }
    bool IsPlaying() const { return currentStatus_ == Status::Playing; }
    Status CurrentStatus() const { return currentStatus_; }
    std::uint16_t audioPlayerListIndex() const { return audioPlayerListIndex_; }

    // Binds the player to its descriptor, index and mixer group; status Ready.
    void SetUp(std::uint16_t audioPlayerListIndex, std::shared_ptr<engine::AudioMixerGroup> mixerGroup,
               std::shared_ptr<AudioClipInfo> audioClipInfo);
    // Starts playback (restarting a playing source), with a fade-in when fadeInSecond > 0.
    // Completes when playback has started and any fade-in has finished. Refused in CoolDown.
    engine::Task<> PlayAsync(float fadeInSecond, StoppedCallback onStopped);
    // The same, started `delaySecond` from now on the audio clock.
    engine::Task<> PlayScheduledAsync(double delaySecond, float fadeInSecond, StoppedCallback onStopped);
    // Plays the clip once as a one-shot of the source; no watch, no callback.
    void PlayOneShot();
    // Stops playback, with a fade-out when fadeOutSecond > 0; nothing on a silent source.
    engine::Task<> StopAsync(float fadeOutSecond);
    void Pause();
    void UnPause();
    void SetMute(bool isMute);
    void SetPlayPitch(float playPitch);
    // Forgets the descriptor and destroys the player's object (with its source).
    virtual void Dispose();

  private:
    engine::Task<> PlayFromAsync(float fadeInSecond, StoppedCallback onStopped,
                                 std::optional<double> delaySecond);
    engine::Task<> FadeInAsync(float fadeInSecond, engine::CancellationToken cancellation);
    engine::Task<> FadeOutAsync(float fadeOutSecond, engine::CancellationToken cancellation);
    // A fade's wait for the next step: pause-aware during a battle.
    engine::Task<> FadeStepAsync(engine::CancellationToken cancellation);
    engine::Task<> CheckPlayingStateAsync(StoppedCallback onStopped, engine::CancellationToken cancellation);
    bool CheckPlayingState() const;
    engine::Task<> CoolDownAsync(float coolDownTime, engine::CancellationToken cancellation);
    engine::Task<> YieldPuasable(engine::CancellationToken cancellation);
    bool PauseProcess();
    engine::Task<> DelaySecondByDeltaTime(float second, engine::CancellationToken cancellation);
    // The descriptor's cancellation joined with this component's own.
    engine::CancellationToken Cancellation() const;

    engine::ObjectRef<engine::AudioSource> audioSource_;
    std::uint16_t audioPlayerListIndex_ = 0;
    std::shared_ptr<AudioClipInfo> audioClipInfo_;
    Status currentStatus_ = Status::None;
    bool currentPauseStatus_ = false;
    std::unique_ptr<engine::CancellationTokenSource> cancellation_;
};

}  // namespace KorvoAudioDefinition

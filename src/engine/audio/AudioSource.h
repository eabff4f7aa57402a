#pragma once
// A component that plays clips: one main voice (Play, PlayScheduled) and overlapping one-shots
// (PlayOneShot), all at the source's volume, pitch and mute, into its mixer group (or straight to
// the output). The volume is a linear amplitude limited to 0 ... 1; the pitch a playback speed
// limited to 0 ... 3 (it changes tempo and pitch together). Play starts the clip from its
// beginning, also on a playing or paused source. A source is playing from Play until its clip
// ends (never, when looping), Stop, or Pause; a scheduled start counts as playing. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/Component.h"

namespace engine {

class AudioSource final : public Component {
  public:
    // One-shots sounding at once per source; a further one ends the oldest.
    static constexpr int kMaximumOneShots = 16;

    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip() const;
    // Stops the main voice when it changes the clip.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const;
    void SetVolume(float volume);
    float pitch() const;
    void SetPitch(float pitch);
    bool mute() const;
    void SetMute(bool mute);
    bool loop() const;
    void SetLoop(bool loop);
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup() const;
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    // Starts the clip now; nothing without a clip.
    void Play();
    // Starts the clip when the audio clock reaches `dspTime` (at once when that has passed).
    void PlayScheduled(double dspTime);
    // Plays `clip` once beside whatever the source plays, at volume x volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    // Holds every voice where it is; UnPause goes on from there.
    void Pause();
    void UnPause();
    bool isPlaying() const;

  private:
    friend class AudioServer;
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;
        std::int64_t startFrame = 0;
        float volumeScale = 1.0f;
        float appliedGain = 0.0f;
        bool active = false;
    };

    // Audio server side, under its lock: adds `frames` frames of the voices to `destination`.
    void Render(float* destination, int frames, std::int64_t blockStart);
    void RenderVoice(Voice& voice, bool loop, float* destination, int frames, std::int64_t blockStart) const;
    void StartMain(std::int64_t startFrame);
    float GainOf(const Voice& voice) const;

    std::shared_ptr<const AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool paused_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace engine

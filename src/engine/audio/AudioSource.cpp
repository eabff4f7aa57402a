/*
 * Holds the playback state of a source and turns it into samples. The main thread starts, stops
 * and adjusts voices under the audio server's mutex; the server calls Render with that mutex
 * already held, so Render and its helpers must not lock it again. Each voice carries its own clip
 * reference, read position and last applied gain, and RenderVoice advances them block by block
 * until the clip runs out.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/audio/AudioServer.h"

namespace engine {
namespace {

using Lock = std::lock_guard<std::mutex>;

}  // namespace

AudioSource::AudioSource() {
    // With room for the full limit, adding a one-shot never reallocates. Registration follows
    // because rendering may begin at once.
    oneShots_.reserve(kMaximumOneShots);
    AudioServer::RegisterSource(this);
}

AudioSource::~AudioSource() {
    // Waits for a running Render through the lock, and the members are destroyed only after this
    // returns.
    AudioServer::UnregisterSource(this);
}

std::shared_ptr<const AudioClip> AudioSource::clip() const {
    Lock lock(AudioServer::Mutex());
    return clip_;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Lock lock(AudioServer::Mutex());
    // Setting the same clip again leaves the main voice playing. One-shots go on in either case,
    // as they hold their own clips.
    if (clip != clip_) main_.active = false;
    clip_ = std::move(clip);
}

float AudioSource::volume() const {
    Lock lock(AudioServer::Mutex());
    return volume_;
}

void AudioSource::SetVolume(float volume) {
    Lock lock(AudioServer::Mutex());
    // NaN is caught first because std::clamp would pass it through.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::pitch() const {
    Lock lock(AudioServer::Mutex());
    return pitch_;
}

void AudioSource::SetPitch(float pitch) {
    Lock lock(AudioServer::Mutex());
    pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, 3.0f);
}

bool AudioSource::mute() const {
    Lock lock(AudioServer::Mutex());
    return mute_;
}

void AudioSource::SetMute(bool mute) {
    Lock lock(AudioServer::Mutex());
    mute_ = mute;
}

bool AudioSource::loop() const {
    Lock lock(AudioServer::Mutex());
    return loop_;
}

void AudioSource::SetLoop(bool loop) {
    Lock lock(AudioServer::Mutex());
    loop_ = loop;
}

std::shared_ptr<AudioMixerGroup> AudioSource::outputAudioMixerGroup() const {
    Lock lock(AudioServer::Mutex());
    return group_;
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
    Lock lock(AudioServer::Mutex());
    group_ = std::move(group);
}

float AudioSource::GainOf(const Voice& voice) const {
    return mute_ ? 0.0f : volume_ * voice.volumeScale;
}

// Call with the lock held. Clearing the pause also lets one-shots that were held go on. An empty
// clip is refused here, so RenderVoice can count on at least one frame.
void AudioSource::StartMain(std::int64_t startFrame) {
    paused_ = false;
    if (!clip_ || clip_->frames() == 0) {
        main_.active = false;
        return;
    }
    main_ = Voice{clip_, 0.0, startFrame, 1.0f, 0.0f, true};
    // Starts at the full gain, so the attack of the sound is not faded in over the first block.
    main_.appliedGain = GainOf(main_);
}

void AudioSource::Play() {
    Lock lock(AudioServer::Mutex());
    StartMain(AudioServer::DspFrameLocked());
}

void AudioSource::PlayScheduled(double dspTime) {
    Lock lock(AudioServer::Mutex());
    // Up to a year ahead; anything beyond (or not a number) is taken as now.
    constexpr double kLatest = 365.0 * 24 * 3600;
    // A time of 2.5 s becomes frame 120000. Frame 0 stands for now, since the maximum below raises
    // past frames to the current clock.
    const std::int64_t frame =
        dspTime > 0.0 && dspTime < kLatest ? std::llround(dspTime * AudioClip::kFrequency) : 0;
    StartMain(std::max(AudioServer::DspFrameLocked(), frame));
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip || clip->frames() == 0) return;
    Lock lock(AudioServer::Mutex());
    // Finished voices go first so that the limit counts only active ones. New voices are added at
    // the back, so the front one is the oldest.
    std::erase_if(oneShots_, [](const Voice& voice) { return !voice.active; });
    if (static_cast<int>(oneShots_.size()) >= kMaximumOneShots) oneShots_.erase(oneShots_.begin());
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(volumeScale, 0.0f);
    Voice voice{std::move(clip), 0.0, AudioServer::DspFrameLocked(), scale, 0.0f, true};
    voice.appliedGain = GainOf(voice);
    oneShots_.push_back(std::move(voice));
}

void AudioSource::Stop() {
    Lock lock(AudioServer::Mutex());
    main_.active = false;
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    Lock lock(AudioServer::Mutex());
    paused_ = true;
}

void AudioSource::UnPause() {
    Lock lock(AudioServer::Mutex());
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    Lock lock(AudioServer::Mutex());
    if (paused_) return false;
    if (main_.active) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& voice) { return voice.active; });
}

void AudioSource::Render(float* destination, int frames, std::int64_t blockStart) {
    // Positions stand still during a pause while the clock runs on. A scheduled start that falls
    // within the pause therefore begins at the first block after it.
    if (paused_) return;
    RenderVoice(main_, loop_, destination, frames, blockStart);
    for (Voice& voice : oneShots_)
        RenderVoice(voice, false, destination, frames, blockStart);
}

void AudioSource::RenderVoice(Voice& voice, bool loop, float* destination, int frames,
                              std::int64_t blockStart) const {
    if (!voice.active) return;
    int first = 0;
    if (voice.startFrame > blockStart) {
        if (voice.startFrame >= blockStart + frames) return;
        // With a block starting at frame 768 and a start at 1000, the voice enters at offset 232
        // and fills the last 24 of 256 frames.
        first = static_cast<int>(voice.startFrame - blockStart);
    }
    const float* data = voice.clip->data();
    const int length = voice.clip->frames();
    const float target = GainOf(voice);
    const float start = voice.appliedGain;
    const float step = (target - start) / static_cast<float>(frames - first);
    for (int f = first; f < frames; ++f) {
        const int index = static_cast<int>(voice.position);
        const float fraction = static_cast<float>(voice.position - index);
        // The last frame blends into the first when looping and into itself otherwise, which keeps
        // the read inside the clip. At position 10.25 the result is three quarters of frame 10 and
        // one quarter of frame 11.
        const int next = index + 1 < length ? index + 1 : (loop ? 0 : index);
        const float gain = start + step * static_cast<float>(f - first + 1);
        for (int c = 0; c < AudioClip::kChannels; ++c) {
            const float a = data[static_cast<std::size_t>(index) * AudioClip::kChannels + c];
            const float b = data[static_cast<std::size_t>(next) * AudioClip::kChannels + c];
            destination[static_cast<std::size_t>(f) * AudioClip::kChannels + c] +=
                (a + (b - a) * fraction) * gain;
        }
        // At pitch 0 the position stays put, so the voice repeats the same value and does not end.
        voice.position += pitch_;
        if (voice.position >= length) {
            if (!loop) {
                voice.active = false;
                break;
            }
            // The remainder keeps the fraction, so the loop stays in time, and it copes with steps
            // longer than the clip: position 3 in a clip of 2 frames becomes 1.
            voice.position = std::fmod(voice.position, static_cast<double>(length));
        }
    }
    voice.appliedGain = target;
}

}  // namespace engine

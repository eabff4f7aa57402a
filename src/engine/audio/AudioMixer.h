#pragma once
// A mixer: a tree of groups that sources play into. Each group sums its sources and child groups,
// runs its effects (pitch shifter, duck), applies its fader and feeds its parent; the first group
// is the master, which feeds the output. Some settings are exposed under names, like the
// parameters of a mixer asset: faders in dB (-80 and below is silence), pitch ratios, duck
// thresholds in dB. Main thread for the operations here; the audio server renders groups on the
// device's thread under its lock.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/DuckVolume.h"
#include "engine/audio/PitchShifter.h"

namespace engine {

class AudioMixer;

// What lowers a group while other groups sound (see DuckVolume).
struct DuckVolumeParams {
    // Exposed name of the threshold (dB); empty: the group has no duck effect.
    std::string thresholdParameter;
    float thresholdDb = 0.0f;
    // Groups whose output level (post fader, the loudest of them) drives the reduction.
    std::vector<std::string> sidechains;
    // Reduction per dB above the threshold is 1 - 1 / ratio dB.
    float ratio = 2.0f;
    float attackSeconds = 0.05f;
    float releaseSeconds = 0.3f;
};

// One group of a mixer description.
struct AudioMixerGroupParams {
    std::string name;
    // Name of an earlier group; empty only for the first group, the master.
    std::string parent;
    // Exposed name of the fader (dB); empty: not exposed.
    std::string volumeParameter;
    float volumeDb = 0.0f;
    // Exposed name of a pitch shifter's ratio; empty: the group has no pitch shifter.
    std::string pitchParameter;
    DuckVolumeParams duck;
};

class AudioMixerGroup {
  public:
    const std::string& name() const { return name_; }
    // The mixer the group belongs to; nullptr once that mixer is gone (sources of the group then
    // play straight to the output).
    AudioMixer* audioMixer() const { return mixer_; }

  private:
    friend class AudioMixer;
    friend class AudioServer;
    AudioMixerGroup(AudioMixer* mixer, std::string name) : mixer_(mixer), name_(std::move(name)) {}

    AudioMixer* mixer_;
    std::string name_;
    int parent_ = -1;
    std::vector<float> bus_;
    float volumeDb_ = 0.0f;
    float appliedGain_ = 1.0f;
    float lastPeak_ = 0.0f;
    std::unique_ptr<PitchShifter> pitch_;
    std::unique_ptr<DuckVolume> duck_;
    std::vector<int> sidechains_;
};

class AudioMixer {
  public:
    // Faders are limited to this range; at the minimum a group is silent.
    static constexpr float kMinimumVolumeDb = -80.0f;
    static constexpr float kMaximumVolumeDb = 20.0f;

    // Builds the tree and registers it with the audio server. Throws std::invalid_argument when
    // the description is inconsistent (no master, a parent or sidechain that is not an earlier or
    // known group, a name or parameter used twice).
    static std::shared_ptr<AudioMixer> Create(std::string name,
                                              const std::vector<AudioMixerGroupParams>& groups);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }
    std::shared_ptr<AudioMixerGroup> master() const { return groups_.front(); }
    // nullptr when the mixer has no group of that name.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    // Sets an exposed parameter (faders are limited to their range). False, and nothing changes,
    // when no parameter has that name or the value is not finite.
    bool SetFloat(std::string_view parameter, float value);
    // False when no parameter has that name.
    bool GetFloat(std::string_view parameter, float& value) const;
    std::vector<std::string> ExposedParameters() const;

    // Gain of a fader level: 0 at or below kMinimumVolumeDb, else 10^(dB/20).
    static float GainOfDecibels(float decibels);

  private:
    friend class AudioServer;
    enum class ParameterKind { Volume, Pitch, DuckThreshold };
    struct Parameter {
        int group;
        ParameterKind kind;
    };

    explicit AudioMixer(std::string name) : name_(std::move(name)) {}
    // Server side, under its lock: clear the buses; then mix the groups into `output`.
    void BeginBlock(int frames);
    void FinishBlock(float* output, int frames);

    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;  // parents before children
    std::map<std::string, Parameter, std::less<>> parameters_;
    std::vector<float> previousPeaks_;
};

}  // namespace engine

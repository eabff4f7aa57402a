/*
 * Builds a tree of groups from a description and mixes it one block at a time. Create fills one
 * vector with parents ahead of children, and the block code and the integer links between groups
 * rely on that order. For a block, BeginBlock zeroes the buses, the audio server lets sources add
 * into them, and FinishBlock walks from the last group to the first, adding each bus to its
 * parent's or to the output. SetFloat only stores new settings under the server's lock;
 * FinishBlock picks them up at the next block and ramps to them.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioServer.h"

namespace engine {
namespace {

// Full scale (1.0) is 0 dB and 0.5 is about -6 dB. A zero peak maps to the silence level because
// log10(0) would give minus infinity.
float LevelDb(float peak) {
    return peak > 0.0f ? 20.0f * std::log10(peak) : DuckVolume::kSilenceDb;
}

}  // namespace

float AudioMixer::GainOfDecibels(float decibels) {
    // Written as a negated comparison so that NaN also ends up silent. Above the limit, -20 dB
    // gives 0.1 and +20 dB gives 10.
    if (!(decibels > kMinimumVolumeDb)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

// Adds the groups in the order given, then resolves sidechains, then registers. If a check throws,
// the shared pointer destroys the half-built mixer; its destructor unregisters a mixer that was
// never registered, which finds nothing to remove.
std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name,
                                               const std::vector<AudioMixerGroupParams>& groups) {
    const auto fail = [&name](const std::string& why) {
        throw std::invalid_argument("The mixer \"" + name + "\" " + why);
    };
    if (groups.empty() || !groups.front().parent.empty())
        fail("needs a master group first, without a parent");
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(name));
    // Sees only the groups added so far, so in the first loop a match means an earlier group.
    const auto indexOf = [&mixer](std::string_view group) {
        for (std::size_t i = 0; i < mixer->groups_.size(); ++i)
            if (mixer->groups_[i]->name_ == group) return static_cast<int>(i);
        return -1;
    };
    const auto expose = [&](const std::string& parameter, int group, ParameterKind kind) {
        if (parameter.empty()) return;
        if (!mixer->parameters_.emplace(parameter, Parameter{group, kind}).second)
            fail("exposes \"" + parameter + "\" twice");
    };
    for (const AudioMixerGroupParams& params : groups) {
        if (params.name.empty() || indexOf(params.name) >= 0)
            fail("has an unnamed group or two groups named \"" + params.name + "\"");
        const int parent = params.parent.empty() ? -1 : indexOf(params.parent);
        // Only the first group passes without a parent. A later group with an empty parent name
        // also has index -1 and is refused, which leaves exactly one root.
        if (!mixer->groups_.empty() && parent < 0)
            fail("has a group \"" + params.name + "\" whose parent \"" + params.parent +
                 "\" is not an earlier group");
        auto group = std::shared_ptr<AudioMixerGroup>(new AudioMixerGroup(mixer.get(), params.name));
        group->parent_ = parent;
        // Sized once for the largest block (256 frames x 2 channels = 512 floats), so mixing a
        // block never has to grow it.
        group->bus_.assign(static_cast<std::size_t>(AudioServer::kBlockFrames) * AudioClip::kChannels, 0.0f);
        group->volumeDb_ = std::clamp(params.volumeDb, kMinimumVolumeDb, kMaximumVolumeDb);
        // Starting at the fader's own gain keeps the first block from ramping down or up from 1.
        group->appliedGain_ = GainOfDecibels(group->volumeDb_);
        // The shifter exists under the same condition that exposes its parameter, as the duck does
        // below. SetFloat and GetFloat therefore dereference both without a null check.
        if (!params.pitchParameter.empty()) group->pitch_ = std::make_unique<PitchShifter>();
        if (!params.duck.thresholdParameter.empty()) {
            group->duck_ = std::make_unique<DuckVolume>(params.duck.ratio, params.duck.attackSeconds,
                                                        params.duck.releaseSeconds);
            group->duck_->SetThresholdDb(params.duck.thresholdDb);
        }
        const int index = static_cast<int>(mixer->groups_.size());
        mixer->groups_.push_back(std::move(group));
        expose(params.volumeParameter, index, ParameterKind::Volume);
        expose(params.pitchParameter, index, ParameterKind::Pitch);
        expose(params.duck.thresholdParameter, index, ParameterKind::DuckThreshold);
    }
    // Sidechains may name any group, so they are resolved once all exist.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!mixer->groups_[i]->duck_) continue;
        for (const std::string& sidechain : groups[i].duck.sidechains) {
            const int index = indexOf(sidechain);
            if (index < 0 || index == static_cast<int>(i))
                fail("has a duck on \"" + groups[i].name + "\" driven by \"" + sidechain +
                     "\", which is no other group");
            mixer->groups_[i]->sidechains_.push_back(index);
        }
    }
    mixer->previousPeaks_.assign(mixer->groups_.size(), 0.0f);
    // Comes last because the device's thread may render the mixer as soon as the server knows it.
    AudioServer::RegisterMixer(mixer.get());
    return mixer;
}

AudioMixer::~AudioMixer() {
    AudioServer::UnregisterMixer(this);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : groups_)
        if (group->name_ == name) return group;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    // The lookup needs no lock: the map is filled in Create and not changed afterwards. The lock
    // guards the group's settings, which the rendering thread reads.
    const auto found = parameters_.find(parameter);
    if (found == parameters_.end() || !std::isfinite(value)) return false;
    std::lock_guard lock(AudioServer::Mutex());
    AudioMixerGroup& group = *groups_[static_cast<std::size_t>(found->second.group)];
    switch (found->second.kind) {
        case ParameterKind::Volume:
            // The limited value is what is stored, so setting 30 makes GetFloat return 20.
            group.volumeDb_ = std::clamp(value, kMinimumVolumeDb, kMaximumVolumeDb);
            break;
        case ParameterKind::Pitch:
            group.pitch_->SetRatio(value);
            break;
        case ParameterKind::DuckThreshold:
            group.duck_->SetThresholdDb(value);
            break;
    }
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    const auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    std::lock_guard lock(AudioServer::Mutex());
    const AudioMixerGroup& group = *groups_[static_cast<std::size_t>(found->second.group)];
    switch (found->second.kind) {
        case ParameterKind::Volume:
            value = group.volumeDb_;
            break;
        case ParameterKind::Pitch:
            value = group.pitch_->ratio();
            break;
        case ParameterKind::DuckThreshold:
            value = group.duck_->thresholdDb();
            break;
    }
    return true;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> names;
    for (const auto& [name, parameter] : parameters_)
        names.push_back(name);
    return names;
}

// Needs frames to be at most AudioServer::kBlockFrames, the size the buses were given.
void AudioMixer::BeginBlock(int frames) {
    for (const auto& group : groups_)
        std::fill_n(group->bus_.begin(), static_cast<std::size_t>(frames) * AudioClip::kChannels, 0.0f);
}

void AudioMixer::FinishBlock(float* output, int frames) {
    const double seconds = static_cast<double>(frames) / AudioClip::kFrequency;
    // The duck reads the sidechain levels of the previous block, the same for every group.
    for (std::size_t i = 0; i < groups_.size(); ++i)
        previousPeaks_[i] = groups_[i]->lastPeak_;
    // Children come after their parents, so walking backwards sums every child first.
    for (std::size_t i = groups_.size(); i-- > 0;) {
        AudioMixerGroup& group = *groups_[i];
        float* bus = group.bus_.data();
        // Effects on the bus run before the fader, on the finished sum of the group's sources and
        // children.
        if (group.pitch_) group.pitch_->Process(bus, frames);
        float target = GainOfDecibels(group.volumeDb_);
        if (group.duck_) {
            float sidechain = 0.0f;
            for (int index : group.sidechains_)
                sidechain = std::max(sidechain, previousPeaks_[static_cast<std::size_t>(index)]);
            // A reduction of 6 dB multiplies the fader's gain by about 0.5. Advance runs even when
            // the fader is at silence, so the duck's envelope keeps moving with time.
            target *= std::pow(10.0f, -group.duck_->Advance(LevelDb(sidechain), seconds) / 20.0f);
        }
        float* destination =
            group.parent_ >= 0 ? groups_[static_cast<std::size_t>(group.parent_)]->bus_.data() : output;
        const float start = group.appliedGain_;
        // The gain moves in equal steps across the block, since a jump at the block border could
        // be heard as a click. From 1 to 0.5 over 256 frames each step is -0.5 / 256, and the last
        // frame (f + 1 = 256) lands on the target.
        const float step = (target - start) / static_cast<float>(frames);
        float peak = 0.0f;
        for (int f = 0; f < frames; ++f) {
            const float gain = start + step * static_cast<float>(f + 1);
            for (int c = 0; c < AudioClip::kChannels; ++c) {
                const std::size_t at = static_cast<std::size_t>(f) * AudioClip::kChannels + c;
                const float value = bus[at] * gain;
                peak = std::max(peak, std::fabs(value));
                // Adds rather than assigns, because sibling groups, other mixers and sources
                // without a group share the destination.
                destination[at] += value;
            }
        }
        group.appliedGain_ = target;
        // Measured after the gain, across both channels, so a group whose fader is down stops
        // driving the ducks that listen to it.
        group.lastPeak_ = peak;
    }
}

}  // namespace engine

/*
 * Keeps the lists of sources and mixers, the installed device and the audio clock in one shared
 * state, and mixes them on demand. A device calls Render, which holds the mutex for the whole
 * call, so registrations and setting changes from the main thread fall between calls. The clock
 * moves on after each mixed block, which gives sources a fixed start frame for the block they are
 * filling.
 */
#include "engine/audio/AudioServer.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/loop/PlayerLoop.h"

namespace engine {
namespace {

struct ServerState {
    std::mutex mutex;
    std::unique_ptr<AudioDevice> device;
    CallbackId endOfFrameHook = 0;
    std::vector<AudioSource*> sources;
    std::vector<AudioMixer*> mixers;
    std::atomic<std::int64_t> dspFrame{0};
};

ServerState& State() {
    // Never destroyed: sources and mixers of static lifetime unregister after main returns.
    static ServerState& state = *new ServerState;
    return state;
}

}  // namespace

std::mutex& AudioServer::Mutex() {
    return State().mutex;
}

std::int64_t AudioServer::DspFrameLocked() {
    return State().dspFrame.load(std::memory_order_relaxed);
}

// The old device is closed before the new one is stored, so two devices never pull from the server
// at once through this path.
void AudioServer::Install(std::unique_ptr<AudioDevice> device) {
    Uninstall();
    ServerState& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.device = std::move(device);
    }
    state.endOfFrameHook = PlayerLoop::AddEndOfFrame([] {
        // device() has released the lock by the time EndOfFrame runs, so a device may call Render
        // from there; the mutex is not recursive.
        if (AudioDevice* installed = AudioServer::device()) installed->EndOfFrame();
    });
}

void AudioServer::Uninstall() {
    ServerState& state = State();
    // An id of 0 means no hook is set, which lets Uninstall run when nothing is installed.
    if (state.endOfFrameHook) PlayerLoop::RemoveEndOfFrame(state.endOfFrameHook);
    state.endOfFrameHook = 0;
    std::unique_ptr<AudioDevice> closing;
    {
        std::lock_guard lock(state.mutex);
        closing = std::move(state.device);
    }
    // Closed outside the lock: a device thread may be waiting for it inside Render.
    closing.reset();
}

AudioDevice* AudioServer::device() {
    ServerState& state = State();
    std::lock_guard lock(state.mutex);
    return state.device.get();
}

double AudioServer::dspTime() {
    // Reads the atomic without the lock, so callers don't wait for a block being mixed. 48000
    // frames count as one second.
    return static_cast<double>(State().dspFrame.load(std::memory_order_relaxed)) / AudioClip::kFrequency;
}

void AudioServer::Render(float* output, int frames) {
    ServerState& state = State();
    std::lock_guard lock(state.mutex);
    while (frames > 0) {
        // A request for 600 frames becomes blocks of 256, 256 and 88.
        const int block = std::min(frames, kBlockFrames);
        const std::size_t samples = static_cast<std::size_t>(block) * AudioClip::kChannels;
        const std::int64_t blockStart = state.dspFrame.load(std::memory_order_relaxed);
        for (AudioMixer* mixer : state.mixers)
            mixer->BeginBlock(block);
        std::fill_n(output, samples, 0.0f);
        for (AudioSource* source : state.sources) {
            AudioMixerGroup* group = source->group_.get();
            // The group can outlive its mixer because the source shares ownership of it. A cleared
            // mixer_ means no one would sum that bus any more, so the source goes to the output.
            float* destination = group && group->mixer_ ? group->bus_.data() : output;
            source->Render(destination, block, blockStart);
        }
        for (AudioMixer* mixer : state.mixers)
            mixer->FinishBlock(output, block);
        // Limits only the final sum; buses and the output may exceed 1 while mixing.
        for (std::size_t i = 0; i < samples; ++i)
            output[i] = std::clamp(output[i], -1.0f, 1.0f);
        state.dspFrame.store(blockStart + block, std::memory_order_relaxed);
        output += samples;
        frames -= block;
    }
}

void AudioServer::RegisterSource(AudioSource* source) {
    std::lock_guard lock(State().mutex);
    State().sources.push_back(source);
}

void AudioServer::UnregisterSource(AudioSource* source) {
    std::lock_guard lock(State().mutex);
    std::erase(State().sources, source);
}

void AudioServer::RegisterMixer(AudioMixer* mixer) {
    std::lock_guard lock(State().mutex);
    State().mixers.push_back(mixer);
}

void AudioServer::UnregisterMixer(AudioMixer* mixer) {
    std::lock_guard lock(State().mutex);
    std::erase(State().mixers, mixer);
    // Done under the same lock as the removal, so Render never meets a group whose mixer has left
    // the list but is still linked.
    for (const auto& group : mixer->groups_)
        group->mixer_ = nullptr;
}

}  // namespace engine

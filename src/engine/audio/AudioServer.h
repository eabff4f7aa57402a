#pragma once
// The sound output. Sources and mixers register themselves; the installed device pulls mixed
// sound through Render, block by block: mixer buses cleared, every source mixed into its group's
// bus (or straight into the output), every mixer's groups summed into the output, the output
// limited to -1 ... 1. The audio clock (dspTime) counts the output rendered so far; scheduled
// starts are placed on it to the frame. Sources and mixers are changed on the main thread; Render
// may run on the device's thread, and both sides take one lock.
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioMixer;
class AudioSource;

class AudioServer {
  public:
    // Frames mixed at once; a Render call of more frames is split into blocks.
    static constexpr int kBlockFrames = 256;

    // Replaces the device (the previous one is closed first) and hooks the frame loop's end of
    // frame for it.
    static void Install(std::unique_ptr<AudioDevice> device);
    // Closes the device and unhooks the frame loop. Sources and mixers stay registered.
    static void Uninstall();
    static AudioDevice* device();

    // Seconds of output rendered since the process started: the audio clock.
    static double dspTime();

    // Mixes `frames` frames of interleaved stereo float (AudioClip's format) into `output`.
    // Devices call it, from any thread.
    static void Render(float* output, int frames);

  private:
    friend class AudioMixer;
    friend class AudioSource;
    static std::mutex& Mutex();
    // The audio clock in frames; call with the lock held.
    static std::int64_t DspFrameLocked();
    static void RegisterSource(AudioSource* source);
    static void UnregisterSource(AudioSource* source);
    static void RegisterMixer(AudioMixer* mixer);
    // Also detaches the mixer's groups, whose sources then play straight to the output.
    static void UnregisterMixer(AudioMixer* mixer);
};

}  // namespace engine

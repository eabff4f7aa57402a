#pragma once
// The sound card through SDL2_mixer: the device is opened in the mix format (48 kHz stereo
// float; SDL converts to what the hardware takes) and SDL_mixer's music hook pulls the mix from
// AudioServer::Render on SDL's audio thread. SDL_AUDIODRIVER picks the driver ("disk" writes the
// raw output to SDL_DISKAUDIOFILE, "dummy" discards it); without it, `fallbackDriver`, if given.
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

struct SdlMixerAudioDeviceParams {
    // Driver taken when SDL_AUDIODRIVER is not set (e.g. "dummy" for headless runs); empty: SDL's
    // own order of drivers.
    std::string fallbackDriver;
    // Frames SDL asks for at once (latency).
    int bufferFrames = 1024;
};

class SdlMixerAudioDevice final : public AudioDevice {
  public:
    // nullptr, with the reason in `error`, when no device opens.
    static std::unique_ptr<SdlMixerAudioDevice> Create(const SdlMixerAudioDeviceParams& params,
                                                       std::string* error);
    ~SdlMixerAudioDevice() override;

    const std::string& driverName() const { return driverName_; }

  private:
    SdlMixerAudioDevice() = default;
    std::string driverName_;
};

}  // namespace engine

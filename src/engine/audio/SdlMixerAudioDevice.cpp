/*
 * Opens SDL's audio output in the mix format and lets SDL_mixer's music hook fetch the sound.
 * Create starts the SDL audio subsystem, opens the device and installs the hook; from then on
 * SDL's audio thread calls MixIntoStream, which has AudioServer write straight into SDL's buffer.
 * The destructor undoes these steps in reverse.
 */
#include "engine/audio/SdlMixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioServer.h"

namespace engine {
namespace {

void SDLCALL MixIntoStream(void*, Uint8* stream, int length) {
    // The length is in bytes: 8192 bytes of stereo float make 1024 frames.
    const int frames = length / static_cast<int>(sizeof(float) * AudioClip::kChannels);
    AudioServer::Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Create(const SdlMixerAudioDeviceParams& params,
                                                                 std::string* error) {
    const auto fail = [error](const std::string& why) -> std::unique_ptr<SdlMixerAudioDevice> {
        if (error) *error = why + ": " + SDL_GetError();
        return nullptr;
    };
    // The environment variable still wins over a hint of normal priority.
    if (!params.fallbackDriver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, params.fallbackDriver.c_str());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("SDL audio does not start");
    // Nothing is changed for us: SDL converts to whatever the hardware takes.
    if (Mix_OpenAudioDevice(AudioClip::kFrequency, AUDIO_F32SYS, AudioClip::kChannels, params.bufferFrames,
                            nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail("No audio device opens");
    }
    // SDL_mixer's own channels are not needed, since the whole mix arrives through the music hook.
    Mix_AllocateChannels(0);
    std::unique_ptr<SdlMixerAudioDevice> device(new SdlMixerAudioDevice());
    const char* driver = SDL_GetCurrentAudioDriver();
    device->driverName_ = driver ? driver : "";
    Mix_HookMusic(MixIntoStream, nullptr);
    return device;
}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    // Unhooking comes first, so that the callback no longer runs while the device closes.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine

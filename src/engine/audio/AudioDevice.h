#pragma once
// An audio output: it pulls mixed sound from AudioServer::Render, on a thread of its own (a sound
// card) or in the frame loop (the null device).
namespace engine {

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Runs at the end of every frame on the main thread while the device is installed.
    virtual void EndOfFrame() {}
};

}  // namespace engine

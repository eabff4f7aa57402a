/*
 * Turns elapsed frame time into a debt of audio frames, renders the whole part of it through
 * AudioServer and, while a capture runs, appends each block to the kept samples.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioServer.h"
#include "engine/loop/Time.h"

namespace engine {

void NullAudioDevice::EndOfFrame() {
    owedFrames_ += static_cast<double>(Time::unscaledDeltaTime()) * AudioClip::kFrequency;
    // A hair of tolerance, so that 1/60 s renders 800 frames every frame.
    const int frames = static_cast<int>(owedFrames_ + 1e-6);
    // The fraction carries over: at 1/144 s the debt grows by 333.33, so the frames render 333,
    // 333, then 334.
    owedFrames_ -= frames;
    lastFrame_.assign(static_cast<std::size_t>(frames) * AudioClip::kChannels, 0.0f);
    if (frames > 0) AudioServer::Render(lastFrame_.data(), frames);
    if (capturing_) capture_.insert(capture_.end(), lastFrame_.begin(), lastFrame_.end());
}

void NullAudioDevice::StartCapture() {
    capture_.clear();
    capturing_ = true;
}

std::vector<float> NullAudioDevice::TakeCapture() {
    capturing_ = false;
    return std::move(capture_);
}

}  // namespace engine

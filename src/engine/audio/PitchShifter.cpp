#include "engine/audio/PitchShifter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Room for a full window of delay plus the interpolation neighbour.
constexpr int kBufferFrames = PitchShifter::kWindowFrames * 2;

}  // namespace

PitchShifter::PitchShifter() : delayLine_(static_cast<std::size_t>(kBufferFrames) * 2, 0.0f) {}

void PitchShifter::SetRatio(float ratio) {
    ratio_ = std::isfinite(ratio) ? std::clamp(ratio, 0.25f, 4.0f) : 1.0f;
}

float PitchShifter::Read(int channel, double delay) const {
    double position = writeFrame_ - delay;
    if (position < 0) position += kBufferFrames;
    const int index = static_cast<int>(position);
    const float fraction = static_cast<float>(position - index);
    const int next = (index + 1) % kBufferFrames;
    // The newest frame sits at writeFrame_; reading "after" it wraps to the oldest, so the
    // neighbour of the newest frame is the newest frame itself.
    const int neighbour = index == writeFrame_ ? index : next;
    const float a = delayLine_[static_cast<std::size_t>(index) * 2 + channel];
    const float b = delayLine_[static_cast<std::size_t>(neighbour) * 2 + channel];
    return a + (b - a) * fraction;
}

void PitchShifter::Process(float* samples, int frames) {
    // Each tap's delay changes by (1 - ratio) frames per frame, so it reads at `ratio` speed.
    const double step = (1.0 - ratio_) / kWindowFrames;
    for (int i = 0; i < frames; ++i) {
        float* frame = samples + static_cast<std::size_t>(i) * 2;
        delayLine_[static_cast<std::size_t>(writeFrame_) * 2] = frame[0];
        delayLine_[static_cast<std::size_t>(writeFrame_) * 2 + 1] = frame[1];
        if (ratio_ != 1.0f) {
            const double phaseB = phase_ + 0.5 < 1.0 ? phase_ + 0.5 : phase_ - 0.5;
            const float weightA = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * phase_));
            const float weightB = 1.0f - weightA;
            const double delayA = phase_ * kWindowFrames;
            const double delayB = phaseB * kWindowFrames;
            for (int channel = 0; channel < 2; ++channel)
                frame[channel] = weightA * Read(channel, delayA) + weightB * Read(channel, delayB);
            phase_ += step;
            phase_ -= std::floor(phase_);
        }
        writeFrame_ = (writeFrame_ + 1) % kBufferFrames;
    }
}

}  // namespace engine

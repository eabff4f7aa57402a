#pragma once
// A pitch shifter that keeps the tempo: two read taps sweep a delay line at the pitch ratio and
// cross-fade (raised-cosine windows that sum to one) as each tap wraps around the window. A
// ratio of 1 passes the signal through unchanged. Works on interleaved stereo. Audio thread.
#include <vector>

namespace engine {

class PitchShifter {
  public:
    // Window length in frames (about 43 ms at 48 kHz).
    static constexpr int kWindowFrames = 2048;

    PitchShifter();

    // Output pitch = input pitch x ratio; limited to 0.25 ... 4.
    void SetRatio(float ratio);
    float ratio() const { return ratio_; }

    // Shifts `frames` stereo frames in place.
    void Process(float* samples, int frames);

  private:
    float Read(int channel, double delay) const;

    float ratio_ = 1.0f;
    std::vector<float> delayLine_;  // kBufferFrames stereo frames
    int writeFrame_ = 0;
    double phase_ = 0.0;  // 0..1: the first tap's delay as a share of the window
};

}  // namespace engine

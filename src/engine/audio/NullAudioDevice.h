#pragma once
// An output without sound hardware: at the end of each frame it renders as much audio as the
// frame lasted (the frame's unscaled delta), so the audio clock follows the frame loop and tests
// step sound frame by frame with a manual clock. It keeps the last frame's samples and, on
// request, everything rendered, for tests to measure.
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
  public:
    void EndOfFrame() override;

    // Interleaved stereo samples rendered at the end of the last frame.
    const std::vector<float>& lastFrame() const { return lastFrame_; }
    // From now on keeps every rendered sample until TakeCapture.
    void StartCapture();
    // The samples kept since StartCapture; capturing stops.
    std::vector<float> TakeCapture();

  private:
    double owedFrames_ = 0.0;
    std::vector<float> lastFrame_;
    std::vector<float> capture_;
    bool capturing_ = false;
};

}  // namespace engine

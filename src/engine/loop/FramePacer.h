#pragma once
// Paces a loop of frames on the real clock at Time::targetFrameRate(): Wait() sleeps until the
// next frame is due. A loop that falls more than a frame behind starts a new schedule instead of
// rushing to catch up. A target of 0 or less does not wait.
#include <chrono>

namespace engine {

class FramePacer {
  public:
    FramePacer();
    void Wait();
    // A frame that does not wait: the next Wait counts from now.
    void Restart();

  private:
    std::chrono::steady_clock::time_point next_;
};

}  // namespace engine

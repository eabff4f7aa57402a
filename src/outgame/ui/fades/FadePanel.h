#pragma once
// The full-screen black panel of scene and screen changes. Counted in 60 Hz frame units: alpha
// moves 0.025 per unit (a full fade is 40 frames at 60 fps, 20 at 30 fps), scaled by the frame's
// length. Fading out it blocks taps; fully faded in it lets them through. A new fade replaces a
// running one and continues from the current alpha.
#include "core/singletons/SingletonScenode.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class Image;
}

class FadePanel : public SingletonScenode<FadePanel> {
  public:
    enum class FadeMode : int { None = 0, FadeIn = 1, FadeOut = 2 };

    static constexpr float kAlphaPerFrame = 0.025f;
    static constexpr float kFrameUnit = 1.0f / 60.0f;

    FadeMode mode = FadeMode::None;
    float alpha = 1.0f;
    engine::ObjectRef<engine::Image> image;

    void FadeIn() { mode = FadeMode::FadeIn; }
    void FadeOut() { mode = FadeMode::FadeOut; }
    // Set the mode, then end on the frame the fade finishes (cancellable).
    engine::Task<void> FadeInAsync(engine::CancellationToken cancellationToken);
    engine::Task<void> FadeOutAsync(engine::CancellationToken cancellationToken);
    bool IsStable() const { return mode == FadeMode::None; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Task<void> WaitStable(engine::CancellationToken cancellationToken);
    void Paint();
    void CatchTaps(bool catchTaps);
};

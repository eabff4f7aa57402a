#pragma once
// The loading bar with its text. A progress of 0..1 maps into the sub-range [minRange, maxRange]
// of the bar, so that successive loading phases share one bar: the bar's horizontal scale is the
// position, the text its percentage ("47.5%"), or, for a download, the readable sizes done and in
// total over the percentage ("1.50 MB/3.00 MB\n47.5%"). Only the upper side is clamped. A gauge
// without its bar ignores progress. StartDummyProgress creeps forward on its own until a target.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class LoadingGauge : public engine::Behaviour {
  public:
    // --- settings ---
    // Shown instead of the progress text during initialisation phases.
    engine::ObjectRef<engine::Text> initializePhaseText;
    engine::ObjectRef<engine::Text> progressText;
    engine::ObjectRef<engine::Image> progressGauge;
    float minRange = 0.0f;
    float maxRange = 1.0f;

    // The bar moves at the next progress.
    void SetRange(float min, float max);
    void SetProgress(float progress);
    // Bytes done of bytes in total; a total of 0 or less counts as complete.
    void SetProgress(std::int64_t now, std::int64_t max);
    float GetProgress() const { return currentProgress; }
    void ShowProgressText();
    void ShowInitializePhaseText();
    // Each frame: d += progressPerSec * the frame's game time, the bar at the larger of d and its
    // position, until either reaches targetProgress. Ends quietly on cancellation (the token, or
    // the gauge's destruction) or error; the bar stays where it is. The caller drops the task.
    engine::Task<void> StartDummyProgress(float targetProgress, float progressPerSec,
                                          engine::CancellationToken cancellation);

  protected:
    void Awake() override { SetProgress(0.0f); }

  private:
    void Show(float position, const std::string& text);
    float currentProgress = 0.0f;
};

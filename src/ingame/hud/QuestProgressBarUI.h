#pragma once
// The area progress bar: "エリア n/m" and an icon moving, over 50 action frames, from the previous
// area's mark to the current one on a bar 450 units wide (-225 to 225); gone after 180.
#include "engine/object/ObjectRef.h"
#include "ingame/core/ActionObject.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class QuestProgressBarUI : public ActionObject {
  public:
    static constexpr float BarWidth = 450.0f;
    static constexpr float LifeFrames = 180.0f;

    engine::ObjectRef<engine::Text> areaText;
    engine::ObjectRef<engine::RectTransform> currentPositionIcon;

    void Setup(int currentArea, int maxArea);
    // The icon at start + clamp(rate, 0, 1) x (target - start) along the bar (its anchored x).
    void SetIconPosition(float rate);

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    int currentArea = 1;
    int maxArea = 1;
    float start = 0.0f;
    float target = 0.0f;
    float iconRate = 0.0f;
    float timer = 0.0f;
};

#pragma once
// A glowing frame laid over an icon or a panel: one image per effect type, of which one shows,
// and the opacity of the whole frame, which CommonIconFrameEffectManager pulses for every frame on
// screen together. The frame joins the pulse when it becomes active and leaves it when destroyed.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class CommonIconFrameEffect : public engine::Behaviour {
  public:
    // The index of the image shown.
    enum class EffectType : int { win1_frame2_light = 0, doubleApResultPanel = 1 };

    std::vector<engine::ObjectRef<engine::Image>> images;
    engine::ObjectRef<engine::CanvasGroup> canvasGroup;
    // Seconds of each half of the pulse.
    float fadeDuration = 1.0f;

    float FadeDuration() const { return fadeDuration; }
    // Shows exactly the image at the type's index.
    void SetEffect(EffectType type);
    void SetAlpha(float alpha);

  protected:
    void OnEnable() override;
    void OnDestroy() override;
};

#pragma once
// Stretches its rect over the parent, inset by the unsafe bands: left and right always, the top
// with applyTop and the bottom with applyBottom (each at least the corner allowance and
// minPaddingY). Runs on activation and in both layout passes; a change of its rect size marks the
// layout for rebuilding.
#include "engine/object/ObjectRef.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Canvas;
}

class SafeAreaAdjuster : public engine::UIBehaviour, public engine::ILayoutController {
  public:
    bool applyTop = false;
    bool applyBottom = false;
    float minPaddingY = 0.0f;

    void Resize();

    void SetLayoutHorizontal() override { Resize(); }
    void SetLayoutVertical() override { Resize(); }
    void OnRectTransformDimensionsChange() override;

  protected:
    void OnEnable() override { Resize(); }

  private:
    engine::ObjectRef<engine::Canvas> canvas_;
};

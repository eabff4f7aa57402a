#pragma once
// Base of the safe-area components: they recompute on activation and in both layout passes, and
// a change of their rect size marks the layout for rebuilding. A kind implements Apply with its
// rect and the insets measured against the canvas found above it; without a rect transform or a
// canvas nothing happens.
#include "engine/object/ObjectRef.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine
struct SafeAreaInsets;

class SafeAreaLayoutBase : public engine::UIBehaviour, public engine::ILayoutController {
  public:
    // Recomputes at once.
    void Resize();

    void SetLayoutHorizontal() override { Resize(); }
    void SetLayoutVertical() override { Resize(); }
    void OnRectTransformDimensionsChange() override;

  protected:
    void OnEnable() override { Resize(); }
    virtual void Apply(engine::RectTransform& rect, const SafeAreaInsets& insets) = 0;

  private:
    engine::ObjectRef<engine::Canvas> canvas_;
};

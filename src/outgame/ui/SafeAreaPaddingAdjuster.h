#pragma once
// A full-width strip at the top or bottom of its parent, as tall as the unsafe band there, the
// corner allowance or minHeight, whichever is largest. Same triggers as SafeAreaAdjuster. A
// canvas above it is required; without one it does nothing.
#include "engine/object/ObjectRef.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Canvas;
}

class SafeAreaPaddingAdjuster : public engine::UIBehaviour, public engine::ILayoutController {
  public:
    enum class AnchorType : int { Top = 0, Bottom = 1 };

    AnchorType anchorType = AnchorType::Top;
    float minHeight = 0.0f;

    void Resize();

    void SetLayoutHorizontal() override { Resize(); }
    void SetLayoutVertical() override { Resize(); }
    void OnRectTransformDimensionsChange() override;

  protected:
    void OnEnable() override { Resize(); }

  private:
    engine::ObjectRef<engine::Canvas> canvas_;
};

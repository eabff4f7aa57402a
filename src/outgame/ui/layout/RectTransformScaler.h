#pragma once
// Scales its element uniformly so that a referenceWidth x referenceHeight layout fits its rect:
// s = min(rect width / referenceWidth, rect height / referenceHeight), local scale (s, s, 1). Runs
// on activation and in both layout passes; a change of its rect size marks the layout for
// rebuilding. A reference dimension of 0 or less leaves the scale as it is.
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"

class RectTransformScaler : public engine::UIBehaviour, public engine::ILayoutController {
  public:
    float referenceWidth = 0.0f;
    float referenceHeight = 0.0f;

    void SetLayoutHorizontal() override { Apply(); }
    void SetLayoutVertical() override { Apply(); }
    void OnRectTransformDimensionsChange() override;

  protected:
    void OnEnable() override { Apply(); }

  private:
    void Apply();
};

#pragma once
// Stretches its rect over the parent, inset by the unsafe bands: left and right always, the top
// with applyTop and the bottom with applyBottom (each at least the corner allowance and
// minPaddingY). Runs on activation and in both layout passes; a change of its rect size marks the
// layout for rebuilding.
#include "outgame/ui/layout/SafeAreaLayoutBase.h"

class SafeAreaAdjuster : public SafeAreaLayoutBase {
  public:
    bool applyTop = false;
    bool applyBottom = false;
    float minPaddingY = 0.0f;

  protected:
    void Apply(engine::RectTransform& rect, const SafeAreaInsets& insets) override;
};

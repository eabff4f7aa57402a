#pragma once
// A full-width strip at the top or bottom of its parent, as tall as the unsafe band there, the
// corner allowance or minHeight, whichever is largest. Same triggers as SafeAreaAdjuster. A
// canvas above it is required; without one it does nothing.
#include "outgame/ui/layout/SafeAreaLayoutBase.h"

class SafeAreaPaddingAdjuster : public SafeAreaLayoutBase {
  public:
    enum class AnchorType : int { Top = 0, Bottom = 1 };

    AnchorType anchorType = AnchorType::Top;
    float minHeight = 0.0f;

  protected:
    void Apply(engine::RectTransform& rect, const SafeAreaInsets& insets) override;
};

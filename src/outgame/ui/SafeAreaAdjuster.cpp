/*
 * Resize() measures the unsafe bands at the scale of the canvas above, looked up once and kept
 * while valid, and turns them into offsets; without a RectTransform or a canvas the rect stays as
 * it was.
 */
#include "outgame/ui/SafeAreaAdjuster.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "outgame/ui/SafeAreaInsets.h"

using engine::Vector2;

void SafeAreaAdjuster::Resize() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    if (!canvas_) canvas_ = GetComponentInParent<engine::Canvas>(true);
    engine::Canvas* canvas = canvas_.Get();
    if (!canvas) return;
    const SafeAreaInsets insets = SafeAreaInsets::Measure(canvas->scaleFactor());
    const float top = applyTop ? std::max({insets.top, insets.topCorner, minPaddingY}) : 0.0f;
    const float bottom = applyBottom ? std::max({insets.bottom, insets.bottomCorner, minPaddingY}) : 0.0f;
    rect->SetAnchorMin(Vector2(0, 0));
    rect->SetAnchorMax(Vector2(1, 1));
    rect->SetOffsetMin(Vector2(insets.left, bottom));
    // The upper offset is counted from the parent's top right corner, so moving inward is
    // negative: right 10 and top 40 give (-10, -40).
    rect->SetOffsetMax(Vector2(-insets.right, -top));
}

void SafeAreaAdjuster::OnRectTransformDimensionsChange() {
    if (!isActiveAndEnabled()) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

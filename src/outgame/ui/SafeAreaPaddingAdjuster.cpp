/*
 * Lays a strip along one horizontal edge of its parent. Resize() picks the edge and its band by
 * anchorType, pins anchors and pivot to that edge, then sets the height, so the strip grows
 * inward.
 */
#include "outgame/ui/SafeAreaPaddingAdjuster.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "outgame/ui/SafeAreaInsets.h"

using engine::Vector2;

void SafeAreaPaddingAdjuster::Resize() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    if (!canvas_) canvas_ = GetComponentInParent<engine::Canvas>(true);
    engine::Canvas* canvas = canvas_.Get();
    if (!canvas) return;
    const SafeAreaInsets insets = SafeAreaInsets::Measure(canvas->scaleFactor());
    float inset = 0.0f;
    float corner = 0.0f;
    if (anchorType == AnchorType::Top) {
        rect->SetAnchorMin(Vector2(0, 1));
        rect->SetAnchorMax(Vector2(1, 1));
        rect->SetPivot(Vector2(0.5f, 1));
        inset = insets.top;
        corner = insets.topCorner;
    } else {
        rect->SetAnchorMin(Vector2(0, 0));
        rect->SetAnchorMax(Vector2(1, 0));
        rect->SetPivot(Vector2(0.5f, 0));
        inset = insets.bottom;
        corner = insets.bottomCorner;
    }
    rect->SetAnchoredPosition(Vector2(0, 0));
    // Both anchors lie on one edge, so y is the height itself, while x adds to the anchored width
    // and 0 keeps it full. A band of 34, a corner of 20 and a minHeight of 50 give 50.
    rect->SetSizeDelta(Vector2(0, std::max({inset, corner, minHeight})));
}

void SafeAreaPaddingAdjuster::OnRectTransformDimensionsChange() {
    if (!isActiveAndEnabled()) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

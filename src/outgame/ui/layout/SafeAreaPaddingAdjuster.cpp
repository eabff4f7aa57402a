/*
 * Pins a strip to one edge of its parent and sets its height from the insets.
 */
#include "outgame/ui/layout/SafeAreaPaddingAdjuster.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "outgame/ui/layout/SafeAreaInsets.h"

using engine::Vector2;

void SafeAreaPaddingAdjuster::Apply(engine::RectTransform& rect, const SafeAreaInsets& insets) {
    const bool top = anchorType == AnchorType::Top;
    rect.SetAnchorMin(Vector2(0, top ? 1.0f : 0.0f));
    rect.SetAnchorMax(Vector2(1, top ? 1.0f : 0.0f));
    // The pivot lies on the anchored edge, so position 0 keeps the strip flush and its height
    // grows inwards.
    rect.SetPivot(Vector2(0.5f, top ? 1.0f : 0.0f));
    const float inset = top ? insets.top : insets.bottom;
    const float corner = top ? insets.topCorner : insets.bottomCorner;
    rect.SetAnchoredPosition(Vector2(0, 0));
    // The anchors span the full width, so 0 means the parent's width; vertically they coincide, so
    // y is the height itself.
    rect.SetSizeDelta(Vector2(0, std::max({inset, corner, minHeight})));
}

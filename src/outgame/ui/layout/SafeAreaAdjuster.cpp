/*
 * Turns the measured insets into anchors and offsets that stretch a rect over its parent.
 */
#include "outgame/ui/layout/SafeAreaAdjuster.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "outgame/ui/layout/SafeAreaInsets.h"

using engine::Vector2;

void SafeAreaAdjuster::Apply(engine::RectTransform& rect, const SafeAreaInsets& insets) {
    // The largest value wins, they are not summed: 40, 25 and a minimum of 30 give 40.
    const float top = applyTop ? std::max({insets.top, insets.topCorner, minPaddingY}) : 0.0f;
    const float bottom = applyBottom ? std::max({insets.bottom, insets.bottomCorner, minPaddingY}) : 0.0f;
    rect.SetAnchorMin(Vector2(0, 0));
    rect.SetAnchorMax(Vector2(1, 1));
    rect.SetOffsetMin(Vector2(insets.left, bottom));
    // Offsets from the top-right anchor point outwards, so the insets are negated to pull the
    // edges in.
    rect.SetOffsetMax(Vector2(-insets.right, -top));
}

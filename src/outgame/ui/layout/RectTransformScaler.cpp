/*
 * Fits a fixed-size layout into its rect by setting one uniform local scale, recomputed by Apply
 * on each trigger.
 */
#include "outgame/ui/layout/RectTransformScaler.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

void RectTransformScaler::Apply() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    // A zero reference would make an infinite scale.
    if (referenceWidth <= 0.0f || referenceHeight <= 0.0f) return;
    const engine::Rect r = rect->rect();
    // The tighter side decides: a 1080 x 1200 rect with a 1080 x 2400 reference gives min(1, 0.5)
    // = 0.5.
    const float s = std::min(r.width / referenceWidth, r.height / referenceHeight);
    rect->SetLocalScale(engine::Vector3(s, s, 1.0f));
}

void RectTransformScaler::OnRectTransformDimensionsChange() {
    // While inactive nothing is marked, since OnEnable applies the scale anyway.
    if (!isActiveAndEnabled()) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

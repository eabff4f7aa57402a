/*
 * Finds the rect and canvas, measures the insets and hands both rect and insets to the derived
 * Apply.
 */
#include "outgame/ui/layout/SafeAreaLayoutBase.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "outgame/ui/layout/SafeAreaInsets.h"

void SafeAreaLayoutBase::Resize() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    // The canvas is looked up only while the reference is empty, so a failed search is repeated on
    // the next call.
    if (!canvas_) canvas_ = GetComponentInParent<engine::Canvas>(true);
    engine::Canvas* canvas = canvas_.Get();
    if (!canvas) return;
    Apply(*rect, SafeAreaInsets::Measure(canvas->scaleFactor()));
}

void SafeAreaLayoutBase::OnRectTransformDimensionsChange() {
    if (!isActiveAndEnabled()) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

/*
 * Sets a camera's normalized viewport every frame from the target and screen aspects.
 */
#include "outgame/ui/layout/ScreenRatioKeeper.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

engine::Rect AspectKeeper::ViewportFor(float targetAspect, float screenAspect) {
    const float r = targetAspect / screenAspect;
    // Target 0.5625 on a 0.75 screen gives r = 0.75: width 0.75 starting at x = 0.125, centred.
    if (r < 1.0f) return engine::Rect(0.5f - r / 2.0f, 0.0f, r, 1.0f);
    // Target 0.5625 on a 0.45 screen gives r = 1.25: height 0.8 starting at y = 0.1. Equal aspects
    // give the full viewport.
    return engine::Rect(0.0f, 0.5f - 1.0f / (2.0f * r), 1.0f, 1.0f / r);
}

void AspectKeeper::Update() {
    engine::Camera* camera = targetCamera.Get();
    if (!camera) return;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // A degenerate target or screen has no aspect to keep.
    if (aspectVec.x <= 0.0f || aspectVec.y <= 0.0f || width <= 0.0f || height <= 0.0f) return;
    camera->SetRect(ViewportFor(aspectVec.x / aspectVec.y, width / height));
}

/*
 * Scales a rect to the main camera's share of the safe area. Update derives the available width
 * and height each frame and calls Recompute when they or the match value differ from the stored
 * ones. Recompute blends the two size ratios into one scale, then sizes the rect according to the
 * canvas's render mode. It stores the inputs only after success, so an attempt that returns early
 * is tried again on a later frame.
 */
#include "outgame/ui/layout/ScreenRatioAdjuster.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using engine::Vector2;

namespace {
float LogBase(float value) {
    return std::log(value) / std::log(AspectAdjuster::kLogBase);
}
}  // namespace

void AspectAdjuster::Awake() {
    refRect = dynamic_cast<engine::RectTransform*>(transform());
}

void AspectAdjuster::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Rect viewport = camera->rect();
    const engine::Rect safe = engine::Screen::safeArea();
    const float a = viewport.width * safe.width;
    const float c = viewport.height * safe.height;
    // The stored sizes start at -1, which no real size equals, so the first frame with a camera
    // recomputes.
    if (a != m_width || c != m_height || matchWidthOrHeight != m_matchWidthOrHeight) Recompute(a, c);
}

void AspectAdjuster::Recompute(float a, float c) {
    if (referenceResolution.x == 0.0f || referenceResolution.y == 0.0f) return;
    if (!engine::Camera::main() || a == 0.0f || c == 0.0f) return;
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = LogBase(a / referenceResolution.x);
    const float logHeight = LogBase(c / referenceResolution.y);
    // Blending logarithms gives a geometric mean: ratios 1 and 4 with a match of 0.5 have logs 0
    // and 2, blended to 1, so l = 2, not 2.5.
    const float l = std::pow(kLogBase, logWidth + (logHeight - logWidth) * m);
    engine::RectTransform* rect = refRect.Get();
    // Written as a negated comparison so that NaN is rejected too.
    if (!(l > 0.0f) || !std::isfinite(l) || !rect) return;
    rect->SetLocalScale(engine::Vector3(l, l, l));
    if (engine::Canvas* target = canvas.Get()) {
        if (target->renderMode() == engine::RenderMode::ScreenSpaceOverlay) {
            // Dividing by l cancels the local scale: for a = 1080 and l = 0.5 the size is 2160,
            // shown as 1080.
            rect->SetSizeDelta(Vector2(a / l, c / l));
        } else {
            const engine::Rect r = rect->rect();
            rect->SetSizeDelta(Vector2((1 - l) * r.width, (1 - l) * r.height));
            const engine::Rect safe = engine::Screen::safeArea();
            const float width = static_cast<float>(engine::Screen::width());
            const float height = static_cast<float>(engine::Screen::height());
            // Anchors are fractions of the screen: a safe y of 120 on a height of 2400 gives 0.05.
            rect->SetAnchorMin(Vector2(safe.x / width, safe.y / height));
            rect->SetAnchorMax(Vector2((safe.x + safe.width) / width, (safe.y + safe.height) / height));
        }
    }
    m_width = a;
    m_height = c;
    m_matchWidthOrHeight = matchWidthOrHeight;
}

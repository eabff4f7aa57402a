/*
 * Computes a canvas's scale factor and pixels per unit and passes both through Apply methods that
 * remember the last value written. Screen-sized canvases get a factor from the display and safe
 * area, while world canvases get a fixed 1.
 */
#include "outgame/ui/layout/KorvoCanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

KorvoCanvasScaler::KorvoCanvasScaler() {
    SetReferenceResolution(engine::Vector2(1080.0f, 2200.0f));
    SetReferencePixelsPerUnit(100.0f);
}

void KorvoCanvasScaler::OnDisable() {
    engine::CanvasScaler::OnDisable();
    // With the remembered values back at their defaults, a factor other than about 1 is written
    // again after re-enabling, even if it equals the one used before.
    prevScaleFactor = 1.0f;
    prevReferencePixelsPerUnit = 100.0f;
}

void KorvoCanvasScaler::HandleWorldCanvas() {
    ApplyScaleFactor(1.0f);
    ApplyReferencePixelsPerUnit(referencePixelsPerUnit());
}

void KorvoCanvasScaler::HandleScaleWithScreenSize() {
    // Only the main display exists on this platform, so every canvas uses its rendering size.
    const engine::Vector2 size = canvas()->renderingDisplaySize();
    const engine::Rect safe = engine::Screen::safeArea();
    const engine::Vector2 reference = referenceResolution();
    // The unsafe pixels are added to the reference. A 1080 x 2400 screen with a 1080 x 2300 safe
    // area gives 1080 / 1080 = 1 and 2400 / (2200 + 100) = 1.04, so the factor is 1.
    const float widthRatio = size.x / (reference.x + (size.x - safe.width));
    const float heightRatio = size.y / (reference.y + (size.y - safe.height));
    // The logarithm keeps order, so this equals the smaller ratio. A ratio of 0 becomes minus
    // infinity and then a factor of 0, which the check below rejects.
    const float scaleFactor = std::pow(2.0f, std::min(std::log2(widthRatio), std::log2(heightRatio)));
    // A zero-sized or degenerate screen gives no usable factor; the canvas keeps its last one.
    if (std::isfinite(scaleFactor) && scaleFactor > 0.0f) ApplyScaleFactor(scaleFactor);
    ApplyReferencePixelsPerUnit(referencePixelsPerUnit());
}

void KorvoCanvasScaler::ApplyScaleFactor(float scaleFactor) {
    if (engine::Mathf::Approximately(scaleFactor, prevScaleFactor)) return;
    SetScaleFactor(scaleFactor);
    prevScaleFactor = scaleFactor;
}

void KorvoCanvasScaler::ApplyReferencePixelsPerUnit(float referencePixelsPerUnit) {
    if (engine::Mathf::Approximately(referencePixelsPerUnit, prevReferencePixelsPerUnit)) return;
    SetReferencePixelsPerUnitOnCanvas(referencePixelsPerUnit);
    prevReferencePixelsPerUnit = referencePixelsPerUnit;
}

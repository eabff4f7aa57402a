/*
 * Recomputes the scale factor and pixels per unit of the canvas beside it, once on enabling and
 * then at each notice, which comes before placement, so a changed display size takes effect in the
 * same update.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void CanvasScaler::OnEnable() {
    canvas_ = GetComponent<Canvas>();
    Handle();
    subscription_ = Canvas::AddWillRenderCanvases([this] { Handle(); });
}

void CanvasScaler::OnDisable() {
    SetScaleFactor(1.0f);
    SetReferencePixelsPerUnitOnCanvas(100.0f);
    Canvas::RemoveWillRenderCanvases(subscription_);
    subscription_ = 0;
}

void CanvasScaler::Handle() {
    // Nested canvases are skipped, as only root canvases are placed by their scale factor.
    if (!canvas_ || !canvas_->isRootCanvas()) return;
    if (canvas_->renderMode() == RenderMode::WorldSpace) {
        HandleWorldCanvas();
    } else {
        HandleScaleWithScreenSize();
    }
}

void CanvasScaler::HandleWorldCanvas() {
    SetScaleFactor(1.0f);
    SetReferencePixelsPerUnitOnCanvas(referencePixelsPerUnit_);
}

void CanvasScaler::HandleScaleWithScreenSize() {
    const Vector2 size = canvas_->renderingDisplaySize();
    // The logarithms need positive ratios; otherwise the canvas keeps its last values.
    if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || size.x <= 0.0f || size.y <= 0.0f)
        return;
    const float logWidth = std::log2(size.x / referenceResolution_.x);
    const float logHeight = std::log2(size.y / referenceResolution_.y);
    const float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving evenly: ratios of 2 and 0.5 at match 0.5
    // give 2^0 = 1, where a plain average would give 1.25.
    SetScaleFactor(std::pow(2.0f, logWidth + (logHeight - logWidth) * match));
    SetReferencePixelsPerUnitOnCanvas(referencePixelsPerUnit_);
}

void CanvasScaler::SetScaleFactor(float factor) {
    if (canvas_) canvas_->SetScaleFactor(factor);
}

void CanvasScaler::SetReferencePixelsPerUnitOnCanvas(float pixelsPerUnit) {
    if (canvas_) canvas_->SetReferencePixelsPerUnit(pixelsPerUnit);
}

}  // namespace engine

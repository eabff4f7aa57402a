/*
 * Resizes an image so that it covers its parent without distortion. Update compares the parent's
 * size with the one recorded at the last fit and refits on a difference; a new sprite alone does
 * not trigger it.
 */
#include "outgame/core/background/BackGroundSizeFitter.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void BackGroundSizeFitter::Start() {
    RecordParent();
    Fit();
}

void BackGroundSizeFitter::Update() {
    const engine::RectTransform* rect = parent.Get();
    if (!rect) return;
    if (rect->rect().width != parentSizeX || rect->rect().height != parentSizeY) Fit();
}

void BackGroundSizeFitter::RecordParent() {
    if (const engine::RectTransform* rect = parent.Get()) {
        parentSizeX = rect->rect().width;
        parentSizeY = rect->rect().height;
    }
}

void BackGroundSizeFitter::Fit() {
    engine::Image* image = backGroundImage.Get();
    const engine::RectTransform* rect = parent.Get();
    // Leaving early keeps the old recorded size, so after a resize Update tries again each frame
    // until a fit gets through.
    if (!image || !rect || !image->sprite()) return;
    const engine::Vector2 size = image->sprite()->pixelSize();
    bgImageHeight = size.y;
    bgImageWidth = size.x;
    if (bgImageWidth <= 0.0f || bgImageHeight <= 0.0f || engine::Screen::width() <= 0) return;
    bgImageAspect = bgImageHeight / bgImageWidth;
    screenAspect = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
    // A 1000 x 2000 picture (aspect 2) on a 1080 x 1920 screen (about 1.78) with a parent of the
    // same size becomes 1080 x 2160.
    const float width = rect->rect().width;
    const float height = rect->rect().height;
    engine::RectTransform* target = image->rectTransform();
    // In the parent's units (a scaled canvas's are not screen pixels).
    if (bgImageAspect > screenAspect)
        target->SetSizeDelta(engine::Vector2(width, width / bgImageWidth * bgImageHeight));
    else
        target->SetSizeDelta(engine::Vector2(height / bgImageHeight * bgImageWidth, height));
    RecordParent();
}

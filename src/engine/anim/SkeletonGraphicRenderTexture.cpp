/*
 * Draws a graphic in two steps: the figure into a target kept between draws, then that target over
 * the graphic's rect. It calls DrawFigure and not the graphic's Draw, which would come straight
 * back here while this component is enabled.
 */
#include "engine/anim/SkeletonGraphicRenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Material.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

float SmoothStep(float edge0, float edge1, float x) {
    // Equal edges make a hard step and avoid a division by zero.
    if (edge1 <= edge0) return x < edge0 ? 0.0f : 1.0f;
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void SkeletonGraphicRenderTexture::Draw(const GraphicDrawContext& context, const SkeletonGraphic& graphic) {
    const Rect destination = context.ToDevice(context.screenRect);
    // A rect that rounds to zero still gets a target of one pixel per side.
    const Vector2Int size(std::max(1, static_cast<int>(std::lround(destination.width))),
                          std::max(1, static_cast<int>(std::lround(destination.height))));
    if (!target_ || !(targetSize_ == size)) {
        target_ = context.device.CreateRenderTarget(size);
        targetSize_ = size;
    }
    if (!target_) return;
    const bool silhouette = displayMaterial != nullptr;
    context.device.SetRenderTarget(target_.get());
    // The target has its own origin, so the figure fills it from 0,0 at full alpha; fading waits
    // for the finished picture.
    graphic.DrawFigure(context.device,
                       Rect(0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)), 1.0f,
                       silhouette);
    context.device.SetRenderTarget(nullptr);
    context.device.SetClipRect(context.clip);
    DrawCommand shown;
    shown.texture = target_.get();
    shown.destination = destination;
    shown.color = Color(1.0f, 1.0f, 1.0f, context.alpha);
    if (silhouette) {
        const Color fill = displayMaterial->GetColor("_FillColor");
        const float cutoff = displayMaterial->GetFloat("_Cutoff");
        // With cutoff 0.5 and softness 1, t is 0.5 and the edge 0.5, so a fill alpha of 0.8 is
        // shown as 0.4.
        const float edge = SmoothStep(cutoff, cutoff + displayMaterial->GetFloat("_EdgeSoft"), 1.0f);
        shown.color = Color(fill.r, fill.g, fill.b, fill.a * edge);
    }
    if (shown.color.a > 0.0f) context.device.Draw(shown);
}

}  // namespace engine

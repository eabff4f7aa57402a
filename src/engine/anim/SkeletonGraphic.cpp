/*
 * Keeps an animation state in step with its skeleton data and draws the figure as one tinted rect,
 * either straight to the device or through the render texture component, which calls back into
 * DrawFigure.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/anim/SkeletonGraphicRenderTexture.h"
#include "engine/loop/Time.h"
#include "engine/render/RenderDevice.h"

namespace engine {

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // Built from data_ because `data` has been moved from; the previous state is destroyed, so
    // pointers taken earlier from AnimationStateOf dangle.
    state_ = std::make_unique<AnimationState>(data_);
}

void SkeletonGraphic::Update() {
    if (state_) state_->Update(Time::deltaTime());
}

void SkeletonGraphic::Draw(const GraphicDrawContext& context) {
    if (SkeletonGraphicRenderTexture* through = GetComponent<SkeletonGraphicRenderTexture>();
        through && through->isActiveAndEnabled()) {
        through->Draw(context, *this);
        return;
    }
    DrawFigure(context.device, context.ToDevice(context.screenRect), context.alpha, false);
}

void SkeletonGraphic::DrawFigure(RenderDevice& device, Rect destination, float alpha, bool white) const {
    const Color tint = material_.GetColor("_Color");
    const Color base = color();
    DrawCommand command;
    command.destination = destination;
    // Alphas multiply in both cases: tint 0.5, graphic 0.8 and `alpha` 0.5 give 0.2.
    command.color = white ? Color(1.0f, 1.0f, 1.0f, tint.a * base.a * alpha)
                          : Color(tint.r * base.r, tint.g * base.g, tint.b * base.b, tint.a * base.a * alpha);
    device.Draw(command);
}

}  // namespace engine

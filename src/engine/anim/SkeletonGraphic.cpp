#include "engine/anim/SkeletonGraphic.h"

#include "engine/loop/Time.h"
#include "engine/render/RenderDevice.h"

namespace engine {

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    state_ = std::make_unique<AnimationState>(data_);
}

void SkeletonGraphic::Update() {
    if (state_) state_->Update(Time::deltaTime());
}

void SkeletonGraphic::Draw(const GraphicDrawContext& context) {
    if (!material_.HasProperty("_Color")) return;
    const Color tint = material_.GetColor("_Color");
    const Color base = color();
    DrawCommand command;
    command.destination = context.ToDevice(context.screenRect);
    command.color = Color(tint.r * base.r, tint.g * base.g, tint.b * base.b, tint.a * base.a * context.alpha);
    context.device.Draw(command);
}

}  // namespace engine

#include "engine/ui/Image.h"

#include "engine/render/RenderDevice.h"

namespace engine {

void Image::Draw(const GraphicDrawContext& context) {
    DrawCommand command;
    if (sprite_ && sprite_->texture) {
        command.texture = sprite_->texture.get();
        command.source = sprite_->rect;
    }
    command.destination = context.ToDevice(context.screenRect);
    command.color = color();
    command.color.a *= context.alpha;
    if (command.color.a <= 0.0f) return;
    context.device.Draw(command);
}

}  // namespace engine

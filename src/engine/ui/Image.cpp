/*
 * Draws a sprite or a plain colour over the filled share of the rect. Source and destination are
 * narrowed by the same factor, so the sprite is cut off and not squeezed.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Draw(const GraphicDrawContext& context) {
    if (fillAmount_ <= 0.0f) return;
    DrawCommand command;
    if (sprite_ && sprite_->texture) {
        command.texture = sprite_->texture.get();
        command.source = sprite_->rect;
        if (fillAmount_ < 1.0f) {
            // An empty source means the whole texture, and scaling zero would leave it so. Spelled
            // out first, a texture 200 wide at fill 0.25 gives a source 50 wide.
            if (command.source.width <= 0.0f || command.source.height <= 0.0f)
                command.source = Rect(0.0f, 0.0f, static_cast<float>(command.texture->width()),
                                      static_cast<float>(command.texture->height()));
            command.source.width *= fillAmount_;
        }
    }
    Rect screen = context.screenRect;
    screen.width *= fillAmount_;
    command.destination = context.ToDevice(screen);
    DrawQuad(context, command, color());
}

}  // namespace engine

/*
 * Creates sprites that span a whole texture and measures sprites in pixels. Create leaves rect at
 * its default, and pixelSize uses the texture's size unless both sides of rect are positive.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

Vector2 Sprite::pixelSize() const {
    if (rect.width > 0.0f && rect.height > 0.0f) return rect.size();
    if (!texture) return Vector2::zero;
    return Vector2(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
}

}  // namespace engine

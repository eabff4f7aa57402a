/*
 * Draws a 64 by 64 pixel picture of a shape in code and wraps it in a sprite, so no image file is
 * needed. SpriteShapeByName turns a name into a shape, with case counting, and MakeShapeSprite
 * paints that shape, uploads it and sets 64 pixels per unit. Each call creates a new texture.
 */
#include "engine/render/ShapeSprites.h"

#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderServer.h"

namespace engine {

std::optional<SpriteShape> SpriteShapeByName(std::string_view name) {
    if (name == "Square") return SpriteShape::Square;
    if (name == "Disc") return SpriteShape::Disc;
    if (name == "FacingDisc") return SpriteShape::FacingDisc;
    return std::nullopt;
}

std::shared_ptr<const Sprite> MakeShapeSprite(SpriteShape shape) {
    RenderDevice* device = RenderServer::device();
    if (!device) return nullptr;
    constexpr int kSize = 64;
    PixelBuffer pixels(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Offset of the pixel's centre from the picture's centre, in picture widths: column 0
            // gives 0.5 / 64 - 0.5, about -0.492.
            const float dx = (x + 0.5f) / kSize - 0.5f;
            const float dy = (y + 0.5f) / kSize - 0.5f;
            // Anti-aliased edge one pixel wide.
            const float coverage = shape != SpriteShape::Square
                                       ? Mathf::Clamp01((0.5f - std::sqrt(dx * dx + dy * dy)) * kSize + 0.5f)
                                       : 1.0f;
            std::uint8_t* p = pixels.pixel(x, y);
            const float ex = dx + 0.22f, ey = dy - 0.12f;
            const bool eye = shape == SpriteShape::FacingDisc && ex * ex + ey * ey < 0.09f * 0.09f;
            p[0] = p[1] = p[2] = eye ? 30 : 255;
            // Coverage goes into alpha alone. The colour stays white out to the corners, so
            // filtering across the edge picks up no dark colour.
            p[3] = static_cast<std::uint8_t>(coverage * 255.0f);
        }
    // One texture spans one world unit.
    return Sprite::Create(device->CreateTexture(pixels), static_cast<float>(kSize));
}

}  // namespace engine

#pragma once
// A sprite: a rectangle of a texture with a pivot and a pixels-per-unit scale. Plain value, shared
// by pointer between renderers (std::shared_ptr<const Sprite>).
#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    // Texture pixels, origin top left; zero size: the whole texture.
    Rect rect;
    // Normalised in the sprite rect, origin bottom left: (0.5, 0.5) is the centre.
    Vector2 pivot{0.5f, 0.5f};
    // Texture pixels per world unit.
    float pixelsPerUnit = 100.0f;

    // The whole texture, centred.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture> texture,
                                                float pixelsPerUnit = 100.0f);

    // Size in texture pixels (the rect, or the whole texture).
    Vector2 pixelSize() const;
    // Size in world units.
    Vector2 worldSize() const { return pixelsPerUnit > 0.0f ? pixelSize() / pixelsPerUnit : Vector2::zero; }
};

}  // namespace engine

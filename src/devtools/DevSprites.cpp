#include "devtools/DevSprites.h"

#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/render/RenderServer.h"

std::shared_ptr<const engine::Sprite> MakeDevSprite(DevSpriteShape shape) {
    engine::RenderDevice* device = engine::RenderServer::device();
    if (!device) return nullptr;
    constexpr int kSize = 64;
    engine::PixelBuffer pixels(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f) / kSize - 0.5f;
            const float dy = (y + 0.5f) / kSize - 0.5f;
            // Anti-aliased edge one pixel wide.
            const float coverage =
                shape == DevSpriteShape::Disc
                    ? engine::Mathf::Clamp01((0.5f - std::sqrt(dx * dx + dy * dy)) * kSize + 0.5f)
                    : 1.0f;
            std::uint8_t* p = pixels.pixel(x, y);
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(coverage * 255.0f);
        }
    // One texture spans one world unit.
    return engine::Sprite::Create(device->CreateTexture(pixels), static_cast<float>(kSize));
}

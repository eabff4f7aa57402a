/*
 * Makes one opaque white sprite on demand and hands the same one back until a different device
 * asks.
 */
#include "engine/render/WhiteSquare.h"

#include <cstdint>

#include "engine/render/RenderDevice.h"

namespace engine {

const std::shared_ptr<const Sprite>& WhiteSquare::For(RenderDevice* device) {
    // Devices are compared by address, so calls with the same device return the held sprite, and a
    // null device drops it.
    if (device != device_) {
        sprite_.reset();
        device_ = device;
        if (device) {
            // 4 pixels per side, 4 pixels per unit.
            constexpr int kSize = 4;
            PixelBuffer pixels(kSize, kSize);
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    std::uint8_t* p = pixels.pixel(x, y);
                    p[0] = p[1] = p[2] = p[3] = 255;
                }
            sprite_ = Sprite::Create(device->CreateTexture(pixels), static_cast<float>(kSize));
        }
    }
    return sprite_;
}

}  // namespace engine

#pragma once
// Pixels on the CPU (PixelBuffer) and a texture a render device made from them. Textures are
// shared: sprites and text labels hold them by shared_ptr; a texture stays valid after its
// device is uninstalled (it then draws nowhere).
#include <cstdint>
#include <vector>

namespace engine {

// Straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom, no padding.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    PixelBuffer() = default;
    PixelBuffer(int width, int height)
        : width(width), height(height), rgba(static_cast<std::size_t>(width) * height * 4) {}
    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* pixel(int x, int y) const {
        return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    }
};

class Texture {
  public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }

  protected:
    Texture(int width, int height) : width_(width), height_(height) {}

  private:
    int width_;
    int height_;
};

}  // namespace engine

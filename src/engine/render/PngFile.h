#pragma once
// PNG files of pixel buffers (SDL2_image). Writes are atomic: readers see the old file or the
// whole new one.
#include <optional>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class PngFile {
  public:
    // false (and `error` says why) when the pixels are empty or the file cannot be written.
    static bool Write(const std::string& path, const PixelBuffer& pixels, std::string* error = nullptr);
    // nullopt when the file is missing or not an image.
    static std::optional<PixelBuffer> Read(const std::string& path);
};

}  // namespace engine

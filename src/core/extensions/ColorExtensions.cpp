/*
 * Both overloads share one weighted sum over channels from 0 to 1 and keep alpha unchanged.
 */
#include "core/extensions/ColorExtensions.h"

#include <cstdint>

namespace {

float Gray(float r, float g, float b) {
    const engine::Vector3& f = ColorExtensions::GrayScaleFactor;
    return r * f.x + g * f.y + b * f.z;
}

}  // namespace

engine::Color ColorExtensions::ToGrayScale(engine::Color color) {
    const float gray = Gray(color.r, color.g, color.b);
    return engine::Color(gray, gray, gray, color.a);
}

engine::Color32 ColorExtensions::ToGrayScale(engine::Color32 color) {
    const float gray = Gray(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f);
    // The cast drops the fraction: pure red (255, 0, 0) gives about 76.2, stored as 76.
    const auto value = static_cast<std::uint8_t>(static_cast<int>(gray * 255.0f));
    return engine::Color32(value, value, value, color.a);
}

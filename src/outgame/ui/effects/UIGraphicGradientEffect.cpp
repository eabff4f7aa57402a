/*
 * Replaces vertex colours with a horizontal blend of two colours, quantising each channel through
 * Byte.
 */
#include "outgame/ui/effects/UIGraphicGradientEffect.h"

#include <algorithm>
#include <cmath>

namespace {

// A channel as the 8-bit value it is stored as.
float Byte(float channel) {
    // Clamping first keeps the result within 0 to 1. A channel of 0.5 scales to 127.5, rounds to
    // 128 and comes back as 128 / 255, about 0.502.
    return std::round(std::clamp(channel, 0.0f, 1.0f) * 255.0f) / 255.0f;
}

}  // namespace

void UIGraphicGradientEffect::ModifyMesh(std::vector<engine::GeometryVertex>& triangleStream) {
    for (engine::GeometryVertex& vertex : triangleStream) {
        const float t = std::clamp(vertex.texCoord.x, 0.0f, 1.0f);
        vertex.color = engine::Color(Byte(beginColor.r + (endColor.r - beginColor.r) * t),
                                     Byte(beginColor.g + (endColor.g - beginColor.g) * t),
                                     Byte(beginColor.b + (endColor.b - beginColor.b) * t),
                                     Byte(beginColor.a + (endColor.a - beginColor.a) * t));
    }
}

/*
 * Multiplies vertex colours by a vertical blend of two colours, so white at both ends changes
 * nothing. With top alpha 1 and bottom alpha 0, a corner at v 0.25 keeps 0.75 of its alpha.
 */
#include "outgame/ui/effects/UIVerticalGradientEffect.h"

#include <algorithm>

void UIVerticalGradientEffect::ModifyMesh(std::vector<engine::GeometryVertex>& triangleStream) {
    for (engine::GeometryVertex& vertex : triangleStream) {
        const float v = std::clamp(vertex.texCoord.y, 0.0f, 1.0f);
        const engine::Color shade(
            topColor.r + (bottomColor.r - topColor.r) * v, topColor.g + (bottomColor.g - topColor.g) * v,
            topColor.b + (bottomColor.b - topColor.b) * v, topColor.a + (bottomColor.a - topColor.a) * v);
        vertex.color = vertex.color * shade;
    }
}

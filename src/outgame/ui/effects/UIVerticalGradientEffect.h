#pragma once
// A mesh effect that shades the graphic on its object from top to bottom: each corner's colour is
// multiplied by topColor + (bottomColor - topColor) * v, v its texture coordinate's y (0 at the
// top) clamped to 0..1.
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/Graphic.h"

class UIVerticalGradientEffect : public engine::Behaviour, public engine::IMeshModifier {
  public:
    engine::Color topColor = engine::Color::white;
    engine::Color bottomColor = engine::Color::white;

    void ModifyMesh(std::vector<engine::GeometryVertex>& triangleStream) override;
};

#pragma once
// A mesh effect that colours the graphic on its object from left to right: each corner takes
// beginColor + (endColor - beginColor) * t, t its first texture coordinate's x clamped to 0..1,
// stored as 8-bit channels; the graphic's own tint is discarded (the canvas groups' alpha still
// fades it).
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/Graphic.h"

class UIGraphicGradientEffect : public engine::Behaviour, public engine::IMeshModifier {
  public:
    engine::Color beginColor = engine::Color::white;
    engine::Color endColor = engine::Color::white;

    void ModifyMesh(std::vector<engine::GeometryVertex>& triangleStream) override;
};

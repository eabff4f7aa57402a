#pragma once
// Grey-scale versions of colours (portraits of locked characters, received login-bonus cells).
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class ColorExtensions {
  public:
    // Weights of red, green and blue in the grey value.
    static constexpr engine::Vector3 GrayScaleFactor{0.299f, 0.587f, 0.114f};

    // g = 0.299 r + 0.587 g + 0.114 b; returns (g, g, g, a).
    static engine::Color ToGrayScale(engine::Color color);
    // The same on channels divided by 255; the grey value times 255 truncated to a byte.
    static engine::Color32 ToGrayScale(engine::Color32 color);
};

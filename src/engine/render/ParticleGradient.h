#pragma once
// The colour descriptions of the particle stand-in: a gradient of colour keys and alpha keys
// (each interpolated linearly over 0..1, held beyond its first and last key), and the
// min-max form a particle colour takes (one colour, a pair of colours, one gradient or a pair).
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;  // alpha unused
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

class Gradient {
  public:
    // Keys in any order; they are kept sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void SetAlphaKeys(std::vector<GradientAlphaKey> alphaKeys);

    // White without colour keys, opaque without alpha keys.
    Color Evaluate(float time) const;

  private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

enum class ParticleSystemGradientMode : int { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3 };

struct MinMaxGradient {
    MinMaxGradient() = default;
    MinMaxGradient(Color c) : color(c) {}  // NOLINT: a colour is a gradient description
    MinMaxGradient(Color min, Color max)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}
    MinMaxGradient(Gradient g)
        : mode(ParticleSystemGradientMode::Gradient), gradient(std::move(g)) {}  // NOLINT
    MinMaxGradient(Gradient min, Gradient max)
        : mode(ParticleSystemGradientMode::TwoGradients),
          gradientMin(std::move(min)),
          gradientMax(std::move(max)) {}

    // The colour at `time` (0..1) for a particle's own blend `blend` (0..1) between the pair.
    Color Evaluate(float time, float blend) const;

    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color color = Color::white;
    Color colorMin = Color::white;
    Color colorMax = Color::white;
    Gradient gradient;
    Gradient gradientMin;
    Gradient gradientMax;
};

}  // namespace engine

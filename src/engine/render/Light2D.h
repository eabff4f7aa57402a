#pragma once
// A 2D light's parameters: a global light (colour and intensity over the whole scene) or a spot
// light (colour, intensity, inner and outer angle in degrees, inner and outer radius, falloff).
// A stand-in: the renderer does not light sprites yet; the values are kept for it.
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"

namespace engine {

class Light2D : public Behaviour {
  public:
    enum class LightType : int { Global = 0, Point = 1 };

    LightType lightType = LightType::Global;
    Color color = Color::white;
    float intensity = 1.0f;
    float pointLightInnerAngle = 360.0f;
    float pointLightOuterAngle = 360.0f;
    float pointLightInnerRadius = 0.0f;
    float pointLightOuterRadius = 1.0f;
    float falloffIntensity = 0.5f;
};

}  // namespace engine

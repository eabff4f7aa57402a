#pragma once
// Fits camera-drawn content to the screen's proportions by scaling its rect.
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

// Scales its rect for camera-drawn content so that a referenceResolution layout fits the main
// camera's share of the safe area: l = 2^lerp(log2(a / ref.x), log2(c / ref.y), match), with
// a = viewport width * safe width and c = viewport height * safe height. Compares its inputs every
// frame and recomputes only when they changed.
class AspectAdjuster : public engine::Behaviour {
  public:
    static constexpr float kLogBase = 2.0f;

    engine::Vector2 referenceResolution{1080.0f, 2400.0f};
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0.0f;
    engine::ObjectRef<engine::Canvas> canvas;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Recompute(float a, float c);

    engine::ObjectRef<engine::RectTransform> refRect;
    float m_width = -1.0f;
    float m_height = -1.0f;
    float m_matchWidthOrHeight = 0.0f;
};

#pragma once
// A coin that hops once: its height over 45 frame units of the action clock follows jumpCurve
// (evaluated at the elapsed share, so past 1 at the last frame); then it removes its object.
#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class EffectCoin : public engine::Behaviour {
  public:
    static constexpr float kJumpFrames = 45.0f;

    engine::AnimationCurve jumpCurve;
    float timer = 0.0f;
    engine::Vector3 originalPosition;

  protected:
    void Start() override;
    void Update() override;
};

#pragma once
// A fill gauge of the out-game kit. Partial: SetUp puts the fill at the current ratio; the
// animation toward the target ratio comes with the out-game screens that animate it.
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Image;
}

struct AnimationGaugeParam {
    AnimationGaugeParam(float current, float target) : Current(current), Target(target) {}

    float Current;
    float Target;
};

class AnimationGauge : public engine::Behaviour {
  public:
    // The image whose fill amount shows the ratio.
    engine::ObjectRef<engine::Image> gaugeImage;

    // The fill at param.Current, clamped to 0..1.
    void SetUp(const AnimationGaugeParam& param);
    float CurrentRatio() const { return currentRatio_; }
    float TargetRatio() const { return targetRatio_; }

  private:
    float currentRatio_ = 0.0f;
    float targetRatio_ = 0.0f;
};

#pragma once
// A gauge whose image's horizontal scale is the shown ratio (0..1): SetUp shows the current ratio,
// ImmediateReflection the target at once, ProgressAnimation grows to the target over 2 s (the
// tweens' default ease, bound to the gauge's object; a cancellation of either token kills the tween and ends
// the wait without an error), AnimationSkip ends a running one at its target. The other axes keep their
// scale.
#include <memory>
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

struct AnimationGaugeParam {
    AnimationGaugeParam(double currentRatio, double targetRatio)
        : CurrentRatio(currentRatio), TargetRatio(targetRatio) {}

    double CurrentRatio;
    double TargetRatio;
};

class AnimationGauge : public engine::Behaviour {
  public:
    static constexpr float kProgressSeconds = 2.0f;

    // The image whose horizontal scale shows the ratio.
    engine::ObjectRef<engine::Image> gaugeImage;

    void SetUp(const AnimationGaugeParam& param);
    void ImmediateReflection(const AnimationGaugeParam& param);
    engine::Task<void> ProgressAnimation(engine::CancellationToken ct);
    void AnimationSkip();

    // The ratios of the last parameter given; 0 before any.
    double CurrentRatio() const { return displayParam ? displayParam->CurrentRatio : 0.0; }
    double TargetRatio() const { return displayParam ? displayParam->TargetRatio : 0.0; }
    // The horizontal scale shown now.
    float ShownRatio() const;

  private:
    void SetScaleX(float ratio);

    std::optional<AnimationGaugeParam> displayParam;
    engine::Tween animationSequence;
    std::unique_ptr<engine::CancellationTokenSource> gaugeAnimationCancellationTokenSource;
};

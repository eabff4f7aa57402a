/*
 * Draws a ratio as an image's horizontal scale and moves it with a tween. The stored parameter
 * supplies the target, so SetUp or ImmediateReflection has to come before ProgressAnimation, which
 * otherwise returns at once. The tween and its token source are members so that AnimationSkip can
 * end a run from outside.
 */
#include "outgame/ui/widgets/AnimationGauge.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

void AnimationGauge::SetScaleX(float ratio) {
    engine::Image* image = gaugeImage.Get();
    if (!image) return;
    engine::Vector3 scale = image->transform()->localScale();
    scale.x = ratio;
    image->transform()->SetLocalScale(scale);
}

float AnimationGauge::ShownRatio() const {
    const engine::Image* image = gaugeImage.Get();
    return image ? image->transform()->localScale().x : 0.0f;
}

void AnimationGauge::SetUp(const AnimationGaugeParam& param) {
    displayParam = param;
    SetScaleX(static_cast<float>(param.CurrentRatio));
}

void AnimationGauge::ImmediateReflection(const AnimationGaugeParam& param) {
    displayParam = param;
    SetScaleX(static_cast<float>(param.TargetRatio));
}

engine::Task<void> AnimationGauge::ProgressAnimation(engine::CancellationToken ct) {
    if (!displayParam || !gaugeImage) co_return;
    // Linked, so the caller's token, the destruction of this object and AnimationSkip can each end
    // the wait.
    gaugeAnimationCancellationTokenSource = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({ct, GetCancellationTokenOnDestroy()}));
    const engine::CancellationToken token = gaugeAnimationCancellationTokenSource->Token();
    // A repeated call stops the earlier tween, so two of them do not write the scale at once.
    animationSequence.Kill();
    const engine::ObjectRef<AnimationGauge> self(this);
    // Starts at the scale shown now rather than at CurrentRatio: a restart at 0.4 goes on from 0.4
    // without a jump.
    animationSequence = engine::Tween::To(
                            [self](float ratio) {
                                if (AnimationGauge* gauge = self.Get()) gauge->SetScaleX(ratio);
                            },
                            ShownRatio(), static_cast<float>(displayParam->TargetRatio), kProgressSeconds)
                            .SetLink(gameObject());
    const engine::Tween running = animationSequence;
    try {
        co_await running.ToTask(token);
    } catch (const engine::OperationCanceledException&) {
        // A cancelled gauge is no error for its caller.
    }
}

void AnimationGauge::AnimationSkip() {
    // Completed first: a cancellation kills the tween without its end.
    animationSequence.Kill(true);
    if (gaugeAnimationCancellationTokenSource) gaugeAnimationCancellationTokenSource->Cancel();
}

/*
 * Runs alpha tweens on a canvas group, with FadeIn and FadeOut both ending in FadeTo, which keeps
 * the current tween in running_.
 */
#include "outgame/ui/fades/CanvasGroupFader.h"

#include "engine/ui/CanvasGroup.h"

void CanvasGroupFader::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

engine::Task<void> CanvasGroupFader::FadeIn(engine::CancellationToken cancellationToken, bool fromZeroAlpha) {
    if (fromZeroAlpha) SetAlpha(0.0f);
    return FadeTo(1.0f, std::move(cancellationToken));
}

engine::Task<void> CanvasGroupFader::FadeOut(engine::CancellationToken cancellationToken) {
    return FadeTo(0.0f, std::move(cancellationToken));
}

engine::Task<void> CanvasGroupFader::FadeTo(float target, engine::CancellationToken cancellationToken) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) co_return;
    // Two live tweens would both write the same alpha, so the old one goes first.
    running_.Kill();
    // The setter holds a reference it rechecks on each call, because the group may be destroyed
    // mid-fade.
    engine::ObjectRef<engine::CanvasGroup> ref(group);
    running_ = engine::Tween::To(
        [ref](float alpha) {
            if (engine::CanvasGroup* g = ref.Get()) g->SetAlpha(alpha);
        },
        group->alpha(), target, FadeDurationSec);
    running_.SetLink(gameObject());
    // A later fade reassigns running_ while this one is suspended, so it awaits its own handle.
    engine::Tween tween = running_;
    co_await tween.ToTask(std::move(cancellationToken));
}

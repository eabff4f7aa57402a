/*
 * Runs a toast's life from activation to self-destruction. The active flag links the two halves:
 * InAnimationTasklet switches the object on, which through OnEnable calls off a pending
 * destruction, and off at the end, which through OnDisable starts the countdown for the next one.
 * Two token sources are kept apart: currentCts belongs to the show, cts to the countdown.
 */
#include "outgame/core/notifications/UINotificationBase.h"

#include <algorithm>

#include "engine/anim/SpriteAnimator.h"
#include "engine/object/GameObject.h"
#include "engine/task/Waits.h"
#include "engine/timeline/PlayableDirector.h"

engine::Task<void> UINotificationBase::InAnimationTasklet(engine::CancellationToken cancellationToken) {
    gameObject()->SetActive(true);
    ResetAnimation();
    // Without an animator this is false at once and the object is hidden again in the same call;
    // inside the loop the animator is therefore known to exist.
    while (IsPlayingAnimation()) {
        const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        onAnimationPlaying(std::clamp(state.normalizedTime, 0.0f, 1.0f), cancellationToken);
        co_await engine::Yield(engine::PlayerLoopTiming::Update, cancellationToken);
        // Placed after the wait, so the timeline follows the state as it stands in the new frame.
        ShowTimelineAtStateTime();
    }
    gameObject()->SetActive(false);
}

void UINotificationBase::ResetAnimation() {
    engine::SpriteAnimator* player = animator.Get();
    if (!player) return;
    player->Play(kShowState, 0, 0.0f);
    // Evaluated right away, or the first frame would still show the pose in which the previous
    // show ended.
    ShowTimelineAtStateTime();
}

void UINotificationBase::ShowTimelineAtStateTime() {
    engine::PlayableDirector* director = timeline.Get();
    engine::SpriteAnimator* player = animator.Get();
    if (!director || !player) return;
    const engine::AnimatorStateInfo state = player->GetCurrentAnimatorStateInfo(0);
    // Normalized time is a share of the length: 0.5 of a 0.8 s state puts the director at 0.4 s.
    // The clamp holds the last pose once the state has run past its end.
    director->SetTime(static_cast<double>(std::clamp(state.normalizedTime, 0.0f, 1.0f) * state.length));
    director->Evaluate();
}

bool UINotificationBase::IsPlayingAnimation() const {
    const engine::SpriteAnimator* player = animator.Get();
    if (!player) return false;
    const engine::AnimatorStateInfo state = player->GetCurrentAnimatorStateInfo(0);
    return state.length > state.normalizedTime;
}

void UINotificationBase::RenewShowSource() {
    // Cancelled before it is replaced: tokens already handed out belong to the old source and
    // would otherwise never fire.
    currentCts.Cancel();
    currentCts = engine::CancellationTokenSource();
}

void UINotificationBase::onAnimationPlaying(float, engine::CancellationToken) {}

void UINotificationBase::SetAnimatorSpeed(float speed) {
    if (engine::SpriteAnimator* player = animator.Get()) player->speed = speed;
}

void UINotificationBase::OnEnable() {
    if (cts) cts->Cancel();
    cts.reset();
}

void UINotificationBase::OnDisable() {
    cts = std::make_unique<engine::CancellationTokenSource>();
    DestroyAfterDelayAsync(cts->Token()).Forget();
}

void UINotificationBase::OnDestroy() {
    if (cts) cts->Cancel();
    cts.reset();
    currentCts.Cancel();
}

engine::Task<void> UINotificationBase::DestroyAfterDelayAsync(engine::CancellationToken token) {
    // Milliseconds to seconds: 10000 gives 10 s. OrCanceled turns a cancellation into a result
    // that can be tested.
    const engine::WaitResult waited = co_await engine::Delay(static_cast<float>(destroyTime) / 1000.0f, false,
                                                             engine::PlayerLoopTiming::Update, token)
                                          .OrCanceled();
    // Cancelled means the toast was shown again or is already being destroyed, so it must not be
    // destroyed here.
    if (waited == engine::WaitResult::Canceled) co_return;
    engine::Object::Destroy(gameObject());
}

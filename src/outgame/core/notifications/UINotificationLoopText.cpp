/*
 * Drives a text banner that can freeze in the middle of its animation. The static calls go through
 * Start, which hides the present banner and has the manager create or reuse one; what differs is
 * isPaused. SetParam clears it, so the first frame at or past half-way starts HoldAsync, while
 * Show sets it beforehand and so lets the animation run through.
 */
#include "outgame/core/notifications/UINotificationLoopText.h"

#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "outgame/core/notifications/UINotificationWaits.h"

using Type = UINotificationManager::NotificationType;

engine::Task<UINotificationLoopText*> UINotificationLoopText::Start(std::string text) {
    Hide();
    auto param = std::make_shared<UINotificationLoopTextParam>();
    param->Text = std::move(text);
    UINotificationManager* manager = co_await UINotificationWaits::Manager();
    if (!manager) co_return nullptr;
    const engine::CancellationToken none;
    UINotificationBase* toast =
        co_await manager->CreateUINotificationAsync(Type::UINotificationLoopText, param, none);
    // The cast gives nullptr for a missing toast as well as for one of another type, so callers
    // need a single check.
    co_return dynamic_cast<UINotificationLoopText*>(toast);
}

engine::Task<void> UINotificationLoopText::Show(std::string text) {
    UINotificationLoopText* banner = co_await Start(std::move(text));
    if (!banner) co_return;
    // Played to its end: the half-way hold never starts.
    banner->isPaused = true;
    const engine::ObjectRef<engine::GameObject> shown(banner->gameObject());
    // The token of this very show: when a later banner renews the source, this wait ends too, even
    // if the same object is still visible with the new text.
    const engine::CancellationToken showToken = banner->CurrentToken();
    co_await UINotificationWaits::UntilHidden(shown, showToken);
}

engine::Task<void> UINotificationLoopText::ShowAndPause(std::string text) {
    co_await Start(std::move(text));
}

engine::Task<void> UINotificationLoopText::Loop(std::function<std::string()> getText,
                                                engine::CancellationToken cancellationToken) {
    UINotificationLoopText* started = co_await Start(getText());
    if (!started) co_return;
    // Each pass looks the banner up again, because the object may be destroyed during the delay;
    // the loop then ends without hiding anything.
    const engine::ObjectRef<UINotificationLoopText> banner(started);
    while (!cancellationToken.IsCancellationRequested()) {
        UINotificationLoopText* shown = banner.Get();
        if (!shown) co_return;
        shown->SetText(getText());
        // The delay is not given the token, so a cancellation is noticed by the loop condition, up
        // to 0.15 s later, and the Hide below is still reached.
        co_await engine::Delay(kLoopRefreshSeconds, false, engine::PlayerLoopTiming::Update);
    }
    Hide();
}

void UINotificationLoopText::Hide() {
    if (UINotificationManager* manager = UINotificationManager::Instance())
        manager->Hide(Type::UINotificationLoopText);
}

void UINotificationLoopText::SetParam(std::shared_ptr<UINotificationParamBase> param) {
    // The object may come from an earlier show that was holding: without this reset the new one
    // would start at speed 0 or never pause. It is done before the record is checked, so it
    // applies to an unfitting record too.
    isPaused = false;
    SetAnimatorSpeed(1.0f);
    auto loopText = std::dynamic_pointer_cast<UINotificationLoopTextParam>(std::move(param));
    if (!loopText) return;
    localParam = std::move(loopText);
    SetText(localParam->Text);
}

void UINotificationLoopText::SetText(const std::string& shown) {
    if (engine::Text* label = text.Get()) label->SetText(shown);
}

void UINotificationLoopText::onAnimationPlaying(float progress, engine::CancellationToken cancellationToken) {
    // Progress 0.49 passes by, 0.5 starts the hold. The flag is set before HoldAsync starts, so
    // the following frames, which report the same frozen progress, do not start another.
    if (progress < 0.5f || isPaused) return;
    isPaused = true;
    HoldAsync(std::move(cancellationToken)).Forget();
}

// Held until the show's token fires (the next banner's show); Hide does not fire it.
engine::Task<void> UINotificationLoopText::HoldAsync(engine::CancellationToken cancellationToken) {
    // At speed 0 the state's time stands still, so the show loop in the base keeps running and the
    // banner stays visible.
    SetAnimatorSpeed(0.0f);
    // The token is tested here and not passed to Yield, so that the coroutine reaches the line
    // that restores the speed.
    while (!cancellationToken.IsCancellationRequested())
        co_await engine::Yield(engine::PlayerLoopTiming::Update);
    SetAnimatorSpeed(1.0f);
}

/*
 * Shows one text toast and waits for its end, with an optional hold half-way through the
 * animation. The two static entry points build a record and share ShowCore, which gets the
 * manager, has it restart the toast object and then polls until that object is hidden. On the
 * instance, SetParam resets the hold state and writes the text, and onAnimationPlaying starts the
 * hold; isPaused limits it to one hold per SetParam.
 */
#include "outgame/core/notifications/UINotificationTextOnly.h"

#include "engine/log/Debug.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "outgame/core/notifications/UINotificationWaits.h"

using Type = UINotificationManager::NotificationType;

engine::Task<void> UINotificationTextOnly::Show(std::string text) {
    auto param = std::make_shared<UINotificationTextOnlyParam>();
    param->Text = std::move(text);
    return ShowCore(std::move(param));
}

engine::Task<void> UINotificationTextOnly::ShowAndPause(std::string text, float pauseTime) {
    auto param = std::make_shared<UINotificationTextOnlyParam>();
    param->Text = std::move(text);
    param->pauseTime = pauseTime;
    return ShowCore(std::move(param));
}

engine::Task<void> UINotificationTextOnly::ShowCore(std::shared_ptr<UINotificationTextOnlyParam> param) {
    engine::Debug::Log("[UINotificationTextOnly] Show: \"" + param->Text + "\"");
    UINotificationManager* manager = co_await UINotificationWaits::Manager();
    if (!manager) co_return;
    // Nothing cancels the load from here; a newer show ends only the wait below, through
    // showToken.
    const engine::CancellationToken none;
    UINotificationBase* toast =
        co_await manager->CreateUINotificationAsync(Type::UINotificationTextOnly, param, none);
    if (!toast) co_return;
    const engine::ObjectRef<engine::GameObject> shown(toast->gameObject());
    // Read before the next co_await, because a later show renews the source and CurrentToken would
    // then return that show's token.
    const engine::CancellationToken showToken = toast->CurrentToken();
    co_await UINotificationWaits::UntilHidden(shown, showToken);
}

void UINotificationTextOnly::SetParam(std::shared_ptr<UINotificationParamBase> param) {
    // Both resets run before the type check, so even a null record releases an animator that a
    // cancelled hold left at speed 0.
    isPaused = false;
    SetAnimatorSpeed(1.0f);
    auto textOnly = std::dynamic_pointer_cast<UINotificationTextOnlyParam>(std::move(param));
    if (!textOnly) return;
    localParam = std::move(textOnly);
    if (engine::Text* label = text.Get()) label->SetText(localParam->Text);
}

void UINotificationTextOnly::onAnimationPlaying(float progress, engine::CancellationToken cancellationToken) {
    // With pauseTime 1.5, a call at progress 0.48 returns, one at 0.52 starts the hold, and later
    // ones return on isPaused.
    if (!localParam || !(localParam->pauseTime > 0.0f) || progress < 0.5f || isPaused) return;
    isPaused = true;
    PauseAndResumeAnimatorAsync(std::move(cancellationToken)).Forget();
}

engine::Task<void> UINotificationTextOnly::PauseAndResumeAnimatorAsync(
    engine::CancellationToken cancellationToken) {
    SetAnimatorSpeed(0.0f);
    const engine::WaitResult waited =
        co_await engine::Delay(localParam->pauseTime, false, engine::PlayerLoopTiming::Update,
                               cancellationToken)
            .OrCanceled();
    // A cancelled hold leaves the speed at 0: the next SetParam sets it back.
    if (waited == engine::WaitResult::Canceled) co_return;
    // isPaused stays true: progress is already past the half, and clearing the flag here would
    // start another hold on the next call.
    SetAnimatorSpeed(1.0f);
}

/*
 * Carries a popup from creation to destruction. Awake sets the starting alphas, Setup binds the
 * ways to close and starts the opening animation, and CloseActionAsync plays the closing one and
 * destroys the object, which ends in OnDestroy. Animations run as tasks nobody waits for; waiters
 * watch the shared state_ instead, which outlives the component. The background fades depend on
 * how many popups the manager counts, so the moment of registration matters.
 */
#include "outgame/ui/popups/PopupControllerBase.h"

#include "core/sound/UiSound.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/task/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/EventTrigger.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/fades/CanvasGroupFader.h"
#include "outgame/ui/popups/PopupManager.h"
#include "outgame/ui/popups/TouchGuardHold.h"

// Without a manager the count is 0, which Awake treats as no other popup being open.
int PopupControllerBase::OpenPopupCount() {
    PopupManager* manager = PopupManager::Instance();
    return manager ? manager->GetPopupCount() : 0;
}

void PopupControllerBase::Awake() {
    if (CanvasGroupFader* fader = frameFader.Get()) fader->SetAlpha(0.0f);
    // Not registered yet: other popups are open when the count is not 0.
    if (CanvasGroupFader* fader = backgroundFader.Get()) fader->SetAlpha(OpenPopupCount() != 0 ? 1.0f : 0.0f);
}

// Drops the outside callbacks, so they cannot run for a destroyed popup, and sets the flag that
// frees waiters when no close took place.
void PopupControllerBase::OnDestroy() {
    OnCloseCallBack = nullptr;
    OnInAnimationEnd = nullptr;
    state_->destroyed = true;
    // Moved out and cleared before the call, so the callback runs at most once.
    if (std::function<void()> callback = std::move(OnDestroyCallback)) {
        OnDestroyCallback = nullptr;
        callback();
    }
}

void PopupControllerBase::Setup(std::shared_ptr<OutGamePopupParamBase> param) {
    KorvoButton* close = closeButton.Get();
    if (close) close->CustomOnClickCallBack = [this] { Close(); };
    // An unset override keeps the active state the button already has.
    if (param && param->OverrideCloseButtonActiveState && close)
        close->gameObject()->SetActive(*param->OverrideCloseButtonActiveState);
    onAndroidBackKey_ = [this] { Close(); };
    if (engine::EventTrigger* trigger = backGroudTouchEventTrigger.Get()) {
        trigger->AddListener(engine::EventTriggerType::PointerClick,
                             [this](engine::PointerEventData&) { OnClickBG(); });
        engine::Transform* area = trigger->transform();
        engine::Vector3 scale = area->localScale();
        scale.x = 2.0f;
        area->SetLocalScale(scale);
    }
    // The frame has to be at zero before the animation, which scales it from its current size to
    // 1.
    InitializeScale();
    InAnimationTasklet().Forget();
}

std::string PopupControllerBase::BackKeyName() const {
    return gameObject()->name();
}

void PopupControllerBase::OnAndroidBackKey() {
    if (onAndroidBackKey_) onAndroidBackKey_();
}

void PopupControllerBase::OnClickBG() {
    UiSound::Play(UiSound::BuiltInSound::TAP_CANCEL);
    Close();
}

void PopupControllerBase::Close() {
    CloseActionAsync().Forget();
}

void PopupControllerBase::InitializeScale() {
    if (engine::GameObject* frame = flame.Get()) frame->transform()->SetLocalScale(engine::Vector3::zero);
}

void PopupControllerBase::SetBackgroundActive(bool active) {
    if (engine::EventTrigger* trigger = backGroudTouchEventTrigger.Get())
        trigger->gameObject()->SetActive(active);
}

void PopupControllerBase::SetCloseButtonEnable(bool isEnable) {
    if (KorvoButton* close = closeButton.Get()) close->SetButtonEnable(isEnable);
}

engine::Task<void> PopupControllerBase::BeforeAnimationIn() {
    co_await engine::NextFrame(GetCancellationTokenOnDestroy());
}

// The inner block ends the touch guard before OnInAnimationEnd runs. The flag is set after that
// callback, so IsInAnimationEnd() is still false inside it.
engine::Task<void> PopupControllerBase::InAnimationTasklet() {
    co_await BeforeAnimationIn();
    {
        TouchGuardHold guard;
        co_await CreateInAnimationTask();
    }
    if (OnInAnimationEnd) OnInAnimationEnd();
    isInAnimationEnd = true;
}

engine::Task<void> PopupControllerBase::CreateInAnimationTask() {
    engine::GameObject* frame = flame.Get();
    if (!frame) co_return;
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    engine::Tween scale = engine::TweenShortcuts::DOScale(frame->transform(), 1.0f, kInAnimationSeconds);
    scale.SetEase(engine::Ease::OutBack);
    engine::Task<void> grow = scale.ToTask(token);
    engine::Task<void> frameFade;
    if (CanvasGroupFader* fader = frameFader.Get()) frameFade = fader->FadeIn(token);
    engine::Task<void> backgroundFade;
    if (CanvasGroupFader* fader = backgroundFader.Get()) {
        // The popup is registered by now, unlike in Awake, so 1 means it is alone and its
        // background fades in. With a second popup the count is 2 and the background goes straight
        // to full alpha.
        if (OpenPopupCount() == 1) {
            backgroundFade = fader->FadeIn(token);
        } else {
            fader->SetAlpha(1.0f);
        }
    }
    // Scale and fades were all started above, so they overlap; awaiting them in turn only waits
    // for the longest.
    co_await grow;
    co_await frameFade;
    co_await backgroundFade;
}

engine::Task<void> PopupControllerBase::CreateOutAnimationTask() {
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    engine::Task<void> frameFade;
    if (CanvasGroupFader* fader = frameFader.Get()) frameFade = fader->FadeOut(token);
    engine::Task<void> backgroundFade;
    // The background fades only when this is the last popup; otherwise it stays until the object
    // is destroyed.
    if (CanvasGroupFader* fader = backgroundFader.Get(); fader && OpenPopupCount() == 1)
        backgroundFade = fader->FadeOut(token);
    co_await frameFade;
    co_await backgroundFade;
}

engine::Task<void> PopupControllerBase::CloseActionAsync() {
    if (state_->isClose) co_return;
    // Called on a copy, so the callback may replace or clear OnCloseCallBack while it runs.
    // isClose is set afterwards, so a result set by the callback is there when waiters wake.
    if (std::function<void()> callback = OnCloseCallBack) callback();
    state_->isClose = true;
    {
        TouchGuardHold guard;
        co_await CreateOutAnimationTask();
    }
    engine::Object::Destroy(gameObject());
}

// Hands the shared state to a static task, which never touches the popup itself and can finish
// after it is gone.
engine::Task<std::shared_ptr<IResultPopup>> PopupControllerBase::WaitUntilClosePopup(
    engine::CancellationToken token) const {
    return WaitForClose(state_, std::move(token));
}

engine::Task<std::shared_ptr<IResultPopup>> PopupControllerBase::WaitForClose(
    std::shared_ptr<CloseState> state, engine::CancellationToken token) {
    // The raw pointer stays valid because the state parameter keeps the object alive for the whole
    // wait.
    const CloseState* watched = state.get();
    co_await engine::WaitUntil([watched] { return watched->isClose || watched->destroyed; }, token);
    co_return state->result;
}

/*
 * Turns pointer events into a button's clicks, long presses and looks. A press resets the
 * per-press flags and starts DetectLongPress(); the release stops it and, unless the pointer moved
 * too far or the long press came first, calls OnPointerClick() directly. shouldForceClick,
 * isForceClicked and longTapRecognised together keep one press from acting twice. Looks go through
 * ScaleTo() and Tint(), which works from recorded base colours. A switched-off button can hand its
 * taps to an invisible child copy, made on demand by SetCustomOnDisabledClickCallBack().
 */
#include "outgame/ui/buttons/KorvoButton.h"

#include <algorithm>

#include "core/device/TouchIntervalManager.h"
#include "engine/log/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/ObjectClone.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Color;

void KorvoButton::Awake() {
    // On a 1080 by 1920 screen this is 0.005 * 1080 = 5.4 pixels; a later change of resolution
    // does not alter it.
    dragThreshold_ = 0.005f * static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
    RefreshPartsOriginalColor();
}

// Settles a button deactivated in mid-press, without a click or the stop callback. Running tweens
// are killed first, or they could go on changing the scale after it is set to 1.
void KorvoButton::OnDisable() {
    if (!isPointerDown) return;
    isPointerDown = false;
    isDragged = false;
    shouldForceClick = false;
    for (engine::Tween& tween : scaleTweens_)
        tween.Kill();
    scaleTweens_.clear();
    transform()->SetLocalScale(engine::Vector3::one);
    Tint(onUpColor);
    CancelLongPressDetection();
}

void KorvoButton::OnDestroy() {
    CancelLongPressDetection();
}

// --- pointer ---

void KorvoButton::OnPointerDown(engine::PointerEventData& eventData) {
    shouldForceClick = true;
    isForceClicked = false;
    longTapRecognised = false;
    pointerDownPos = eventData.position;
    isPointerDown = true;
    ScaleTo(tapScale);
    Tint(onHoldColor);
    StartLongPressDetection();
}

void KorvoButton::OnPointerUp(engine::PointerEventData& eventData) {
    isDragged = (eventData.position - pointerDownPos).magnitude() > dragThreshold_;
    OnPointerUp(true);
    if (!isDragged && shouldForceClick) {
        engine::PointerEventData none;
        OnPointerClick(none);
        // Set only after the call, because OnPointerClick() returns at once when it is set. It is
        // set even if the tap interval refused the click, so the UI layer's own click cannot act
        // later for the same press.
        isForceClicked = true;
    }
}

void KorvoButton::OnPointerUp(bool shouldInvokeCallback) {
    isPointerDown = false;
    ScaleTo(1.0f);
    Tint(isButtonColorEnabled ? onUpColor : buttonInvalidColor);
    CancelLongPressDetection();
    if (shouldInvokeCallback && CustomOnLongTapStopCallBack) CustomOnLongTapStopCallBack();
}

void KorvoButton::OnPointerClick(engine::PointerEventData&) {
    // The UI layer's click after a click on release, or at the end of a long press, is ignored
    // before the interval is asked (after a click the interval would refuse it too).
    if (IsSwitchedOff() || isForceClicked || longTapRecognised) return;
    if (!ignoreCheckInterval && TouchIntervalManager::CheckSharedInterval()) return;
    shouldForceClick = false;
    PlayButtonSE(ClickSe);
    if (CustomOnClickCallBack) CustomOnClickCallBack();
}

void KorvoButton::ScaleTo(float scale) {
    // Finished tweens are dropped so that the list does not grow with each tap and holds what
    // OnDisable() may have to kill.
    std::erase_if(scaleTweens_, [](const engine::Tween& tween) { return !tween.IsActive(); });
    // A running tween goes on; the newer one, advanced after it, has the last word.
    scaleTweens_.push_back(engine::TweenShortcuts::DOScale(transform(), scale, tapActionDuration));
}

// --- long press ---

void KorvoButton::StartLongPressDetection() {
    CancelLongPressDetection();
    if (IsSwitchedOff()) return;
    cts = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetCancellationTokenOnDestroy()}));
    // The coroutine has its own copy of the token, so cts may be reset while it still waits.
    DetectLongPress(cts->Token()).Forget();
}

void KorvoButton::CancelLongPressDetection() {
    // Cancelled before it is dropped: the waits on it end through the scheduler.
    if (!cts) return;
    cts->Cancel();
    cts.reset();
}

engine::Task<void> KorvoButton::DetectLongPress(engine::CancellationToken token) {
    // Decided at the start of the press: a callback set later counts from the next press on. It is
    // tested again after the wait, since it may have been unset meanwhile.
    if (!CustomOnLongTapCallBack) co_return;
    co_await engine::Delay(kLongTapSeconds, false, engine::PlayerLoopTiming::Update, token);
    PlayButtonSE(LongTapSe);
    // Both flags change before the callback runs, so whatever it does, this press no longer
    // clicks.
    shouldForceClick = false;
    longTapRecognised = true;
    if (CustomOnLongTapCallBack) CustomOnLongTapCallBack();
    if (longTapDelayMilliSecond <= 0) co_return;
    // With 200 ms the long-tap callback and the first repeat come at 0.5 s, later repeats, each
    // after its sound, at about 0.7 s, 0.9 s and so on.
    const float interval = static_cast<float>(longTapDelayMilliSecond) / 1000.0f;
    // A callback may end the press (SetButtonEnable(false), ...): no repeat after that.
    while (!token.IsCancellationRequested()) {
        if (CustomOnLongTapRepeatCallBack) CustomOnLongTapRepeatCallBack();
        co_await engine::Delay(interval, false, engine::PlayerLoopTiming::Update, token);
        PlayButtonSE(LongTapRepeatSe);
    }
}

// --- look ---

void KorvoButton::BuildPartLists() {
    // Built once, on first need, so a partsList changed afterwards does not affect the tinting. An
    // object with both an image and a label gives two parts.
    parts_.emplace();
    for (const auto& entry : partsList) {
        engine::GameObject* part = entry.Get();
        if (!part) continue;
        if (auto* image = part->GetComponent<engine::Image>()) parts_->emplace_back(image);
        if (auto* label = part->GetComponent<engine::Text>()) parts_->emplace_back(label);
    }
}

void KorvoButton::RefreshPartsOriginalColor() {
    if (!parts_) BuildPartLists();
    graphicOriginalColors.emplace();
    if (ignoreOriginalColor) return;
    for (const auto& part : *parts_)
        if (engine::Graphic* graphic = part.Get())
            graphicOriginalColors->emplace_back(part, graphic->color());
}

// Works from the recorded colour, not the current one, so tints do not pile up: base (1, 0.5, 0)
// under a 0.5 grey gives (0.5, 0.25, 0) however often it is applied.
void KorvoButton::Tint(Color color) {
    if (!graphicOriginalColors) RefreshPartsOriginalColor();
    for (const auto& part : *parts_) {
        engine::Graphic* graphic = part.Get();
        if (!graphic) continue;
        Color base = Color::white;
        for (const auto& [recorded, original] : *graphicOriginalColors)
            if (recorded == part) base = original;
        graphic->SetColor(color * base);
    }
}

// --- enabling ---

void KorvoButton::SetButtonEnable(bool isEnable, bool isEnableColor) {
    isButtonEnabled = isEnable;
    enableSet_ = true;
    isButtonColorEnabled = isEnableColor;
    // The copy is switched before ApplyRaycastBlocking(), which reads its active state.
    if (KorvoButton* overlay = disabledClickButton.Get()) overlay->gameObject()->SetActive(!isEnable);
    Tint(isEnableColor ? onUpColor : buttonInvalidColor);
    ApplyRaycastBlocking();
    if (engine::GameObject* disabledLook = buttonDisabledObject.Get()) disabledLook->SetActive(!isEnable);
    // Only the detection ends here; a press still held goes on to its release, where
    // OnPointerClick() refuses the click.
    if (!isEnable) CancelLongPressDetection();
}

void KorvoButton::SetButtonEnableColor(bool isEnable) {
    isButtonColorEnabled = isEnable;
    Tint(isEnable ? onUpColor : buttonInvalidColor);
}

void KorvoButton::ApplyRaycastBlocking() {
    engine::CanvasGroup* group = buttonCanvasGroup.Get();
    if (!group) return;
    // The copy is a child: the group above it must let its raycasts through.
    const KorvoButton* overlay = disabledClickButton.Get();
    group->SetBlocksRaycasts(isButtonEnabled || (overlay && overlay->gameObject()->activeSelf()));
}

void KorvoButton::SetCustomOnDisabledClickCallBack(std::function<void()> onClick,
                                                   std::function<void()> onLongTap) {
    if (!onClick) return;
    // A failed copy leaves the reference empty, so the next call tries again.
    if (!disabledClickButton) MakeDisabledClickButton();
    KorvoButton* overlay = disabledClickButton.Get();
    if (!overlay) return;
    overlay->CustomOnClickCallBack = std::move(onClick);
    overlay->CustomOnLongTapCallBack = std::move(onLongTap);
}

void KorvoButton::MakeDisabledClickButton() {
    const engine::ComponentRegistry* registry = engine::Installed<const engine::ComponentRegistry>::Get();
    if (!registry) {
        engine::Debug::LogError(
            "[KorvoButton] '" + name() +
            "' cannot copy itself for its disabled taps: no component registry is installed "
            "(Installed<const ComponentRegistry> at start-up).");
        return;
    }
    engine::GameObject* copy = nullptr;
    try {
        copy = engine::ObjectClone::Instantiate(*registry, *gameObject(), transform());
    } catch (const engine::TemplateError& error) {
        engine::Debug::LogError("[KorvoButton] '" + name() +
                                "' cannot copy itself for its disabled taps: " + error.what());
        return;
    }
    auto* group = copy->GetComponent<engine::CanvasGroup>();
    if (!group) group = copy->AddComponent<engine::CanvasGroup>();
    // Hidden by alpha and not by deactivation, because the copy must still take raycasts.
    group->SetAlpha(0.0f);
    group->SetBlocksRaycasts(true);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform())) {
        // Anchors at the parent's corners with zero offsets make the copy cover the button,
        // whatever its size.
        rect->SetAnchorMin(engine::Vector2::zero);
        rect->SetAnchorMax(engine::Vector2::one);
        rect->SetPivot(engine::Vector2(0.5f, 0.5f));
        rect->SetAnchoredPosition(engine::Vector2::zero);
        rect->SetOffsetMin(engine::Vector2::zero);
        rect->SetOffsetMax(engine::Vector2::zero);
    }
    copy->transform()->SetLocalScale(engine::Vector3::one);
    copy->transform()->SetLocalRotation(engine::Quaternion::identity);
    KorvoButton* overlay = copy->GetComponent<KorvoButton>();
    overlay->tapScale = 1.0f;
    overlay->ClickSe = ButtonSE::Cancel;
    copy->SetActive(!isButtonEnabled);
    // Stored before ApplyRaycastBlocking(), which finds the copy through it and then keeps the
    // group open for the child.
    disabledClickButton = overlay;
    ApplyRaycastBlocking();
}

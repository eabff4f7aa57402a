#pragma once
// The one button of the out-game UI. It takes the pointer's down, up and click events itself.
//
//   press    shrinks to tapScale over tapActionDuration and tints its parts with onHoldColor
//   release  springs back to scale 1 and tints with onUpColor (buttonInvalidColor while the
//            disabled look is shown); a release within dragThreshold pixels of the press clicks at
//            once, and the UI layer's own click that follows is ignored; a farther one is a drag
//   click    refused within the shared tap interval (unless ignoreCheckInterval; such a button
//            neither asks nor restarts it); plays ClickSe, calls CustomOnClickCallBack
//   hold     with CustomOnLongTapCallBack set, after 0.5 s of game time: LongTapSe, the callback,
//            and no click at the release (neither on release nor from the UI layer); with
//            longTapDelayMilliSecond > 0 the repeat callback at once and then every interval
//            (LongTapRepeatSe before each), until the release
//
// Tints multiply each part's base colour (recorded at first use; ignoreOriginalColor: replace).
// SetButtonEnable switches the button: a button switched off refuses clicks and long presses, its
// canvas group stops raycasts, and with a disabled-tap callback an invisible copy of the button
// laid over it takes the taps instead (it plays the cancel sound and does not shrink). A button
// never switched clicks, but counts as off for that copy.
//
// The long press runs under a source linked to the button's destroy token; release,
// SetButtonEnable(false, ...), deactivation and destruction end it.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "outgame/ui/buttons/BasePartsDefine.h"
#include "outgame/ui/buttons/ButtonSE.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

class KorvoButton : public engine::Behaviour,
                    public engine::IPointerClickHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerDownHandler {
  public:
    static constexpr float kLongTapSeconds = 0.5f;

    // --- settings ---
    engine::ObjectRef<engine::CanvasGroup> buttonCanvasGroup;
    // The images and text labels on these objects are tinted.
    std::vector<engine::ObjectRef<engine::GameObject>> partsList;
    engine::Color onHoldColor = BasePartsDefine::defaultHoldButtonColor;
    engine::Color onUpColor = BasePartsDefine::defaultUpButtonColor;
    engine::Color buttonInvalidColor = BasePartsDefine::defaultInvalidateButtonColor;
    // Seconds.
    float tapActionDuration = 0.25f;
    float tapScale = 0.8f;
    bool ignoreCheckInterval = false;
    // Shown only while the button is switched off.
    engine::ObjectRef<engine::GameObject> buttonDisabledObject;
    bool ignoreOriginalColor = false;
    // Repeat interval of a long press; 0 or less: no repeat.
    int longTapDelayMilliSecond = 0;
    ButtonSE ClickSe = ButtonSE::Tap;
    ButtonSE LongTapSe = ButtonSE::Tap;
    ButtonSE LongTapRepeatSe = ButtonSE::Tap;

    // --- callbacks (unset: nothing is called) ---
    std::function<void()> CustomOnClickCallBack;
    // Unset: no long press is detected.
    std::function<void()> CustomOnLongTapCallBack;
    // Every release.
    std::function<void()> CustomOnLongTapStopCallBack;
    std::function<void()> CustomOnLongTapRepeatCallBack;

    bool IsPointerDown() const { return isPointerDown; }
    // Pixels: 10 until the button is first activated, then 0.5 % of the shorter screen side.
    float dragThreshold() const { return dragThreshold_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void SetButtonEnable(bool isEnable) { SetButtonEnable(isEnable, isEnable); }
    // The enabled state and, apart from it, whether the normal or the disabled look is shown.
    void SetButtonEnable(bool isEnable, bool isEnableColor);
    // The normal or the disabled tint only.
    void SetButtonEnableColor(bool isEnable);
    bool IsButtonEnabled() const { return isButtonEnabled; }
    // What a tap (and a long press) on the switched-off button does; unset onClick changes
    // nothing. The first call makes the copy that takes those taps; later calls replace both.
    void SetCustomOnDisabledClickCallBack(std::function<void()> onClick, std::function<void()> onLongTap);
    // The copy taking the taps of the switched-off button, or nullptr.
    KorvoButton* DisabledClickButton() const { return disabledClickButton.Get(); }

    // Record the parts' current colours as their base colours again (the two are the same).
    void RefreshPartsOriginalColor();
    void SetPartsOriginalColorToCurrent() { RefreshPartsOriginalColor(); }

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The release without the click decision; the stop callback when shouldInvokeCallback.
    void OnPointerUp(bool shouldInvokeCallback);
    void CancelLongPressDetection();

  private:
    // Switched off by SetButtonEnable (a button never switched is not).
    bool IsSwitchedOff() const { return enableSet_ && !isButtonEnabled; }
    void BuildPartLists();
    void Tint(engine::Color color);
    void ScaleTo(float scale);
    void ApplyRaycastBlocking();
    void StartLongPressDetection();
    engine::Task<void> DetectLongPress(engine::CancellationToken token);
    void MakeDisabledClickButton();

    bool isPointerDown = false;
    engine::Vector2 pointerDownPos;
    float dragThreshold_ = 10.0f;
    bool isDragged = false;
    bool shouldForceClick = false;
    bool isForceClicked = false;
    // This press was recognised as a long press: the UI layer's click at its release is ignored.
    bool longTapRecognised = false;
    std::unique_ptr<engine::CancellationTokenSource> cts;
    std::optional<std::vector<engine::ObjectRef<engine::Graphic>>> parts_;
    // Recorded base colours; none until first recorded.
    std::optional<std::vector<std::pair<engine::ObjectRef<engine::Graphic>, engine::Color>>>
        graphicOriginalColors;
    bool isButtonEnabled = false;
    bool enableSet_ = false;
    bool isButtonColorEnabled = true;
    engine::ObjectRef<KorvoButton> disabledClickButton;
    std::vector<engine::Tween> scaleTweens_;
};

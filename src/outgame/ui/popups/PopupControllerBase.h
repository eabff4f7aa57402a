#pragma once
// The base component of every popup, on the root of its template. The frame grows in with an
// overshoot while frame and background fade in, under the touch guard; the close button, a tap
// on the background area and the back key close it. A close runs once: its callback, then the
// popup counts as closed (waiters get the result), then it fades out under the touch guard and
// destroys its object, which tells the popup manager.
//
// A popup destroyed without closing (DestroyAllPopup, its scene unloaded) releases its waiters
// at their next test with the result so far; its close callback does not run.
#include <functional>
#include <memory>

#include "core/device/BackKeyTargets.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "outgame/ui/popups/OutGamePopupParamBase.h"

namespace engine {
class EventTrigger;
class GameObject;
}  // namespace engine
class CanvasGroupFader;
class KorvoButton;

class PopupControllerBase : public engine::Behaviour, public IBackKeyPopup {
  public:
    static constexpr float kInAnimationSeconds = 0.25f;

    // --- template ---
    // The full-screen area behind the frame; shown only while this popup is focused.
    engine::ObjectRef<engine::EventTrigger> backGroudTouchEventTrigger;
    engine::ObjectRef<KorvoButton> closeButton;
    // The part that scales in; may be absent.
    engine::ObjectRef<engine::GameObject> flame;
    engine::ObjectRef<CanvasGroupFader> frameFader;
    engine::ObjectRef<CanvasGroupFader> backgroundFader;

    // --- callbacks ---
    // Once, when the close begins.
    std::function<void()> OnCloseCallBack;
    std::function<void()> OnInAnimationEnd;
    // When the object is destroyed (the popup manager's).
    std::function<void()> OnDestroyCallback;

    virtual void Setup(std::shared_ptr<OutGamePopupParamBase> param);
    virtual void OnClickBG();
    // Called by the manager's force closes before Close; nothing by default.
    virtual void OnForceClose() {}
    virtual void Close();

    bool IsInAnimationEnd() const { return isInAnimationEnd; }
    bool IsClose() const { return state_->isClose; }
    bool IsEnableAndroidBackKey() const override { return isEnableAndroidBackKey_; }
    void SetEnableAndroidBackKey(bool enable) { isEnableAndroidBackKey_ = enable; }
    // What the back key does while this is the front popup.
    void OnAndroidBackKey() override;
    void SetBackKeyAction(std::function<void()> action) { onAndroidBackKey_ = std::move(action); }
    // The popup object's name.
    std::string BackKeyName() const override;

    void InitializeScale();
    void SetBackgroundActive(bool active);
    void SetCloseButtonEnable(bool isEnable);

    // Completes at the first per-frame test after the close began, or after the popup was
    // destroyed, with the result at that moment (possibly none). A cancelled token ends it.
    engine::Task<std::shared_ptr<IResultPopup>> WaitUntilClosePopup(
        engine::CancellationToken token = {}) const;

    std::shared_ptr<IResultPopup> PopupResult() const { return state_->result; }

  protected:
    // The creation hook: the starting alphas of the faders.
    void Awake() override;
    // The destruction hook: the manager is told.
    void OnDestroy() override;

    virtual engine::Task<void> BeforeAnimationIn();
    virtual engine::Task<void> CreateInAnimationTask();
    virtual engine::Task<void> CreateOutAnimationTask();

    void SetPopupResult(std::shared_ptr<IResultPopup> result) { state_->result = std::move(result); }
    engine::Task<void> CloseActionAsync();

  private:
    // Shared with the waiters, which must outlive the popup.
    struct CloseState {
        bool isClose = false;
        bool destroyed = false;
        std::shared_ptr<IResultPopup> result;
    };
    static engine::Task<std::shared_ptr<IResultPopup>> WaitForClose(std::shared_ptr<CloseState> state,
                                                                    engine::CancellationToken token);
    engine::Task<void> InAnimationTasklet();
    static int OpenPopupCount();

    bool isInAnimationEnd = false;
    bool isEnableAndroidBackKey_ = true;
    std::function<void()> onAndroidBackKey_;
    std::shared_ptr<CloseState> state_ = std::make_shared<CloseState>();
};

#pragma once
// One of the footer's five menu toggles. A tap, when the shared tap interval takes it: a locked
// toggle shows its unlock condition as a toast and does nothing else; an unlocked one plays the tap
// sound (not when it is already selected and the shown screen is a footer root), marks itself
// selected with the selection animation (caption scales to 1.2 over 0.3 s, elastic, then back;
// the icon's jump-and-swing loop plays) when it was not, and calls OnClickCallBack either way.
//
// Selected: on background white, off background clear, caption onTextColor, the icon loop
// playing; unselected: the opposite, caption offTextColor, the loop rewound. Locked: the lock mark
// shows, the off background and the icon take lockedColor, the badge hides (a badge wished
// meanwhile shows once unlocked).
#include <functional>
#include <string>

#include "backend/records/BackendEnums.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class FooterToggle : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    // Caption scale and time of the selection animation.
    static constexpr float kSelectScale = 1.2f;
    static constexpr float kSelectSeconds = 0.3f;
    // The icon loop: a jump 15 units up (power 5) over 0.5 s, then a swing to 10 degrees over 0.5 s.
    static constexpr float kIconJumpHeight = 15.0f;
    static constexpr float kIconJumpPower = 5.0f;
    static constexpr float kIconStepSeconds = 0.5f;
    static constexpr float kIconSwingDegrees = 10.0f;

    engine::ObjectRef<engine::Image> onBaseImage;
    engine::ObjectRef<engine::Image> offBaseImage;
    engine::ObjectRef<engine::Image> iconImage;
    engine::ObjectRef<engine::Text> buttonText;
    engine::Color onTextColor = engine::Color::white;
    engine::Color offTextColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    engine::AnimationCurve swingAnimationCurve;
    engine::ObjectRef<engine::GameObject> lockObject;
    engine::Color lockedColor = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    engine::ObjectRef<engine::Image> badgeImage;

    // Set by the footer to its handler for this toggle; cleared when the toggle is destroyed.
    std::function<void()> OnClickCallBack;

    void SetSelected(bool setIsSelected);
    void SetLock(bool isLocked);
    // While locked: the unlock text of the feature when the master feature types have its row;
    // otherwise the text stays as it was.
    void SetUndlockCondition(KorvoFunctionApp::FeatureType featureType);
    void SetBadge(bool active);

    bool IsSelected() const { return isSelected; }
    bool IsLocked() const { return locked; }
    bool IsBadgeShown() const;
    const std::string& UnlockText() const { return unlockText; }
    bool IsIconAnimationPlaying() const { return iconAnimation.IsActive(); }

    void OnPointerClick(engine::PointerEventData& eventData) override;

  protected:
    void OnDestroy() override;

  private:
    void MarkSelected();
    void PlaySelectAnimation();
    void PlayIconAnimation();
    void RewindIconAnimation();
    void ApplyLockTint();
    void RefreshBadge();

    bool locked = false;
    bool badgeActive = false;
    bool isSelected = false;
    engine::Tween iconAnimation;
    engine::Tween captionAnimation;
    bool iconStartKnown_ = false;
    engine::Vector3 iconStart_;
    std::string unlockText;
};

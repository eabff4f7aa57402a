/*
 * Runs one footer button: its response to a tap, its selected look with the animations, its lock
 * and its badge. A tap selects the toggle through MarkSelected and then calls the owner's
 * callback, while the owner sets the state from outside through SetSelected, which leaves out the
 * caption's bounce. The selection, lock and badge flags are stored separately, and the images are
 * repainted from them, so a change to one has to respect the others.
 */
#include "outgame/core/footer/FooterToggle.h"

#include <algorithm>
#include <cmath>

#include "core/device/TouchIntervalManager.h"
#include "core/sound/UiSound.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/core/OutGameManager.h"
#include "outgame/core/notifications/UINotificationTextOnly.h"
#include "outgame/ui/text/MasterFeatureTypeText.h"

namespace {

const engine::Color kClear(0.0f, 0.0f, 0.0f, 0.0f);

void Paint(const engine::ObjectRef<engine::Image>& image, engine::Color color) {
    if (engine::Image* target = image.Get()) target->SetColor(color);
}

// The icon's place within its parent: the rect transform's anchored position.
engine::Vector3 IconPlace(engine::Transform* icon) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(icon)) {
        const engine::Vector2 at = rect->anchoredPosition();
        return engine::Vector3(at.x, at.y, 0.0f);
    }
    return icon->localPosition();
}

// Writes the same property that IconPlace reads, so a saved place can be put back exactly.
void SetIconPlace(engine::Transform* icon, engine::Vector3 place) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(icon))
        rect->SetAnchoredPosition(engine::Vector2(place.x, place.y));
    else
        icon->SetLocalPosition(place);
}

}  // namespace

void FooterToggle::OnDestroy() {
    // The callback can hold a pointer to its owner, so it is dropped with the toggle.
    OnClickCallBack = nullptr;
}

void FooterToggle::OnPointerClick(engine::PointerEventData&) {
    // Checked first, so a tap refused by the interval gives no sound, notice or selection.
    if (TouchIntervalManager::CheckSharedInterval()) return;
    if (locked) {
        // A locked toggle is neither selected nor calls back; without an unlock text the tap shows
        // nothing.
        if (!unlockText.empty()) UINotificationTextOnly::Show(unlockText).Forget();
        return;
    }
    const OutGameManager* manager = OutGameManager::Instance();
    // No sound for a tap on the selected toggle while a footer root is showing. On a screen that
    // is not a root, the selected toggle still sounds.
    const bool silent =
        isSelected && manager && OutGameManager::IsFooterRootCategory(manager->activeMenuCategory());
    if (!silent) UiSound::Play(UiSound::BuiltInSound::TAP);
    // A selected toggle does not animate again, but its callback still runs and leaves the
    // decision to the owner.
    if (!isSelected) MarkSelected();
    if (OnClickCallBack) OnClickCallBack();
}

void FooterToggle::MarkSelected() {
    isSelected = true;
    Paint(onBaseImage, engine::Color::white);
    Paint(offBaseImage, kClear);
    if (engine::Text* caption = buttonText.Get()) caption->SetColor(onTextColor);
    PlaySelectAnimation();
}

void FooterToggle::SetSelected(bool setIsSelected) {
    isSelected = setIsSelected;
    Paint(onBaseImage, isSelected ? engine::Color::white : kClear);
    // The lock tint shows on the unselected base alone: a selected toggle has this image clear,
    // locked or not.
    Paint(offBaseImage, isSelected ? kClear : (locked ? lockedColor : engine::Color::white));
    if (engine::Text* caption = buttonText.Get()) caption->SetColor(isSelected ? onTextColor : offTextColor);
    if (isSelected)
        PlayIconAnimation();
    else
        RewindIconAnimation();
}

void FooterToggle::PlaySelectAnimation() {
    if (engine::Text* caption = buttonText.Get()) {
        captionAnimation.Kill();
        engine::Transform* target = caption->transform();
        const engine::Vector3 start = target->localScale();
        captionAnimation =
            engine::Tween::To([target](engine::Vector3 scale) { target->SetLocalScale(scale); }, start,
                              start * kSelectScale, kSelectSeconds)
                .SetEase(engine::Ease::OutElastic)
                .SetLink(caption->gameObject())
                .OnComplete([target, start] { target->SetLocalScale(start); });
    }
    PlayIconAnimation();
}

// One loop of 1 s, endless: the jump (a rise to 15 units with an arc of power 5) in its first
// half, the swing eased by the curve in its second; each loop starts again from the rest place.
void FooterToggle::PlayIconAnimation() {
    engine::Image* icon = iconImage.Get();
    // A running animation is not restarted, so the SetSelected(true) that follows a tap from the
    // owner causes no jerk.
    if (!icon || iconAnimation.IsActive()) return;
    engine::Transform* target = icon->transform();
    // The rest place is read once, before the first animation moves the icon; a later reading
    // could catch it in mid-jump.
    if (!iconStartKnown_) {
        iconStart_ = IconPlace(target);
        iconStartKnown_ = true;
    }
    const engine::Vector3 start = iconStart_;
    // Copied into the tween's function, which therefore does not reach back into the toggle.
    const engine::AnimationCurve curve = swingAnimationCurve;
    iconAnimation =
        engine::Tween::To(
            [target, start, curve](float t) {
                // With the values above, t = 0.25 gives jump 0.5 and a height of 7.5 + 5 = 12.5.
                // From t = 0.5 on, jump stays at 1 and the arc at about 0, so the icon swings at
                // height 15.
                const float jump = std::min(t / kIconStepSeconds, 1.0f);
                const float arc = kIconJumpPower * std::sin(jump * engine::Mathf::PI);
                SetIconPlace(target, start + engine::Vector3(0.0f, kIconJumpHeight * jump + arc, 0.0f));
                // Stays 0 during the jump, then runs from 0 to 1: t = 0.75 gives 0.5. A curve
                // without keys leaves the swing uneased.
                const float swing = std::max(t - kIconStepSeconds, 0.0f) / kIconStepSeconds;
                const float eased = curve.length() > 0 ? curve.Evaluate(swing) : swing;
                target->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, kIconSwingDegrees * eased));
            },
            0.0f, 2.0f * kIconStepSeconds, 2.0f * kIconStepSeconds)
            .SetLoops(-1)
            .SetLink(icon->gameObject());
}

void FooterToggle::RewindIconAnimation() {
    // Stopped before the reset, or the tween would move the icon away again.
    iconAnimation.Kill();
    // An icon that has never been animated has no saved place and is already at rest.
    if (!iconStartKnown_) return;
    if (engine::Image* icon = iconImage.Get()) {
        SetIconPlace(icon->transform(), iconStart_);
        icon->transform()->SetLocalEulerAngles(engine::Vector3::zero);
    }
}

void FooterToggle::SetLock(bool isLocked) {
    locked = isLocked;
    // The mark's active state also serves as the condition in SetUndlockCondition.
    if (engine::GameObject* mark = lockObject.Get()) mark->SetActive(locked);
    ApplyLockTint();
    RefreshBadge();
}

void FooterToggle::ApplyLockTint() {
    // A selected toggle keeps its off image clear, while the icon takes the tint in both states.
    if (!isSelected) Paint(offBaseImage, locked ? lockedColor : engine::Color::white);
    Paint(iconImage, locked ? lockedColor : engine::Color::white);
}

void FooterToggle::SetUndlockCondition(KorvoFunctionApp::FeatureType featureType) {
    const engine::GameObject* mark = lockObject.Get();
    if (!mark || !mark->activeSelf()) return;
    // When no text is found, the earlier one stays.
    if (std::optional<std::string> text =
            KorvoMasterData::MasterFeatureTypeText::FindUnlockConditionText(static_cast<int>(featureType)))
        unlockText = std::move(*text);
}

void FooterToggle::SetBadge(bool active) {
    badgeActive = active;
    RefreshBadge();
}

bool FooterToggle::IsBadgeShown() const {
    // The wish for a badge is kept while locked: SetBadge(true) on a locked toggle shows nothing
    // until SetLock(false) refreshes it.
    return badgeActive && !locked;
}

void FooterToggle::RefreshBadge() {
    if (engine::Image* badge = badgeImage.Get()) badge->gameObject()->SetActive(IsBadgeShown());
}

/*
 * Keeps the lock and the badge of a home button consistent. SetLock and SetBadgeActive each store
 * their own flag and then call RefreshBadge, which derives the badge object's state from both.
 * SetUnlockConditionNotification reads the lock object, so SetLock has to run before it.
 */
#include "outgame/home/HomeMenuButton.h"

#include <optional>
#include <string>

#include "engine/object/GameObject.h"
#include "outgame/core/notifications/UINotificationTextOnly.h"
#include "outgame/ui/text/MasterFeatureTypeText.h"

void HomeMenuButton::SetLock(bool isLocked) {
    locked_ = isLocked;
    SetButtonEnable(!isLocked);
    if (engine::GameObject* lock = lockObject.Get()) lock->SetActive(isLocked);
    RefreshBadge();
}

void HomeMenuButton::SetUnlockConditionNotification(int featureType) {
    engine::GameObject* lock = lockObject.Get();
    if (!lock || !lock->activeSelf()) return;
    const std::optional<std::string> unlock =
        KorvoMasterData::MasterFeatureTypeText::FindUnlockConditionText(featureType);
    if (!unlock) return;
    // The text is copied into the callback, which runs on a later tap.
    SetCustomOnDisabledClickCallBack([text = *unlock] { UINotificationTextOnly::Show(text).Forget(); },
                                     nullptr);
}

void HomeMenuButton::SetBadgeActive(bool active) {
    badgeActive_ = active;
    RefreshBadge();
}

void HomeMenuButton::RefreshBadge() {
    // A badge wanted while locked is remembered: SetLock(false) brings it back without another
    // SetBadgeActive.
    if (engine::GameObject* badge = badgeObject.Get()) badge->SetActive(badgeActive_ && !locked_);
}

bool HomeMenuButton::IsBadgeShown() const {
    const engine::GameObject* badge = badgeObject.Get();
    return badge && badge->activeSelf();
}

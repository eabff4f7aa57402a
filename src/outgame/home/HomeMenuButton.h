#pragma once
// A home menu button: a KorvoButton with a lock and a badge. The badge object is shown exactly
// while the badge is wanted (SetBadgeActive) and the button is not locked; a locked button is
// switched off, shows its lock object and, once SetUnlockConditionNotification names its feature,
// answers a tap with the feature's unlock condition as a toast.
#include "engine/object/ObjectRef.h"
#include "outgame/ui/buttons/KorvoButton.h"

namespace engine {
class GameObject;
}

class HomeMenuButton : public KorvoButton {
  public:
    // May be absent: the button then never shows a badge.
    engine::ObjectRef<engine::GameObject> badgeObject;
    engine::ObjectRef<engine::GameObject> lockObject;

    void SetLock(bool isLocked);
    // Nothing unless the lock object is shown; otherwise a tap on the switched-off button shows
    // the unlock condition of the feature (nothing when master data has no row of it).
    void SetUnlockConditionNotification(int featureType);
    void SetBadgeActive(bool active);
    void RefreshBadge();

    bool locked() const { return locked_; }
    bool badgeActive() const { return badgeActive_; }
    // The badge object is shown.
    bool IsBadgeShown() const;

  private:
    bool locked_ = false;
    bool badgeActive_ = false;
};

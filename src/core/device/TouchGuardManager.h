#pragma once
// The full-screen touch guard: while it is up, its canvas's raycaster is on and the guard takes
// every tap, and the back key is blocked. Overlapping transitions each raise and lower it; it
// stays up until the last of them lowers it (see BlockFlag).
#include "core/device/BlockFlag.h"
#include "core/singletons/SingletonScenode.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/GraphicRaycaster.h"

class TouchGuardManager : public SingletonScenode<TouchGuardManager> {
  public:
    // The raycaster of the full-screen guard canvas.
    engine::ObjectRef<engine::GraphicRaycaster> graphicRaycaster;

    // true raises the guard for one more user, false lowers it for one.
    void SetTouchGuardEnabled(bool enabled);
    bool IsTouchGuardEnabled() const { return guard_.IsSet(); }

  protected:
    void Awake() override;

  private:
    void Apply();
    BlockFlag guard_;
};

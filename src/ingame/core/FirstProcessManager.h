#pragma once
// Drives GameManager's clock ahead of everything else in the in-game scene: on the before-wait
// hooks of Update (the frame's clock step, then the player registry's caches of the frame) and of
// FixedUpdate (the pause request taken into the flag, then the fixed step's clock), so the waits,
// callbacks and physics of the same step read the new values. Works while enabled.
#include "core/singletons/SingletonScenode.h"
#include "engine/task/CallbackList.h"

class FirstProcessManager : public SingletonScenode<FirstProcessManager> {
  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static void FrameStep();
    static void FixedStep();

    engine::CallbackId frameHook_{};
    engine::CallbackId fixedHook_{};
    bool hooked_ = false;
};

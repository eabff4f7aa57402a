#pragma once
// Holds the touch guard up for its lifetime: a popup animation raises it for its own run and
// lowers it however the run ends (also when the popup is destroyed meanwhile).
#include "core/device/TouchGuardManager.h"

class TouchGuardHold {
  public:
    TouchGuardHold() { Set(true); }
    ~TouchGuardHold() { Set(false); }
    TouchGuardHold(const TouchGuardHold&) = delete;
    TouchGuardHold& operator=(const TouchGuardHold&) = delete;

  private:
    static void Set(bool enabled) {
        if (TouchGuardManager* guard = TouchGuardManager::Instance()) guard->SetTouchGuardEnabled(enabled);
    }
};

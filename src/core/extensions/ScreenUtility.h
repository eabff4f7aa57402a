#pragma once
// Screen resolution by the image-quality setting, and the radius of the display's rounded
// corners. The resolution scale applies to the resolution the screen had at start-up, so
// repeated applications never shrink the screen. Main thread only.
#include "engine/platform/Screen.h"

class ScreenUtility {
  public:
    enum class RoundedCornerPosition : int {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
    };

    // Stores the screen's current resolution as the original one. A start-up hook, run before
    // the first scene.
    static void Initialize();

    // The scale of the ImageQuality preference (default Standard): 0.5, 0.75 or 1.0. A stored
    // value that is no image quality counts as Standard, with a warning.
    static float GetResolutionRate();

    // Sets the screen to the rate times the original width and height (each truncated), in
    // full-screen-window mode with a preferred refresh rate of 15 Hz, and returns the rate. Takes
    // the current resolution as the original one when Initialize has not run.
    static float ApplyResolution();
    static float ApplyResolutionInGame() { return ApplyResolution(); }
    static float ApplyResolutionOutGame() { return ApplyResolution(); }

    // The radius in pixels of the display corner; 0 for a square one. Each corner is asked of the
    // platform once per process and then served from a cache.
    static int GetRoundedCornerRadius(RoundedCornerPosition roundedCornerPosition);

    static engine::Resolution originalResolution();

    // Forgets the original resolution and the corner cache.
    static void ResetForTests();
};

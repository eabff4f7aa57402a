#pragma once
// The display the game draws on: its current resolution and refresh rate, the full-screen mode,
// the safe area (the part of the screen not covered by notches or system bars) and the radius of
// each rounded display corner. On the desktop the safe area is the whole screen and the corners
// are square (radius 0) unless set otherwise. The window back end applies SetResolution and
// reports the real size through it; tests set every value directly. Main thread only.
#include <cstdint>

#include "engine/math/Rect.h"

namespace engine {

enum class FullScreenMode : int {
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,
    MaximizedWindow = 2,
    Windowed = 3,
};

// A refresh rate as a ratio, e.g. 60000/1001 for 59.94 Hz.
struct RefreshRate {
    std::uint32_t numerator = 60;
    std::uint32_t denominator = 1;

    double value() const { return denominator == 0 ? 0.0 : static_cast<double>(numerator) / denominator; }
    friend bool operator==(const RefreshRate&, const RefreshRate&) = default;
};

// How long an idle display stays on: the system's own setting, or always on.
enum class SleepTimeout : int {
    NeverSleep = -1,
    SystemSetting = -2,
};

// Pixels and refresh rate of the screen.
struct Resolution {
    int width = 0;
    int height = 0;
    RefreshRate refreshRateRatio;

    friend bool operator==(const Resolution&, const Resolution&) = default;
};

class Screen {
  public:
    // The display corners, numbered as the platform numbers them.
    enum class Corner : int {
        TopLeft = 0,
        TopRight = 1,
        BottomRight = 2,
        BottomLeft = 3,
    };

    static constexpr Resolution kDefaultResolution{1280, 720, {60, 1}};

    static int width();
    static int height();
    static Resolution currentResolution();
    static FullScreenMode fullScreenMode();

    // Sets the resolution, the full-screen mode and the preferred refresh rate. A width or height
    // below 1 is refused (warning, nothing changes); a zero denominator keeps the refresh rate.
    static void SetResolution(int width, int height, FullScreenMode fullScreenMode,
                              std::uint32_t refreshNumerator, std::uint32_t refreshDenominator);

    // The safe area in pixels; the whole screen unless set.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    // Makes the safe area follow the whole screen again.
    static void ClearSafeArea();

    // The radius in pixels of a rounded display corner; 0 for a square corner.
    static int roundedCornerRadius(Corner corner);
    // Negative radii count as 0.
    static void SetRoundedCornerRadius(Corner corner, int radius);

    // SystemSetting unless set; the window back end applies it (desktop: the screen saver).
    static SleepTimeout sleepTimeout();
    static void SetSleepTimeout(SleepTimeout timeout);

    // Back to kDefaultResolution, windowed, whole-screen safe area, square corners and the system's
    // sleep timeout.
    static void ResetForTests();
};

}  // namespace engine

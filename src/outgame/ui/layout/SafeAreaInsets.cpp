/*
 * Converts the screen's safe area and corner radii from pixels to canvas units. The scale factor k
 * divides every value, so it must not be zero.
 */
#include "outgame/ui/layout/SafeAreaInsets.h"

#include "core/extensions/ScreenUtility.h"
#include "engine/platform/Screen.h"

SafeAreaInsets SafeAreaInsets::Measure(float k) {
    const engine::Rect safe = engine::Screen::safeArea();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    SafeAreaInsets insets;
    insets.left = safe.x / k;
    // What remains after the left band and the safe width: with width 1080, safe x 20, safe width
    // 1000 and k 2, it is 60 / 2 = 30.
    insets.right = (width - safe.x - safe.width) / k;
    // Safe y is measured from the bottom edge, so the top band is the remainder.
    insets.top = (height - safe.y - safe.height) / k;
    insets.bottom = safe.y / k;
    insets.topCorner = 0.5f *
                       static_cast<float>(ScreenUtility::GetRoundedCornerRadius(
                           ScreenUtility::RoundedCornerPosition::TopLeft)) /
                       k;
    insets.bottomCorner = 0.5f *
                          static_cast<float>(ScreenUtility::GetRoundedCornerRadius(
                              ScreenUtility::RoundedCornerPosition::BottomLeft)) /
                          k;
    return insets;
}

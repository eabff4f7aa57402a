/*
 * Converts a UI rectangle into the edge margins of the embedded web view, undoing the reduced
 * rendering resolution on the way.
 */
#include "outgame/common/WebViewUtils.h"

#include "core/extensions/ScreenUtility.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderServer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

WebViewUtils::Margins WebViewUtils::ToMargins(engine::RectTransform* rectTransform) {
    // Zero margins, which span the whole screen.
    if (!rectTransform) return {};
    const engine::Canvas* canvas = rectTransform->gameObject()->GetComponentInParent<engine::Canvas>();
    const engine::Rect area =
        engine::RectTransformUtility::ScreenRect(rectTransform, canvas ? canvas->drawingCamera() : nullptr);
    const double x = area.x;
    const double y = area.y;
    const double w = area.width;
    const double h = area.height;
    const double rate = 1.0 / ScreenUtility::GetResolutionRate();
    // The screen the canvases are drawn to.
    const engine::Vector2Int screen = engine::RenderServer::outputSize();
    // Cuts toward zero, not to the nearest pixel.
    const auto cut = [](double value) { return static_cast<int>(value); };
    // The rectangle's y grows upward, so the top margin is what remains above y + h. With a
    // resolution rate of 0.5, a 960x540 screen and a rectangle at (100.5, 50) sized 200.3 by 100,
    // left is 201, top (540 - 150) * 2 = 780, right (960 - 300) * 2 = 1320 and bottom 100; without
    // the inner cut, right would be 1318.
    return {cut(x * rate), cut((screen.y - (y + h)) * rate), cut((screen.x - cut(x + w)) * rate),
            cut(y * rate)};
}

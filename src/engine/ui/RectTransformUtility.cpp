/*
 * Maps points between the screen and a rect transform's local space. The containment test turns
 * the screen point into a local one and compares it there with the unrotated rect, so the
 * element's own turn and scale need no separate handling. The bounds query goes the other way,
 * from the four world corners to an upright box on screen.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
    if (!rect) return std::nullopt;
    const Vector3 scale = rect->lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return std::nullopt;
    rect->GetWorldCorners();  // brings the chain's placement up to date
    Vector3 world(screenPoint.x, screenPoint.y, rect->position().z);
    if (camera) {
        // Only x and y of the unprojected point are used; z is replaced by the rect's own, as in
        // the case without a camera.
        world = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
        world.z = rect->position().z;
    }
    const Vector3 local = rect->InverseTransformPoint(world);
    return Vector2(local.x, local.y);
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    if (!local) return false;
    const Rect r = rect->rect();
    // Edges included on both sides, so adjacent rects share their border.
    return local->x >= r.xMin() && local->x <= r.xMax() && local->y >= r.yMin() && local->y <= r.yMax();
}

// The rect must not be null here. A rotated element gives the upright box around its corners,
// which is larger than the element itself.
Rect RectTransformUtility::ScreenRect(RectTransform* rect, const Camera* camera) {
    const auto corners = rect->GetWorldCorners();
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3 screen = camera ? camera->WorldToScreenPoint(corners[i]) : corners[i];
        // The first corner seeds all four limits; starting from the zeros would pull the screen
        // origin into every box.
        if (i == 0) {
            xMin = xMax = screen.x;
            yMin = yMax = screen.y;
        } else {
            xMin = std::min(xMin, screen.x);
            xMax = std::max(xMax, screen.x);
            yMin = std::min(yMin, screen.y);
            yMax = std::max(yMax, screen.y);
        }
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

}  // namespace engine

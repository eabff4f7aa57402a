/*
 * Works out the clip that a mask passes down the hierarchy, intersecting its screen rect with the
 * clip inherited from above.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

std::optional<Rect> RectMask2D::ClipAt(Transform* transform, const Camera* camera, float outputHeight,
                                       std::optional<Rect> inherited) {
    const RectMask2D* mask = transform->gameObject()->GetComponent<RectMask2D>();
    auto* rect = dynamic_cast<RectTransform*>(transform);
    if (!mask || !rect || !mask->isActiveAndEnabled()) return inherited;
    const Rect screen = RectTransformUtility::ScreenRect(rect, camera);
    // Flips to a top-left origin: in an output 1080 high, a rect from y 100 to 150 starts at 1080
    // - 150 = 930.
    const Rect own(screen.x, outputHeight - screen.yMax(), screen.width, screen.height);
    if (!inherited) return own;
    const float left = std::max(own.xMin(), inherited->xMin());
    const float top = std::max(own.yMin(), inherited->yMin());
    const float right = std::min(own.xMax(), inherited->xMax());
    const float bottom = std::min(own.yMax(), inherited->yMax());
    // Rects that do not overlap give an empty clip, not an inverted one: spans 0-10 and 20-30 give
    // 20 to 20.
    return Rect::MinMaxRect(left, top, std::max(left, right), std::max(top, bottom));
}

}  // namespace engine

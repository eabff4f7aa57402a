/*
 * Computes a normalised scroll position from the element's rectangle and the two heights, applies
 * it to the scroll rect and returns it.
 */
#include "outgame/ui/lists/ScrollRectExtension.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace ScrollRectExtension {

float ScrollToBeTop(engine::ScrollRect& scrollRect, engine::GameObject& go) {
    const engine::RectTransform* content = scrollRect.content.Get();
    const engine::RectTransform* view = scrollRect.ViewRect();
    const auto* element = dynamic_cast<const engine::RectTransform*>(go.transform());
    if (!content || !view || !element) return 0.0f;
    const float contentHeight = content->rect().height;
    const float viewHeight = view->rect().height;
    // Only strictly shorter content leaves here; equal heights go on with 1, past the division by
    // their zero difference.
    if (contentHeight < viewHeight) return 0.0f;
    float value = 1.0f;
    if (contentHeight > viewHeight) {
        constexpr float align = 1.0f;
        const engine::Rect rect = element->rect();
        const float bottom = element->localPosition().y + rect.y;
        // Element heights count from the content's top edge, downwards negative. Content 2000,
        // view 1000, element top at -500: (2000 - 500 + 45 - 1000) / 1000 = 0.545.
        const float v = (contentHeight + bottom + rect.height * align + kTopOffset - viewHeight * align) /
                        (contentHeight - viewHeight);
        value = v < 0.0f ? 0.0f : std::min(v, 1.0f);
    }
    scrollRect.SetVerticalNormalizedPosition(value);
    return value;
}

}  // namespace ScrollRectExtension

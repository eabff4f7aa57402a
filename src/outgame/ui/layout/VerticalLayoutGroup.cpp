/*
 * Works from a running offset y, rewritten into the children's anchors and positions at each
 * LateUpdate, so a child shown, hidden or resized since then is picked up.
 */
#include "outgame/ui/layout/VerticalLayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"

float VerticalLayoutGroup::Arrange() {
    float y = paddingTop;
    int stacked = 0;
    engine::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) {
        engine::Transform* child = self->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        auto* rect = child->gameObject()->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        rect->SetAnchorMin(engine::Vector2(0.5f, 1.0f));
        rect->SetAnchorMax(engine::Vector2(0.5f, 1.0f));
        rect->SetPivot(engine::Vector2(0.5f, 1.0f));
        rect->SetAnchoredPosition(engine::Vector2(rect->anchoredPosition().x, -y));
        y += rect->sizeDelta().y + spacing;
        ++stacked;
    }
    // Takes off the spacing added after the last child: paddingTop 10, spacing 5 and heights 20
    // and 30 bring y to 70, and 65 is returned.
    return stacked > 0 ? y - spacing : y;
}

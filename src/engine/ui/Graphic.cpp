#include "engine/ui/Graphic.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    for (const Transform* t = transform(); t; t = t->parent())
        for (Canvas* canvas : t->gameObject()->GetComponents<Canvas>())
            if (canvas->isActiveAndEnabled()) return canvas;
    return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rect = rectTransform();
    Canvas* owner = canvas();
    if (!rect || !owner) return false;
    return RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint, owner->drawingCamera());
}

}  // namespace engine

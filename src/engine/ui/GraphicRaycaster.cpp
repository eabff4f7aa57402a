/*
 * Finds the graphics under a point by walking down from each root canvas. Collect adds an object's
 * graphics before those of its children, so hits gather in draw order until RaycastAll reverses
 * them.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// A canvas object whose raycasters are all switched off.
bool RaycastsOff(const GameObject* object) {
    // A raycaster on an object without a canvas blocks nothing, and one enabled raycaster among
    // several keeps hits on.
    const auto raycasters = object->GetComponents<GraphicRaycaster>();
    if (raycasters.empty() || !object->GetComponent<Canvas>()) return false;
    for (const GraphicRaycaster* raycaster : raycasters)
        if (raycaster->isActiveAndEnabled()) return false;
    return true;
}

void Collect(Transform* transform, Vector2 point, std::vector<RaycastResult>& hits) {
    GameObject* object = transform->gameObject();
    // Returning here skips the whole subtree.
    if (!object->activeInHierarchy() || RaycastsOff(object)) return;
    for (Graphic* graphic : object->GetComponents<Graphic>())
        if (graphic->isActiveAndEnabled() && graphic->raycastTarget() &&
            CanvasGroup::AllowsRaycasts(transform) && graphic->Raycast(point))
            hits.push_back({graphic, object});
    // Children are visited even when the parent was missed, since they may lie outside its rect.
    for (int i = 0; i < transform->childCount(); ++i)
        Collect(transform->GetChild(i), point, hits);
}

}  // namespace

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder())
        Collect(canvas->transform(), screenPoint, hits);
    // A panel and then its button become button, panel; EventSystem::RaycastTopmost takes the
    // front one.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace engine

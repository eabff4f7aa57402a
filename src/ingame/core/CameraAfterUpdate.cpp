/*
 * Works on the manager's direct children, either running their after-camera updates or destroying
 * them. The updates take two passes, first gathering the components and then calling them.
 */
#include "ingame/core/CameraAfterUpdate.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

void CameraAfterUpdateManager::UpdateChilden() {
    engine::Transform* parent = transform();
    // Children added or removed by an update take effect from the next call.
    std::vector<CameraAfterUpdateObject*> objects;
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* object = parent->GetChild(i)->gameObject()->GetComponent<CameraAfterUpdateObject>())
            objects.push_back(object);
    // Calls wait until the walk over the children is done, because an update that changes the
    // child list would shift the indices.
    for (CameraAfterUpdateObject* object : objects)
        object->UpdateAfterCamera();
}

void CameraAfterUpdateManager::ClearChilden() {
    engine::Transform* parent = transform();
    for (int i = 0; i < parent->childCount(); ++i)
        engine::Destroy(parent->GetChild(i)->gameObject());
}

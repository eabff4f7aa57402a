#include "ingame/player/PlayerCamera.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "ingame/core/CameraAfterUpdate.h"

void PlayerCamera::SetMapCameraSize(float size) {
    mapCameraSize = size;
    currentSize = size;
    if (auto* camera = gameObject()->GetComponent<engine::Camera>())
        camera->SetOrthographicSize(size * 0.5f / camera->aspect());
}

void PlayerCamera::LateUpdate() {
    resetCompletion = false;
    if (CameraAfterUpdateManager* afterCamera = CameraAfterUpdateManager::Instance())
        afterCamera->UpdateChilden();
}

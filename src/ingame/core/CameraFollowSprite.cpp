/*
 * Start records the main camera and its size as the reference that later updates divide by.
 */
#include "ingame/core/CameraFollowSprite.h"

#include "engine/object/GameObject.h"

void CameraFollowSprite::Start() {
    mainCamera = engine::Camera::main();
    if (mainCamera) originalSize = mainCamera->orthographicSize();
}

void CameraFollowSprite::UpdateAfterCamera() {
    const engine::Camera* camera = mainCamera.Get();
    if (!camera || originalSize <= 0.0f) return;
    // A camera going from size 5 to 10 gives rate 2, so the sprite keeps its size on screen.
    const float rate = camera->orthographicSize() / originalSize;
    transform()->SetLocalScale(engine::Vector3(rate, rate, 1.0f));
    transform()->SetPosition(camera->transform()->position() + engine::Vector3(0.0f, 0.0f, 1.0f));
}

/*
 * Runs the camera in one pass per late update: the shake decays, a target is picked and clipped,
 * the view point eases toward it, and only then is the transform written. Requests such as a
 * focus, a shake or a reset just store state that the next pass reads.
 */
#include "ingame/player/PlayerCamera.h"

#include <algorithm>
#include <cmath>

#include "core/singletons/Installed.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "ingame/core/CameraAfterUpdate.h"
#include "ingame/core/GameManager.h"
#include "ingame/map/MapAnalyzer.h"
#include "ingame/player/PlayerManager.h"

// Storing both sizes satisfies the mismatch test in LateUpdate, even without a Camera. Size 20 at
// aspect 2 gives 5, half the visible height.
void PlayerCamera::SetMapCameraSize(float size) {
    mapCameraSize = size;
    currentMapCameraSize = size;
    if (auto* camera = gameObject()->GetComponent<engine::Camera>())
        camera->SetOrthographicSize(size * 0.5f / camera->aspect());
}

void PlayerCamera::FocusObject(engine::GameObject* obj, engine::Vector3 offset) {
    focusObject = obj;
    forcusOffset = offset;
}

void PlayerCamera::Shake(ShakePower power) {
    float amplitude = 0.0f;
    switch (power) {
        case ShakePower::Small:
            amplitude = 0.15f;
            break;
        case ShakePower::Medium:
            amplitude = 0.55f;
            break;
        case ShakePower::Large:
            amplitude = 1.15f;
            break;
        default:
            return;
    }
    Shake(amplitude, 0.01f, 0.8f);
}

// Replaces a running shake instead of adding to it; phase 0 makes the new one start from no
// displacement.
void PlayerCamera::Shake(float power, float decPower, float speed) {
    shakeTimer = 0.0f;
    shakePower = power;
    shakeDecPower = decPower;
    shakeSpeed = speed;
}

void PlayerCamera::ShakeProgress(float actionDT) {
    // The floor at zero stops the amplitude from turning negative and growing again. A Small
    // shake, 0.15 less 0.01 per unit, is over after 15 units.
    shakePower = std::max(0.0f, shakePower - shakeDecPower * actionDT);
    shakeTimer += actionDT * shakeSpeed;
}

engine::Vector3 PlayerCamera::GetShakeOffset() const {
    return engine::Vector3(0.0f, shakePower * std::sin(shakeTimer), 0.0f);
}

engine::Vector3 PlayerCamera::ClipByCurrentmap(engine::Vector3 position) const {
    const IPlayerMapView* maps = Installed<IPlayerMapView>::Get();
    // Id 0 stands for no map, so a non-zero id also proves that maps is not null below.
    const int mapId = maps ? maps->GetCurrentMapId() : 0;
    const MapAnalyzer* analyzer = mapId != 0 ? maps->GetMapAnalyzer(mapId) : nullptr;
    if (!analyzer) return position;
    const IPlayerMapView::CameraClip clip = maps->GetCameraClip(mapId);
    const engine::Camera* camera = gameObject()->GetComponent<engine::Camera>();
    const float h = camera ? camera->orthographicSize() : 0.0f;
    const engine::Bounds bounds = analyzer->GetPlayerWakableGridCenterCellBounds();
    const engine::Vector3 c = bounds.center, e = bounds.extents;
    const engine::Vector3 m = maps->GetMapPosition(mapId);
    float x, y;
    const float w = mapCameraSize;
    // A view at least as wide as the area is centred, as the limits below would cross. With width
    // 20, extent 15, margins 1 and centre 0, x stays within -6 to 6.
    if (w >= 2.0f * e.x + clip.right + clip.left) {
        x = c.x + m.x;
    } else {
        const float minX = c.x - e.x + m.x - clip.left + w / 2.0f;
        const float maxX = c.x + e.x + m.x + clip.right - w / 2.0f;
        x = position.x < minX ? minX : std::min(position.x, maxX);
    }
    if (2.0f * h >= 2.0f * e.y + clip.up + clip.down) {
        y = c.y + m.y;
    } else {
        const float minY = c.y - e.y + m.y - clip.down + h;
        const float maxY = c.y + e.y + m.y + clip.up - h;
        y = position.y < minY ? minY : std::min(position.y, maxY);
    }
    // The 1.5 cancels playerObjectYOffset, which LateUpdate adds when it writes the transform.
    return engine::Vector3(x, y + 1.5f, position.z);
}

void PlayerCamera::LateUpdate() {
    const float z = transform()->position().z;
    const PlayerManager* players = PlayerManager::Instance();
    const Player* player = players ? players->CurrentPlayer() : nullptr;
    const GameManager* game = GameManager::Instance();
    const float actionDT = game ? game->GetActionDT() : 0.0f;
    ShakeProgress(actionDT);
    if (const engine::GameObject* focus = focusObject.Get()) {
        targetViewPoint = focus->transform()->position() + forcusOffset;
    } else if (player) {
        targetViewPoint = player->transform()->position();
        // Resizing comes before the clipping, which reads the camera's orthographic size.
        if (mapCameraSize != currentMapCameraSize) SetMapCameraSize(mapCameraSize);
    }
    targetViewPoint = ClipByCurrentmap(targetViewPoint);
    if (resetCompletion) {
        currentViewPoint = targetViewPoint;
        resetCompletion = false;
    } else {
        // The clamp prevents overshooting on long frames: from 10 units up, the view lands on the
        // target.
        const float t = std::clamp(actionDT * 0.1f, 0.0f, 1.0f);
        currentViewPoint += (targetViewPoint - currentViewPoint) * t;
    }
    // The shake goes into the transform only, so it never feeds back into the easing.
    transform()->SetPosition(engine::Vector3(
        currentViewPoint.x, currentViewPoint.y + shakePower * std::sin(shakeTimer) + playerObjectYOffset, z));
    // Comes last so that the followers are updated after the camera has its final position for
    // this pass.
    if (CameraAfterUpdateManager* afterCamera = CameraAfterUpdateManager::Instance())
        afterCamera->UpdateChilden();
}

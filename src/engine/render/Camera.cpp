#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderServer.h"

namespace engine {

namespace {

std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// One pre-render hook publishes the main camera's view while any camera is enabled.
CallbackId publishHook = 0;

void Publish() {
    if (Camera* camera = Camera::main()) RenderServer::SetView(camera->view());
}

}  // namespace

Camera::~Camera() {
    std::erase(Enabled(), this);
}

Camera* Camera::main() {
    for (Camera* camera : Enabled())
        if (camera->CompareTag(kMainCameraTag)) return camera;
    return Enabled().empty() ? nullptr : Enabled().front();
}

const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    return pixels.height > 0.0f ? pixels.width / pixels.height : 0.0f;
}

Bounds Camera::ViewBounds() const {
    const float height = 2.0f * orthographicSize_;
    const Vector3 position = transform()->position();
    return Bounds(Vector3(position.x, position.y, 0.0f), Vector3(height * aspect(), height, 0.0f));
}

CameraView Camera::view() const {
    CameraView view;
    view.position = transform()->position();
    view.orthographicSize = orthographicSize_;
    view.viewport = viewport_;
    view.backgroundColor = backgroundColor_;
    view.output = RenderServer::outputSize();
    return view;
}

void Camera::OnEnable() {
    Enabled().push_back(this);
    // The server drops its hooks when it is reinstalled; a stale id is harmless to remove.
    RenderServer::RemovePreRender(publishHook);
    publishHook = RenderServer::AddPreRender(Publish);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
    if (Enabled().empty()) {
        RenderServer::RemovePreRender(publishHook);
        publishHook = 0;
    }
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const CameraView current = view();
    const Rect pixels = current.pixelRect();
    const Vector3 screen = current.WorldToScreenPoint(world);
    if (pixels.width <= 0.0f || pixels.height <= 0.0f) return Vector3(0.5f, 0.5f, screen.z);
    return Vector3((screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z);
}

}  // namespace engine

#include "engine/render/CameraView.h"

namespace engine {

Rect CameraView::pixelRect() const {
    const float w = static_cast<float>(output.x), h = static_cast<float>(output.y);
    return Rect(viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h);
}

float CameraView::pixelsPerUnit() const {
    if (orthographicSize <= 0.0f) return 0.0f;
    return pixelRect().height / (2.0f * orthographicSize);
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const {
    const Rect pixels = pixelRect();
    const float scale = pixelsPerUnit();
    const Vector2 centre = pixels.center();
    return Vector3(centre.x + (world.x - position.x) * scale, centre.y + (world.y - position.y) * scale,
                   world.z - position.z);
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen) const {
    const Rect pixels = pixelRect();
    const float scale = pixelsPerUnit();
    if (scale == 0.0f) return Vector3(position.x, position.y, position.z + screen.z);
    const Vector2 centre = pixels.center();
    return Vector3(position.x + (screen.x - centre.x) / scale, position.y + (screen.y - centre.y) / scale,
                   position.z + screen.z);
}

}  // namespace engine

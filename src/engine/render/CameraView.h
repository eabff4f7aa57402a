#pragma once
// The view of an orthographic camera and its conversions. Screen points are pixels with the
// origin at the bottom left of the output, y up; the viewport is normalised in the output.
// orthographicSize is half the viewport's height in world units.
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

struct CameraView {
    Vector3 position;
    float orthographicSize = 5.0f;
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Output size in pixels.
    Vector2Int output{1080, 1920};

    // The viewport in screen pixels.
    Rect pixelRect() const;
    // Screen pixels per world unit; 0 when the size is not positive.
    float pixelsPerUnit() const;
    // z of the result: the world point's z minus the camera's.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of the result: the camera's z plus the screen point's.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
};

}  // namespace engine

#pragma once
// An orthographic camera. Camera::main() is the first enabled camera on an active object tagged
// "MainCamera" (else the first enabled camera); it publishes its view to the render server before
// each frame is drawn. Screen points: pixels, origin bottom left of the output, y up.
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/object/Behaviour.h"
#include "engine/render/CameraView.h"

namespace engine {

class Camera : public Behaviour {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    ~Camera() override;

    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    // Half the viewport's height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    // Normalised viewport in the output.
    Rect rect() const { return viewport_; }
    void SetRect(Rect viewport) { viewport_ = viewport; }
    // The viewport in pixels.
    Rect pixelRect() const { return view().pixelRect(); }
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // The world box the orthographic view shows: centred on the camera's x and y, 2 x size high,
    // as wide as the aspect makes it, flat in z (at 0).
    Bounds ViewBounds() const;
    // The camera's current view (position from its transform, output size from the server).
    CameraView view() const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return view().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return view().ScreenToWorldPoint(screen); }
    // 0..1 across the camera's viewport, origin bottom left; z as WorldToScreenPoint. The centre
    // (0.5, 0.5) without an output.
    Vector3 WorldToViewportPoint(Vector3 world) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float orthographicSize_ = 5.0f;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
    Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine

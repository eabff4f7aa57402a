#pragma once
// The root of a UI tree. The object needs a RectTransform (add it before the canvas). Before
// each drawn frame the UI: sends the "will render canvases" notice (scalers set the scale factor
// there), places every root canvas, recomputes the rects below it and runs the layout passes.
// Canvases draw after the world sprites, in sorting order (ties: creation order); within a
// canvas the graphics draw in hierarchy order, those under an enabled RectMask2D clipped to it.
//   ScreenSpaceOverlay: canvas units are screen pixels / scaleFactor; the canvas covers the output.
//   ScreenSpaceCamera:  as overlay, but placed in the world to fill the camera's view (worldCamera,
//                       else the main camera) and drawn through that camera.
//   WorldSpace:         the rect transform is the user's; drawn through the main camera.
#include <functional>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/render/Camera.h"
#include "engine/task/CallbackList.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode : int {
    ScreenSpaceOverlay = 0,
    ScreenSpaceCamera = 1,
    WorldSpace = 2,
};

class Canvas : public Behaviour {
  public:
    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    // Screen pixels per canvas unit (screen-space modes).
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    int targetDisplay() const { return targetDisplay_; }
    void SetTargetDisplay(int display) { targetDisplay_ = display; }

    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Pixels the canvas is drawn into: the output, or the camera's viewport in camera mode.
    Vector2 renderingDisplaySize() const;
    RectTransform* rectTransform() const;

    // The camera the canvas is drawn through; nullptr for an overlay canvas (or no camera).
    Camera* drawingCamera() const;
    // World point of the canvas to a screen point (pixels, bottom left), and back (z of the
    // canvas plane for camera and world canvases).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const;

    // Enabled canvases, in enabling order.
    static const std::vector<Canvas*>& allCanvases();
    // Root canvases in draw order.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();

    // The notice sent just before canvases are laid out and drawn, once per drawn frame.
    static CallbackId AddWillRenderCanvases(std::function<void()> listener);
    static void RemoveWillRenderCanvases(CallbackId id);
    // Runs the notice, placement and layout now (also part of every drawn frame).
    static void ForceUpdateCanvases();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Place();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    ObjectRef<Camera> worldCamera_;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    int sortingOrder_ = 0;
    int targetDisplay_ = 0;
};

}  // namespace engine

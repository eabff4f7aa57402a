#pragma once
// Sizes a canvas against the screen. On enabling it runs Handle and subscribes Handle to the
// canvases' "will render" notice (once per drawn frame); on disabling it sets the canvas back to
// scale factor 1 and 100 pixels per unit and unsubscribes. Handle does nothing unless the canvas
// on the same object is a root canvas; a world canvas goes to HandleWorldCanvas, any other to
// HandleScaleWithScreenSize. Derived scalers override the hooks and write through
// SetScaleFactor / SetReferencePixelsPerUnit. The base hooks: world canvases get factor 1; screen
// canvases get 2^lerp(log2(w / ref.x), log2(h / ref.y), matchWidthOrHeight).
#include "engine/math/Vector2.h"
#include "engine/task/CallbackList.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;

class CanvasScaler : public UIBehaviour {
  public:
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 value) { referenceResolution_ = value; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float value) { matchWidthOrHeight_ = value; }

    // The canvas of the same object (found when enabled).
    Canvas* canvas() const { return canvas_; }

    virtual void Handle();

  protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void HandleWorldCanvas();
    virtual void HandleScaleWithScreenSize();

    // Write to the canvas (no-op without one).
    void SetScaleFactor(float factor);
    void SetReferencePixelsPerUnitOnCanvas(float pixelsPerUnit);

  private:
    Vector2 referenceResolution_{800.0f, 600.0f};
    float referencePixelsPerUnit_ = 100.0f;
    float matchWidthOrHeight_ = 0.0f;
    Canvas* canvas_ = nullptr;
    CallbackId subscription_ = 0;
};

}  // namespace engine

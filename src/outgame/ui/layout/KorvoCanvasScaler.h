#pragma once
// The game's canvas scaler: sizes a root canvas so that the reference layout fits inside the
// screen's safe area. Scale factor = min(w / (ref.x + (w - safeWidth)), h / (ref.y + (h -
// safeHeight))), taken as 2 to the smaller base-2 logarithm; (w, h) the canvas's rendering size.
// A value is written to the canvas only when it is not approximately equal to the last written.
#include "engine/ui/CanvasScaler.h"

class KorvoCanvasScaler : public engine::CanvasScaler {
  public:
    KorvoCanvasScaler();

    float prevScaleFactor = 1.0f;
    float prevReferencePixelsPerUnit = 100.0f;

  protected:
    void OnDisable() override;
    void HandleWorldCanvas() override;
    void HandleScaleWithScreenSize() override;

  private:
    void ApplyScaleFactor(float scaleFactor);
    void ApplyReferencePixelsPerUnit(float referencePixelsPerUnit);
};

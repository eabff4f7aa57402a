#pragma once
// A full-screen coloured image on its own canvas that shows a fixed colour or fades: a fade-in
// uncovers the screen (alpha from 1 to 0, then the canvas off), a fade-out covers it (the canvas
// on, alpha from 0 to 1, then the colour opaque). Fades run on the engine's frame time, so they
// go on while the action is paused; a fade started during another overwrites the mode and both
// write the image until one ends. Lent from catalogue kind BlackBackGround and set up on a canvas
// kind by its user. Main thread.
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "ingame/core/ICanvasLookup.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

class FadeController : public engine::Behaviour {
  public:
    enum class FadeMode : int { None = 0, FadeIn = 1, FadeOut = 2 };

    // Parented to the canvas of that kind (local placement kept) when the HUD has one.
    void Setup(CanvasManagerDefs::Kind parentCanvasKind);
    void SetFaderColor(engine::Color32 color) { fadeColor = color; }
    void FadeIn(float second);
    void FadeOut(float second);
    engine::Task<void> FadeInAsync(float second, engine::CancellationToken token = {});
    engine::Task<void> FadeOutAsync(float second, engine::CancellationToken token = {});
    bool IsStable() const { return currentFadeMode == FadeMode::None; }
    FadeMode CurrentFadeMode() const { return currentFadeMode; }
    // The frame's duration in 60 Hz frame units.
    static float GetDeltaTime();
    // value x 255 rounded to the nearest integer (halves to even), clamped to 0..255.
    static std::uint8_t FloatToByte(float value);

    // Template fields.
    engine::ObjectRef<engine::Canvas> fadeCanvas;
    engine::ObjectRef<engine::Image> fadeImage;
    engine::Color32 fadeColor{0, 0, 0, 255};
    float fadeSecond = 0.5f;

  protected:
    void Start() override;

  private:
    engine::Task<void> FadeInLoop();
    engine::Task<void> FadeOutLoop();
    engine::Task<void> WaitStableAsync(engine::CancellationToken token);
    void ShowColor(std::uint8_t alpha);

    FadeMode currentFadeMode = FadeMode::None;
};

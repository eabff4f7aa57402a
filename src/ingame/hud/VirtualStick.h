#pragma once
// The virtual stick. StickButtonObject turns one finger (or the mouse) into the stick's output: a
// press on the stick area tracks the touch nearest to the area, the touch's first point is the
// reference, and the vector from there to the finger, clamped to the input circle's radius
// (imageSize / 2 x the game's resolution rate), over that radius is (h, v). The finger's end
// phase (the mouse: pointer up; the application's resume) releases it; a second finger changes
// nothing. VirtualStick draws the stick's base at the reference and its head at the finger, at
// most 70 canvas units apart; the preference VirtualStickEnable (default on) decides whether they
// are drawn, the input works either way. The players read it as IVirtualStick through the child
// "VirtualStick" of the game-control canvas. Main thread.
#include "engine/math/Vector3.h"
#include "engine/object/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "ingame/player/PlayerSeams.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

class StickButtonObject : public IVirtualStick,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
  public:
    enum class StickMode : int { None = 0, Fixed = 1, Movable = 2 };

    // Pixels the reference may trail the finger in the movable mode (x the resolution rate).
    static constexpr float kMovableDistance = 160.0f;

    bool IsPushed() const override { return isPush; }
    engine::Vector2 Offset() const override { return engine::Vector2(h, v); }

    void MyPointerDownUI();
    void MyPointerUpUI();
    void SetStickParam(engine::Vector3 reference, engine::Vector3 current);
    void ResetStickParam() { h = v = 0.0f; }
    void ResetPushStatus();
    bool GetButtonState() const { return isPush; }
    float GetHorizontal() const { return h; }
    float GetVertical() const { return v; }
    engine::Vector3 GetCurrentFrameMove() const { return currentFrameMove; }
    void SetStickMode(StickMode mode) { stickMode = mode; }
    StickMode GetStickMode() const { return stickMode; }
    // The tracked finger, -1 for the mouse.
    int CurrentFingerId() const { return currentFingerId; }

    void OnPointerDown(engine::PointerEventData&) override { MyPointerDownUI(); }
    void OnPointerUp(engine::PointerEventData&) override { MyPointerUpUI(); }

    // Template field.
    engine::ObjectRef<engine::RectTransform> rectTransform;

  protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // The per-frame step of the input.
    void StickProgress();
    // The screen points of the stick this frame (touch or mouse).
    engine::Vector3 CurrentPoint() const;
    engine::Vector3 ReferencePoint() const;

    float imageSize = 256.0f;
    float h = 0.0f;
    float v = 0.0f;
    engine::Vector3 touchReferencePosition;
    engine::Vector3 touchPosition;
    engine::Vector3 lastPosition;
    int currentFingerId = -1;
    bool isFirstTouchFrame = false;
    bool isPush = false;
    engine::Vector3 mouseReferrecnePosition;
    engine::Vector3 lastMoussePosition;
    engine::Vector3 currentFrameMove;
    engine::ObjectRef<engine::Camera> mainCamera;
    StickMode stickMode = StickMode::None;
};

class VirtualStick : public StickButtonObject {
  public:
    // Canvas units between the base and the head at most.
    static constexpr float kHeadRadius = 70.0f;

    void SetStickVisibility(bool visible);
    engine::Vector3 ScreennToCanvasPosition(engine::Vector3 input) const;
    void SetStickPosition(engine::Vector3 headPositiona, engine::Vector3 referencePositiona);

    // Template fields.
    engine::ObjectRef<engine::RectTransform> stickHeadObject;
    engine::ObjectRef<engine::RectTransform> stickBaseObject;

  protected:
    void Start() override;
    void Update() override;

  private:
    // The canvas offset and the screen-to-canvas rates from the game-control canvas's rect; taken
    // when the stick starts and again in each frame it is pressed (the canvas may be laid out or
    // resized after the start).
    void UpdateCanvasRates();

    engine::Vector3 stickObjectOriginalPosition;
    engine::Vector3 displayOffset;
    float screenToCanvasWidthRate = 1.0f;
    float screenToCanvasHeightRate = 1.0f;
};

#pragma once
// The zoom mode of a stand: while the component is enabled the overlaid screen parts are hidden,
// one finger drags the stand's parent and two pinch it (0.5 to 4 times); leaving puts the parent
// back at the pose recorded by Setup. A gesture that begins on anything but the stand (a button
// over it) is ignored until every finger is lifted.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"
#include "engine/task/Task.h"

namespace engine {
class GameObject;
class Transform;
struct Touch;
}  // namespace engine

class CharacterDetailSpineExpansionController : public engine::Behaviour {
  public:
    // World units per screen pixel of drag.
    static constexpr float DragRate = 0.01f;
    static constexpr float ZoomMinRate = 0.5f;
    static constexpr float ZoomMaxRate = 4.0f;
    // Finger distance in pixels per unit of scale.
    static constexpr float PinchPixelsPerScale = 200.0f;
    static constexpr float ResetSeconds = 0.2f;

    // --- template ---
    engine::ObjectRef<engine::Transform> spineParent;
    engine::ObjectRef<engine::GameObject> hideObject;

    // Leaves zoom mode and records the parent's world position and local scale.
    void Setup();
    bool IsExpansionMode() const { return enabled(); }
    void StartExpansion();
    void FinishExpansion();
    void ResetTransform();
    engine::Task<void> ResetTransformAsync();
    engine::Task<void> StartExpansionMoveAsync();
    engine::Task<void> FinishExpansionMoveAsync();
    engine::Task<void> moveAsync(engine::Vector3 offset, float duration);

    engine::Vector3 DefaultSpinePos() const { return defaultSpinePos; }
    engine::Vector3 DefaultSpineScale() const { return defaultSpineScale; }

  protected:
    void Update() override;

  private:
    void SetHidden(bool hidden);
    bool IsAllowDrag();
    void Drag(const engine::Touch& touch);
    void Pinch(const engine::Touch& first, const engine::Touch& second);

    engine::Vector3 defaultSpinePos;
    engine::Vector3 defaultSpineScale{1, 1, 1};
    engine::Vector2 objectStartPos;
    engine::Vector2 tapStartPos;
    float objectScale = 1;
    float baseDistance = 0;
    bool lockUpdate = false;
};

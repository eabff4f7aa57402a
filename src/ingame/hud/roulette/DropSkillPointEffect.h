#pragma once
// A dropped skill point on the GameNotice canvas (catalogue kind DropSkillPointEffect): it hovers
// over the drop's world position for 90 action frames (placed through the main camera on the
// GameControll canvas's rectangle every frame, also in the pause), then flies in 50 action frames,
// easing in (t squared), to its target's local position and destroys itself. Its timers stand
// still while the action is paused. Main thread.
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

class DropSkillPointEffect : public engine::Behaviour {
  public:
    static constexpr float kHoverFrames = 90.0f;
    static constexpr float kFlyRate = 0.02f;

    void Setup(int mapId, int wave, engine::Vector3 position, engine::GameObject* targetObject);
    int Phase() const { return phase; }
    float Timer() const { return timer; }

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    void Hover(float dt);
    void Fly(float dt);

    int mapId = 0;
    int wave = 0;
    engine::Vector3 position;
    int phase = 0;
    engine::ObjectRef<engine::Camera> cam;
    engine::ObjectRef<engine::RectTransform> myRectTransform;
    engine::ObjectRef<engine::RectTransform> canvasRect;
    engine::ObjectRef<engine::RectTransform> targetRectTransform;
    float timer = 0.0f;
    engine::Vector3 moveStartPosition;
};

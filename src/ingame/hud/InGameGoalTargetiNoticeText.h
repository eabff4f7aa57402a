#pragma once
// A caption of the header's family: it waits delayTime frame units of the action clock at
// x = 400 + offset.x, then slides to x = -250 + offset.x within 25 frame units, fast at first and
// slowing at the end (the rate falls by 0.04 a frame unit and the caption stands at its cube); it
// stands still while the action is paused. Main thread.
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

namespace engine {
class RectTransform;
}

class InGameGoalTargetiNoticeText : public engine::Behaviour {
  public:
    void Setup(engine::Vector3 setOffset, float setDelayTime);
    // Anchored position (r x 650 - 250 + offset.x, offset.y - 300), r clamped to 0..1.
    void SetLerpPosition(float rate);

    // Template fields.
    engine::Vector3 offset;
    float delayTime = 0.0f;

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::ObjectRef<engine::RectTransform> rt;
    float moveRate = 1.0f;
    float timer = 0.0f;
};

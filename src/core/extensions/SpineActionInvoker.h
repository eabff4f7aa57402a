#pragma once
// Forwards three animation events to actions set by the screen that owns the animation.
#include <functional>

#include "engine/object/Behaviour.h"

class SpineActionInvoker : public engine::Behaviour {
  public:
    using Action = std::function<void()>;

    Action callback1;
    Action callback2;
    Action callback3;

    void Setup(Action setSpineOffset1, Action setSpineOffset2, Action setSpineOffset3);
    // Each invokes its action when set.
    void SetSpineOffset1();
    void SetSpineOffset2();
    void SetSpineOffset3();
};

#pragma once
// Tweens of a transform's placement, linked to its game object (killed when it is destroyed).
// Each starts from the current value.
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

class TweenShortcuts {
  public:
    static Tween DOScale(Transform* target, Vector3 to, float duration);
    static Tween DOScale(Transform* target, float to, float duration);
    static Tween DOLocalMove(Transform* target, Vector3 to, float duration);
    static Tween DOMove(Transform* target, Vector3 to, float duration);
};

}  // namespace engine

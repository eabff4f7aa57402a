/*
 * Builds tweens that start from a transform's current scale or position and write each step back
 * to it. Linked does the shared work: its setter looks the transform up through a reference on
 * every step, so a step that finds it gone writes nothing, and the tween is tied to the game
 * object's life.
 */
#include "engine/tween/TweenShortcuts.h"

#include "engine/object/GameObject.h"
#include "engine/object/ObjectRef.h"

namespace engine {

namespace {

template <class Setter>
Tween Linked(Transform* target, Vector3 from, Vector3 to, float duration, Setter set) {
    ObjectRef<Transform> ref(target);
    Tween tween = Tween::To(
        [ref, set](Vector3 value) {
            if (Transform* t = ref.Get()) set(t, value);
        },
        from, to, duration);
    // To has already called the setter once by now; that call only wrote back the start value just
    // read from the transform.
    tween.SetLink(target->gameObject());
    return tween;
}

}  // namespace

Tween TweenShortcuts::DOScale(Transform* target, Vector3 to, float duration) {
    if (!target) return {};
    return Linked(target, target->localScale(), to, duration,
                  [](Transform* t, Vector3 v) { t->SetLocalScale(v); });
}

Tween TweenShortcuts::DOScale(Transform* target, float to, float duration) {
    return DOScale(target, Vector3(to, to, to), duration);
}

Tween TweenShortcuts::DOLocalMove(Transform* target, Vector3 to, float duration) {
    if (!target) return {};
    return Linked(target, target->localPosition(), to, duration,
                  [](Transform* t, Vector3 v) { t->SetLocalPosition(v); });
}

Tween TweenShortcuts::DOMove(Transform* target, Vector3 to, float duration) {
    if (!target) return {};
    return Linked(target, target->position(), to, duration,
                  [](Transform* t, Vector3 v) { t->SetPosition(v); });
}

}  // namespace engine

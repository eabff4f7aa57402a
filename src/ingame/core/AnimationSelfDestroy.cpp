/*
 * Destroys its own object once the animator's layer 0 state has played through; without an
 * animator the object stays.
 */
#include "ingame/core/AnimationSelfDestroy.h"

#include "engine/object/GameObject.h"

void AnimationSelfDestroy::Start() {
    animator = gameObject()->GetComponent<engine::SpriteAnimator>();
}

void AnimationSelfDestroy::Update() {
    const engine::SpriteAnimator* current = animator.Get();
    if (current && current->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f)
        engine::Destroy(gameObject());
}

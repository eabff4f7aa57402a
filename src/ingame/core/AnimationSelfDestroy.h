#pragma once
// Removes its object once the current state of its animator's layer 0 has played to its end
// (normalised time 1); stays while there is no animator.
#include "engine/anim/SpriteAnimator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectRef.h"

class AnimationSelfDestroy : public engine::Behaviour {
  public:
    engine::ObjectRef<engine::SpriteAnimator> animator;

  protected:
    void Start() override;
    void Update() override;
};

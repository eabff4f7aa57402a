#pragma once
// On the camera of a scene that brings its own: when created it switches the root scene's camera
// off, if a SceneLoader exists.
#include "engine/object/Behaviour.h"

class SceneLoaderChildCamera : public engine::Behaviour {
  protected:
    void Awake() override;
};

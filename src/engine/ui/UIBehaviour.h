#pragma once
// Base of the UI components: a behaviour told when the rect of its object changes size.
#include "engine/object/Behaviour.h"

namespace engine {

class UIBehaviour : public Behaviour {
  public:
    // Called (while active and enabled) after the object's rect transform changed size.
    virtual void OnRectTransformDimensionsChange() {}

  protected:
    UIBehaviour() = default;
};

}  // namespace engine

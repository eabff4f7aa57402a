#pragma once
// Stacks the active children (those with a rect transform) from the top edge down, `spacing`
// pixels apart, each centred horizontally at its own height. Arranged at LateUpdate, before the
// canvas draws.
#include "engine/object/Behaviour.h"

class VerticalLayoutGroup : public engine::Behaviour {
  public:
    float spacing = 0.0f;
    float paddingTop = 0.0f;

    // Returns the height of the stack: paddingTop, the children and the spacing between them.
    float Arrange();

  protected:
    void LateUpdate() override { Arrange(); }
};

#pragma once
// Facing and movement tests on vectors.
#include "engine/math/Vector3.h"

class Vector3Extensions {
  public:
    // A positive x (sprites flip on it).
    static bool IsLeft(engine::Vector3 vector) { return vector.x > 0.0f; }
    // The squared length is not approximately 0.
    static bool IsMove(engine::Vector3 vector);
};

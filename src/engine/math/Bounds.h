#pragma once
// An axis-aligned box of world space: its centre and extents (half its size on each axis).
#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // A box of `size` around `center`.
    Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}
};

std::ostream& operator<<(std::ostream& out, const Bounds& bounds);

}  // namespace engine

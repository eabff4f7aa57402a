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

    Vector3 size() const { return extents * 2.0f; }
    // Grows the size by `amount` on every axis (the extents by half of it).
    void Expand(float amount) { extents = extents + Vector3(amount, amount, amount) * 0.5f; }
    // The point lies inside or on the faces.
    bool Contains(Vector3 point) const;
};

std::ostream& operator<<(std::ostream& out, const Bounds& bounds);

}  // namespace engine

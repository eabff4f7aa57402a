#pragma once
// An integer box of cells: a position and a size. Its minimum is the component-wise minimum of
// position and position + size, its maximum the component-wise maximum, so a negative size
// spans the cells below the position. Contains includes the minimum and excludes the maximum.
#include <iosfwd>

#include "engine/math/Vector3Int.h"

namespace engine {

struct BoundsInt {
    Vector3Int position;
    Vector3Int size;

    constexpr BoundsInt() = default;
    constexpr BoundsInt(Vector3Int position, Vector3Int size) : position(position), size(size) {}

    Vector3Int min() const { return Vector3Int::Min(position, position + size); }
    Vector3Int max() const { return Vector3Int::Max(position, position + size); }
    int xMin() const { return min().x; }
    int yMin() const { return min().y; }
    int xMax() const { return max().x; }
    int yMax() const { return max().y; }

    bool Contains(Vector3Int cell) const;

    friend constexpr bool operator==(const BoundsInt& a, const BoundsInt& b) {
        return a.position == b.position && a.size == b.size;
    }
};

std::ostream& operator<<(std::ostream& out, const BoundsInt& bounds);

}  // namespace engine

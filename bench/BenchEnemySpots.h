#pragma once
// The places of the enemy benches on their open 80 x 80 arena: each enemy's spot, in rows of 40,
// and the point of a step on the circle of 30 units around the arena's middle (what the enemies
// walk after).
#include <cmath>

#include "engine/math/Vector3.h"

namespace benchenemies {

inline constexpr int kArenaSide = 80;

inline engine::Vector3 Spot(int i) {
    return engine::Vector3(1.0f + static_cast<float>(i % 40) * 1.95f,
                           1.0f + static_cast<float>(i / 40) * 3.1f, 0.0f);
}

inline engine::Vector3 CirclePoint(int step) {
    const float angle = static_cast<float>(step) * 0.01f;
    return engine::Vector3(kArenaSide / 2.0f + 30.0f * std::cos(angle),
                           kArenaSide / 2.0f + 30.0f * std::sin(angle), 0.0f);
}

}  // namespace benchenemies

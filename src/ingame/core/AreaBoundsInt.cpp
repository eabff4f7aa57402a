/*
 * Clamps x and y separately against the integer corners, compared as floats, so an outside point
 * lands on the nearest edge or corner and fractions inside survive.
 */
#include "ingame/core/AreaBoundsInt.h"

engine::Vector3 AreaBoundsInt::Clip(engine::Vector3 localPosition) const {
    if (localPosition.x < static_cast<float>(min.x))
        localPosition.x = static_cast<float>(min.x);
    else if (localPosition.x > static_cast<float>(max.x))
        localPosition.x = static_cast<float>(max.x);
    if (localPosition.y < static_cast<float>(min.y))
        localPosition.y = static_cast<float>(min.y);
    else if (localPosition.y > static_cast<float>(max.y))
        localPosition.y = static_cast<float>(max.y);
    return localPosition;
}

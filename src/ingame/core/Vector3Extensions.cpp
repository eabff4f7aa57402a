/*
 * Compares the squared length, which saves a square root.
 */
#include "ingame/core/Vector3Extensions.h"

#include "engine/math/Mathf.h"

bool Vector3Extensions::IsMove(engine::Vector3 vector) {
    return !engine::Mathf::Approximately(vector.sqrMagnitude(), 0.0f);
}

#pragma once
// The crossbow's pictures face left by a flip on the y axis.
#include "engine/object/ObjectRef.h"
#include "engine/render/SpriteRenderer.h"

inline void FlipWaterCrossbowPicture(const engine::ObjectRef<engine::SpriteRenderer>& renderer,
                                     bool reverse) {
    if (engine::SpriteRenderer* picture = renderer.Get()) picture->SetFlipY(reverse);
}

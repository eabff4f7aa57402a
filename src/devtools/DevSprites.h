#pragma once
// White digit sprites for the developer scenes, tinted by their renderers.
#include <memory>

#include "engine/render/Sprite.h"

// A white seven-segment digit (0-9), 0.8 x 1.2 world units; nullptr without a render device.
std::shared_ptr<const engine::Sprite> MakeDevDigitSprite(int digit);

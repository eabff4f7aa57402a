#pragma once
// White sprites of one world unit for the developer scenes, tinted by their renderers.
#include <memory>

#include "engine/render/Sprite.h"

// FacingDisc: a disc with an eye on its left, a picture that faces left (mirrored, right).
enum class DevSpriteShape { Square, Disc, FacingDisc };

// nullptr without a render device.
std::shared_ptr<const engine::Sprite> MakeDevSprite(DevSpriteShape shape);
// A white seven-segment digit (0-9), 0.8 x 1.2 world units; nullptr without a render device.
std::shared_ptr<const engine::Sprite> MakeDevDigitSprite(int digit);

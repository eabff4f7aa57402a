#pragma once
// White sprites of one world unit for the developer scenes, tinted by their renderers.
#include <memory>

#include "engine/render/Sprite.h"

enum class DevSpriteShape { Square, Disc };

// nullptr without a render device.
std::shared_ptr<const engine::Sprite> MakeDevSprite(DevSpriteShape shape);

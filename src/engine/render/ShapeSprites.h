#pragma once
// White shape sprites of one world unit, tinted by their renderers: what stand-in graphics are
// drawn with. A template's SpriteRenderer takes one by its "shape" field.
#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

// FacingDisc: a disc with an eye on its left, a picture that faces left (mirrored, right).
enum class SpriteShape { Square, Disc, FacingDisc };

// The shape of a name ("Square", "Disc", "FacingDisc"); none for another name.
std::optional<SpriteShape> SpriteShapeByName(std::string_view name);
// A new sprite on the current render device; nullptr without one.
std::shared_ptr<const Sprite> MakeShapeSprite(SpriteShape shape);

}  // namespace engine

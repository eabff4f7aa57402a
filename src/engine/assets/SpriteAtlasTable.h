#pragma once
// The rectangle table of a sprite atlas file (JSON):
//   {"texture": "OutGameCommon.png",
//    "sprites": [{"name": "Emblem", "rect": [0, 0, 128, 128], "pivot": [0.5, 0.5], "pixelsPerUnit": 100}]}
// "texture" is the atlas's PNG beside it (the packer makes it the atlas's dependency); rects are
// in texture pixels, origin top left; "pivot" and "pixelsPerUnit" are optional.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAtlas.h"

namespace engine {

struct SpriteAtlasTable {
    std::string texture;
    std::vector<SpriteAtlas::Entry> sprites;
};

// Throws AssetLoadError naming the atlas when the text is not a table of that form.
SpriteAtlasTable ParseSpriteAtlasTable(std::string_view json, const std::string& atlasName);

}  // namespace engine

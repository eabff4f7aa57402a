// Fuzz target of the sprite-atlas table reader: any text is a table or an AssetLoadError, and
// the atlas made of a table over a 256 x 256 texture holds or refuses it cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/assets/AssetLoadError.h"
#include "engine/assets/SpriteAtlasTable.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace {

class FuzzTexture final : public engine::Texture {
  public:
    FuzzTexture() : Texture(256, 256) {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        engine::SpriteAtlasTable table = engine::ParseSpriteAtlasTable(text, "fuzz");
        std::vector<std::string> names;
        for (const auto& sprite : table.sprites)
            names.push_back(sprite.name);
        const engine::SpriteAtlas atlas("fuzz", std::make_shared<FuzzTexture>(), std::move(table.sprites));
        for (const std::string& name : names) {
            const auto sprite = atlas.GetSprite(name);
            if (!sprite || sprite->rect.xMax() > 256 || sprite->rect.yMax() > 256) std::abort();
        }
    } catch (const engine::AssetLoadError&) {
    } catch (const std::invalid_argument&) {
    }
    return 0;
}

// Fuzz target of the data asset reader with the battle's readers: any text is a palette, a stamp
// table (over one atlas dependency holding the sprite "S") or an AssetLoadError, and the listed
// dependencies of the packer are read or refused the same way.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/AssetLoadError.h"
#include "engine/assets/DataAssetReaders.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "ingame/core/InGameDataAssets.h"

namespace {

class FuzzTexture final : public engine::Texture {
  public:
    FuzzTexture() : Texture(64, 64) {}
};

struct Setting {
    Setting() {
        RegisterInGameDataAssets();
        auto atlasLocation = std::make_shared<engine::ResourceLocation>();
        atlasLocation->address = "Atlas/Stamps.spriteatlas";
        atlasLocation->type = engine::AssetType::SpriteAtlas;
        location.address = "InGame/Stamps.asset";
        location.type = engine::AssetType::DataAsset;
        location.dependencies.push_back(atlasLocation);
        engine::SpriteAtlas::Entry sprite;
        sprite.name = "S";
        sprite.rect = engine::Rect(0, 0, 8, 8);
        dependencies.push_back(std::make_shared<engine::SpriteAtlas>(
            "Stamps", std::make_shared<FuzzTexture>(), std::vector<engine::SpriteAtlas::Entry>{sprite}));
    }
    engine::ResourceLocation location;
    std::vector<std::shared_ptr<void>> dependencies;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setting setting;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        engine::DataAssetReaders::Read(setting.location, text, setting.dependencies);
    } catch (const engine::AssetLoadError&) {
    }
    try {
        engine::DataAssetReaders::ListedDependencies(text, setting.location.address);
    } catch (const engine::AssetLoadError&) {
    }
    return 0;
}

/*
 * Builds engine assets from file bytes, with one function per asset type in a static table that
 * FindBuiltInLoader walks. Each function gives back a shared_ptr<void>, so the caller has to know
 * the concrete type from the location's type before casting. The object, string and scene loaders
 * name the asset from its address and parse; the texture loader needs an installed render device,
 * and the atlas loader needs one texture among the loaded dependencies.
 */
#include "engine/assets/AssetLoaders.h"

#include <array>
#include <stdexcept>

#include "engine/assets/AssetLoadError.h"
#include "engine/assets/DataAssetReaders.h"
#include "engine/assets/SpriteAtlasTable.h"
#include "engine/localization/StringTable.h"
#include "engine/render/RenderServer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/templates/FieldReader.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/templates/SceneTemplate.h"

namespace engine {

namespace {

// The literal holds no zero byte, so the view spans the whole signature.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::shared_ptr<void> LoadObjectTemplate(const ResourceLocation& location, std::string bytes,
                                         const std::vector<std::shared_ptr<void>>&) {
    return std::make_shared<ObjectTemplate>(ObjectTemplate::Parse(AssetName(location.address), bytes));
}

std::shared_ptr<void> LoadTexture(const ResourceLocation& location, std::string bytes,
                                  const std::vector<std::shared_ptr<void>>&) {
    RenderDevice* device = RenderServer::device();
    if (!device)
        throw AssetLoadError("The texture '" + location.address +
                             "' needs a render device; install one with RenderServer::Install first");
    // substr clips to what is there, so an empty or short file compares unequal instead of
    // throwing.
    if (bytes.substr(0, kPngSignature.size()) != kPngSignature)
        throw AssetLoadError("The texture '" + location.address + "' is not a PNG file");
    // Typed as Texture before it is erased to void, because LoadSpriteAtlas casts the void pointer
    // straight back to Texture.
    std::shared_ptr<Texture> texture = device->LoadTextureFromMemory(bytes);
    if (!texture) throw AssetLoadError("The texture '" + location.address + "' cannot be decoded");
    return texture;
}

std::shared_ptr<void> LoadSpriteAtlas(const ResourceLocation& location, std::string bytes,
                                      const std::vector<std::shared_ptr<void>>& dependencies) {
    const std::string name = AssetName(location.address);
    SpriteAtlasTable table = ParseSpriteAtlasTable(bytes, name);
    std::shared_ptr<Texture> texture;
    // Both vectors run in step: dependencies[i] is the object loaded from
    // location.dependencies[i]. The void pointer carries no type, so the location's type is what
    // makes the cast below valid.
    for (std::size_t i = 0; i < location.dependencies.size(); ++i) {
        if (location.dependencies[i]->type != AssetType::Texture) continue;
        if (texture)
            throw AssetLoadError("The sprite atlas '" + location.address +
                                 "' depends on more than one texture");
        texture = std::static_pointer_cast<Texture>(dependencies[i]);
    }
    if (!texture)
        throw AssetLoadError(
            "The sprite atlas '" + location.address +
            "' has no texture among its dependencies; rebuild the catalogue with the packer");
    // Sprites the constructor refuses surface as the same error type as the other load failures.
    try {
        return std::make_shared<SpriteAtlas>(name, std::move(texture), std::move(table.sprites));
    } catch (const std::invalid_argument& error) {
        throw AssetLoadError(error.what());
    }
}

std::shared_ptr<void> LoadStringTable(const ResourceLocation& location, std::string bytes,
                                      const std::vector<std::shared_ptr<void>>&) {
    return std::make_shared<StringTable>(StringTable::Parse(AssetName(location.address), bytes));
}

std::shared_ptr<void> LoadSceneTemplate(const ResourceLocation& location, std::string bytes,
                                        const std::vector<std::shared_ptr<void>>&) {
    return std::make_shared<SceneTemplate>(SceneTemplate::Parse(AssetName(location.address), bytes));
}

std::shared_ptr<void> LoadDataAsset(const ResourceLocation& location, std::string bytes,
                                    const std::vector<std::shared_ptr<void>>& dependencies) {
    return DataAssetReaders::Read(location, bytes, dependencies);
}

struct BuiltIn {
    AssetType type;
    AssetLoader loader;
};

// Built at the first call and kept for the program's life, so the pointers FindBuiltInLoader gives
// into it stay valid.
const std::array<BuiltIn, 6>& BuiltIns() {
    static const std::array<BuiltIn, 6> loaders = {{
        {AssetType::ObjectTemplate, LoadObjectTemplate},
        {AssetType::Texture, LoadTexture},
        {AssetType::SpriteAtlas, LoadSpriteAtlas},
        {AssetType::StringTable, LoadStringTable},
        {AssetType::SceneTemplate, LoadSceneTemplate},
        {AssetType::DataAsset, LoadDataAsset},
    }};
    return loaders;
}

}  // namespace

const AssetLoader* FindBuiltInLoader(AssetType type) {
    for (const BuiltIn& builtIn : BuiltIns())
        if (builtIn.type == type) return &builtIn.loader;
    return nullptr;
}

// The slash is cut first, so dots in folder names do not count: "UI.v2/Main.Menu.png" becomes
// "Main.Menu.png", then "Main.Menu". An address ending in a slash gives an empty name, and so does
// a last part whose one dot comes first.
std::string AssetName(std::string_view address) {
    const std::size_t slash = address.rfind('/');
    std::string_view name = slash == std::string_view::npos ? address : address.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

}  // namespace engine

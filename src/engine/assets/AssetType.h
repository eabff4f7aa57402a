#pragma once
// The kinds of content the asset system loads. The catalogue names them as written here.
#include <concepts>
#include <optional>
#include <string_view>

namespace engine {

enum class AssetType {
    ObjectTemplate,  // engine::ObjectTemplate (JSON)
    Texture,         // engine::Texture (PNG)
    SpriteAtlas,     // engine::SpriteAtlas (a rectangle table over one texture dependency)
    StringTable,     // engine::StringTable (JSON)
    SceneTemplate,   // engine::SceneTemplate (JSON), loaded as a scene
    AudioClip,       // encoded audio; loaded once the audio module installs its loader
    DataAsset,       // a class derived from engine::DataAsset (JSON, read by the reader of its type)
};

std::string_view AssetTypeName(AssetType type);
// None for a text that names no type.
std::optional<AssetType> ParseAssetType(std::string_view name);

// The asset type a C++ class is loaded as; specialised for each loadable class.
template <class T>
struct AssetTraits;

class ObjectTemplate;
class Texture;
class SpriteAtlas;
class StringTable;
class SceneTemplate;
class AudioClip;

template <>
struct AssetTraits<ObjectTemplate> {
    static constexpr AssetType type = AssetType::ObjectTemplate;
};
template <>
struct AssetTraits<Texture> {
    static constexpr AssetType type = AssetType::Texture;
};
template <>
struct AssetTraits<SpriteAtlas> {
    static constexpr AssetType type = AssetType::SpriteAtlas;
};
template <>
struct AssetTraits<StringTable> {
    static constexpr AssetType type = AssetType::StringTable;
};
template <>
struct AssetTraits<SceneTemplate> {
    static constexpr AssetType type = AssetType::SceneTemplate;
};
template <>
struct AssetTraits<AudioClip> {
    static constexpr AssetType type = AssetType::AudioClip;
};

template <class T>
concept LoadableAsset = requires {
    { AssetTraits<T>::type } -> std::convertible_to<AssetType>;
};

}  // namespace engine

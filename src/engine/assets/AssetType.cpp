/*
 * Converts between asset types and their catalogue names by scanning one table in either
 * direction, so the two conversions cannot disagree.
 */
#include "engine/assets/AssetType.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// A new AssetType needs a row here and a larger count; without one it prints as "?" and its name
// does not parse.
constexpr std::array<std::pair<AssetType, std::string_view>, 7> kNames = {{
    {AssetType::ObjectTemplate, "ObjectTemplate"},
    {AssetType::Texture, "Texture"},
    {AssetType::SpriteAtlas, "SpriteAtlas"},
    {AssetType::StringTable, "StringTable"},
    {AssetType::SceneTemplate, "SceneTemplate"},
    {AssetType::AudioClip, "AudioClip"},
    {AssetType::DataAsset, "DataAsset"},
}};

}  // namespace

std::string_view AssetTypeName(AssetType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return name;
    return "?";
}

std::optional<AssetType> ParseAssetType(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace engine

#pragma once
// Loaders turn the verified bytes of an asset's file, and its loaded dependencies (in the order
// the catalogue lists them), into the asset. They run on the main thread and throw on content of
// the wrong form.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ResourceLocation.h"

namespace engine {

using AssetLoader =
    std::function<std::shared_ptr<void>(const ResourceLocation& location, std::string bytes,
                                        const std::vector<std::shared_ptr<void>>& dependencies)>;

// The loader of one of the engine's types; nullptr for AudioClip, whose loader the audio module
// installs.
const AssetLoader* FindBuiltInLoader(AssetType type);

// The name an asset takes from its address: the text after the last slash, cut before its last dot.
std::string AssetName(std::string_view address);

}  // namespace engine

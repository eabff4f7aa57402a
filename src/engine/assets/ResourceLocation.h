#pragma once
// Where one asset is and how to read it: its catalogue entry, resolved dependencies and the
// provider that reads its file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetType.h"

namespace engine {

class AssetProvider;

struct ResourceLocation {
    std::string address;
    AssetType type = AssetType::ObjectTemplate;
    // The file under the provider's root.
    std::string file;
    std::uint64_t size = 0;
    std::string sha256;
    // DependencyHash of the dependencies' addresses (empty without any).
    std::string dependencyHash;
    std::vector<std::shared_ptr<const ResourceLocation>> dependencies;
    std::shared_ptr<AssetProvider> provider;
};

using ResourceLocationList = std::vector<std::shared_ptr<const ResourceLocation>>;

}  // namespace engine

/*
 * Looks contents up by the location's file name alone; size and hash are not checked.
 */
#include "engine/assets/InMemoryAssetProvider.h"

#include "engine/assets/AssetLoadError.h"

namespace engine {

void InMemoryAssetProvider::RemoveFile(std::string_view file) {
    if (auto it = files_.find(file); it != files_.end()) files_.erase(it);
}

std::string InMemoryAssetProvider::ReadNow(const ResourceLocation& location) {
    auto it = files_.find(location.file);
    if (it == files_.end())
        throw AssetLoadError("The file '" + location.file + "' of asset '" + location.address +
                             "' is not in memory");
    // Returns a copy, so a later SetFile does not change bytes already handed out.
    return it->second;
}

}  // namespace engine

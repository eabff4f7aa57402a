/*
 * Reads the location's file under the root anew on each call, without checking its size or hash.
 */
#include "engine/assets/LocalFolderAssetProvider.h"

#include "engine/assets/AssetLoadError.h"
#include "engine/platform/FileUtil.h"

namespace engine {

std::string LocalFolderAssetProvider::Read(const ResourceLocation& location) const {
    const std::string path = root_ + "/" + location.file;
    std::string error;
    std::optional<std::string> bytes = FileUtil::ReadAllBytes(path, &error);
    if (!bytes)
        throw AssetLoadError("The file '" + path + "' of asset '" + location.address +
                             "' cannot be read: " + error);
    // Moved out of the optional, so the bytes are not copied.
    return std::move(*bytes);
}

}  // namespace engine

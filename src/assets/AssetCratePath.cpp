#include "assets/AssetCratePath.h"

#include <string_view>

std::string AssetCratePath::ReplacePlaceholder(const std::string& internalId) {
    const std::string_view placeholder = kPlaceholder;
    const std::string location = remoteLoadPath_.value_or("");
    std::string id = internalId;
    for (std::size_t at = id.find(placeholder); at != std::string::npos;
         at = id.find(placeholder, at + location.size()))
        id.replace(at, placeholder.size(), location);
    return id;
}

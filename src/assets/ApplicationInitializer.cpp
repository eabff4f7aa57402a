/*
 * Installs a callback that turns placeholder ids into real locations, reading the location anew on
 * each call.
 */
#include "assets/ApplicationInitializer.h"

#include <string_view>

#include "assets/AssetCratePath.h"
#include "engine/assets/RemoteAssets.h"
#include "engine/loop/Time.h"

void ApplicationInitializer::Initialize() {
    engine::Time::SetTargetFrameRate(kTargetFrameRate);
    engine::RemoteAssets::SetInternalIdTransform(TransformFunc);
}

std::string ApplicationInitializer::TransformFunc(const std::string& internalId) {
    const std::string_view placeholder = AssetCratePath::kPlaceholder;
    const std::string location = AssetCratePath::RemoteLoadPath().value_or("");
    std::string id = internalId;
    // The search resumes after the inserted text, so a location that itself contains the
    // placeholder is not expanded again.
    for (std::size_t at = id.find(placeholder); at != std::string::npos;
         at = id.find(placeholder, at + location.size()))
        id.replace(at, placeholder.size(), location);
    return id;
}
